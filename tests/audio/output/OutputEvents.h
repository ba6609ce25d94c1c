#pragma once

// What an audio output reports through its error and warning events.

#include "audio/output/AudioOut.h"

#include <mutex>
#include <string>
#include <vector>

namespace audio {

/// Records what an output reports through OnError and OnWarning; marks errors handled on
/// request.
class OutputEvents : public platform::TObject {
public:
    void Error(platform::TObject *, const std::string &ErrorText, int32_t ErrorCode,
               bool &Handled) {
        std::lock_guard lock(mutex);
        errors.push_back(ErrorText + " " + std::to_string(ErrorCode));
        Handled = handle;
    }
    void Warning(platform::TObject *, const std::string &ErrorText, int32_t ErrorCode) {
        std::lock_guard lock(mutex);
        warnings.push_back(ErrorText + " " + std::to_string(ErrorCode));
    }
    /// Sends the output's errors and warnings here.
    void Watch(TALAudioOut &out) {
        out.SetOnError(TSLErrorEvent(this, &OutputEvents::Error));
        out.SetOnWarning(TSLWarningEvent(this, &OutputEvents::Warning));
    }
    std::vector<std::string> Errors() {
        std::lock_guard lock(mutex);
        return errors;
    }

    std::mutex mutex;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    bool handle = true;
};

} // namespace audio
