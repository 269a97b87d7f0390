/*
 * Registers the VIP dungeons with the dungeon system and runs their lobby page. Opening chooses a
 * dungeon, attaches the carousel and calls setData, which hands the rows to the ring and sums up
 * the sweep. The carousel calls fillCard for its cards, and the centre one sets _fbData, on which
 * the buttons and the challenge or sweep requests depend. A count update runs setData again.
 */
#include "game/fuben/vip/FuBenVipView.h"

#include <algorithm>

#include "data/cfg/DungeonData.h"
#include "game/base/Hud.h"
#include "game/common/RewardCells.h"
#include "game/fuben/FBEvent.h"
#include "game/fuben/FuBenKind.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/fuben/FuBenTexts.h"
#include "game/fuben/info/FuBenJuqingInfoView.h"
#include "game/fuben/jinjie/SettlementJinjieView.h"
#include "game/fuben/vip/FuBenVipItem.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "util/layout/Placement.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

/// The first VIP dungeon that the role's VIP level opens and that is not entered today.
std::optional<int> openVipDungeon() {
    // Without a role the VIP level counts as 0.
    const int vip = MainRoleVo::instance ? MainRoleVo::instance->vip_lev : 0;
    return FuBenMainCtrl::instance->firstOpenDungeon(config::kVipDungeon, "vip", vip);
}

// The red dot and the lobby's offer both ask openVipDungeon, so they agree; they are redrawn when
// the entry counts, the role level or the VIP level change. A win uses the advancement dungeons'
// result screen.
const FuBenKindWithLobby<FuBenVipView> kVip(
    {
        .key = config::kVipDungeon,
        .title = FuBenTexts::kVipTitle,
        .openPanel = [](engine::Node& holder) -> FuBenInfoPanel& { return addTemplate<FuBenJuqingInfoView>(holder); },
        .wonScreen = SettlementType::jinjie,
        .lobby = FuBenTab::kVip,
    },
    {
        .order = 50,
        .redDot = [] { return openVipDungeon().has_value(); },
        .offer = [] { return FuBenLobbyOffer::of(openVipDungeon()); },
        .redrawOn = {.counts = true, .level = true, .vip = true},
    });

/// The jump that leads to this page; the tutorial waits for it.
const OpenedView kFuBenVipViewOwnJump{.kind = 1, .id = Value(54)};

// The empty list is static because the function returns a reference, which has to stay valid when
// the table has no VIP dungeons.
const std::vector<config::DungeonRow>& vipRows() {
    static const std::vector<config::DungeonRow> kNone;
    const auto* rows = config::DungeonData.dungeon.find(config::kVipDungeon);
    return rows ? *rows : kNone;
}

int fuBenVipViewRoleLevel() {
    return MainRoleVo::instance ? MainRoleVo::instance->role_lev : 0;
}

int vipLevel() {
    return MainRoleVo::instance ? MainRoleVo::instance->vip_lev : 0;
}

// Null means that there is no count for the dungeon; the callers take that as not entered today
// and not cleared before.
const proto::FubenEnterCount* fuBenVipViewEntryOf(const config::DungeonRow& row) {
    return FuBenMainCtrl::instance->getEnterDataById(row.id);
}

}  // namespace

void FuBenVipView::init() {
    _uiPath = "src/data/ui/fuben/vip/VipView";
    addResource("res/newui/fuben/jinjie.csprite");
    on("enterFuben", &FuBenVipView::enterFuben);
    on("harvestFb", &FuBenVipView::harvestFb);
    on("prevFuben", [this] { _carousel.prev(); });
    on("nextFuben", [this] { _carousel.next(); });
}

