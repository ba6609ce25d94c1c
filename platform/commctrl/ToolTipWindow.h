// The tool tip window (platform-private): its tools, the message handler and the small frameless
// top-level widget that shows the text.
#pragma once

#include "platform/commctrl/ToolTip.h"

#include <QImage>
#include <QWidget>
#include <string>
#include <vector>

namespace platform {

/// A tool tip: keeps its tools' texts and shows one of them near the mouse when asked.
class ToolTipWindow : public QWidget {
public:
    explicit ToolTipWindow(uint32_t style);

    /// Handles a message sent to the window's handle.
    void Handle(TMessage &message);

    /// The text shown or to be shown (UTF-16, as the tool holds it).
    const std::u16string &ShownText() const { return FShown; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Tool {
        HWND window;
        UINT_PTR id;
        std::u16string text;
    };

    Tool *FindTool(const TOOLINFOW &info);
    bool AddTool(const TOOLINFOW &info);
    void UpdateText(const TOOLINFOW &info);
    void PopUp();
    uint32_t TextFormat() const;
    void FitText();

    uint32_t FStyle;
    std::vector<Tool> FTools;
    int FActive = -1; // the tool shown, by index
    std::u16string FShown;
};

/// The tool tip window behind a handle, or null.
ToolTipWindow *FindToolTipWindow(HWND window);

} // namespace platform
