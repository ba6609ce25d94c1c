// The peer of bench_app_startup: a bare Qt window (one QWidget of the main window's size) in a
// program that holds nothing else. Says "painted" after its first paint, waits the seconds of
// its first argument (default 0), says "peak N" (its peak resident KiB) and ends.
// --benchmark_min_time=... (the smoke run) paints once, offscreen, and ends.

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

long PeakResidentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

// Reports the first paint of `window`, then after `seconds` the peak memory, and quits.
class FirstPaint : public QObject {
public:
    FirstPaint(QWidget &window, double seconds) : window_(window), seconds_(seconds) {
        window.installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() != QEvent::Paint)
            return false;
        window_.removeEventFilter(this);
        QTimer::singleShot(0, this, [this] {
            std::printf("painted\n");
            std::fflush(stdout);
            QTimer::singleShot(std::chrono::milliseconds(std::lround(seconds_ * 1000)), this, [] {
                std::printf("peak %ld\n", PeakResidentKiB());
                std::fflush(stdout);
                QApplication::quit();
            });
        });
        return false;
    }

private:
    QWidget &window_;
    double seconds_;
};

} // namespace

int main(int argc, char **argv) {
    const std::string first = argc > 1 ? argv[1] : "";
    const bool smoke = first.rfind("--benchmark_min_time", 0) == 0;
    if (smoke)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QWidget window;
    window.resize(643, 446);
    FirstPaint probe(window, smoke || first.empty() ? 0 : std::stod(first));
    window.show();
    return application.exec();
}
