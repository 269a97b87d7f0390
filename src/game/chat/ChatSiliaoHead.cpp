/*
 * Draws the rows of the private tab's partner list and of the friend picker, and passes their taps
 * on. A partner head sends its choice to ChatView and its removal to ChatCtrl; a picker row builds
 * a partner from the friend's record and hands it to ChatCtrl. The picker reads the friend list
 * when it opens and stacks the rows from the top down.
 */
#include "game/chat/ChatSiliaoHead.h"

#include <algorithm>

#include "data/cfg/Lang.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "game/chat/ChatCtrl.h"
#include "game/chat/ChatView.h"
#include "game/chat/ChatWindowTexts.h"
#include "game/common/CommonTexts.h"
#include "game/friend/FriendCtrl.h"
#include "util/tools/HeadIcon.h"
#include "util/tools/Levels.h"

namespace game {
namespace {

constexpr float kHeadScale = 0.8f;

}  // namespace

void ChatAddSiliaoItemView::init() {
    _uiPath = "src/data/ui/chat/ChatAddSiliaoItem1";
    on("chooseOnClick", &ChatAddSiliaoItemView::chooseOnClick);
    on("onRemoveClick", &ChatAddSiliaoItemView::onRemoveClick);
}

void ChatAddSiliaoItemView::onFlush() {
    const ChatPartner& partner = data().partner;
    util::Tools::setHeadIcon(partner.sex, partner.icon, image("HeadPic"), {.scale = kHeadScale});
    setText("name_txt", partner.name);
    setRedPoint(data().unread);
}

void ChatAddSiliaoItemView::setRedPoint(bool on) {
    setVisible("red_point", on);
}

// Answers from the widget's visibility, so it tells what setRedPoint last showed, which can differ
// from the unread flag in the data once a tap on the cross has cleared the mark.
bool ChatAddSiliaoItemView::getRedPointState() const {
    return node("red_point").isVisible();
}

void ChatAddSiliaoItemView::chooseOnClick() {
    // A row that has been given no data ignores the tap.
    if (getData()) ChatCtrl::instance->view<ChatView>().itemSelect(data().partner);
}

void ChatAddSiliaoItemView::onRemoveClick() {
    if (!getData()) return;
    setRedPoint(false);
    ChatCtrl::instance->deleteSiliaoHead(data().partner);
}

void ChatSiliaoFriendItemView::init() {
    _uiPath = "src/data/ui/chat/ChatAddSiliaoItem2";
    on("addOnClick", &ChatSiliaoFriendItemView::addOnClick);
}

float ChatSiliaoFriendItemView::getHeight() const {
    return root().getContentSize().height;
}

void ChatSiliaoFriendItemView::openViewCallBack() {
    const RelationRecord& role = getParam();
    util::Tools::setHeadIcon(role.sex, role.icon, image("HeadPic"), {.scale = kHeadScale});
    setText("name_txt", role.name);
    setText("guild_txt", role.guild_name.empty() ? config::lang[CommonTexts::kNone] : role.guild_name);
    setText("lvl_txt", util::Tools::convertStepLev(role.lev));
}

void ChatSiliaoFriendItemView::addOnClick() {
    const RelationRecord& role = getParam();
    ChatCtrl::instance->addSiliaoHead(
        {.rid = role.rid, .name = role.name, .lev = role.lev, .icon = role.icon, .sex = role.sex},
        /*select=*/false, /*quiet=*/true);
}

void ChatSiliaoFriendAddView::init() {
    _uiPath = "src/data/ui/chat/ChatSiliaoFriendAddPanel";
    setLayer(sys::Layer::CHAT);
    _uiOrder = 20;
    ignore("blockTouch");
    on("btnCloseOnClick", [this] { close(); });
}

void ChatSiliaoFriendAddView::openViewCallBack() {
    const RelationList& friends = FriendCtrl::instance->getRelationList(Relation::Friend);
    const bool empty = friends.empty();
    setVisible("zanwu_img", empty);
    for (const char* head : {"Text_9_0", "Text_9_0_0", "Text_9_0_0_0"}) setVisible(head, !empty);

    auto& list = get<engine::ScrollView>("list");
    // The rows' total height, but at least the visible height, so that a short list starts at the
    // top edge. With 3 friends in a list 400 high this is 400 and the rows land at 315, 230 and
    // 145; with 10 it is 850 and they run from 765 down to 0.
    const float inner = std::max(kRowHeight * static_cast<float>(friends.size()), list.getContentSize().height);
    list.setInnerContainerSize({list.getContentSize().width, inner});
    float y = inner;
    for (const RelationRecord& role : friends) {
        y -= kRowHeight;
        auto& row = addTemplate<ChatSiliaoFriendItemView>(list.getContainer(), role);
        row.root().setPosition({row.root().getPosition().x, y});
    }
    list.jumpToTop();
}

}  // namespace game
