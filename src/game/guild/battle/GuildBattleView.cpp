/*
 * Fills the guild battle's page in two steps: opening shows the time and the rewards from local
 * data and asks the server for the first chief, and the answer, coming back as an event, adds the
 * name and the figure. The ranking takes the same path, its button only sending a request and each
 * answer opening a window with the received data.
 */
#include "game/guild/battle/GuildBattleView.h"

#include "data/cfg/ActivityConst.h"
#include "data/cfg/GuildWarData.h"
#include "data/cfg/Lang.h"
#include "game/activeHall/ActiveHallCtrl.h"
#include "game/activity/ActivityCtrl.h"
#include "game/base/Notices.h"
#include "game/common/CommonCtrl.h"
#include "game/common/CommonTexts.h"
#include "game/common/PlayerLook.h"
#include "game/common/RankRows.h"
#include "game/common/RewardCells.h"
#include "game/common/ShowTemplate.h"
#include "game/guild/GuildCtrl.h"
#include "game/guild/battle/GuildBattleCtrl.h"
#include "game/guild/battle/GuildBattleEvent.h"
#include "game/guild/battle/GuildBattleTexts.h"
#include "game/tips/TipCtrl.h"

namespace game {
namespace {

constexpr int kGuildBattleViewRankRows = 9;

}  // namespace

void GuildBattleView::init() {
    _uiPath = "src/data/ui/guild/battle/GuildBattleUI";
    on("onClickTips", &GuildBattleView::onClickTips);
    on("onClickEnter", &GuildBattleView::onClickEnter);
    on("rankOnClick", &GuildBattleView::rankOnClick);
}

void GuildBattleView::openViewCallBack() {
    // The name stays hidden until the chief's answer fills it.
    setVisible("textName", false);
    setText("textOpenDesc", ActiveHallCtrl::getActTimeStr(config::ACT_HALL_TYPE::GUILD_BATTLE));
    showRewardCells(*this, config::GuildWarData.DATA3.show_reward.value, {.prefix = "itemReward", .keepPlaces = true});
    // Both listeners stand before the request goes out, so its answer can't arrive unheard.
    listen(GuildBattleEvent::FIRST_CHIEF, &GuildBattleView::onFirstChief);
    listen(GuildBattleEvent::Main_RANK, &GuildBattleView::onMainRank);
    GuildBattleCtrl::instance->sendFirstChief();
}

void GuildBattleView::closeViewCallBack() {
    _figure = {};
}

void GuildBattleView::onFirstChief(const proto::U20902& chief) {
    // Emptied before the new figure is made: a plain assignment would build the new one in
    // `showNode` while the old one still stood there.
    _figure = {};
    // An empty name means that there is no chief. The vacant picture then shows and the ranking
    // button hides, but the figure is still built from `show_arg`.
    const bool vacant = chief.name.empty();
    setVisible("imgVacant", vacant);
    _figure = engine::make<ShowTemplate>(node("showNode"));
    _figure->setData(lookOf(chief.show_arg));
    _figure->setmountVisible(false);
    setVisible("textName", true);
    setText("textName", chief.name);
    setVisible("rankButton", !vacant);
}

void GuildBattleView::onMainRank(const proto::U20904& rank) {
    GuildBattleCtrl::instance->addView<GuildBattleMainRank>().open(rank);
}

void GuildBattleView::onClickTips() {
    TipCtrl::instance->openDesc(config::lang[GuildBattleTexts::kRulesTitle], config::lang[GuildBattleTexts::kRules]);
}

void GuildBattleView::onClickEnter() {
    // Tested at the click, since the page may have been opened before the battle began or stay
    // open after its end.
    if (!ActivityCtrl::instance->checkIsOpenByType(config::ACTIVITY::ACT_TYPE_GUILD_BATTLE)) {
        return showNotice(CommonTexts::kActivityNotRunning);
    }
    // The windows close at once, without waiting for the server's answer.
    GuildBattleCtrl::instance->sendEnterReq();
    GuildCtrl::instance->closeView();
    CommonCtrl::instance->cleanView();
}

void GuildBattleView::rankOnClick() {
    GuildBattleCtrl::instance->sendMainScoreRank();
}

void GuildBattleMainRank::init() {
    _uiPath = "src/data/ui/guild/battle/GuildMainRankUI";
    ignore("blockTouch");
    on("closeButtonOnClick", [this] { close(); });
}

void GuildBattleMainRank::openViewCallBack() {
    showRankRows(*this, {.rows = kGuildBattleViewRankRows, .shown = {"rank_"}, .texts = {"rank_name_", "rank_score_"}},
                 _param.rank, [](const proto::GuildBattleRank& entry) {
                     return RankCells{entry.name, std::to_string(entry.score)};
                 });
}

}  // namespace game
