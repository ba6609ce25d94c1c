// One row of the reference pictures: the picture's name, what it shows and in which state, and
// how to paint it.
#pragma once

#include <QImage>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace render {

/// A picture held by a reference: `name` is its file in references/ and its test's name.
struct RenderCase {
    std::string name;
    std::string what;
    std::string state;
    std::function<QImage()> paint;
};

/// A case is known by its name in test listings.
inline void PrintTo(const RenderCase &c, std::ostream *out) {
    *out << c.name;
}

/// Every case, table by table.
std::vector<RenderCase> AllCases();

/// The cases of one subject; each is defined beside its pictures' painters.
std::vector<RenderCase> GaugeCases();
std::vector<RenderCase> TabPagerCases();
std::vector<RenderCase> TrackBarCases();
std::vector<RenderCase> SpinnerCases();
std::vector<RenderCase> LabelCases();
std::vector<RenderCase> PainterCases();
std::vector<RenderCase> MainWindowCases();

} // namespace render
