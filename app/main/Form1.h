#pragma once
// The main window: its published controls and the event handlers that tie them to the tone
// generator.

#include "audio/generators/SignalGen.h"
#include "audio/output/AudioOut.h"
#include "controls/gauge/AdvSmoothGauge.h"
#include "controls/label/AdvSmoothLabel.h"
#include "controls/spinner/AdvSmoothSpinner.h"
#include "controls/tabpager/AdvSmoothTabPage.h"
#include "controls/tabpager/AdvSmoothTabPager.h"
#include "controls/trackbar/AdvSmoothTrackBar.h"
#include "platform/controls/Form.h"
#include "platform/stdctrls/Button.h"
#include "platform/stdctrls/Edit.h"
#include "platform/stdctrls/Image.h"
#include "platform/stdctrls/Label.h"

#include <cstdint>

namespace app {

/// The web address the About page's button opens.
inline constexpr char16_t kWebAddress[] = u"https://sonvexa.example.org/";

/// The text of the box shown when the frequency field holds no number on leaving it.
inline constexpr char16_t kEntryErrorText[] =
    u"Entry Error - Floating Point Number Expected. Check that you have not entered a comma or "
    u"letter in your number. You can enter numbers like 110, 1033.221 etc...";

/// The generator level for a level slider position: position x 200, truncated toward zero.
int32_t LevelOfPosition(double position);

/// The program's one window, read from its stored layout; the fields are bound by name.
class TForm1 : public platform::TForm {
    PLATFORM_CLASS(platform::TForm)
public:
    using TForm::TForm;

    controls::TAdvSmoothTabPager *pgKWZ = nullptr;
    controls::TAdvSmoothTabPage *pgGen = nullptr;
    controls::TAdvSmoothTabPage *pgExit = nullptr;
    controls::TAdvSmoothSpinner *spWave = nullptr;
    controls::TAdvSmoothGauge *ga1 = nullptr;
    controls::TAdvSmoothLabel *AdvSmoothLabel1 = nullptr;
    controls::TAdvSmoothTrackBar *tbVol = nullptr;
    controls::TAdvSmoothLabel *AdvSmoothLabel2 = nullptr;
    platform::TEdit *edtFreq = nullptr;
    controls::TAdvSmoothTabPage *pgAbout = nullptr;
    controls::TAdvSmoothLabel *AdvSmoothLabel4 = nullptr;
    platform::TButton *btnStart = nullptr;
    platform::TButton *btnStop = nullptr;
    controls::TAdvSmoothLabel *AdvSmoothLabel5 = nullptr;
    platform::TLabel *Label1 = nullptr;
    platform::TLabel *lblProd = nullptr;
    platform::TButton *Button1 = nullptr;
    platform::TImage *Image1 = nullptr;
    platform::TImage *Image2 = nullptr;
    platform::TImage *Image3 = nullptr;
    audio::TALAudioOut *out1 = nullptr;
    audio::TALSignalGen *sg1 = nullptr;

    /// Terminates the program when the Exit page shows.
    void pgExitShow(platform::TObject *Sender);
    /// Opens the web address.
    void Button1Click(platform::TObject *Sender);
    /// Takes the typed frequency on leaving the field; bad text gets the "Entry Error" box.
    void edtFreqExit(platform::TObject *Sender);
    /// Takes the typed frequency on Enter; bad text raises the conversion error.
    void edtFreqKeyPress(platform::TObject *Sender, char16_t &Key);
    /// Starts in the stopped state.
    void FormCreate(platform::TObject *Sender);
    /// Starts the tone.
    void btnStartClick(platform::TObject *Sender);
    /// Sets the level and the gauge from the slider once it has been moved.
    void tbVolPositionChanged(platform::TObject *Sender, double Position);
    /// Sets the level and the gauge from the slider while it moves.
    void tbVolPositionChanging(platform::TObject *Sender, double Position);
    /// Sets the waveform from the spinner's item: sine, square or triangle.
    void spWaveSelectedValueChanged(platform::TObject *Sender, int32_t Column,
                                    int32_t SelectedCustomIndex, double SelectedValue,
                                    controls::TAdvSmoothSpinnerRangeType RangeType);
    /// Stops the tone.
    void btnStopClick(platform::TObject *Sender);
    /// Lights the gauge needle's centre while the mouse is over the slider.
    void tbVolMouseEnter(platform::TObject *Sender);
    /// Gives the gauge needle's centre its stored colour back.
    void tbVolMouseLeave(platform::TObject *Sender);

    /// The last frequency handed to the generator, in Hz.
    double Frequency() const { return frequency; }
    /// The last level handed to the generator.
    int32_t Amplitude() const { return amplitude; }

private:
    void ApplyLevel(double position);

    double frequency = 0.0;
    int32_t amplitude = 0;
};

} // namespace app
