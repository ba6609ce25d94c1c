#pragma once

// The operations of the signal streams: supplied buffer, start with rate, pause, resume.

#include "audio/buffers/DataInterfaces.h"
#include "framework/operations/StandardOperations.h"

namespace audio {

/// Carries one buffer along a link; the buffer is a copy of its own that shares the data
/// until either side writes.
class TOWSuppliedBufferOperation : public framework::TOWSuppliedOperation {
public:
    explicit TOWSuppliedBufferOperation(const Ref<ISLData> &ABuffer)
        : Buffer(ABuffer ? ABuffer->MakeCopy() : nullptr) {}
    Ref<ISLData> Buffer;
};

/// A stream starts at a sample rate (samples per second); Rate holds it rounded to Single.
class TOWStartSampleRateOperation : public framework::TOWStartRateOperation {
public:
    explicit TOWStartSampleRateOperation(double ASampleRate)
        : TOWStartRateOperation(static_cast<float>(ASampleRate)), SampleRate(ASampleRate) {}
    double SampleRate;
};

/// The stream pauses.
class TOWSLPauseOperation : public framework::TOWNotifyOperation {};
/// The stream resumes after a pause.
class TOWSLResumeOperation : public framework::TOWNotifyOperation {};

} // namespace audio