// A numeric parameter names the dungeon to centre. Otherwise it is the first one not entered today
// that the VIP level opens: at VIP 4, with dungeons for VIP 1, 3 and 5 and the first entered, that
// is the one for VIP 3. Role level is not asked here, so showControls may still show the limit
// sign on it.
void FuBenVipView::openViewCallBack() {
    _openId.reset();
    if (_param.isNumber()) {
        _openId = _param.asInt();
    } else {
        const auto first = std::ranges::find_if(vipRows(), [vip = vipLevel()](const config::DungeonRow& row) {
            const proto::FubenEnterCount* entry = fuBenVipViewEntryOf(row);
            return (!entry || entry->count_day == 0) && FuBenMainCtrl::getCond(row.conds, "vip") <= vip;
        });
        if (first != vipRows().end()) _openId = first->id;
    }
    // The carousel needs its points and its fill callback before setData tells it to show
    // anything.
    _carousel.attach(
        node("chapterPanel"), {&node("point1"), &node("point2"), &node("point3"), &node("point4"), &node("point5")},
        [this](engine::Node& card, std::optional<size_t> index, bool centre) { fillCard(card, index, centre); },
        {.prevButton = node("prevBtn"), .nextButton = node("nextBtn")});
    listen(FBEvent::FB_COUNT_UPDATE, &FuBenVipView::setData);
    setData();
    sys::fire(MainEvent::OPEN_VIEW, kFuBenVipViewOwnJump);
}

void FuBenVipView::setData() {
    _fbList.clear();
    for (const config::DungeonRow& row : vipRows()) _fbList.push_back(&row);
    // An empty _openId equals no row's id, so the ring then starts at the first dungeon, as it
    // does for an id that the list lacks.
    const auto opened =
        std::ranges::find_if(_fbList, [this](const config::DungeonRow* row) { return row->id == _openId; });
    // The old centre is dropped first; fillCard sets the new one when the ring fills its centre
    // card.
    _fbData = nullptr;
    // A count update brings the dungeon that the page was opened on back to the centre, in the card that is there.
    _carousel.show(_fbList.size(), opened == _fbList.end() ? 0 : static_cast<size_t>(opened - _fbList.begin()));
    showGainItem();
}

// A card without an index has no dungeon and is given an empty id. Side cards stop after that, so
// only the centre changes _fbData and the controls below it.
void FuBenVipView::fillCard(engine::Node& card, std::optional<size_t> index, bool centre) {
    const config::DungeonRow* row = index ? _fbList.at(*index) : nullptr;
    getClass<FuBenVipItem>(card).setFbId(row ? std::optional(row->id) : std::nullopt, centre);
    if (!centre) return;
    _fbData = row;
    showControls();
}

// All three signs are hidden first, and at most one comes back. An entry today goes before a
// missing level: a dungeon already entered shows the stamp even if the role would now fall short.
void FuBenVipView::showControls() {
    setVisible("vipLimitImg", false);
    setVisible("passImg", false);
    setVisible("enterBtn", false);
    if (!_fbData) return;
    const proto::FubenEnterCount* entry = fuBenVipViewEntryOf(*_fbData);
    if (entry && entry->count_day > 0) return setVisible("passImg", true);
    // Either shortage brings the same sign: VIP 3 against a needed 5, or role level 60 against a
    // needed 80.
    const bool levelShort = fuBenVipViewRoleLevel() < FuBenMainCtrl::getCond(_fbData->conds, "lev") ||
                            vipLevel() < FuBenMainCtrl::getCond(_fbData->conds, "vip");
    if (levelShort) return setVisible("vipLimitImg", true);
    setVisible("enterBtn", true);
    util::Tools::addRedPoint(node("enterBtn"), true);
}

// Adds up the pass gains of every VIP dungeon, not just the centre one, that was cleared before
// and has a count left. A dungeon with count_his 2 and count 1 adds its gains; one with either at
// 0 adds none.
void FuBenVipView::showGainItem() {
    GainSum sum;
    for (const config::DungeonRow& row : vipRows()) {
        const proto::FubenEnterCount* entry = fuBenVipViewEntryOf(row);
        if (entry && entry->count_his > 0 && entry->count > 0) sum.add(row.pass);
    }
    setVisible("harvestImg", !sum.empty());
    showRewardCells(*this, sum.gains(), {.prefix = "item"});
}

// The levels and today's entry are not checked again here; showControls shows the button only when
// they allow it.
void FuBenVipView::enterFuben() {
    if (_fbData) FuBenMainCtrl::instance->enterFuben(*_fbData);
}

void FuBenVipView::harvestFb() {
    if (_fbData) FuBenMainCtrl::instance->fubenHarvest(_fbData->id);
}

}  // namespace game
