// The whole program in a child process: the Exit tab ends its real message loop, the process
// exits with status 0 and the WAV file it played into is finished.
#include "tests/support/SampleMeasures.h"
#include "tests/support/WavReader.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(ProgramExit, TheExitTabEndsTheProgramWithStatusZeroAndAFinishedRecording) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString wavPath = dir.filePath("tone.wav");
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("SV_AUDIO", "wav:" + wavPath);
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Presses Start, plays for a second, clicks the Exit tab.
    program.start(SV_SCRIPTED_PROGRAM, {});
    ASSERT_TRUE(program.waitForStarted(10000));
    ASSERT_TRUE(program.waitForFinished(60000)) << "the program did not end";
    EXPECT_EQ(QProcess::NormalExit, program.exitStatus());
    EXPECT_EQ(0, program.exitCode());

    measure::WavContent wav;
    ASSERT_TRUE(measure::ReadWav(wavPath.toStdString(), wav));
    EXPECT_EQ(2, wav.channels);
    EXPECT_EQ(44100u, wav.rate);
    std::vector<int16_t> left;
    for (size_t i = 0; i < wav.samples.size(); i += 2)
        left.push_back(wav.samples[i]);
    // About a second of tone, cut where the window closed the device.
    EXPECT_GT(left.size(), 44100u / 2);
    EXPECT_LT(left.size(), 44100u * 5);
    // The program plays on a real-time device: on a loaded machine it may run dry for a while,
    // so the pitch is measured between such gaps and continuity is left to the road's tests.
    EXPECT_NEAR(528.0, measure::Frequency(left, 44100), 0.5);
    EXPECT_NEAR(10000, measure::Peak(left), 10);
}

} // namespace
