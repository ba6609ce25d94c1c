#include "tests/render/ReferenceCheck.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QString>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace render {

namespace {

namespace fs = std::filesystem;

// The faces the font aliases lead to, and what the font system falls back to for names
// nothing carries ("Nasalization" on the About page).
struct PinnedFace {
    const char *family;
    const char *package;
};
constexpr PinnedFace kPinnedFaces[] = {{"Liberation Sans", "fonts-liberation2"},
                                       {"DejaVu Sans", "fonts-dejavu-core"}};
constexpr const char *kFallbackFace = "DejaVu Sans";

fs::path ReferenceFile(const std::string &name) {
    return fs::path(SV_RENDER_REFERENCES) / (name + ".png");
}

fs::path OutputFile(const std::string &name, const char *kind) {
    const fs::path dir = SV_RENDER_OUTPUT;
    fs::create_directories(dir);
    return dir / (name + "." + kind + ".png");
}

bool Save(const QImage &image, const fs::path &file) {
    return image.save(QString::fromStdString(file.string()), "PNG");
}

int ChannelDifference(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
}

// The reference faded to grey, with pixels within the tolerance in yellow and beyond it in red.
QImage DifferencePicture(const QImage &actual, const QImage &reference) {
    QImage picture(actual.size(), QImage::Format_ARGB32);
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x) {
            const QRgb a = actual.pixel(x, y), r = reference.pixel(x, y);
            const int d = ChannelDifference(a, r);
            const int grey = 160 + qGray(r) * 95 / 255;
            picture.setPixel(x, y,
                             d == 0                   ? qRgb(grey, grey, grey)
                             : d <= kChannelTolerance ? qRgb(255, 200, 0)
                                                      : qRgb(255, 0, 0));
        }
    return picture;
}

testing::AssertionResult Failure(const std::string &name, const QImage &actual,
                                 const std::string &why, const QImage *reference = nullptr) {
    const fs::path actualFile = OutputFile(name, "actual");
    Save(actual, actualFile);
    std::ostringstream message;
    message << name << ": " << why << "\n  actual:     " << actualFile.string();
    if (reference) {
        const fs::path differenceFile = OutputFile(name, "difference");
        Save(DifferencePicture(actual, *reference), differenceFile);
        message << "\n  difference: " << differenceFile.string();
    }
    message << "\n  reference:  " << ReferenceFile(name).string()
            << "\n  after a deliberate change: scripts/render-references " << name;
    return testing::AssertionFailure() << message.str();
}

bool Recording() {
    const char *record = std::getenv("SV_RENDER_RECORD");
    return record && std::string(record) == "1";
}

} // namespace

QImage ReferencePicture(const std::string &name) {
    return QImage(QString::fromStdString(ReferenceFile(name).string()))
        .convertToFormat(QImage::Format_ARGB32);
}

testing::AssertionResult MatchesReference(const std::string &name, const QImage &painted) {
    const QImage actual = painted.convertToFormat(QImage::Format_ARGB32);
    if (Recording()) {
        fs::create_directories(ReferenceFile(name).parent_path());
        if (!Save(actual, ReferenceFile(name)))
            return testing::AssertionFailure() << "cannot write " << ReferenceFile(name);
        return testing::AssertionSuccess() << "recorded " << ReferenceFile(name);
    }
    const QImage reference = ReferencePicture(name);
    if (reference.isNull())
        return Failure(name, actual, "no reference picture");
    if (reference.size() != actual.size()) {
        std::ostringstream why;
        why << "size " << actual.width() << "x" << actual.height() << ", reference "
            << reference.width() << "x" << reference.height();
        return Failure(name, actual, why.str());
    }
    int different = 0, worst = 0, worstX = 0, worstY = 0;
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x) {
            const int d = ChannelDifference(actual.pixel(x, y), reference.pixel(x, y));
            different += d > 0 ? 1 : 0;
            if (d > worst) {
                worst = d;
                worstX = x;
                worstY = y;
            }
        }
    if (worst <= kChannelTolerance && different <= kMaxDifferentPixels)
        return testing::AssertionSuccess();
    std::ostringstream why;
    why << different << " pixels differ (at most " << kMaxDifferentPixels << " may), the most by "
        << worst << " of 255 (at most " << kChannelTolerance << ") at (" << worstX << ", " << worstY
        << ")";
    return Failure(name, actual, why.str(), &reference);
}

testing::AssertionResult PinnedFacesInstalled() {
    for (const PinnedFace &face : kPinnedFaces)
        if (!QFontDatabase::hasFamily(face.family))
            return testing::AssertionFailure()
                   << "the face \"" << face.family << "\" the references were drawn with is not "
                   << "installed (package " << face.package << ", installed by scripts/setup)";
    const QString fallback = QFontInfo(QFont("No Such Face")).family();
    if (fallback != kFallbackFace)
        return testing::AssertionFailure()
               << "faces that nothing carries fall back to \"" << fallback.toStdString()
               << "\" here; the references were drawn with \"" << kFallbackFace << "\"";
    return testing::AssertionSuccess();
}

} // namespace render
