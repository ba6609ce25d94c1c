// The program beside a bare Qt window (bench_bare_window: one QWidget of the main window's
// size in a program of its own), each in child processes on the platform QT_QPA_PLATFORM names
// (offscreen when unset):
// - start to first paint: the median over several starts of each, taken in turns;
// - idle: one more start of each, side by side; a second after the first paint, for
//   --idle seconds (default 20), the wake-ups (voluntary context switches) per second and the
//   CPU milliseconds per second of every thread, read from /proc;
// - playing: the program then presses Start and plays on the audio device SV_AUDIO names (null
//   when unset), beside GStreamer's paced test source (audiotestsrc in 1024-frame buffers into
//   fakesink sync=true), both counted the same way for --play seconds (default 20) after a
//   second of settling;
// - peak resident memory (VmHWM) of the program after playing and of the bare window after idle.
// Prints every figure with the program's ratio to its peer, the threads that woke (idle and
// playing), and the load average. --starts K (default 7); --benchmark_min_time=... runs one
// short round.

#include "app/main/AppStartup.h"
#include "app/main/Form1.h"
#include "app/main/ProgramEntry.h"
#include "platform/startup/Startup.h"
#include "platform/ui/EventLoopApplication.h"
#include "tests/support/ThreadStats.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr double kSettleSeconds = 1; // quiet time after the first paint or the Start press
constexpr double kMarginSeconds = 1; // slack between the parent's counting and the child's step

// One field of /proc/<pid>/status in KiB, -1 when absent.
long StatusKiB(const std::string &pid, const std::string &key) {
    std::ifstream status("/proc/" + pid + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(key + ":", 0) == 0)
            return std::stol(line.substr(key.size() + 1));
    return -1;
}

// Says "painted" on standard output after the first paint of `window`; after `idle` seconds
// more calls `play` (which may say "playing"), after `play` seconds more says "peak N" (the
// peak resident KiB) and calls `done`.
class PhaseProbe : public QObject {
public:
    PhaseProbe(double idle, double play, std::function<QWidget *()> window,
               std::function<void()> startPlaying, std::function<void()> done)
        : idle_(idle), play_(play), window_(std::move(window)),
          startPlaying_(std::move(startPlaying)), done_(std::move(done)) {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (event->type() == QEvent::Paint && !painted_ && widget &&
            widget->window() == window_()) {
            painted_ = true;
            qApp->removeEventFilter(this);
            // Reported once this paint has finished.
            QTimer::singleShot(0, this, [this] {
                Say("painted");
                After(idle_, [this] {
                    startPlaying_();
                    After(play_, [this] {
                        Say("peak " + std::to_string(StatusKiB("self", "VmHWM")));
                        done_();
                    });
                });
            });
        }
        return false;
    }

private:
    static void Say(const std::string &line) {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    }
    void After(double seconds, std::function<void()> step) {
        if (seconds <= 0)
            step();
        else
            QTimer::singleShot(std::chrono::milliseconds(std::lround(seconds * 1000)), this,
                               std::move(step));
    }

    double idle_, play_;
    std::function<QWidget *()> window_;
    std::function<void()> startPlaying_, done_;
    bool painted_ = false;
};

app::TForm1 *MainWindow() {
    return dynamic_cast<app::TForm1 *>(platform::Application->MainForm());
}

// The program as its main runs it; presses Start `idle` seconds after its first paint.
int RunProgramChild(int argc, char **argv, double idle, double play) {
    platform::GuiEventLoop loop(argc, argv);
    PhaseProbe probe(
        idle, play, [] { return MainWindow() ? MainWindow()->Widget() : nullptr; },
        [play] {
            if (play <= 0)
                return;
            MainWindow()->btnStart->Click();
            std::printf("playing\n");
            std::fflush(stdout);
        },
        [] { platform::Application->Terminate(); });
    app::AddProgramStartupSteps();
    platform::RunStartup();
    const int status = app::RunProgram();
    platform::RunShutdown();
    return status;
}

