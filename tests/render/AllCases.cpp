#include "tests/render/RenderCase.h"

namespace render {

std::vector<RenderCase> AllCases() {
    std::vector<RenderCase> all;
    for (auto *table : {GaugeCases, TabPagerCases, TrackBarCases, SpinnerCases, LabelCases,
                        PainterCases, MainWindowCases})
        for (RenderCase &c : table())
            all.push_back(std::move(c));
    return all;
}

} // namespace render
