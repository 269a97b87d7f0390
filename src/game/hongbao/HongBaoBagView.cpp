/*
 * Pages through the model's list of type 0 packets by a position counted from 1. Opening asks the
 * server for the list, and the list event runs updateList, which sorts it, brings the position
 * into range and draws the packet there. The arrows change the position and draw again without a
 * new request. Sending looks the packet up by the same position, so drawing and sending must see
 * the same order.
 */
#include "game/hongbao/HongBaoBagView.h"

#include <algorithm>

#include "data/cfg/GuildData.h"
#include "data/cfg/Lang.h"
#include "game/base/Notices.h"
#include "game/hongbao/HongBaoCtrl.h"
#include "game/hongbao/HongBaoEvent.h"
#include "game/hongbao/HongBaoGrabbersCard.h"
#include "game/hongbao/HongBaoTexts.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "sys/Time.h"
#include "util/layout/Placement.h"
#include "util/tools/Ids.h"
#include "util/tools/TimeText.h"

namespace game {
namespace {

constexpr uint32_t kBoundGold = 2;

int64_t now() {
    return sys::Time::instance->getServerTime();
}

// Null when the model has no such list. It is fetched anew at each use and not kept, as a reply
// can replace the list in between.
std::vector<RedPacketRecord>* generalPackets() {
    return HongBaoCtrl::instance->dataModel().getMyList(0);
}

}  // namespace

void HongBaoBagView::init() {
    _uiPath = "src/data/ui/hongbao/HongBaoBagUI";
    on("prevClick", &HongBaoBagView::prevClick);
    on("nextClick", &HongBaoBagView::nextClick);
    on("faHongBao", &HongBaoBagView::faHongBao);
}

void HongBaoBagView::openViewCallBack() {
    hideAll();
    setVisible("wuImg_1", false);
    follow(HongBaoEvent::SYNC_HONGBAO_LIST, &HongBaoBagView::updateList);
    HongBaoCtrl::instance->getMyHongBao(0);
    // The first packet; updateList clamps this once the list is known.
    _curIndex = 1;
}

void HongBaoBagView::closeViewCallBack() {
    _curIndex = 0;
}

void HongBaoBagView::onShown() {
    follow(HongBaoEvent::SYNC_HONGBAO_LIST, &HongBaoBagView::updateList);
    // A list that is already held is drawn at once, without waiting for the next event.
    if (generalPackets()) updateList();
}

void HongBaoBagView::hideAll() {
    setVisible("prevBtn", false);
    setVisible("nextBtn", false);
    setVisible("hongbaoPanel", false);
    setVisible("chakanPanel", false);
}

void HongBaoBagView::updateList() {
    std::vector<RedPacketRecord>* packets = generalPackets();
    _count = packets ? static_cast<int>(packets->size()) : 0;
    // Must return before the clamp below, whose bounds would be 1 and 0, and before showPacket,
    // which needs a packet to read.
    if (_count == 0) {
        setVisible("wuImg_1", true);
        return hideAll();
    }
    setVisible("wuImg_1", false);
    // Sorts the model's own list in place, so showPacket and faHongBao find the same packet at a
    // position.
    sortForSending(*packets, now());
    // At position 5, a list that shrank to 3 moves to 3; position 0, left by closing, becomes 1.
    _curIndex = std::clamp(_curIndex, 1, _count);
    showPacket();
}

// Needs a non-empty list and a position within it. Both panels are hidden first and one is shown
// by status, so a status other than 0 or 1 shows neither.
void HongBaoBagView::showPacket() {
    const RedPacketRecord& packet = generalPackets()->at(static_cast<size_t>(_curIndex - 1));
    setVisible("prevBtn", _curIndex > 1);
    setVisible("nextBtn", _curIndex < _count);
    setVisible("gold_img", packet.type == kBoundGold);
    setVisible("copper_img", packet.type != kBoundGold);
    setVisible("hongbaoPanel", false);
    setVisible("chakanPanel", false);

    if (packet.status == 0) {
        setVisible("hongbaoPanel", true);
        setText("totalMoney", std::to_string(packet.total_val));
        setText("maxNum", config::lang.format(HongBaoTexts::kMostGrabbers, packet.total_num));
        if (const config::GuildRedPacketRow* row = config::GuildData.DATA9.find(static_cast<int>(packet.red_id)))
            setText("limitName", row->desc);
        // The second of the expiry itself still counts as valid, the same test that faHongBao
        // makes before sending.
        const bool expired = now() > int64_t{packet.expire_ts};
        setText("limitTime", expired ? std::string()
                                     : util::Tools::formatDate(config::lang[HongBaoTexts::kExpiry], packet.expire_ts));
        setVisible("outTimeImg", expired);
        util::reflow(node("moneyRow"));
    } else if (packet.status == 1) {
        setVisible("chakanPanel", true);
        nested<HongBaoGrabbersCard>("chakanPanel").show(packet);
    }
}

void HongBaoBagView::prevClick() {
    // The hidden arrow already marks the end; this keeps the position from reaching 0 whatever
    // calls the method.
    if (_curIndex <= 1) return;
    --_curIndex;
    showPacket();
}

void HongBaoBagView::nextClick() {
    if (_curIndex >= _count) return;
    ++_curIndex;
    showPacket();
}

// The button stays usable on an expired packet and says why it refuses; the server decides the rest.
void HongBaoBagView::faHongBao() {
    if (util::Tools::idIsZero(MainRoleVo::instance->guild_id)) return showNotice(HongBaoTexts::kNoGuild);
    const std::vector<RedPacketRecord>* packets = generalPackets();
    // Position 0 means the page is closed. The list is measured afresh here, not through _count,
    // which dates from the last updateList.
    if (!packets || _curIndex < 1 || _curIndex > std::ssize(*packets)) return;
    const RedPacketRecord& packet = (*packets)[static_cast<size_t>(_curIndex - 1)];
    if (now() > int64_t{packet.expire_ts}) return util::Tools::sendNoticeByKey("notice_guild_red_expire");
    HongBaoCtrl::instance->sendHongBao(packet.id);
}

}  // namespace game
