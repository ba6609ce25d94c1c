// A round trip of a private clipboard format through a real X server: this program starts a
// copy of itself that puts a block (or, with "fill", a fill) on the clipboard and keeps serving
// it, then reads it back through the X selection. Run under xvfb-run; exits 0 when it arrives
// unchanged.
#include "graphics/fill/GDIPFill.h"
#include "graphics/persistence/FillClipboard.h"

#include "platform/ui/Clipboard.h"
#include "platform/ui/EventLoopApplication.h"

#include <QProcess>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

// Bytes a component stream could hold, with a zero and high bytes in it.
const std::string kPayload("TPF0\x06TSaver\x00\x05"
                           "Color\x02\x80\xFF\x00\x00",
                           21);

platform::UINT Format() {
    return platform::RegisterClipboardFormatW(u"GDI+ Fill");
}

// Settings a pasted fill must arrive with.
void SetFill(graphics::TGDIPFill &fill) {
    fill.SetColorTo(0x0000FF);
    fill.SetRounding(8);
    fill.SetGlow(graphics::gmRadial);
}

bool SameFill(graphics::TGDIPFill &fill) {
    return fill.ColorTo() == 0x0000FF && fill.Rounding() == 8 && fill.Glow() == graphics::gmRadial;
}

// Puts the payload on the clipboard, says "ready" and serves it until standard input closes.
int Serve(QCoreApplication &app, bool asFill) {
    if (asFill) {
        auto *fill = platform::Create<graphics::TGDIPFill>();
        SetFill(*fill);
        fill->SaveToClipBoard();
        platform::Free(fill);
    } else {
        platform::HGLOBAL block = platform::GlobalAlloc(platform::GMEM_MOVEABLE, kPayload.size());
        std::memcpy(platform::GlobalLock(block), kPayload.data(), kPayload.size());
        platform::GlobalUnlock(block);
        platform::Clipboard()->SetAsHandle(Format(), block);
    }
    std::puts("ready");
    std::fflush(stdout);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&app] {
        char byte;
        if (read(STDIN_FILENO, &byte, 1) <= 0)
            app.quit();
    });
    return app.exec();
}

// The fill the serving copy put on the clipboard, pasted into a new fill.
int CheckFill() {
    auto *fill = platform::Create<graphics::TGDIPFill>();
    fill->LoadFromClipBoard();
    const bool same = SameFill(*fill);
    platform::Free(fill);
    if (!same) {
        std::fputs("the pasted fill differs\n", stderr);
        return 1;
    }
    std::puts("fill round trip through X: ok");
    return 0;
}

int Check(QCoreApplication &app, bool asFill) {
    QProcess server;
    server.start(QCoreApplication::applicationFilePath(), {asFill ? "serve-fill" : "serve"});
    if (!server.waitForStarted(10000) || !server.waitForReadyRead(20000) ||
        !server.readAll().startsWith("ready")) {
        std::fputs("the serving copy did not start\n", stderr);
        return 1;
    }
    app.processEvents();
    if (asFill) {
        const int result = CheckFill();
        server.closeWriteChannel();
        server.waitForFinished(10000);
        return result;
    }
    const bool available = platform::Clipboard()->HasFormat(Format());
    const platform::HGLOBAL block = platform::Clipboard()->GetAsHandle(Format());
    std::string arrived;
    if (block != nullptr) {
        arrived.assign(static_cast<const char *>(platform::GlobalLock(block)),
                       platform::GlobalSize(block));
        platform::GlobalUnlock(block);
    }
    server.closeWriteChannel();
    server.waitForFinished(10000);
    if (!available || arrived != kPayload) {
        std::fprintf(stderr, "available %d, %zu bytes arrived, %zu expected\n", int(available),
                     arrived.size(), kPayload.size());
        return 1;
    }
    std::puts("clipboard round trip through X: ok");
    return 0;
}

} // namespace

int main(int argc, char **argv) {
    platform::GuiEventLoop app(argc, argv);
    graphics::RegisterFillClipboardFormat(); // the one start-up step a fill's clipboard needs
    const std::string mode = argc > 1 ? argv[1] : "check";
    const bool asFill = mode.ends_with("fill");
    return mode.starts_with("serve") ? Serve(app, asFill) : Check(app, asFill);
}
