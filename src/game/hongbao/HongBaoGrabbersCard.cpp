/*
 * Fills one card from a packet record: counts, currency badge, grabber rows and at most one mark
 * about the player. The row list is built when the template opens, and show fills it through the
 * stored pointer, so the card must be open before show is called.
 */
#include "game/hongbao/HongBaoGrabbersCard.h"

#include <fmt/format.h>

#include "game/base/list/RecyclingList.h"
#include "game/hongbao/HongBaoRows.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "sys/Time.h"
#include "util/tools/Ids.h"

namespace game {
namespace {

const TemplateRegistration<HongBaoGrabbersCard> kTemplate("game/hongbao/HongBaoGrabbersCard");
constexpr uint32_t kHongBaoGrabbersCardBoundGold = 2;

}  // namespace

void HongBaoGrabbersCard::init() {
    _uiPath = "src/data/ui/hongbao/HongBaoGrabbersCard";
}

void HongBaoGrabbersCard::openViewCallBack() {
    _grabbers = &util::Tools::listViewOptimize<HongBaoListItem>(get<engine::ListView>("roleList"), kVisibleRows);
    _grabbers->setEmptyHint(node("wuImg"));
}

void HongBaoGrabbersCard::show(const RedPacketRecord& record) {
    setText("roleNum", fmt::format("{}/{}", record.num, record.total_num));
    setText("getNum", fmt::format("{}/{}", record.val, record.total_val));
    // All three marks go off first, because a card that is shown again for another packet would
    // otherwise keep the marks of the last one.
    setVisible("selfGetImg", false);
    setVisible("notGetImg", false);
    setVisible("outTimeImg2", false);
    // The badge names the packet's own currency, copper as well as bound gold.
    setVisible("gold_img", record.type == kHongBaoGrabbersCardBoundGold);
    setVisible("copper_img", record.type != kHongBaoGrabbersCardBoundGold);

    std::vector<HongBaoGrabberRow> rows;
    bool tookPart = false;
    for (const proto::RedPacketGrab& grab : record.history) {
        // Best grabber and currency go into each row, so a recycled row can draw itself without
        // the packet.
        rows.push_back({.rid = grab.rid,
                        .name = grab.name,
                        .ts = grab.ts,
                        .val = grab.val,
                        .best_rid = record.best_rid,
                        .type = record.type});
        if (util::Tools::isSameId(grab.rid, MainRoleVo::instance->id)) {
            tookPart = true;
            setVisible("selfGetImg", true);
            setText("selfGetMoney", std::to_string(grab.val));
        }
    }
    _grabbers->initItems(std::move(rows));
    // The player's own take rules out the two marks below.
    if (tookPart) return;
    // With 10 of 10 grabbed the too-late mark shows; with 7 of 10 the stamp shows once the server
    // time is past valid_ts, and before that neither does. A full packet never gets the stamp,
    // even after its time has ended.
    if (record.num == record.total_num) {
        setVisible("notGetImg", true);
    } else if (sys::Time::instance->getServerTime() > int64_t{record.valid_ts}) {
        setVisible("outTimeImg2", true);
    }
}

}  // namespace game
