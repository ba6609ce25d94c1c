#include "platform/rtl/FormatFloat.h"

#include "platform/rtl/DecimalDigits.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/NumberText.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {
namespace {

// One section of a pattern, parsed.
struct Section {
    enum Kind { Literal, IntDigit, Point, FracDigit, Exponent };
    struct Element {
        Kind kind;
        std::string text; // Literal
        int index = 0;    // IntDigit, FracDigit
    };
    std::vector<Element> elements;
    int intPlaces = 0, minInt = 0, fracPlaces = 0, minFrac = 0;
    bool thousands = false, scientific = false, alwaysSign = false;
    char expLetter = 'E';
    int expDigits = 0;
};

// Splits at ';' outside quotes; sections after the third are not used.
std::vector<std::string_view> SplitSections(std::string_view format) {
    std::vector<std::string_view> sections;
    size_t start = 0;
    char quote = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (quote) {
            quote = c == quote ? 0 : quote;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == ';') {
            sections.push_back(format.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(format.substr(start));
    return sections;
}

Section Parse(std::string_view text) {
    Section s;
    bool afterPoint = false;
    int firstIntZero = -1, lastFracZero = -1;
    const auto literal = [&](std::string_view t) {
        if (!s.elements.empty() && s.elements.back().kind == Section::Literal)
            s.elements.back().text += t;
        else
            s.elements.push_back({Section::Literal, std::string(t)});
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (s.scientific) {
            literal(text.substr(i, 1));
        } else if (c == '"' || c == '\'') {
            const size_t end = std::min(text.find(c, i + 1), text.size());
            literal(text.substr(i + 1, end - i - 1));
            i = end;
        } else if (c == '0' || c == '#') {
            if (afterPoint) {
                if (c == '0')
                    lastFracZero = s.fracPlaces;
                s.elements.push_back({Section::FracDigit, {}, s.fracPlaces++});
            } else {
                if (c == '0' && firstIntZero < 0)
                    firstIntZero = s.intPlaces;
                s.elements.push_back({Section::IntDigit, {}, s.intPlaces++});
            }
        } else if (c == '.') {
            if (!afterPoint)
                s.elements.push_back({Section::Point, {}});
            afterPoint = true;
        } else if (c == ',') {
            s.thousands = true;
        } else if ((c == 'E' || c == 'e') && i + 1 < text.size() &&
                   (text[i + 1] == '+' || text[i + 1] == '-')) {
            s.scientific = true;
            s.expLetter = c;
            s.alwaysSign = text[i + 1] == '+';
            for (i += 2; i < text.size() && text[i] == '0'; ++i)
                s.expDigits = std::min(s.expDigits + 1, 4);
            --i;
            s.elements.push_back({Section::Exponent, {}});
        } else {
            literal(text.substr(i, 1));
        }
    }
    // Integer digits need a place even when the pattern has none before the point.
    if (s.intPlaces == 0) {
        const auto at = std::find_if(s.elements.begin(), s.elements.end(),
                                     [](const auto &e) { return e.kind != Section::Literal; });
        if (at != s.elements.end()) {
            s.elements.insert(at, {Section::IntDigit, {}, 0});
            s.intPlaces = 1;
        }
    }
    s.minInt = firstIntZero < 0 ? 0 : s.intPlaces - firstIntZero;
    s.minFrac = lastFracZero + 1;
    return s;
}

// The value's digits as the section shows them: integer digits (padded to the minimum),
// fraction digits (trimmed down to the minimum) and the exponent of scientific sections.
struct Layout {
    std::string intDigits, fracDigits;
    int exponent = 0;
};

Layout Arrange(const Section &s, double magnitude) {
    TDecimalDigits d = TDecimalDigits::Of(magnitude);
    Layout out;
    int shift = 0;
    if (s.scientific) {
        d.RoundToSignificant(s.intPlaces + s.fracPlaces);
        if (!d.IsZero()) {
            out.exponent = d.Exponent - s.intPlaces;
            shift = out.exponent;
        }
    } else {
        d.RoundToDecimals(s.fracPlaces);
    }
    for (int power = std::max(d.Exponent - shift, 0) - 1; power >= 0; --power)
        out.intDigits += d.DigitAt(power + shift);
    // A scientific section always shows a mantissa digit ("#.###E-0" writes zero as "0E0").
    const size_t minInt = size_t(s.scientific ? std::max(s.minInt, 1) : s.minInt);
    if (out.intDigits.size() < minInt)
        out.intDigits.insert(0, minInt - out.intDigits.size(), '0');
    for (int j = 1; j <= s.fracPlaces; ++j)
        out.fracDigits += d.DigitAt(shift - j);
    while (out.fracDigits.size() > size_t(s.minFrac) && out.fracDigits.back() == '0')
        out.fracDigits.pop_back();
    return out;
}

std::string Render(const Section &s, const Layout &layout) {
    std::string out;
    const std::string &digits = layout.intDigits;
    const int length = int(digits.size());
    const auto emitInt = [&](int k) {
        out += digits[size_t(k)];
        const int fromRight = length - 1 - k;
        if (s.thousands && fromRight > 0 && fromRight % 3 == 0)
            out += ThousandSeparator();
    };
    for (const Section::Element &e : s.elements) {
        switch (e.kind) {
        case Section::Literal:
            out += e.text;
            break;
        case Section::IntDigit: {
            // Digits beyond the placeholders all go where the first one stands.
            const int offset = length - s.intPlaces;
            if (e.index == 0)
                for (int k = 0; k < offset; ++k)
                    emitInt(k);
            if (e.index + offset >= 0)
                emitInt(e.index + offset);
            break;
        }
        case Section::Point:
            if (!layout.fracDigits.empty())
                out += DecimalSeparator();
            break;
        case Section::FracDigit:
            if (size_t(e.index) < layout.fracDigits.size())
                out += layout.fracDigits[size_t(e.index)];
            break;
        case Section::Exponent: {
            out += s.expLetter;
            if (layout.exponent < 0)
                out += '-';
            else if (s.alwaysSign)
                out += '+';
            std::string number = std::to_string(std::abs(layout.exponent));
            if (number.size() < size_t(s.expDigits))
                number.insert(0, size_t(s.expDigits) - number.size(), '0');
            out += number;
            break;
        }
        }
    }
    return out;
}

} // namespace

// The section and the sign follow the value before rounding: a negative value that rounds to
// zero keeps its minus ("-0.00") or its negative section ("(0.00)"), and the zero section is
// only for a value that is zero. Callers written against the class library rely on that, and
// rounding first would let a tiny negative reading pass for a true zero.
std::string FormatFloat(std::string_view format, double value) {
    if (format.empty() || !std::isfinite(value))
        return FloatToStr(value);
    const std::vector<std::string_view> sections = SplitSections(format);
    // An empty negative or zero section falls back to the positive one.
    const auto pick = [&](size_t index) {
        return index < sections.size() && !sections[index].empty() ? index : 0;
    };
    const size_t chosen = value < 0 ? pick(1) : value == 0 ? pick(2) : 0;
    const Section section = Parse(sections[chosen]);
    const bool sign = value < 0 && chosen == 0;
    return (sign ? "-" : "") + Render(section, Arrange(section, std::fabs(value)));
}

} // namespace platform
