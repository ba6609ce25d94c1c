#pragma once

// The property lock of a component and the vocabulary around it: update callbacks, clock sources
// and synchronisation kinds.

#include "framework/locks/Lock.h"
#include "platform/rtl/Method.h"
#include "platform/rtl/Object.h"

#include <cmath>
#include <concepts>
#include <memory>
#include <mutex>
#include <type_traits>

namespace framework {

/// A parameterless method: a lock's change notify and a setter's update callback.
using TLPPropUpdateFunc = platform::Method<void()>;

/// Where a generator's clock comes from.
enum TSLClockSource : uint8_t { csInternal, csExternal };
/// How a signal component hands data on.
enum TSLSynchronizeType : uint8_t { stNone, stSingleBuffer, stQueue };

/// The lock of every framework component and persistent object: the owner-lock operations plus
/// the compare-and-notify setters and the getters. Setters clamp, compare, store under the write
/// lock and then notify; getters copy under the read lock. When another thread's stop lock
/// refuses the hold, the compare-and-store or copy still runs under the lock's internal
/// section (never held while waiting), and the callbacks run after it.
class TLPBasicLock : public IOWLock {
public:
    explicit TLPBasicLock(TLPPropUpdateFunc ANotify) : FNotify(ANotify) {}

    /// Stores AValue when it differs; calls AUpdatedFunc and the change notify; True on change.
    template <class T>
    bool Setter(T &PropValue, const std::type_identity_t<T> &AValue,
                TLPPropUpdateFunc AUpdatedFunc = nullptr) {
        // The synchronize-type setter tells only its own callback.
        return Store(PropValue, AValue, AUpdatedFunc, !std::is_same_v<T, TSLSynchronizeType>);
    }

    /// The ARGB colour form: Setter on a 32-bit colour, Unused ignored.
    bool Setter(uint32_t &PropValue, uint32_t AValue, bool /*Unused*/,
                TLPPropUpdateFunc AUpdatedFunc = nullptr) {
        return Setter<uint32_t>(PropValue, AValue, AUpdatedFunc);
    }

    /// Setter after raising a value below AMinValue (or not a number) to AMinValue.
    template <class T>
    bool SetterMin(T &PropValue, std::type_identity_t<T> AValue, std::type_identity_t<T> AMinValue,
                   TLPPropUpdateFunc AUpdatedFunc = nullptr) {
        return Setter(PropValue, ClampMin(AValue, AMinValue), AUpdatedFunc);
    }

    /// Setter after lowering a value above AMaxValue to AMaxValue.
    template <class T>
    bool SetterMax(T &PropValue, std::type_identity_t<T> AValue, std::type_identity_t<T> AMaxValue,
                   TLPPropUpdateFunc AUpdatedFunc = nullptr) {
        return Setter(PropValue, ClampMax(AValue, AMaxValue), AUpdatedFunc);
    }

    /// Setter after the minimum and then the maximum (so AMinValue > AMaxValue gives AMaxValue).
    template <class T>
    bool SetterMinMax(T &PropValue, std::type_identity_t<T> AValue,
                      std::type_identity_t<T> AMinValue, std::type_identity_t<T> AMaxValue,
                      TLPPropUpdateFunc AUpdatedFunc = nullptr) {
        return Setter(PropValue, ClampMax(ClampMin(AValue, AMinValue), AMaxValue), AUpdatedFunc);
    }

    /// A copy of the value, read under the read lock.
    template <class T> T Getter(const T &APropValue) {
        LockSection hold = ReadLock();
        std::lock_guard guard(Instance().InternalSection());
        return APropValue;
    }

    /// An extended-precision copy of a float value, read under the read lock.
    template <std::floating_point T> long double GetterExtended(const T &APropValue) {
        return static_cast<long double>(Getter(APropValue));
    }

    /// Calls the change notify when it is assigned; takes no lock.
    void ChangeNotify() {
        if (FNotify)
            FNotify();
    }

private:
    template <class T> static bool SameValue(const T &a, const T &b) {
        if constexpr (std::is_floating_point_v<T>)
            return std::isunordered(a, b) || a == b; // a comparison with NaN counts as equal
        else
            return a == b;
    }
    template <class T> static T ClampMin(T value, T minimum) {
        if constexpr (std::is_floating_point_v<T>)
            return std::isnan(value) || std::isless(value, minimum) ? minimum : value;
        else
            return value < minimum ? minimum : value;
    }
    template <class T> static T ClampMax(T value, T maximum) {
        if constexpr (std::is_floating_point_v<T>)
            return std::isgreater(value, maximum) ? maximum : value; // NaN is never above
        else
            return value > maximum ? maximum : value;
    }

    template <class T>
    bool Store(T &field, const T &value, const TLPPropUpdateFunc &updated, bool notify) {
        LockSection hold = WriteLock();
        {
            std::lock_guard guard(Instance().InternalSection());
            if (SameValue(field, value))
                return false;
            field = value;
        }
        if (updated)
            updated();
        if (notify)
            ChangeNotify();
        return true;
    }

    TLPPropUpdateFunc FNotify;
};

/// Shared reference to a property lock.
using ILPLock = std::shared_ptr<TLPBasicLock>;

/// The property lock over a TOWLock, its own or one shared with an owner.
class TLPLock final : public TLPBasicLock {
public:
    /// A property lock with a new TOWLock of its own.
    static ILPLock Create(TLPPropUpdateFunc ANotify = nullptr);
    /// A property lock sharing ALock's TOWLock, with its own change notify.
    static ILPLock CreateCopy(const ILPLock &ALock, TLPPropUpdateFunc ANotify = nullptr);

    LockSection ReadLock() override { return FLock->ReadLock(); }
    LockSection WriteLock() override { return FLock->WriteLock(); }
    LockSection StopLock() override { return FLock->StopLock(); }
    LockSection UnlockAll() override { return FLock->UnlockAll(); }
    LockSection UnlockAllLockInOrder(const IOWLockRef &AFirstLock) override {
        return FLock->UnlockAllLockInOrder(AFirstLock);
    }
    TOWLock &Instance() override { return *FLock; }

    TLPLock(std::shared_ptr<TOWLock> ALock, TLPPropUpdateFunc ANotify)
        : TLPBasicLock(ANotify), FLock(std::move(ALock)) {}

private:
    std::shared_ptr<TOWLock> FLock;
};

} // namespace framework
