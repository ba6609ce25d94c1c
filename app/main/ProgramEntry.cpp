#include "app/main/ProgramEntry.h"

#include "app/main/Form1.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Application.h"

namespace app {

int RunProgram() {
    using platform::Application;
    try {
        Application->Initialize();
        Application->SetMainFormOnTaskBar(true);
        Application->SetTitle("Sonvexa");
        TForm1 *Form1 = nullptr;
        Application->CreateForm(Form1);
        Application->Run();
    } catch (const platform::Exception &error) {
        Application->ShowException(error);
    } catch (...) {
        // Anything else still reaches the user, as a platform exception without a message.
        Application->ShowException(platform::Exception(""));
    }
    return 0;
}

} // namespace app
