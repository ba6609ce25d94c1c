#pragma once

// The send function of the signal buffer stream types.

#include "framework/pins/base/Pin.h"

namespace audio {

/// Send function of the signal buffer stream types: a start with a sample rate reaches a real
/// stream as SampleRate / 8 and an integer stream as SampleRate / 4 (as a plain start with a
/// sample rate); everything else reaches a signal stream unchanged. New-link announcements
/// are not passed on.
framework::TOWNotifyResult SLBufferStreamDispatcher(framework::TOWPin *Sender,
                                                    framework::IOWStream *Handler,
                                                    const platform::TGUID *DataTypeID,
                                                    const framework::OperationRef &Operation,
                                                    framework::TOWNotifyState State);

} // namespace audio
