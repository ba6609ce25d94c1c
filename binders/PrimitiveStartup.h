#pragma once

// The primitive library's start-up steps: load the optional libraries, then run every binder.

/// Adds the primitive library's start-up steps: the optional libraries (released at shutdown,
/// after every later subsystem has shut down) and the binders that fill every slot.
void AddPrimitiveStartupSteps();

/// Runs the seven binders in their start-up order.
void RunPrimitiveBinders();
