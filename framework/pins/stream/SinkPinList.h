#pragma once

// The sink pins a source pin depends on, and its two kinds: by function and by data type.

#include <vector>

namespace framework {

class TOWBasicPin;
class TOWBasicSinkPin;
class TOWSourcePin;

/// Sink pins a source pin depends on, guarded by the source pin's lock; the pins are not owned.
class TOWSinkPinList {
public:
    explicit TOWSinkPinList(TOWSourcePin *AOwner) : FOwner(AOwner) {}
    virtual ~TOWSinkPinList() = default;
    TOWSinkPinList(const TOWSinkPinList &) = delete;
    TOWSinkPinList &operator=(const TOWSinkPinList &) = delete;

    /// Number of listed pins.
    int Count() const;
    /// The pin at Index, or null outside the list.
    TOWBasicSinkPin *Items(int Index) const;
    /// True when APin is listed.
    bool Contains(const TOWBasicPin *APin) const;
    /// A copy of the list, for walks that call into the listed pins.
    std::vector<TOWBasicSinkPin *> Pins() const;
    /// Appends APin (nothing for null).
    void Add(TOWBasicSinkPin *APin);
    /// Removes the first entry of APin.
    void Remove(TOWBasicSinkPin *APin);

protected:
    /// Keeps the sink's mirror list in step (nothing for the plain list).
    virtual void Mirror(TOWBasicSinkPin *, bool /*Added*/) {}

    TOWSourcePin *const FOwner;

private:
    std::vector<TOWBasicSinkPin *> FList;
};

/// The sinks whose input a source pin's output is computed from; each sink lists the source
/// among its functional dependants.
class TOWFunctionSinkPinList : public TOWSinkPinList {
public:
    using TOWSinkPinList::TOWSinkPinList;

protected:
    void Mirror(TOWBasicSinkPin *APin, bool Added) override;
};

/// The sinks whose stream type a source pin's output shares; each sink lists the source among
/// its data-type dependants.
class TOWDataTypeSinkPinList : public TOWSinkPinList {
public:
    using TOWSinkPinList::TOWSinkPinList;

protected:
    void Mirror(TOWBasicSinkPin *APin, bool Added) override;
};

} // namespace framework
