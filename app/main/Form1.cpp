#include "app/main/Form1.h"

#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/NumberText.h"
#include "platform/shell/ShellExecute.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageBox.h"

#include <cmath>
#include <limits>

namespace app {

using platform::TObject;

PLATFORM_DESCRIBE(TForm1,
                  .Field("pgKWZ", &TForm1::pgKWZ)
                      .Field("pgGen", &TForm1::pgGen)
                      .Field("pgExit", &TForm1::pgExit)
                      .Field("spWave", &TForm1::spWave)
                      .Field("ga1", &TForm1::ga1)
                      .Field("AdvSmoothLabel1", &TForm1::AdvSmoothLabel1)
                      .Field("tbVol", &TForm1::tbVol)
                      .Field("AdvSmoothLabel2", &TForm1::AdvSmoothLabel2)
                      .Field("edtFreq", &TForm1::edtFreq)
                      .Field("pgAbout", &TForm1::pgAbout)
                      .Field("AdvSmoothLabel4", &TForm1::AdvSmoothLabel4)
                      .Field("btnStart", &TForm1::btnStart)
                      .Field("btnStop", &TForm1::btnStop)
                      .Field("AdvSmoothLabel5", &TForm1::AdvSmoothLabel5)
                      .Field("Label1", &TForm1::Label1)
                      .Field("lblProd", &TForm1::lblProd)
                      .Field("Button1", &TForm1::Button1)
                      .Field("Image1", &TForm1::Image1)
                      .Field("Image2", &TForm1::Image2)
                      .Field("Image3", &TForm1::Image3)
                      .Field("out1", &TForm1::out1)
                      .Field("sg1", &TForm1::sg1)
                      .Method("pgExitShow", &TForm1::pgExitShow)
                      .Method("Button1Click", &TForm1::Button1Click)
                      .Method("edtFreqExit", &TForm1::edtFreqExit)
                      .Method("edtFreqKeyPress", &TForm1::edtFreqKeyPress)
                      .Method("FormCreate", &TForm1::FormCreate)
                      .Method("btnStartClick", &TForm1::btnStartClick)
                      .Method("tbVolPositionChanged", &TForm1::tbVolPositionChanged)
                      .Method("tbVolPositionChanging", &TForm1::tbVolPositionChanging)
                      .Method("spWaveSelectedValueChanged", &TForm1::spWaveSelectedValueChanged)
                      .Method("btnStopClick", &TForm1::btnStopClick)
                      .Method("tbVolMouseEnter", &TForm1::tbVolMouseEnter)
                      .Method("tbVolMouseLeave", &TForm1::tbVolMouseLeave))

int32_t LevelOfPosition(double position) {
    // The factor is a single-precision constant; the product is formed in extended precision.
    const long double level = static_cast<long double>(position) * 200.0f;
    // Out-of-range and NaN have no integer: the generator clamps to 0..32767 anyway.
    if (!(level > std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    if (!(level < std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::trunc(level));
}

void TForm1::pgExitShow(TObject *) {
    platform::Application->Terminate();
}

void TForm1::Button1Click(TObject *) {
    platform::ShellExecuteW(nullptr, u"open", kWebAddress, nullptr, u"C:\\", platform::SW_SHOW);
}

void TForm1::edtFreqExit(TObject *) {
    try {
        if (edtFreq->Text().empty())
            return;
        frequency = platform::StrToFloat(edtFreq->Text());
        sg1->SetFrequency(frequency);
    } catch (...) {
        platform::MessageBoxW(nullptr, kEntryErrorText, u"Entry Error", platform::MB_OK);
        edtFreq->Clear();
        // A page switch may have hidden the field meanwhile: then it cannot take the focus.
        if (edtFreq->CanFocus())
            edtFreq->SetFocus();
    }
}

void TForm1::edtFreqKeyPress(TObject *, char16_t &Key) {
    if (Key != u'\r')
        return;
    frequency = platform::StrToFloat(edtFreq->Text());
    sg1->SetFrequency(frequency);
}

void TForm1::FormCreate(TObject *) {
    btnStop->SetEnabled(false);
    amplitude = 10000;
}

void TForm1::btnStartClick(TObject *) {
    btnStop->SetEnabled(true);
    btnStart->SetEnabled(false);
    sg1->SetEnabled(true);
}

void TForm1::btnStopClick(TObject *) {
    btnStop->SetEnabled(false);
    btnStart->SetEnabled(true);
    sg1->SetEnabled(false);
}

void TForm1::tbVolPositionChanged(TObject *, double Position) {
    ApplyLevel(Position);
}

void TForm1::tbVolPositionChanging(TObject *, double Position) {
    ApplyLevel(Position);
}

void TForm1::spWaveSelectedValueChanged(TObject *, int32_t, int32_t, double SelectedValue,
                                        controls::TAdvSmoothSpinnerRangeType) {
    // The items' order differs from the waveforms' order; exact matches on purpose: any
    // other value (or NaN) changes nothing.
    struct Item {
        float value;
        audio::TALSignalType waveform;
    };
    static constexpr Item kItems[] = {
        {0.0f, audio::atTone}, {1.0f, audio::atSquare}, {2.0f, audio::atTriangle}};
    for (const Item &item : kItems)
        if (SelectedValue == item.value)
            sg1->SetSignalType(item.waveform);
}

void TForm1::tbVolMouseEnter(TObject *) {
    ga1->Needle()->SetInnerCenterColor(platform::clLime);
}

void TForm1::tbVolMouseLeave(TObject *) {
    ga1->Needle()->SetInnerCenterColor(platform::clMedGray);
}

void TForm1::ApplyLevel(double position) {
    ga1->SetValue(position);
    amplitude = LevelOfPosition(position);
    sg1->SetAmplitude(amplitude);
}

} // namespace app
