// Text work is the bulk of painting a control (a scale of labels, a caption, a drum of rows)
// and repeats unchanged from paint to paint; this keeps its results, bounded, keyed by all they
// depend on. Off the GUI thread nothing is kept (Qt's text objects belong to one thread).

#include "platform/gdiplus/TextCache.h"

#include <QCoreApplication>
#include <QThread>
#include <functional>
#include <memory>
#include <unordered_map>

namespace platform::gdiplus {

namespace {

// Past this many entries a table starts afresh: far above what the controls of one window show.
constexpr size_t kMaxEntries = 2048;

// A font by what makes its glyphs: family, style bits, size, anti-aliasing and fallback faces.
struct FontKey {
    QString family;
    int style;
    double size;
    bool antialiased;
    bool fallback;
    bool operator==(const FontKey &) const = default;
};

struct BreakKey {
    FontKey font;
    QString text;
    double emPixels, layoutWidth;
    size_t maxLines;
    int flags, trimming, hotkeyPrefix;
    bool operator==(const BreakKey &) const = default;
};

struct LineKey {
    FontKey font;
    QString text;
    int hotkey;
    bool rightToLeft;
    bool operator==(const LineKey &) const = default;
};

size_t Mix(size_t seed, size_t value) {
    return seed ^ (value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2));
}

size_t HashOf(const FontKey &k) {
    size_t h = qHash(k.family);
    h = Mix(h, size_t(k.style));
    h = Mix(h, std::hash<double>()(k.size));
    return Mix(Mix(h, size_t(k.antialiased)), size_t(k.fallback));
}

struct KeyHash {
    size_t operator()(const FontKey &k) const { return HashOf(k); }
    size_t operator()(const BreakKey &k) const {
        size_t h = Mix(HashOf(k.font), qHash(k.text));
        h = Mix(h, std::hash<double>()(k.emPixels));
        h = Mix(h, std::hash<double>()(k.layoutWidth));
        h = Mix(h, k.maxLines);
        h = Mix(h, size_t(k.flags));
        return Mix(Mix(h, size_t(k.trimming)), size_t(k.hotkeyPrefix));
    }
    size_t operator()(const LineKey &k) const {
        const size_t h = Mix(Mix(HashOf(k.font), qHash(k.text)), size_t(k.hotkey));
        return Mix(h, size_t(k.rightToLeft));
    }
};

/// A bounded table that starts afresh when full.
template <class Key, class Value> class Table {
public:
    template <class Make> const Value &Get(const Key &key, Make make) {
        if (auto found = FEntries.find(key); found != FEntries.end())
            return found->second;
        if (FEntries.size() >= kMaxEntries)
            FEntries.clear();
        return FEntries.emplace(key, make()).first->second;
    }
    void Clear() { FEntries.clear(); }

private:
    std::unordered_map<Key, Value, KeyHash> FEntries;
};

struct Cache {
    Table<FontKey, QFont> fonts;
    Table<BreakKey, BrokenText> breaks;
    Table<LineKey, std::unique_ptr<QTextLayout>> lines;
};

// Made on first use and never destroyed at exit, so no Qt object outlives the application.
Cache *cache = nullptr;

/// The cache, or null off the GUI thread.
Cache *UsableCache() {
    const QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return nullptr;
    if (!cache)
        cache = new Cache;
    return cache;
}

FontKey KeyOf(const QFont &font) {
    const int style = (font.bold() ? FontStyleBold : 0) | (font.italic() ? FontStyleItalic : 0) |
                      (font.underline() ? FontStyleUnderline : 0) |
                      (font.strikeOut() ? FontStyleStrikeout : 0);
    return {font.family(), style, font.pointSizeF(), !(font.styleStrategy() & QFont::NoAntialias),
            !(font.styleStrategy() & QFont::NoFontMerging)};
}

QFont MakeSurfaceFont(const GpFont &font, bool antialiased) {
    QFont qfont = QtFont(font.family, font.style, font.emPixels);
    qfont.setStyleStrategy(antialiased ? QFont::PreferAntialias : QFont::NoAntialias);
    return qfont;
}

std::unique_ptr<QTextLayout> ShapedLine(const LaidOutLine &line, const QFont &font) {
    auto layout = std::make_unique<QTextLayout>();
    // Without this a layout drops its glyphs after each drawing and shapes them again.
    layout->setCacheEnabled(true);
    PrepareLine(*layout, line, font);
    return layout;
}

} // namespace

QFont SurfaceFont(const GpFont &font, bool antialiased) {
    Cache *c = UsableCache();
    if (!c)
        return MakeSurfaceFont(font, antialiased);
    return c->fonts.Get({font.family, font.style, font.emPixels, antialiased, true},
                        [&] { return MakeSurfaceFont(font, antialiased); });
}

TextBlock LayOutSurfaceText(const QString &text, const QFont &font, double emPixels,
                            const QRectF &layout, const GpStringFormat *format) {
    Cache *c = UsableCache();
    const LineRoom room = RoomOf(layout, font, format);
    const auto breakText = [&] { return BreakText(text, font, emPixels, room, format); };
    if (!c)
        return PlaceText(breakText(), emPixels, layout, format);
    const GpStringFormat &f = FormatOrDefault(format);
    const BreakKey key{KeyOf(font), text,    emPixels,        room.length,
                       room.lines,  f.flags, int(f.trimming), f.hotkeyPrefix};
    return PlaceText(c->breaks.Get(key, breakText), emPixels, layout, format);
}

void DrawLine(QPainter &painter, const LaidOutLine &line, const QFont &font) {
    Cache *c = UsableCache();
    if (!c) {
        ShapedLine(line, font)->draw(&painter, line.origin);
        return;
    }
    const LineKey key{KeyOf(font), line.text, line.hotkey, line.rightToLeft};
    c->lines.Get(key, [&] { return ShapedLine(line, font); })->draw(&painter, line.origin);
}

void ForgetTextCache() {
    if (UsableCache()) {
        delete cache;
        cache = nullptr;
    }
}

} // namespace platform::gdiplus
