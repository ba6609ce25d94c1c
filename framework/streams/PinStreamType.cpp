#include "framework/streams/PinStreamType.h"

#include <algorithm>
#include <utility>

namespace framework {

void TOWPinStreamType::AddType(const platform::TGUID &ID, TOWSubmit SubmitFunction) {
    for (TOWPinTypeEntry &entry : Types)
        if (entry.ID == ID) {
            entry.SubmitFunction = SubmitFunction;
            return;
        }
    Types.push_back(TOWPinTypeEntry{ID, SubmitFunction});
}

void TOWPinStreamType::RemoveType(const platform::TGUID &ID) {
    auto it = std::find_if(Types.begin(), Types.end(),
                           [&ID](const TOWPinTypeEntry &e) { return e.ID == ID; });
    if (it != Types.end())
        Types.erase(it);
}

void TOWPinStreamType::SwapPosition(int Index1, int Index2) {
    std::swap(Types.at(Index1), Types.at(Index2));
}

bool TOWPinStreamType::Lists(const platform::TGUID &ID) const {
    return std::any_of(Types.begin(), Types.end(),
                       [&ID](const TOWPinTypeEntry &e) { return e.ID == ID; });
}

} // namespace framework
