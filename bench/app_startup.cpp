// The program beside a bare Qt window (one QWidget of the main window's size), each in child
// processes of this one on the offscreen platform: the time from starting the process to the
// first paint of its window (median of several starts), and the resident memory after 10 s,
// during which the program plays its tone (on the capture device without a file) and the bare
// window just stays open. Prints both figures and the program's ratios to the peer.
// --seconds N (default 10) sets the playing time, --starts K (default 7) the number of starts;
// --benchmark_min_time=... runs one short round (1 start, 1 s).

#include "app/main/AppStartup.h"
#include "app/main/Form1.h"
#include "app/main/ProgramEntry.h"
#include "platform/startup/Startup.h"
#include "platform/ui/EventLoopApplication.h"

#include <QApplication>
#include <QProcess>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The process's resident memory in KiB.
long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

// Says "painted" on standard output after the first paint of `window`, then "rss N" after
// `seconds` more, and then calls `done`.
class FirstPaintProbe : public QObject {
public:
    FirstPaintProbe(double seconds, std::function<QWidget *()> window,
                    std::function<void()> started, std::function<void()> done)
        : seconds_(seconds), window_(std::move(window)), started_(std::move(started)),
          done_(std::move(done)) {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (event->type() == QEvent::Paint && !painted_ && widget &&
            widget->window() == window_()) {
            painted_ = true;
            // Reported once this paint has finished.
            QTimer::singleShot(0, this, [this] {
                std::printf("painted\n");
                std::fflush(stdout);
                started_();
                QTimer::singleShot(int(seconds_ * 1000), this, [this] {
                    std::printf("rss %ld\n", ResidentKiB());
                    std::fflush(stdout);
                    done_();
                });
            });
        }
        return false;
    }

private:
    double seconds_;
    std::function<QWidget *()> window_;
    std::function<void()> started_, done_;
    bool painted_ = false;
};

app::TForm1 *MainWindow() {
    return dynamic_cast<app::TForm1 *>(platform::Application->MainForm());
}

// The program as its main runs it, pressing Start once its window has painted.
int RunProgramChild(int argc, char **argv, double seconds) {
    platform::GuiEventLoop loop(argc, argv);
    FirstPaintProbe probe(
        seconds, [] { return MainWindow() ? MainWindow()->Widget() : nullptr; },
        [] { MainWindow()->btnStart->Click(); }, [] { platform::Application->Terminate(); });
    app::AddProgramStartupSteps();
    platform::RunStartup();
    const int status = app::RunProgram();
    platform::RunShutdown();
    return status;
}

int RunBareChild(int argc, char **argv, double seconds) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(643, 446);
    FirstPaintProbe probe(
        seconds, [&] { return &window; }, [] {}, [] { QApplication::quit(); });
    window.show();
    return application.exec();
}

struct Figures {
    std::vector<double> startMs;
    long rssKiB = -1;
};

// Starts this program as `role` `starts` times; times each start to its first paint and keeps
// the resident memory the last one reports.
Figures Measure(const char *self, const char *role, int starts, double seconds) {
    Figures figures;
    for (int i = 0; i < starts; ++i) {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("SV_AUDIO", "null");
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const bool last = i == starts - 1;
        const auto begin = std::chrono::steady_clock::now();
        child.start(self, {role, QString::number(last ? seconds : 0.0)});
        while (!child.canReadLine() && child.waitForReadyRead(30000)) {
        }
        const auto painted = std::chrono::steady_clock::now();
        if (child.readLine().trimmed() != "painted") {
            std::fprintf(stderr, "%s did not paint\n", role);
            return figures;
        }
        figures.startMs.push_back(
            std::chrono::duration<double, std::milli>(painted - begin).count());
        child.waitForFinished(int(seconds * 1000) + 30000);
        const QByteArray rss = child.readAll().trimmed();
        if (last && rss.startsWith("rss "))
            figures.rssKiB = rss.mid(4).toLong();
    }
    return figures;
}

double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv) {
    const std::string first = argc > 1 ? argv[1] : "";
    if ((first == "--child-program" || first == "--child-bare") && argc > 2) {
        const double seconds = std::stod(argv[2]);
        return first == "--child-program" ? RunProgramChild(argc, argv, seconds)
                                          : RunBareChild(argc, argv, seconds);
    }
    double seconds = 10;
    int starts = 7;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--seconds" && i + 1 < argc)
            seconds = std::stod(argv[++i]);
        else if (arg == "--starts" && i + 1 < argc)
            starts = std::stoi(argv[++i]);
        else if (arg.rfind("--benchmark_min_time", 0) == 0)
            seconds = 1, starts = 1;
    }
    QCoreApplication application(argc, argv);
    const Figures program = Measure(argv[0], "--child-program", starts, seconds);
    const Figures bare = Measure(argv[0], "--child-bare", starts, seconds);
    if (program.startMs.empty() || bare.startMs.empty() || program.rssKiB < 0 || bare.rssKiB < 0)
        return 1;
    const double programMs = Median(program.startMs), bareMs = Median(bare.startMs);
    std::printf("start to first paint (median of %d): program %.1f ms, bare window %.1f ms, "
                "ratio %.2f\n",
                starts, programMs, bareMs, programMs / bareMs);
    std::printf("resident memory after %.0f s (program playing): program %.1f MiB, bare window "
                "%.1f MiB, ratio %.2f\n",
                seconds, program.rssKiB / 1024.0, bare.rssKiB / 1024.0,
                double(program.rssKiB) / double(bare.rssKiB));
    return 0;
}
