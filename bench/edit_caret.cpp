// The frequency field holding a long pasted text: the time of a click placing the caret, of one
// step of a drag selecting, and of a caret blink's paint, at 1,000 to 1,000,000 characters. Each
// must stay in the milliseconds whatever the length. Writes the field scrolled to the end of
// 100,000 characters with a selection (in the folder given as the first argument, default
// "edit_caret").
#include "bench/MainWindowBench.h"

#include "platform/stdctrls/Edit.h"
#include "platform/ui/Messages.h"
#include "platform/ui/MouseMessages.h"

#include <string>

namespace {

using app::TForm1;
using platform::TEdit;

// The main window with `length` characters of prose in its frequency field, caret at the end.
TForm1 *ShowLongText(std::size_t length) {
    TForm1 *form = bench::ShowMainWindow();
    std::string text;
    while (text.size() < length)
        text += "Sonvexa 528.00 Hz, ";
    text.resize(length);
    TEdit &edit = *form->edtFreq;
    edit.SetText(text);
    edit.SetFocus();
    edit.Perform(platform::EM_SETSEL, length, length);
    bench::RepaintNow(edit); // the first paint measures the text once
    return form;
}

platform::LPARAM At(const TEdit &edit, int x) {
    return platform::MAKELPARAM(x, edit.Height() / 2);
}

void Click(benchmark::State &state) {
    TForm1 *form = ShowLongText(std::size_t(state.range(0)));
    TEdit &edit = *form->edtFreq;
    int step = 0;
    for (auto _ : state) {
        const platform::LPARAM at = At(edit, edit.Width() / 4 + step++ % 40);
        edit.Perform(platform::WM_LBUTTONDOWN, platform::MK_LBUTTON, at);
        edit.Perform(platform::WM_LBUTTONUP, 0, at);
    }
    bench::CloseMainWindow(form);
}
BENCHMARK(Click)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void DragStep(benchmark::State &state) {
    TForm1 *form = ShowLongText(std::size_t(state.range(0)));
    TEdit &edit = *form->edtFreq;
    edit.Perform(platform::WM_LBUTTONDOWN, platform::MK_LBUTTON, At(edit, edit.Width() / 4));
    int step = 0;
    for (auto _ : state)
        edit.Perform(platform::WM_MOUSEMOVE, platform::MK_LBUTTON,
                     At(edit, edit.Width() / 4 + step++ % 40));
    edit.Perform(platform::WM_LBUTTONUP, 0, At(edit, edit.Width() / 4));
    bench::CloseMainWindow(form);
}
BENCHMARK(DragStep)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BlinkPaint(benchmark::State &state) {
    TForm1 *form = ShowLongText(std::size_t(state.range(0)));
    TEdit &edit = *form->edtFreq;
    for (auto _ : state) {
        edit.Perform(platform::WM_TIMER, TEdit::kCaretBlinkTimer, 0);
        bench::Pump(); // the caret's column, as the loop paints it
    }
    bench::CloseMainWindow(form);
}
BENCHMARK(BlinkPaint)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void Capture(const std::filesystem::path &dir) {
    TForm1 *form = ShowLongText(100000);
    TEdit &edit = *form->edtFreq;
    edit.Perform(platform::EM_SETSEL, 100000 - 12, 100000 - 4);
    bench::SaveControl(*form, edit, dir / "field_end_of_100000.png");
    bench::CloseMainWindow(form);
}

} // namespace

int main(int argc, char **argv) {
    return bench::RunPaintBenchmarks(argc, argv, "edit_caret", Capture);
}
