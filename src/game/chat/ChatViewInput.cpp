// The chat window's input: typed lines, linked items, faces, the place, the dice and the "+" menu.
#include "data/cfg/MapData.h"
#include "engine/ui/TextField.h"
#include "game/bag/BagCtrl.h"
#include "game/bag/ItemRecord.h"
#include "game/base/Notices.h"
#include "game/boss/BossMainCtrl.h"
#include "game/chat/ChatFaceIconView.h"
#include "game/chat/ChatInputRules.h"
#include "game/chat/ChatView.h"
#include "game/chat/ChatWindowTexts.h"
#include "game/chat/GMCtrl.h"
#include "game/hongbao/HongBaoCtrl.h"
#include "game/main/InputPanelCtrl.h"
#include "game/operateActivity/timeMap/OperateTimeMapCtrl.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/scene/map/MapCtl.h"
#include "util/tools/Ids.h"

namespace game {
namespace {

namespace Texts = ChatWindowTexts;

constexpr std::string_view kShowGm = "show-gm";
constexpr int kDiceRoll = 1;

/// The extra value of a shared position, by the kind of map.
std::string positionExtra(const config::SceneRow& map) {
    switch (map.type) {
        case config::SceneType::WORLD_BOSS: return std::to_string(BossMainCtrl::instance->getCurBossId());
        case config::SceneType::MIJING_BOSS:
        case config::SceneType::MOJING_BOSS:
            if (const auto boss = BossMainCtrl::instance->getRealmBossInfo(map.type))
                return fmt::format("{}_{}", boss->floor, boss->id);
            return {};
        case config::SceneType::LIMIT_TIME_MAP:
            if (const auto act = OperateTimeMapCtrl::instance->getCurTimeMapActId()) return std::to_string(*act);
            return {};
        default: return {};
    }
}

}  // namespace

// The special word is compared with the whole raw line, before any talk check or brace stripping.
// The bar is not cleared here for an ordinary line: sendMsgByStr does that once the line has
// passed its checks. The face picker is closed whether or not the line went out.
void ChatView::sendMsg() {
    const std::string typed = input().getString();
    if (typed.empty()) return;
    if (typed == kShowGm) {
        OpenGM();
        input().setString("");
        return;
    }
    sendMsgByStr(typed, /*typed=*/true);
    ChatCtrl::instance->closeFaceView();
}

// Typed text loses its braces, which would open tokens; the voice kit's "{record,…}" comes here untyped.
// A typed line of nothing but braces is as empty as no line: it is neither checked nor sent.
void ChatView::sendMsgByStr(const std::string& text, bool typed) {
    const std::string cleaned = typed ? stripTokenBraces(text) : text;
    if (cleaned.empty() || !checkTalkAble()) return;
    // Cleared after both tests, so a line that checkTalkAble refuses stays in the bar.
    input().setString("");
    // The callback tells the converter which face ids are locked for this player, so a code typed
    // by hand meets the same limit as one picked in setFaceMsg.
    const std::string msg =
        convertFaceCodes(cleaned, [](int id) { return ChatCtrl::instance->faceIsLimit(id).locked; });
    ChatCtrl& chat = *ChatCtrl::instance;
    const bool onPrivate = _tag == ChatTab::siliao;
    if (!_showItemList.empty()) {
        // Takes the links out of the member before sending, so they go with this one line and the
        // next starts with none.
        const std::vector<ChatItemLink> links = std::exchange(_showItemList, {});
        if (!onPrivate) return chat.sendChatShowItem(getCurChannel(), msg, links);
        if (_curSiliaoData) chat.sendPrivateItemMsg(*_curSiliaoData, msg, links);
        return;
    }
    if (!onPrivate) return chat.sendChatNormal(getCurChannel(), msg);
    if (_curSiliaoData) chat.sendPrivateMsg(*_curSiliaoData, msg);
}

void ChatView::sendProp() {
    const std::string before = input().getString();
    setVisible("OtherMenuFrame", false);
    root().setVisible(false);
    BagCtrl::instance->showView(guard([this, before](const ItemRecord* item) {
        // Comes before the test for an item, since the window was hidden when the bag opened and
        // must return even when the callback brings a null item.
        root().setVisible(true);
        if (item) onItemPicked(before, item->pos, item->name());
    }));
}

// Builds on the text saved by sendProp before the bag opened, not on what the bar holds now. The
// helper is given the 30-character limit, and a link is stored only when it reports one, so a
// refused item leaves no link behind.
void ChatView::onItemPicked(const std::string& typedBefore, int pos, const std::string& name) {
    const PickedItem picked = appendPickedItem(typedBefore, name, kMaxInput);
    input().setString(picked.input);
    if (picked.linked) _showItemList.push_back({.pos = pos, .name = name});
}

void ChatView::sendNowPos() {
    if (!checkTalkAble()) return;
    const config::SceneRow* map = MapCtl::instance->getMapData();
    // With no map row, or a row whose send_pos is 1, the player gets a notice and the menu stays
    // open.
    if (!map || map->send_pos == 1) return showNotice(Texts::kNoPositionHere);
    const engine::Vec2 at = MainRole::instance ? MainRole::instance->getPixelPos() : engine::Vec2{};
    // The doubled braces are fmt's escape for single ones. With id text 7, map row 1001, position
    // (320.8, 64.2) and no extra, the token is "{mappos,7,1001,320,64,}": fractions are cut off
    // and an empty extra still leaves its comma. It goes straight to the controller, so the typed
    // text and the picked items stay for the next line.
    const std::string token =
        fmt::format("{{mappos,{},{},{},{},{}}}", util::Tools::id2str(MainRoleVo::instance->map_id), map->id,
                    static_cast<int>(at.x), static_cast<int>(at.y), positionExtra(*map));
    if (_tag != ChatTab::siliao) {
        ChatCtrl::instance->sendChatNormal(getCurChannel(), token);
    } else if (_curSiliaoData) {
        ChatCtrl::instance->sendPrivateMsg(*_curSiliaoData, token);
    }
    hideMenu();
}

// The menu closes before the route is chosen, so it is gone even on the private tab without a
// partner, where nothing is sent.
void ChatView::sendDice() {
    hideMenu();
    if (_tag != ChatTab::siliao) return ChatCtrl::instance->sendOtherMsg(getCurChannel(), kDiceRoll);
    if (_curSiliaoData) ChatCtrl::instance->sendPrivateOtherMsg(*_curSiliaoData, kDiceRoll);
}

void ChatView::sendRedBag() {
    hideMenu();
    HongBaoCtrl::instance->openView();
    ChatCtrl::instance->showOrHeightChat(false);
}

void ChatView::openChatSet() {
    hideMenu();
    ChatCtrl::instance->showSetView();
}

void ChatView::openFacePanel() {
    // The picker leaves the input bar free, so that its button closes it again.
    if (ChatCtrl::instance->shown<ChatFaceIconView>()) return ChatCtrl::instance->closeFaceView();
    ChatCtrl::instance->openFaceView(guard([this](int faceId) { setFaceMsg(faceId); }));
}

void ChatView::setFaceMsg(int faceId) {
    ChatCtrl& chat = *ChatCtrl::instance;
    if (const FaceLimit limit = chat.faceIsLimit(faceId); limit.locked) {
        // A limit without a text refuses the face silently.
        if (!limit.text.empty()) showNotice(limit.text);
        return;
    }
    const std::string code = fmt::format("[{}]", faceId);
    // Such a face goes out alone: its code, for face 12 "[12]", replaces whatever the bar holds
    // and takes the path of a typed line through sendMsg, which also closes the picker. Other
    // faces are appended and wait for the player to send.
    if (chat.isClickSendFace(faceId)) {
        input().setString(code);
        return sendMsg();
    }
    input().setString(input().getString() + code);
}

void ChatView::OpenGM() {
    GMCtrl::instance->requestShowAllCommand();
}

void ChatView::showMenu() {
    setVisible("OtherMenuFrame", true);
}

void ChatView::hideMenu() {
    setVisible("OtherMenuFrame", false);
}

// The text is read afresh from the bar on each change. Any event other than the start of editing
// or a change of text hides the mirror panel.
void ChatView::inputEvent(engine::Widget&, engine::WidgetEvent event) {
    InputPanelCtrl& mirror = *InputPanelCtrl::instance;
    switch (event) {
        case engine::WidgetEvent::EDITING_BEGAN: return mirror.showPanel();
        case engine::WidgetEvent::TEXT_CHANGED: return mirror.updateMsg(input().getString());
        default: return mirror.hidePanel();
    }
}

}  // namespace game
