/*
 * Fills the award window from two answers of the server: the player's state drives the claim
 * button and the player's own reward, while the ranking drives both lists and the player's own
 * row. Opening makes the lists, starts listening, asks for the ranking, and draws at once from the
 * state already held; the lists are filled when RANKS fires. List rows are reused for other data,
 * so a row's reset writes each of its cells again.
 */
#include "game/arena/ArenaAwardView.h"

#include <fmt/format.h>

#include "data/cfg/Lang.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "game/arena/ArenaCtrl.h"
#include "game/arena/ArenaEvent.h"
#include "game/arena/ArenaTexts.h"
#include "game/common/CommonTexts.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "util/ColorData.h"
#include "util/ColorTools.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

const TemplateRegistration<ArenaRankItem> kRankItem("game/arena/ArenaRankItem");

/// The last rank that the top list shows as a number.
constexpr uint32_t kShownRanks = 100;
constexpr std::string_view kRankTexts[] = {"rankText", "nameText", "guildText", "fcText"};

ArenaCtrl& ctrl() {
    return *ArenaCtrl::instance;
}

}  // namespace

// Rows

void ArenaRankItem::init() {
    _uiPath = "src/data/ui/arena/ArenaRankItemUI";
}

std::string ArenaRankItem::rankText(uint32_t rank) {
    return rank <= kShownRanks ? std::to_string(rank) : config::lang[CommonTexts::kOffTheList];
}

void ArenaRankItem::reset(proto::ArenaRankLine row) {
    // The row is moved into _param first, so everything below must read _param and not the emptied
    // argument.
    _param = std::move(row);
    setText("rankText", rankText(_param.rank));
    setText("nameText", _param.name);
    setText("guildText", _param.guild_name.empty() ? config::lang[ArenaTexts::kNoGuild] : _param.guild_name);
    setText("fcText", std::to_string(_param.fc));
}

// Goes through reset, so the player's own line follows the same rules as the list: the word for a
// rank beyond 100 and the text for having no guild.
void ArenaRankItem::updateData(std::string name, uint32_t rank, uint32_t fc, std::string guildName) {
    reset({.rank = rank, .name = std::move(name), .fc = fc, .guild_name = std::move(guildName)});
}

void ArenaRankItem::setTextColor(engine::Color color) {
    for (std::string_view name : kRankTexts) text(name).setTextColor(color);
}

void ArenaAwardItem::init() {
    _uiPath = "src/data/ui/arena/ArenaAwardItemUI";
}

void ArenaAwardItem::openViewCallBack() {
    // Must come before reset, which places the icon from this value; it would otherwise be
    // measured from 0.
    _amountX = node("weiwangText").getPosition().x;
    reset(_param);
}

std::string ArenaAwardItem::spanText(const ArenaAward& row) {
    // With the tier before ending at 3, a tier of rank 5 covers 4 to 5 and shows both, while a
    // tier of rank 4 covers only itself and shows "4". The first tier has no tier before it and
    // shows its own rank alone.
    if (row.lastRank && *row.lastRank + 1 < row.rank) return fmt::format("{}~ {}", *row.lastRank + 1, row.rank);
    return std::to_string(row.rank);
}

void ArenaAwardItem::reset(ArenaAward row) {
    _param = row;
    setText("rankText", spanText(row));
    engine::Text& amount = text("weiwangText");
    amount.setString(std::to_string(row.num));
    // The icon stands just left of the centred amount.
    engine::Node& icon = node("icon");
    // The width is read after the text is set, since it depends on the digits. An amount centred
    // at 200 and 60 wide puts the icon at 170.
    icon.setPosition(_amountX - amount.getContentSize().width * 0.5f, icon.getPosition().y);
}

// The window

void ArenaAwardView::init() {
    _uiPath = "src/data/ui/arena/ArenaAwardUI";
    ignore("blockTouch");
    on("onBtnClick", [] { ctrl().sendGetRewardReq(); });
    on("onCloseClick", [] { ctrl().closeAwardView(); });
}

void ArenaAwardView::openViewCallBack() {
    // Both lists are made before RANKS is listened to, because flush uses them without a null
    // test.
    _rankList = util::Tools::listViewOptimize<ArenaRankItem>(get<engine::ListView>("rankListView"), kRowTemplates);
    _awardList = util::Tools::listViewOptimize<ArenaAwardItem>(get<engine::ListView>("awardListView"), kRowTemplates);
    nested<ArenaRankItem>("myRankItem").setTextColor(util::ColorTools::getC4bColor(util::ColorData::GOLD_COLOR));
    listen(AreanEvent::UPDATE_INFO, [this] {
        updateAwardInfo();
        updateInfo();
    });
    listen(AreanEvent::RANKS, &ArenaAwardView::flush);
    ctrl().sendRankList();
    updateInfo();
    updateAwardInfo();
}

void ArenaAwardView::updateInfo() {
    // One flag sets the button's touch, its look and its red dot, so the three cannot disagree.
    const bool waiting = ctrl().hasAward();
    engine::Button& claim = button("myAwardBtn");
    claim.setEnabled(waiting);
    claim.setBright(waiting);
    util::Tools::addRedPoint(claim, waiting, {.anchor = {0.7f, 0.7f}});
}

void ArenaAwardView::updateAwardInfo() {
    if (!isOpen()) return;
    const proto::U20101& info = ctrl().getModel().getArenaInfo();
    uint32_t rank = info.rank;
    // Once claimed, the amount shown is that of the present rank; until then it is that of
    // rank_last, the rank the text names. With rank 8 and rank_last 12, the amount is that of 12
    // before the claim and that of 8 after it.
    if (info.daily == 1) {
        setText("myAwardText", config::lang[ArenaTexts::kRewardClaimed]);
    } else {
        rank = info.rank_last;
        setText("myAwardText", config::lang[ArenaTexts::kRewardOfRank] + std::to_string(info.rank_last));
    }
    // A rank beyond the last tier has no reward and shows as 0.
    const std::optional<int64_t> honour = ctrl().getModel().awardOf(rank);
    setText("weiwangText", honour ? std::to_string(*honour) : "0");
}

void ArenaAwardView::flush() {
    if (!isOpen()) return;
    // Without a ranking the top list keeps its rows; the tiers come from the table and need no
    // answer.
    if (const proto::U20116* ranks = ctrl().getModel().getRankInfo()) _rankList->initItems(ranks->list);
    _awardList->initItems(ctrl().getModel().getAwardList());
    // Before the player's record exists, the own row is drawn with empty names and a power of 0.
    // The power is held at 0 or above before the cast, as -1 would turn into 4294967295.
    const MainRoleVo* self = MainRoleVo::instance.get();
    nested<ArenaRankItem>("myRankItem")
        .updateData(self ? self->name : std::string(), ctrl().getModel().getArenaInfo().rank,
                    self ? static_cast<uint32_t>(std::max<int64_t>(self->role_fc, 0)) : 0,
                    self ? self->guild_name : std::string());
}

}  // namespace game
