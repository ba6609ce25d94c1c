// A page of text pasted into the frequency field, then Return: the time from the paste until
// the conversion message's box is up, at 1,000 to 1,000,000 characters, through the program's
// own road (paste, conversion, the application's handler, the message box). Must stay well under
// a second whatever the length. Writes the box shown for 100,000 and for 1,000,000 characters,
// and for a short entry (in the folder given as the first argument, default "entry_error_box").
#include "bench/MainWindowBench.h"

#include "platform/stdctrls/Edit.h"
#include "platform/ui/MessageTarget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <string>

namespace {

using app::TForm1;

std::u16string Page(std::size_t length) {
    std::u16string text;
    while (text.size() < length)
        text += u"junk 123 ";
    text.resize(length);
    return text;
}

// What one paste and Return brought up: the nanoseconds from the paste until the first box was
// up (-1 when none came), and how many boxes came.
struct Answered {
    qint64 firstShown = -1;
    int boxes = 0;
};

// Pastes `text` over the field's text and presses Return as a key of the keyboard; `onBox` gets
// the first box once it is up, then every box is answered.
Answered PasteAndReturn(TForm1 &form, const std::u16string &text,
                        const std::function<void(QMessageBox &)> &onBox) {
    QGuiApplication::clipboard()->setText(QString::fromStdU16String(text));
    platform::TEdit &edit = *form.edtFreq;
    edit.SetFocus();
    edit.SelectAll();
    Answered answered;
    QElapsedTimer clock;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        if (answered.boxes++ == 0) {
            box->repaint();
            answered.firstShown = clock.nsecsElapsed();
            onBox(*box);
        }
        box->buttons().front()->click();
    });
    answer.start(0);
    clock.start();
    platform::PostMessage(edit.Handle(), platform::WM_PASTE, 0, 0);
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        QCoreApplication::postEvent(edit.Widget(),
                                    new QKeyEvent(type, Qt::Key_Return, Qt::NoModifier, "\r"));
    bench::Pump();
    return answered;
}

void PasteToBox(benchmark::State &state) {
    TForm1 *form = bench::ShowMainWindow();
    const std::u16string page = Page(std::size_t(state.range(0)));
    for (auto _ : state) {
        const Answered answered = PasteAndReturn(*form, page, [](QMessageBox &) {});
        if (answered.firstShown < 0) {
            state.SkipWithError("no box came up");
            break;
        }
        state.SetIterationTime(double(answered.firstShown) * 1e-9);
        state.counters["boxes"] = answered.boxes;
    }
    bench::CloseMainWindow(form);
}
BENCHMARK(PasteToBox)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void Capture(const std::filesystem::path &dir) {
    TForm1 *form = bench::ShowMainWindow();
    for (const std::size_t length : {std::size_t(3), std::size_t(100000), std::size_t(1000000)})
        PasteAndReturn(*form, Page(length), [&](QMessageBox &box) {
            box.grab().save(QString::fromStdString(
                (dir / ("box_" + std::to_string(length) + ".png")).string()));
        });
    bench::CloseMainWindow(form);
}

} // namespace

int main(int argc, char **argv) {
    return bench::RunPaintBenchmarks(argc, argv, "entry_error_box", Capture);
}
