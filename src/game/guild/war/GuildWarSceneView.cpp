/*
 * Runs the panel shown over the war's map. Opening builds the rich text lines and the streak mask,
 * draws what the model already holds and then subscribes to the war's events, each of which
 * redraws its own part from the model. Clicks turn into automatic battle, a walk on the map or the
 * opening of the lookout. The widgets made on opening are held by handles that closing resets, so
 * the drawing methods check them before use. The kill streak is the one timed part: its timer, its
 * mask and its visibility have to change together.
 */
#include "game/guild/war/GuildWarSceneView.h"

#include <cmath>

#include <fmt/format.h>

#include "data/cfg/ActivityConst.h"
#include "data/cfg/GuildFwarData.h"
#include "data/cfg/Lang.h"
#include "engine/action/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "game/common/BossHeadIcon.h"
#include "game/common/RewardCells.h"
#include "game/effect/EffectCtl.h"
#include "game/guild/war/GuildWarCtrl.h"
#include "game/guild/war/GuildWarEvent.h"
#include "game/guild/war/GuildWarTexts.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/map/MapCtl.h"
#include "util/Markup.h"
#include "util/tools/Nodes.h"
#include "util/tools/RichTextTools.h"

namespace game {
namespace {

namespace Texts = GuildWarTexts;
using proto::WarPos;

constexpr int kStreakEffect = 30033;
constexpr engine::Vec2 kStreakEffectAt{0, 38};
// The mask's action runs under this tag, so it can be stopped without touching other actions.
constexpr int kStreakMaskAction = 0x5EA4;
constexpr float kBarWidth = 425;
constexpr float kBarGap = 5;
constexpr float kRewardRowWidth = 283;
// Buttons 1 to 3 carry the numbers of the bases, so a button's tag also serves as the base's
// `type` in the position report.
constexpr int kBaseButtons = 3;
constexpr int kTotemButton = 4;
constexpr int kHomeButton = 5;
constexpr int kLookoutButton = 6;

GuildWarModel& guildWarSceneViewModel() {
    return GuildWarCtrl::instance->getModel();
}

/// The guild war's automatic battle that marches on one base.
void marchOn(int base) {
    LivethingCtl::instance->cleanSelectTar();
    OperateCtl::instance->doHang({}, GuildWarHang{GuildWarHang::Type::SPECIAL, base});
}

/// Walks there on the war's map without fly shoes; `then` runs on arrival.
void walkTo(const WarPos& pos, std::function<void()> then) {
    OperateCtl::instance->doFindWayToScenePos(MapCtl::instance->curId(), {pos.x, pos.y},
                                              {.useFlyShoes = false, .callback = std::move(then)});
}

/// The first reward whose score the player's has not passed, else the last.
const config::GuildFwarTables::ScoreReward* nextRewardOf(int64_t score) {
    const auto& rows = config::GuildFwarData.guildscore;
    if (rows.empty()) return nullptr;
    // Counts on the rows being in rising order of score. With rows at 100, 200 and 300, a score of
    // 100 still gives the row of 100, 101 gives 200, and 350 finds none and falls back to 300.
    const auto row = std::ranges::find_if(rows, [&](const auto& each) { return each.score >= score; });
    return row == rows.end() ? &rows.back() : &*row;
}

}  // namespace

GuildWarSceneView::GuildWarSceneView() : GuildScenePanel(leftBoxParts(config::ACTIVITY::ACT_TYP_GUILD_WAR)) {}

void GuildWarSceneView::init() {
    GuildScenePanel::init();
    // Assigned after the base class's `init`, so that this path is the one that stands.
    _uiPath = "src/data/ui/guild/war/GuildWarSceneUI";
    on("exitScene", [this] { leaveScene(); });
    on("onClickHandler", &GuildWarSceneView::onClickHandler);
    on("onShowHideClickHandler", &GuildWarSceneView::onShowHideClickHandler);
}

void GuildWarSceneView::openViewCallBack() {
    GuildScenePanel::openViewCallBack();
    engine::Text& go = text("go_txt");
    // The text widget is emptied but kept as the parent that places the link; the left-middle
    // anchor and half the height centre the link on its line.
    go.setString("");
    auto& link = go.add<util::RichTextEx>(config::lang[Texts::kToTotem]);
    link.formatText();
    link.setAnchorPoint({0, 0.5f});
    link.setPosition(0, go.getContentSize().height / 2);
    link.setOpenUrlHandler(guard([this](const std::string&) { clickUrl(); }));
    _link = link;

    for (int line = 1; line <= kRankLines; ++line) {
        _rankLines[line - 1] =
            util::Tools::ConvertTextToRichText(text(fmt::format("guild_name_txt_{}", line)), "").richText;
    }
    _rewardLine = util::Tools::ConvertTextToRichText(text("score_desc_txt"), "").richText;

    // The streak stays hidden until a report comes while the panel is open. The mask made here is
    // a bar over the streak's picture that `updateLianShaInfo` drains as the time runs out.
    setVisible("liansha_mc", false);
    auto& mask = node("liansha_img").add<engine::LoadingBar>();
    mask.loadCSprite("res/newui/guildWar.csprite", "lianzhan.png");
    mask.setDirection(engine::LoadingBar::Direction::BOTTOM);
    mask.setPosition(node("liansha_img").getContentSize().center());
    _streakMask = mask;

    setText("score_txt", "0");
    setText("material_txt", "0");

    // The events only tell of later reports, so the held ones are drawn once by hand. This has to
    // follow the building of the lines above, because the updates skip a line whose handle is
    // empty. The streak is left out, so an old one does not show again on reopening.
    updateTotemsInfo();
    updateTotemsHoldName();
    updateGuildInfo();
    updatePersonalInfo();
    updateBtnList();

    listen(GuildWarEvent::TOTEMS_INFO, &GuildWarSceneView::updateTotemsInfo);
    listen(GuildWarEvent::TOTEMS_HOLD_NAME, &GuildWarSceneView::updateTotemsHoldName);
    listen(GuildWarEvent::GUILD_INFO, &GuildWarSceneView::updateGuildInfo);
    listen(GuildWarEvent::PERSONAL_INFO, &GuildWarSceneView::updatePersonalInfo);
    listen(GuildWarEvent::POS_INFO, &GuildWarSceneView::updateBtnList);
    listen(GuildWarEvent::LIANSHA_INFO, &GuildWarSceneView::updateLianShaInfo);
}

void GuildWarSceneView::closeViewCallBack() {
    GuildScenePanel::closeViewCallBack();
    // The timer's callback uses this view, so it must not outlive the closing.
    if (_streakTimer) removeTimer(std::exchange(_streakTimer, {}));
    _link.reset();
    _rankLines = {};
    _rewardLine.reset();
    _streakMask.reset();
    // Lets the next opening load the head again.
    _isHeadLoaded = false;
}

void GuildWarSceneView::cancleCarClick() {
    GuildWarCtrl::instance->cancleWarCar();
}

void GuildWarSceneView::updateTotemsInfo() {
    const proto::U21203* totem = guildWarSceneViewModel().getTotemsInfo();
    if (!totem) return;
    setText("name_txt", totem->name);
    // A maximum of 0 would divide by zero, so it counts as an empty bar.
    const double share = totem->hp_max == 0 ? 0 : static_cast<double>(totem->hp) / totem->hp_max;
    get<engine::LoadingBar>("bar").setPercent(share * 100);
    // Rounded down, so 100% shows only at full hit points: 1999 of 2000 is 99.95 and reads "99%",
    // while the bar keeps the exact share.
    setText("percent_txt", fmt::format("{}%", static_cast<int64_t>(std::floor(share * 100))));
    // The head is loaded once for each opening. If `showMonsterHead` returns false, the flag stays
    // false and the next totem report tries again.
    if (!_isHeadLoaded) _isHeadLoaded = showMonsterHead(image("head_img"), static_cast<int>(totem->base_id));
}

void GuildWarSceneView::updateTotemsHoldName() {
    const proto::U21204* holder = guildWarSceneViewModel().getTotemsHoldInfo();
    setText("guild_name_txt", holder && !holder->name.empty() ? holder->name : config::lang[Texts::kNoHolder]);
    // Button 4 is the way to the totem; it is disabled while the player's own guild holds it.
    button("btn_4").setEnabled(!guildWarSceneViewModel().isMyHoldTotems());
}

void GuildWarSceneView::updateGuildInfo() {
    if (!guildWarSceneViewModel().getGuildInfo()) return;
    const auto& guilds = guildWarSceneViewModel().sortGuildsByHp();
    for (int line = 1; line <= kRankLines; ++line) {
        util::RichTextEx* shown = _rankLines[line - 1].get();
        if (!shown) continue;
        if (line > std::ssize(guilds)) {
            // Lines beyond the list are emptied, or they would keep guilds from an earlier, longer
            // report.
            shown->reset("");
            continue;
        }
        const auto& guild = guilds[static_cast<size_t>(line - 1)];
        // The name is escaped because the line is parsed as markup; characters in a guild's name
        // could otherwise change how the line is drawn.
        shown->reset(config::lang.format(Texts::kGuildLine, util::escapeMarkup(guild.name), guild.tower));
    }
}

void GuildWarSceneView::updatePersonalInfo() {
    const proto::U21206* standing = guildWarSceneViewModel().getPersonalInfo();
    if (!standing) return;
    setText("score_txt", std::to_string(standing->score));
    setText("material_txt", std::to_string(standing->goods));
    const auto* reward = nextRewardOf(standing->score);
    if (!reward) return;
    if (util::RichTextEx* line = _rewardLine.get()) line->reset(config::lang.format(Texts::kNextReward, reward->score));
    showRewardCells(*this, reward->gain,
                    {.prefix = "itemReward_", .band = CellBand{.width = kRewardRowWidth, .gap = 0, .scale = 1}});
}

void GuildWarSceneView::updateBtnList() {
    const proto::U21208* positions = guildWarSceneViewModel().getPosInfo();
    if (!positions) return;
    std::vector<engine::Node*> shown;
    for (int tag = 1; tag <= kButtons; ++tag) {
        engine::Node& each = node(fmt::format("btn_{}", tag));
        // A base's button shows only while the base stands and is not the player's own. With
        // `guild_no` 2 and base 3 fallen, button 1 is the only base button left; those from 4 up
        // always show.
        const bool isEnemyBase =
            tag <= kBaseButtons && tag != positions->guild_no && guildWarSceneViewModel().getTargetPosInfo(tag);
        const bool visible = tag > kBaseButtons || isEnemyBase;
        each.setVisible(visible);
        if (visible) shown.push_back(&each);
    }
    // Only the visible buttons are lined up, so the hidden ones leave no gaps.
    util::Tools::gameItemAutoAlign(shown, 0, kBarWidth, kBarGap);
}

void GuildWarSceneView::updateLianShaInfo() {
    // A new report ends the earlier countdown first; the old timer would otherwise hide the new
    // streak too soon.
    if (_streakTimer) removeTimer(std::exchange(_streakTimer, {}));
    const int streak = guildWarSceneViewModel().getLianshaInfo();
    if (streak < config::GuildFwarData.number("need_kill_num")) return hideLiansha();

    // The value goes to the timer as it is and to the action divided by 1000, as that counts in
    // seconds: 5000 drains the mask in 5 seconds.
    const int showFor = config::GuildFwarData.number("kill_continue");
    setVisible("liansha_mc", true);
    if (engine::LoadingBar* mask = _streakMask.get()) {
        // An action still draining the mask for the previous streak would work against the new
        // one, so it is stopped before the mask is filled again.
        mask->stopActionByTag(kStreakMaskAction);
        mask->setPercent(100);
        mask->runAction(engine::action::percentTo(showFor / 1000.0, 0), kStreakMaskAction);
    }
    setText("liansha_txt", std::to_string(streak));
    EffectCtl::playNormalEff(kStreakEffect,
                             {.position = kStreakEffectAt, .parent = &node("liansha_effect"), .isUI = true});
    _streakTimer = addTimer(showFor, [this] {
        // The timer has fired, so its handle is dropped before hiding; later updates and the
        // closing then have nothing to remove.
        _streakTimer = {};
        hideLiansha();
    });
}

// Leaves the timer alone: both callers have already cleared it.
void GuildWarSceneView::hideLiansha() {
    if (engine::LoadingBar* mask = _streakMask.get()) mask->stopActionByTag(kStreakMaskAction);
    setVisible("liansha_mc", false);
}

void GuildWarSceneView::onClickHandler(const engine::Widget& sender) {
    const int tag = sender.getTag();
    if (tag >= 1 && tag <= kBaseButtons) return marchOn(tag);
    if (tag == kTotemButton) return goToTotem();
    if (tag == kHomeButton) {
        // Without a position report, or once the player's own base is gone, the click does
        // nothing.
        if (const WarPos* home = guildWarSceneViewModel().getMyPosInfo()) walkTo(*home, {});
        return;
    }
    if (tag == kLookoutButton) GuildWarCtrl::instance->openLookoutView();
}

void GuildWarSceneView::onShowHideClickHandler(const engine::Widget& sender) {
    // Any sender other than `hide_btn` brings the information back.
    if (sender.getName() == "hide_btn") return hideInfo();
    showInfo();
}

// The link leads to the totem whoever holds it.
void GuildWarSceneView::clickUrl() {
    goToTotem();
}

void GuildWarSceneView::goToTotem() {
    const WarPos* totem = guildWarSceneViewModel().getTargetPosInfo(WarPos::kTotem);
    if (!totem) return;
    // Arrival starts automatic battle without a war target, unlike the base buttons, which hand
    // the march itself to `doHang`.
    walkTo(*totem, [] { OperateCtl::instance->doHang(); });
}

}  // namespace game