// A child process of this program (or another program) with its lines read as they come.
class Child {
public:
    Child(const QString &program, const QStringList &arguments) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (!environment.contains("QT_QPA_PLATFORM"))
            environment.insert("QT_QPA_PLATFORM", "offscreen");
        if (!environment.contains("SV_AUDIO"))
            environment.insert("SV_AUDIO", "null");
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(program, arguments);
        process_.waitForStarted();
    }
    ~Child() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }
    /// The next line it says, empty once it has ended or after `seconds`.
    QByteArray Line(double seconds) {
        QElapsedTimer timer;
        timer.start();
        while (!process_.canReadLine() && timer.elapsed() < seconds * 1000 &&
               process_.waitForReadyRead(int(seconds * 1000 - timer.elapsed()))) {
        }
        return process_.readLine().trimmed();
    }
    std::string Pid() const { return std::to_string(process_.processId()); }
    void Wait(double seconds) { process_.waitForFinished(int(seconds * 1000)); }

private:
    QProcess process_;
};

// What a process spent in a window of time: per second, in total and per thread that woke.
struct Activity {
    double wakeUps = 0, cpuMs = 0;
    std::vector<std::string> busyThreads;
};

Activity Between(const std::map<int64_t, ThreadStats> &before,
                 const std::map<int64_t, ThreadStats> &after, double seconds) {
    Activity activity;
    for (const auto &[tid, stats] : after) {
        const ThreadSpending spent = SpentSince(CountsBefore(before, tid), stats);
        const double wakes = spent.wakeUps / seconds;
        const double cpu = spent.cpuNanos / 1e6 / seconds;
        activity.wakeUps += wakes;
        activity.cpuMs += cpu;
        if (wakes > 0) {
            char line[128];
            std::snprintf(line, sizeof line, "%s %.2f/s %.2f ms/s", stats.name.c_str(), wakes, cpu);
            activity.busyThreads.push_back(line);
        }
    }
    return activity;
}

double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double SecondsSince(std::chrono::steady_clock::time_point begin) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

void SleepSeconds(double seconds) {
    QThread::usleep(static_cast<unsigned long>(std::max(0.0, seconds) * 1e6));
}

// What two processes spend over the same `seconds`, counted after a second of settling.
std::pair<Activity, Activity> SideBySide(const std::string &ours, const std::string &peer,
                                         double seconds) {
    SleepSeconds(kSettleSeconds);
    const auto ours0 = ThreadsOf(ours), peer0 = ThreadsOf(peer);
    SleepSeconds(seconds);
    return {Between(ours0, ThreadsOf(ours), seconds), Between(peer0, ThreadsOf(peer), seconds)};
}

// Start to first paint of one start of a child, in ms; 0 when it did not paint.
double TimeStart(const QString &program, const QStringList &arguments) {
    const auto begin = std::chrono::steady_clock::now();
    Child child(program, arguments);
    if (child.Line(30) != "painted")
        return 0;
    const double ms = SecondsSince(begin) * 1000;
    child.Wait(30);
    return ms;
}

std::string LoadAverage() {
    std::string one, five, fifteen;
    std::ifstream("/proc/loadavg") >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

void PrintRow(const char *what, double ours, double peer, const char *unit) {
    std::printf("  %-28s %10.2f %10.2f %-8s", what, ours, peer, unit);
    if (peer > 0)
        std::printf(" ratio %.2f\n", ours / peer);
    else
        std::printf(" %s\n", ours > 0 ? "(peer 0)" : "");
}

void PrintThreads(const char *who, const Activity &activity) {
    for (const std::string &line : activity.busyThreads)
        std::printf("    %s thread %s\n", who, line.c_str());
}

} // namespace

