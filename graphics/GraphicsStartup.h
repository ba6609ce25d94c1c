// The start-up steps of the drawing layer.
#pragma once

namespace graphics {

/// Adds the layer's session and the fill's clipboard format (first of all) and the
/// named-colour unit's session (right after the framework's first unit) to the start-up
/// sequence.
void AddGraphicsStartupSteps();

} // namespace graphics
