#include "tests/controls/support/ShownForm.h"

#include "platform/ui/MouseMessages.h"

#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>

namespace controlstest {

using namespace platform;

void ShownFormTest::SetUp() {
    UiTest::SetUp();
    form = Create<TForm>(nullptr);
    form->SetBounds(100, 100, 643, 446);
}

void ShownFormTest::TearDown() {
    Free(form);
    Pump();
    UiTest::TearDown();
}

void ShownFormTest::ShowForm() {
    form->Show();
    Pump();
}

void ShownFormTest::Pump() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

QImage ShownFormTest::Grab() const {
    return form->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void ShownFormTest::Press(TControl &control, UINT message, int x, int y) {
    control.Perform(message, message == WM_LBUTTONDOWN ? MK_LBUTTON : 0, MAKELPARAM(x, y));
}

void ShownFormTest::Click(TControl &control, int x, int y) {
    Press(control, WM_LBUTTONDOWN, x, y);
    Press(control, WM_LBUTTONUP, x, y);
}

std::string ShownFormTest::SaveRender(const QImage &image, const std::string &name) {
    QDir().mkpath("renders");
    const std::string path = "renders/" + name + ".png";
    image.save(QString::fromStdString(path));
    return path;
}

} // namespace controlstest
