/*
 * Registers the beauty-2 dungeons as a kind with a lobby, and runs that lobby's page. Opening
 * looks up the dungeon of the role's step and keeps it in `_row`, on which the entry count, the
 * challenge and the purchase all depend; while it is null they do nothing. `setData` draws the
 * parts that hold for the whole opening and ends in `setEnterData`, which runs again by itself
 * whenever the entry counts change.
 */
#include "game/fuben/meiren2/FuBenMeiren2View.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/cfg/DungeonData.h"
#include "data/cfg/Lang.h"
#include "engine/ui/ImageView.h"
#include "game/base/Hud.h"
#include "game/common/CommonTexts.h"
#include "game/common/RewardCells.h"
#include "game/fuben/FBEvent.h"
#include "game/fuben/FuBenKind.h"
#include "game/fuben/FuBenLobbyTexts.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/fuben/info/FuBenJuqingInfoView.h"
#include "game/fuben/jinjie/SettlementJinjieView.h"
#include "game/fuben/meiren2/FuBenBuyView.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/tips/TipCtrl.h"
#include "util/layout/Placement.h"
#include "util/tools/Levels.h"
#include "util/tools/StepNumerals.h"

namespace game {
namespace {

/// A beauty-2 dungeon of the role's step with entries left.
bool stepDungeonLeft() {
    // A missing role counts as level 0.
    const int step = util::Tools::convertStep(MainRoleVo::instance ? MainRoleVo::instance->role_lev : 0);
    return std::ranges::any_of(FuBenMainCtrl::rowsOfType(config::kBeauty2Dungeon), [&](const config::DungeonRow& row) {
        const proto::FubenEnterCount* entry = FuBenMainCtrl::instance->getEnterDataById(row.id);
        // The level that a row asks for is turned into a step before it is compared, since the
        // role's level need not equal it. A dungeon with no entry record yet counts as having
        // nothing left.
        return util::Tools::convertStep(util::Tools::getCondValueByTag(row.conds, "lev")) == step && entry &&
               entry->count > 0;
    });
}

// The red dot is worked out from the entries left and the role's step, which is why it is redrawn
// on changes of both the counts and the level. The last argument gives the tutorial its target,
// the challenge button of this lobby.
const FuBenKindWithLobby<FuBenMeiren2View> kBeauty2(
    {
        .key = config::kBeauty2Dungeon,
        .title = FuBenLobbyTexts::kBeauty2Title,
        .openPanel = [](engine::Node& holder) -> FuBenInfoPanel& { return addTemplate<FuBenJuqingInfoView>(holder); },
        .wonScreen = SettlementType::jinjie,
        .lobby = FuBenTab::kMeiRen2,
    },
    {
        // The last lobby tried opens whether or not it has something to do.
        .order = 70,
        .redDot = &stepDungeonLeft,
        .offer = [] { return FuBenLobbyOffer::when(true); },
        .redrawOn = {.counts = true, .level = true},
    },
    {BEAUTY_FUBEN_BTN, [](const FuBenMeiren2View& lobby) { return lobby.getMeirenBtn(); }});

/// The jump that leads to this page; the tutorial waits for it.
const OpenedView kMeiren2OwnJump{.kind = 1, .id = Value(56)};
constexpr int kRewardCells = 3;

}  // namespace

void FuBenMeiren2View::init() {
    _uiPath = "src/data/ui/fuben/meiren2/MeiRenViewUI";
    on("startChallenge", &FuBenMeiren2View::startChallenge);
    on("addBtnClick", &FuBenMeiren2View::addBtnClick);
    on("showRule", &FuBenMeiren2View::showRule);
}

// The first row whose required level falls in the step wins, so of two rows for one step the later
// isn't reached.
const config::DungeonRow* FuBenMeiren2View::getDungeonData(int step) {
    const auto* rows = config::DungeonData.dungeon.find(config::kBeauty2Dungeon);
    if (!rows) return nullptr;
    for (const config::DungeonRow& row : *rows) {
        if (util::Tools::convertStep(util::Tools::getCondValueByTag(row.conds, "lev")) == step) return &row;
    }
    return nullptr;
}

void FuBenMeiren2View::openViewCallBack() {
    listen(FBEvent::FB_COUNT_UPDATE, &FuBenMeiren2View::setEnterData);
    setData();
    // Fired after the page is filled, so that whoever waits for the jump finds the page's content
    // in place.
    sys::fire(MainEvent::OPEN_VIEW, kMeiren2OwnJump);
}

void FuBenMeiren2View::closeViewCallBack() {
    _cover.clear();
    // The row belongs to the configuration, so it is only forgotten here; after that the handlers
    // return early until the next opening finds a row.
    _row = nullptr;
}

void FuBenMeiren2View::setData() {
    const int step = util::Tools::convertStep(MainRoleVo::instance ? MainRoleVo::instance->role_lev : 0);
    _row = getDungeonData(step);
    // A step without a dungeon leaves the badge, cover and rewards untouched.
    if (!_row) return;
    util::Tools::setStepBadge(node("gradeImg"), step);
    _cover.show(image("fbImg"), util::CoverPicture::kBeautyCovers, _row->cover_image);
    // The smaller of the two lengths keeps the end within the list: 5 fixed rewards show the first
    // 3, and 2 show both.
    config::Gains shown(_row->fixation.begin(),
                        _row->fixation.begin() + std::min<ptrdiff_t>(std::ssize(_row->fixation), kRewardCells));
    showRewardCells(*this, shown);
    setEnterData();
}

void FuBenMeiren2View::setEnterData() {
    if (!_row) return;
    const proto::FubenEnterCount* entry = FuBenMainCtrl::instance->getEnterDataById(_row->id);
    const int left = entry ? entry->count : 0;
    // The day's total grows with each purchase: a dungeon of 2 entries with 1 bought and 1 left
    // reads `1/3`. Without a record it reads 0 left of the dungeon's own number.
    const int ofDay = util::Tools::getCondValueByTag(_row->conds, "dun_count") + (entry ? entry->reset : 0);
    setText("tzNumText", fmt::format("{}/{}", left, ofDay));
}

void FuBenMeiren2View::startChallenge() {
    if (_row) FuBenMainCtrl::instance->enterFuben(*_row);
}

void FuBenMeiren2View::addBtnClick() {
    if (!_row) return;
    // A repeated tap must not stack a second popup; once the last one is closed, a new one is
    // made.
    if (_buyView && !_buyView->isClose()) return;
    FuBenBuyView& popup = FuBenMainCtrl::instance->addView<FuBenBuyView>();
    popup.open({.id = _row->id});
    _buyView = popup;
}

void FuBenMeiren2View::showRule() {
    TipCtrl::instance->openDesc(config::lang[CommonTexts::kRuleTitle], config::lang[FuBenLobbyTexts::kBeautyRules]);
}

}  // namespace game
