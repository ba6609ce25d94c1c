#pragma once

// The C signatures of every primitive, one header per family.

#include "primitives/audiobuffer/AudioBuffer.h"
#include "primitives/complex/ComplexVector.h"
#include "primitives/convert/Convert.h"
#include "primitives/core/Complex.h"
#include "primitives/core/Status.h"
#include "primitives/explog/ExpLog.h"
#include "primitives/iir/Iir.h"
#include "primitives/image8/Image8.h"
#include "primitives/integer/Integer.h"
#include "primitives/memory/Memory.h"
#include "primitives/random/Random.h"
#include "primitives/real/Real.h"
#include "primitives/sampledown/SampleDown.h"
#include "primitives/stats/Statistics.h"
#include "primitives/waveform/Waveform.h"
