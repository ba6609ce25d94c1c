// A race of our own under Qt's event loop, which the ThreadSanitizer suppressions must leave
// reported: a worker thread writes a level that a timer handler on the loop reads, with nothing
// ordering the two. Every stack of the handler's access runs through Qt's event dispatch.
#include <QCoreApplication>
#include <QTimer>
#include <chrono>
#include <thread>

namespace {

int g_level = 0; // written by the worker, read by the handler: the race

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    std::thread worker([] {
        for (int i = 1; i <= 200; ++i) {
            g_level = i;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    long sum = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { sum += g_level; });
    timer.start(1);
    QTimer::singleShot(300, &app, &QCoreApplication::quit);
    app.exec();
    worker.join();
    return sum < 0;
}
