#pragma once

// Whether the resize kernels run their AVX2 vector forms.

/// True when the processor runs the vector forms and they are in use.

namespace resize {

bool ResizeVectorsAvailable();

/// Lets a test run the scalar forms on a processor that has the vector forms; call it before
/// any resize starts.
void UseResizeVectors(bool use);

} // namespace resize
