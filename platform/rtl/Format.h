// Format: printf-like text formatting as the platform formats.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace platform {

/// One argument of Format: an integer (signed or unsigned), a float or a text.
class FormatArg {
public:
    template <class T>
    requires std::is_integral_v<T> &&(!std::is_same_v<T, bool>)FormatArg(T value) {
        if constexpr (std::is_signed_v<T>)
            value_ = static_cast<int64_t>(value);
        else
            value_ = static_cast<uint64_t>(value);
    }
    FormatArg(double value) : value_(value) {}
    FormatArg(std::string_view text) : value_(text) {}
    FormatArg(const std::string &text) : value_(std::string_view(text)) {}
    FormatArg(const char *text) : value_(std::string_view(text)) {}
    FormatArg(const void *pointer) : value_(pointer) {}
    FormatArg(std::nullptr_t) : value_(static_cast<const void *>(nullptr)) {}
    FormatArg(bool) = delete;

    /// The held value.
    const std::variant<int64_t, uint64_t, double, std::string_view, const void *> &Value() const {
        return value_;
    }

private:
    std::variant<int64_t, uint64_t, double, std::string_view, const void *> value_;
};

/// Formats as the platform does: %s, %d, %u (unsigned 32-bit), %x (upper-case hex of the
/// 32-bit pattern), %g (general, 15 digits), %f (fixed, 2 decimals), %n (fixed with thousands),
/// %m (money), %e, %p (pointer) and %%, each as %[index:][-][width][.precision]type, where index,
/// width and precision may be '*' (taken from the next argument). Raises EConvertError for a bad
/// format or argument, or a missing argument.
std::string Format(std::string_view format, std::initializer_list<FormatArg> args);

} // namespace platform
