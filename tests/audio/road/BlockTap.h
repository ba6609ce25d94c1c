#pragma once

// A second sink on a generator's output that counts the blocks the generator delivered.

#include "audio/pins/AudioPins.h"
#include "platform/rtl/Component.h"

#include <atomic>

namespace audio::road {

/// Counts the audio blocks that reach its pin; connect `pin` beside the real sink.
class BlockTap : public platform::TComponent {
public:
    BlockTap();
    void BeforeDestruction() override;

    TALOWAudioSinkPin *pin;
    std::atomic<int> blocks{0};

private:
    framework::TOWNotifyResult Take(framework::TOWBasicPin *, const platform::TGUID *,
                                    const framework::OperationRef &Operation,
                                    framework::TOWNotifyState);
};

} // namespace audio::road
