#include "tests/support/WindowPicture.h"

#include "platform/ui/Application.h"

#include <QRegion>
#include <QWidget>

namespace testsupport {

using namespace platform;

void PumpPaints() {
    // Twice: handling the first round of messages posts the paints of the second.
    Application->ProcessMessages();
    Application->ProcessMessages();
}

QImage WindowPicture(TForm &form, TControl &control, QRgb beneath) {
    PumpPaints();
    QWidget *window = form.Widget();
    const QRect area = &control == &form ? window->rect()
                                         : QRect(control.Parent()->Widget()->mapTo(
                                                     window, QPoint(control.Left(), control.Top())),
                                                 QSize(control.Width(), control.Height()));
    // Pixels no control paints keep this colour rather than whatever memory held, so they are
    // the same on every run and stand out in the pictures.
    QImage picture(area.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(beneath);
    window->render(&picture, QPoint(), QRegion(area));
    return picture.convertToFormat(QImage::Format_ARGB32);
}

} // namespace testsupport
