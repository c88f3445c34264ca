#include "online/online_action.h"

#include "shell/main_window.h"

#include <exception>

namespace brelk {

void WindowKeptAlive::waiting() {
    w_.app().processMessages();
}

bool WindowKeptAlive::cancelled() {
    return programEnding(w_);
}

bool programEnding(MainWindow& w) {
    return w.app().quitRequested();
}

bool downloadfile(MainWindow& w, const std::string& url, const std::string& file,
                  std::uint64_t maxBytes) {
    if (programEnding(w)) return false;
    WindowKeptAlive alive(w);
    try {
        return w.ctx.platform.network.downloadToFile(url, file, maxBytes, &alive);
    } catch (const std::exception&) {
        return false;
    }
}

OnlineAction::OnlineAction(MainWindow& w) : w_(w), claimed_(!w.state.onlineActionRunning) {
    if (claimed_) w_.state.onlineActionRunning = true;
}

OnlineAction::~OnlineAction() {
    if (claimed_) w_.state.onlineActionRunning = false;
}

} // namespace brelk
