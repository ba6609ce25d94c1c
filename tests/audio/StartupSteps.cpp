#include "tests/support/TestStartup.h"

#include "audio/AudioStartup.h"

void AddTestStartupSteps() {
    audio::AddAudioStartupSteps();
}