int main(int argc, char **argv) {
    const std::string first = argc > 1 ? argv[1] : "";
    if (first == "--child-program" && argc > 3)
        return RunProgramChild(argc, argv, std::stod(argv[2]), std::stod(argv[3]));
    double idle = 20, play = 20;
    int starts = 7;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--idle" && i + 1 < argc)
            idle = std::stod(argv[++i]);
        else if (arg == "--play" && i + 1 < argc)
            play = std::stod(argv[++i]);
        else if (arg == "--starts" && i + 1 < argc)
            starts = std::stoi(argv[++i]);
        else if (arg.rfind("--benchmark_min_time", 0) == 0)
            idle = play = 1, starts = 1;
    }
    QCoreApplication application(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    const QString bareWindow = QCoreApplication::applicationDirPath() + "/bench_bare_window";
    std::printf("load average before: %s\n", LoadAverage().c_str());

    // Start-up, in turns so that both meet the same load.
    std::vector<double> programMs, bareMs;
    for (int i = 0; i < starts; ++i) {
        programMs.push_back(TimeStart(self, {"--child-program", "0", "0"}));
        bareMs.push_back(TimeStart(bareWindow, {"0"}));
    }
    if (std::count(programMs.begin(), programMs.end(), 0.0) ||
        std::count(bareMs.begin(), bareMs.end(), 0.0)) {
        std::fprintf(stderr, "a child did not paint\n");
        return 1;
    }

    // Idle and playing, side by side.
    const double toStart = kSettleSeconds + idle + kMarginSeconds;
    const double playFor = kSettleSeconds + play + kMarginSeconds;
    Child program(self, {"--child-program", QString::number(toStart), QString::number(playFor)});
    Child bare(bareWindow, {QString::number(toStart)});
    if (program.Line(30) != "painted" || bare.Line(30) != "painted") {
        std::fprintf(stderr, "a child did not paint\n");
        return 1;
    }
    const auto [programIdle, bareIdle] = SideBySide(program.Pid(), bare.Pid(), idle);
    const QByteArray barePeak = bare.Line(toStart + 30);

    if (program.Line(toStart + 30) != "playing") {
        std::fprintf(stderr, "the program did not start playing\n");
        return 1;
    }
    const long buffers = std::lround((kSettleSeconds + play + kMarginSeconds) * 44100 / 1024);
    Child gstreamer("gst-launch-1.0",
                    {"-q", "audiotestsrc", "num-buffers=" + QString::number(buffers),
                     "samplesperbuffer=1024", "freq=528", "volume=0.305", "!",
                     "audio/x-raw,format=S16LE,rate=44100,channels=2", "!", "fakesink",
                     "sync=true"});
    const auto [programPlay, peerPlay] = SideBySide(program.Pid(), gstreamer.Pid(), play);
    const QByteArray programPeak = program.Line(playFor + 30);
    gstreamer.Wait(30);

    if (!programPeak.startsWith("peak ") || !barePeak.startsWith("peak ")) {
        std::fprintf(stderr, "a child did not report its peak memory\n");
        return 1;
    }
    const char *platformName = std::getenv("QT_QPA_PLATFORM");
    std::printf("platform %s; medians of %d starts; idle %.0f s, playing %.0f s\n",
                platformName ? platformName : "offscreen", starts, idle, play);
    std::printf("  %-28s %10s %10s\n", "", "program", "peer");
    PrintRow("start to first paint", Median(programMs), Median(bareMs), "ms");
    PrintRow("peak resident memory", programPeak.mid(5).toDouble() / 1024,
             barePeak.mid(5).toDouble() / 1024, "MiB");
    PrintRow("idle wake-ups", programIdle.wakeUps, bareIdle.wakeUps, "per s");
    PrintRow("idle CPU", programIdle.cpuMs, bareIdle.cpuMs, "ms/s");
    PrintThreads("program", programIdle);
    PrintThreads("bare window", bareIdle);
    std::printf("  playing, beside GStreamer's paced audiotestsrc:\n");
    PrintRow("playing wake-ups", programPlay.wakeUps, peerPlay.wakeUps, "per s");
    PrintRow("playing CPU", programPlay.cpuMs, peerPlay.cpuMs, "ms/s");
    PrintThreads("program", programPlay);
    PrintThreads("GStreamer", peerPlay);
    std::printf("load average after: %s\n", LoadAverage().c_str());
    return 0;
}
