// Text work is the bulk of painting a control (a scale of labels, a caption, a drum of rows)
// and repeats unchanged from paint to paint; this keeps its results, bounded by the bytes they
// hold, keyed by all they depend on. Off the GUI thread nothing is kept (Qt's text objects belong
// to one thread).

#include "platform/gdiplus/TextCache.h"

#include <QCoreApplication>
#include <QThread>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>

namespace platform::gdiplus {

namespace {

// What an entry holds beyond its text: a node of its table, key and value objects, and the
// allocations behind a font or a shaped line.
constexpr size_t kEntryBytes = 256;
// A shaped line keeps per character its glyph, advance, offset, attributes and cluster.
constexpr size_t kShapedBytesPerUnit = 64;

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
    double emPixels, layoutWidth, depth;
    size_t maxLines;
    int shows, flags, trimming, hotkeyPrefix;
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
        h = Mix(h, std::hash<double>()(k.depth));
        h = Mix(Mix(h, k.maxLines), size_t(k.shows));
        h = Mix(h, size_t(k.flags));
        return Mix(Mix(h, size_t(k.trimming)), size_t(k.hotkeyPrefix));
    }
    size_t operator()(const LineKey &k) const {
        const size_t h = Mix(Mix(HashOf(k.font), qHash(k.text)), size_t(k.hotkey));
        return Mix(h, size_t(k.rightToLeft));
    }
};

size_t BytesOf(const QString &text) {
    return size_t(text.size()) * sizeof(QChar);
}

size_t BytesOf(const FontKey &key, const QFont &) {
    return kEntryBytes + BytesOf(key.family);
}

size_t BytesOf(const BreakKey &key, const BrokenText &broken) {
    size_t bytes = kEntryBytes + BytesOf(key.text);
    for (const LaidOutLine &line : broken.lines)
        bytes += sizeof(line) + BytesOf(line.text);
    return bytes;
}

size_t BytesOf(const LineKey &key, const std::unique_ptr<QTextLayout> &) {
    return kEntryBytes + (sizeof(QChar) + kShapedBytesPerUnit) * size_t(key.text.size());
}

/// A table bounded by the bytes its entries hold, which starts afresh when full, and a slot
/// beside it for the last value too large for the bound: a long line drawn again is not laid
/// out again, and the slot holds no more than that line's drawing needed anyway.
template <class Key, class Value> class Table {
public:
    explicit Table(size_t bound) : FBound(bound) {}

    /// `use` called with the value kept for `key`, made by `make` when none is.
    template <class Make, class Use> decltype(auto) With(const Key &key, Make make, Use use) {
        if (auto found = FEntries.find(key); found != FEntries.end())
            return use(std::as_const(found->second));
        if (FLarge && FLarge->first == key)
            return use(std::as_const(FLarge->second));
        Value value = make();
        const size_t bytes = BytesOf(key, value);
        if (bytes > FBound) {
            FLarge.reset();
            FLarge.emplace(key, std::move(value));
            FLargeBytes = bytes;
            return use(std::as_const(FLarge->second));
        }
        if (FBytes + bytes > FBound)
            Clear();
        FBytes += bytes;
        return use(std::as_const(FEntries.emplace(key, std::move(value)).first->second));
    }
    size_t Bytes() const { return FBytes; }
    size_t LargeBytes() const { return FLarge ? FLargeBytes : 0; }
    void Clear() {
        FEntries.clear();
        FBytes = 0;
    }

private:
    size_t FBound;
    size_t FBytes = 0;
    std::unordered_map<Key, Value, KeyHash> FEntries;
    std::optional<std::pair<Key, Value>> FLarge;
    size_t FLargeBytes = 0;
};

// Fonts are few and small; texts and shaped lines share the rest of the bound.
struct Cache {
    Table<FontKey, QFont> fonts{kTextCacheBound / 16};
    Table<BreakKey, BrokenText> breaks{kTextCacheBound * 15 / 32};
    Table<LineKey, std::unique_ptr<QTextLayout>> lines{kTextCacheBound * 15 / 32};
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
    return c->fonts.With(
        {font.family, font.style, font.emPixels, antialiased, true},
        [&] { return MakeSurfaceFont(font, antialiased); }, [](const QFont &kept) { return kept; });
}

TextBlock LayOutSurfaceText(const QString &text, const QFont &font, double emPixels,
                            const QRectF &layout, const GpStringFormat *format) {
    Cache *c = UsableCache();
    const LineRoom room = RoomOf(layout, font, format);
    const auto breakText = [&] { return BreakText(text, font, emPixels, room, format); };
    const auto place = [&](const BrokenText &broken) {
        return PlaceText(broken, emPixels, layout, format);
    };
    if (!c)
        return place(breakText());
    const GpStringFormat &f = FormatOrDefault(format);
    const BreakKey key{KeyOf(font),     text,          emPixels,        room.length,
                       room.depth,      room.lines,    int(room.shows), f.flags,
                       int(f.trimming), f.hotkeyPrefix};
    return c->breaks.With(key, breakText, place);
}

void DrawLine(QPainter &painter, const LaidOutLine &line, const QFont &font) {
    const auto draw = [&](const std::unique_ptr<QTextLayout> &shaped) {
        shaped->draw(&painter, line.origin);
    };
    Cache *c = UsableCache();
    if (!c) {
        draw(ShapedLine(line, font));
        return;
    }
    const LineKey key{KeyOf(font), line.text, line.hotkey, line.rightToLeft};
    c->lines.With(
        key, [&] { return ShapedLine(line, font); }, draw);
}

size_t TextCacheBytes() {
    Cache *c = UsableCache();
    return c ? c->fonts.Bytes() + c->breaks.Bytes() + c->lines.Bytes() : 0;
}

size_t TextCacheLargeBytes() {
    Cache *c = UsableCache();
    return c ? c->fonts.LargeBytes() + c->breaks.LargeBytes() + c->lines.LargeBytes() : 0;
}

void ForgetTextCache() {
    if (UsableCache()) {
        delete cache;
        cache = nullptr;
    }
}

} // namespace platform::gdiplus
