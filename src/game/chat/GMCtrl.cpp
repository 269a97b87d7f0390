#include "game/chat/GMCtrl.h"

#include "game/chat/ChatEvent.h"
#include "game/chat/GMConfigEditorView.h"
#include "game/chat/GMView.h"
#include "game/sdk/KitEvent.h"

namespace game {
namespace {

const sys::ModuleRegistration<GMCtrl> kModule("gm");

}  // namespace

void GMCtrl::init() {
    registerGameNetCallback(&GMCtrl::showAllGMCommand);
    registerGameNetCallback(&GMCtrl::callGMResult);
    listen(KitEvent::CREDIT_WITHOUT_KIT, [this](const std::string& command) { callGM(command); });
}

void GMCtrl::requestShowAllCommand() {
    sendGameNetProto(proto::P10100{});
}

void GMCtrl::callGM(std::string_view command) {
    sendGameNetProto(proto::P10102{.cmd = std::string(command)});
}

void GMCtrl::showAllGMCommand(const proto::U10101& msg) {
    // An answer while the console is open only replaces what it was opened with; the buttons stay as they are.
    view<GMView>().open(GMViewParam{msg.cmds});
}

void GMCtrl::callGMResult(const proto::U10103& msg) {
    sys::fire(ChatEvent::GM_RESULT, msg.result);
}

void GMCtrl::addDebugCache(std::string_view text) {
    if (text.empty()) return _debugCacheData.clear();
    _debugCacheData.emplace_back(text);
}

void GMCtrl::openConfigEditorPanel() {
    view<GMConfigEditorView>().open();
}

}  // namespace game
