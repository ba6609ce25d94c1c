// Steps over whole user-perceived characters: a surrogate pair, or a base with its combining
// marks, is one step for the caret and for deleting.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

/// The end of the character that starts at or spans `position` in `text` (`text`'s size at
/// most); the position itself when at the end.
int32_t NextClusterBoundary(std::u16string_view text, int32_t position);
/// The start of the character before `position` in `text` (0 at least).
int32_t PreviousClusterBoundary(std::u16string_view text, int32_t position);
/// `position` moved back to the start of the character it falls inside; a position between
/// two characters stays.
int32_t ClusterStart(std::u16string_view text, int32_t position);
/// The end of the run of regional indicators (the halves of flags) at `position`, or the
/// position itself when none is there: a change before such a run pairs all of it anew.
int32_t RegionalIndicatorsEnd(std::u16string_view text, int32_t position);

} // namespace platform
