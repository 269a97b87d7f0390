/*
 * Shows a small panel of actions for the player whose portrait was tapped on the ranking. The
 * event brings the place and the card's position; `show` stores the player's id, which the message
 * and friend buttons use before they hide the panel again.
 */
#include "game/flowerRank/FlowerRankOperateView.h"

#include "game/friend/FriendCtrl.h"
#include "game/ohterPlayerInfo/OtherPlayerInfoCtrl.h"
#include "game/operateActivity/OperateActivityEvent.h"

namespace game {
namespace {

const TemplateRegistration<FlowerRankOperateView> kTemplate("game/flowerRank/FlowerRankOperateUI");

}  // namespace

void FlowerRankOperateView::init() {
    _uiPath = "src/data/ui/flowerRank/FlowerRankOperateUI";
    on("onClickClose", &FlowerRankOperateView::hide);
    on("onMsgBtnClick", &FlowerRankOperateView::onMsgBtnClick);
    on("onFriendBtnClick", &FlowerRankOperateView::onFriendBtnClick);
    ignore("onChatBtnClick");
}

void FlowerRankOperateView::openViewCallBack() {
    // Built with the window, it listens while the window is open.
    listen(OperateActivityEvent::FLOWERRANK_OPERATE, &FlowerRankOperateView::show);
    hide();
}

void FlowerRankOperateView::show(const proto::RankRecord& place, engine::Vec2 oPos) {
    _rid = place.rid;
    // `oPos` is in world space, so the sideways shift is added there, before the conversion into
    // the root's space.
    node("Panel_1").setPosition(root().convertToNodeSpace(oPos + engine::Vec2{kOffsetX, 0}));
    root().setVisible(true);
}

void FlowerRankOperateView::hide() {
    root().setVisible(false);
}

void FlowerRankOperateView::onMsgBtnClick() {
    // The id is zero until a place has been shown.
    if (_rid.isZero()) return;
    OtherPlayerInfoCtrl::instance->openView(_rid);
    hide();
}

void FlowerRankOperateView::onFriendBtnClick() {
    if (_rid.isZero()) return;
    FriendCtrl::instance->sendAddRelation(_rid, Relation::Friend);
    hide();
}

}  // namespace game
