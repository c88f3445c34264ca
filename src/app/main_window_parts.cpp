#include "app/main_window_parts.h"

#include "app/rollover_handler.h"
#include "customise/skin_list.h"
#include "online/online_handlers.h"
#include "online/server_base.h"
#include "shell/shell_handlers.h"
#include "sysinfo/gauges.h"
#include "sysinfo/sysinfo_handlers.h"
#include "tweaks/assistant.h"
#include "tweaks/backup_handlers.h"
#include "tweaks/backup_page.h"
#include "tweaks/export_handlers.h"
#include "tweaks/progress_handlers.h"
#include "tweaks/row_handlers.h"
#include "tweaks/tweak_engine_handlers.h"
#include "uninstall/uninstall.h"

namespace brelk {
namespace {

// What the shell and the subsystems reach of each other through the shell's hooks.
class ProgramShellHooks final : public ShellHooks {
  public:
    void showBackups(MainWindow& w) override { showbackup(w); }
    void saveSettings(MainWindow& w) override { savesettings(w); }
    bool serverAnswers(MainWindow& w, const std::string& server) override {
        return serverReachable(w, platform::serverHost(server));
    }
    std::string serverBase(MainWindow& w) override { return chooseServerBase(w); }
    void refreshSkinList(Context& ctx) override { labeltest2(ctx); }
    void startGauges(MainWindow& w) override { sysinfo::startGauges(w); }
};

// One line per group of handlers with its layout fragment, the shell's base layout first; a
// subsystem may add several (the tweaks add one per page they fill).
const MainWindowPart kParts[] = {
    {bindShellHandlers, "form2.dfm"},
    {bindRolloverHandler, nullptr},
    {tweaks::bindTweakRowHandlers, "form2_tuning.dfm"},
    {tweaks::bindProgressHandlers, "form2_endpage.dfm"},
    {bindTweakEngineHandlers, nullptr},
    {bindExportHandlers, "form2_export.dfm"},
    {bindUninstallHandlers, "form2_uninstall.dfm"},
    {bindBackupHandlers, "form2_backups.dfm"},
    {tweaks::bindAssistantHandlers, "form2_assistant.dfm"},
    {bindOnlineHandlers, "form2_online.dfm"},
    {sysinfo::bindSysinfoHandlers, "form2_sysinfo.dfm"},
};

} // namespace

ShellHooks& programShellHooks() {
    static ProgramShellHooks hooks;
    return hooks;
}

std::span<const MainWindowPart> mainWindowParts() {
    return kParts;
}

} // namespace brelk
