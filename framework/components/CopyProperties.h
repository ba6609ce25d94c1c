#pragma once

// Copying the published properties of one persistent object to another, by name.

namespace platform {
class TPersistent;
}

namespace framework {

/// Copies every published property of Source into Dest (looked up by name in Source): plain
/// values when writable, nested persistent objects by Assign; components and pins are left
/// alone. Raises the property error when Source lacks one of Dest's properties.
void CopyPublishedProperties(platform::TPersistent *Dest, platform::TPersistent *Source,
                             bool SkipName);

} // namespace framework
