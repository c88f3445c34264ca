// What the shell's pages and start-up, and the subsystems among themselves, ask of the parts
// that sit above the shell. The program's composition implements it and hands it to the main
// window when the window is made, so that an operation it leaves out fails to compile.
#pragma once

#include "shell/brelk_context.h"

#include <string>

namespace brelk {

class MainWindow;

class ShellHooks {
  public:
    virtual ~ShellHooks() = default;

    // The backups page with its list of saved slots (start-up, menu).
    virtual void showBackups(MainWindow& w) = 0;
    // Keeps the current settings as the next backup slot.
    virtual void saveSettings(MainWindow& w) = 0;
    // True when the host of a server field or setting answers.
    virtual bool serverAnswers(MainWindow& w, const std::string& server) = 0;
    // The server base of a request: the primary server when it answers, else the fallback.
    virtual std::string serverBase(MainWindow& w) = 0;
    // Re-reads the customisation dialog's list of toolbar skins.
    virtual void refreshSkinList(Context& ctx) = 0;
    // Lets the memory and processor-load gauges tick; the main window calls it once it is on
    // screen, after its start-up.
    virtual void startGauges(MainWindow& w) = 0;
};

} // namespace brelk
