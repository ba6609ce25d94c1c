// The exception classes the class library and the framework raise.
#pragma once

#include <exception>
#include <string>

namespace platform {

/// Base of every exception the system raises: carries a message, shown as it stands.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}

    /// The message text.
    const std::string &Message() const noexcept { return message_; }
    const char *what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

/// Declares an exception class that only names a kind of failure.
#define PLATFORM_EXCEPTION(Name, Base)                                                             \
    class Name : public Base {                                                                     \
    public:                                                                                        \
        using Base::Base;                                                                          \
    }

/// Failure of the component and pin framework.
PLATFORM_EXCEPTION(EOWException, Exception);
/// Failure of the signal and audio components.
PLATFORM_EXCEPTION(ESLException, Exception);
/// An index or value outside its allowed range.
PLATFORM_EXCEPTION(ERangeError, Exception);
/// A conversion that cannot be made (text to number, Assign between unrelated classes).
PLATFORM_EXCEPTION(EConvertError, Exception);
/// An object asked for an interface it does not offer.
PLATFORM_EXCEPTION(EIntfCastError, Exception);
/// An allocation that failed.
PLATFORM_EXCEPTION(EOutOfMemory, Exception);
/// A system resource (timer, handle) that could not be had; a kind of running out of memory.
PLATFORM_EXCEPTION(EOutOfResources, EOutOfMemory);
/// A published property that does not exist or cannot be set.
PLATFORM_EXCEPTION(EPropertyError, Exception);
/// A component operation that is not allowed (bad or duplicate name, wrong owner).
PLATFORM_EXCEPTION(EComponentError, Exception);
/// An operation called on an object in the wrong state.
PLATFORM_EXCEPTION(EInvalidOperation, Exception);
/// A failed assertion: a caller broke a precondition ("Assertion failure").
PLATFORM_EXCEPTION(EAssertionFailed, Exception);
/// A list index outside the list, or an operation a list does not allow.
PLATFORM_EXCEPTION(EListError, Exception);
/// A string list operation its settings forbid (a duplicate where duplicates are errors).
PLATFORM_EXCEPTION(EStringListError, EListError);
/// Failure while streaming.
PLATFORM_EXCEPTION(EStreamError, Exception);
/// Failure while reading or writing a form.
PLATFORM_EXCEPTION(EFilerError, EStreamError);
/// Malformed or unusable form data.
PLATFORM_EXCEPTION(EReadError, EFilerError);
/// A value that cannot be written to a form.
PLATFORM_EXCEPTION(EWriteError, EFilerError);
/// A class name that no class description answers.
PLATFORM_EXCEPTION(EClassNotFound, EFilerError);

} // namespace platform
