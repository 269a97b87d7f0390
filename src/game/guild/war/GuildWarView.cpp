/*
 * Draws a page whose look follows the state number in the model's last entrance info, and turns
 * its clicks into requests to the controller. Opening draws at once from what the model already
 * holds and then asks the server; the ENTER_INFO event draws again through updatePanel. That
 * method picks one of three drawings, which show and hide shared widgets by name, so a widget
 * added for one state needs handling in the others too. The support drawing also fills _rows,
 * which a later click reads to learn the guild its button stands for.
 */
#include "game/guild/war/GuildWarView.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/cfg/ActiveHallData.h"
#include "data/cfg/ActivityConst.h"
#include "data/cfg/Lang.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/activeHall/ActiveHallCtrl.h"
#include "game/activity/ActivityCtrl.h"
#include "game/base/Hud.h"
#include "game/base/Notices.h"
#include "game/common/Alerts.h"
#include "game/common/CommonCtrl.h"
#include "game/common/CommonTexts.h"
#include "game/common/RewardCells.h"
#include "game/effect/EffectCtl.h"
#include "game/guild/war/GuildWarCtrl.h"
#include "game/guild/war/GuildWarEvent.h"
#include "game/guild/war/GuildWarTexts.h"
#include "game/tips/TipCtrl.h"
#include "sys/Time.h"
#include "util/tools/Ids.h"
#include "util/tools/RichTextTools.h"

namespace game {
namespace {

namespace Texts = GuildWarTexts;
using Guild = proto::U21202::Guild;

constexpr int kOwnJumpKind = 1;
constexpr int kOwnJumpId = 25;
constexpr int kAwardGlow = 30034;

const GuildWarModel& warModel() {
    return GuildWarCtrl::instance->getModel();
}

/// The tier's guilds ordered by one of their places, fewest first; the rest of the order is the server's.
std::vector<Guild> tierBy(int tier, uint8_t Guild::*place) {
    // Sorted on a copy, so the model keeps its order. The member pointer serves as the projection:
    // the support list sorts by rank, the award list by area_rank.
    std::vector<Guild> guilds = warModel().getEnterInfoByType(tier);
    std::ranges::stable_sort(guilds, std::less{}, place);
    return guilds;
}

// Builds the name of a widget in the tier grid, both numbers counted from 1: "support_btn_", 2 and
// 3 give "support_btn_2_3".
std::string named(std::string_view prefix, int tier, int slot) {
    return fmt::format("{}{}_{}", prefix, tier, slot);
}

// Tests the end time alone, in server time: an activity without a status counts as not running,
// and so does one whose end is this very second.
bool isWarRunning() {
    const proto::ActivityStatus* war =
        ActivityCtrl::instance->getActivityDataByType(config::ACTIVITY::ACT_TYP_GUILD_WAR);
    return war && war->end_ts > sys::Time::instance->getServerTime();
}

const config::Gains& warRewards() {
    // Static, because the function returns a reference that must stay valid when the table has no
    // row for the war.
    static const config::Gains kNone;
    const auto& rows = config::ActiveHallData.DATA1;
    const auto row = std::ranges::find(rows, int{config::ACTIVITY::ACT_TYP_GUILD_WAR}, &config::ActivityRow::type);
    return row == rows.end() ? kNone : row->award;
}

}  // namespace

void GuildWarView::init() {
    _uiPath = "src/data/ui/guild/war/GuildWarUI";
    on("onClickBtn", &GuildWarView::onClickBtn);
    on("onRewardClick", &GuildWarView::onRewardClick);
    on("onClickRule", &GuildWarView::onClickRule);
    on("onClickEnter", &GuildWarView::onClickEnter);
}

void GuildWarView::openViewCallBack() {
    setVisible("reward_img", false);
    setText("title_time_txt", ActiveHallCtrl::getActTimeStr(config::ACT_HALL_TYPE::GUILD_WAR));
    sys::fire(MainEvent::OPEN_VIEW, OpenedView{kOwnJumpKind, kOwnJumpId});
    showRewardCells(*this, warRewards(), {.prefix = "itemReward", .keepPlaces = true});
    listen(GuildWarEvent::ENTER_INFO, &GuildWarView::updatePanel);
    // Draws from the info already held, so the page is not blank while the request below is under
    // way; the answer draws it again.
    updatePanel();
    GuildWarCtrl::instance->sendEntranceInfo();
}

// Clears what the drawings left behind, so the next opening converts the descriptions anew and a
// click finds no guild from the last one.
void GuildWarView::closeViewCallBack() {
    if (Effect* glow = _glow.get()) glow->removeFromParent();
    _glow.reset();
    _descs = {};
    _rows = {};
}

void GuildWarView::updatePanel() {
    const proto::U21202* info = warModel().getEnterInfo();
    // Without info yet the state counts as 0, so a first opening shows the tier descriptions. A
    // state outside 0 to 3 leaves the page as it was.
    switch (info ? info->state : 0) {
        case 0: return drawDescriptions();
        case 1: return drawSupport(true);
        case 2: return drawAward();
        case 3: return drawSupport(false);
        default: return;
    }
}

void GuildWarView::drawDescriptions() {
    for (int tier = 1; tier <= kTiers; ++tier) {
        setVisible(fmt::format("guild_mc_{}", tier), true);
        setVisible(fmt::format("guild_info_{}", tier), false);
        engine::Handle<util::RichTextEx>& desc = _descs[tier - 1];
        // The text is converted on the first draw after an opening; later draws in this state just
        // show it again.
        if (!desc) {
            desc = util::Tools::ConvertTextToRichText(text(fmt::format("guild_desc_{}", tier)),
                                                      config::lang[Texts::kTierDescs[tier - 1]])
                       .richText;
        }
        if (util::RichTextEx* shown = desc.get()) shown->setVisible(true);
        for (int place = 1; place <= kRowsPerTier; ++place) setVisible(named("guild_name_", tier, place), false);
    }
}

// Fills the grid in one pass and sets the buttons in a second, since whether any button may be
// used depends on the guilds of all three tiers. With isOpen false the same list appears with its
// buttons disabled.
void GuildWarView::drawSupport(bool isOpen) {
    setVisible("reward_img", false);
    const proto::U21202* info = warModel().getEnterInfo();
    if (!info) return;
    bool supportsOne = false;
    for (int tier = 1; tier <= kTiers; ++tier) {
        setVisible(fmt::format("guild_mc_{}", tier), true);
        setVisible(fmt::format("guild_info_{}", tier), true);
        setVisible(fmt::format("guild_desc_{}", tier), false);
        if (util::RichTextEx* desc = _descs[tier - 1].get()) desc->setVisible(false);
        const std::vector<Guild> guilds = tierBy(tier, &Guild::rank);
        for (int slot = 1; slot <= kRowsPerTier; ++slot) {
            std::optional<Guild>& row = _rows[tier - 1][slot - 1];
            // Emptied before the check on the tier's length, so a row that had a guild at the last
            // draw does not keep it when the tier is now shorter. With two guilds in a tier, slot
            // 3 stays empty with blank texts.
            row.reset();
            setVisible(named("guild_name_", tier, slot), false);
            setVisible(named("is_support_", tier, slot), false);
            setVisible(named("support_btn_", tier, slot), true);
            setText(named("name_txt_", tier, slot), "");
            setText(named("fight_txt_", tier, slot), "");
            if (slot > std::ssize(guilds)) continue;
            const Guild& guild = guilds[static_cast<size_t>(slot - 1)];
            row = guild;
            setText(named("name_txt_", tier, slot), guild.name);
            setText(named("fight_txt_", tier, slot), config::lang.format(Texts::kFightPower, guild.fc));
            // The supported guild shows its mark in place of the button.
            if (util::Tools::compareId(info->supprot_gid, guild.gid)) {
                setVisible(named("support_btn_", tier, slot), false);
                setVisible(named("is_support_", tier, slot), true);
                supportsOne = true;
            }
        }
    }
    // One supported guild in any tier disables the buttons of the whole grid, and so does a
    // running war, even in the state that allows support.
    const bool canSupport = isOpen && !supportsOne && !isWarRunning();
    for (int tier = 1; tier <= kTiers; ++tier) {
        for (int slot = 1; slot <= kRowsPerTier; ++slot) {
            // A row without a guild keeps its button visible but disabled.
            button(named("support_btn_", tier, slot)).setEnabled(canSupport && _rows[tier - 1][slot - 1]);
        }
    }
}

// Writes the guilds at their final places and moves the one award box to the marker of the guild
// whose id is award_gid. The glow of an earlier draw is taken off first and made again on the box
// if a guild matches.
void GuildWarView::drawAward() {
    if (Effect* glow = _glow.get()) {
        glow->removeFromParent();
        _glow.reset();
    } else {
        setVisible("reward_img", false);
    }
    const proto::U21202* info = warModel().getEnterInfo();
    if (!info) return;
    engine::Node& box = node("reward_img");
    for (int tier = 1; tier <= kTiers; ++tier) {
        setVisible(fmt::format("guild_mc_{}", tier), false);
        const std::vector<Guild> guilds = tierBy(tier, &Guild::area_rank);
        for (int place = 1; place <= kRowsPerTier; ++place) {
            const std::string label = named("guild_name_", tier, place);
            setVisible(label, false);
            // The label was hidden just above, so a place that no guild took stays hidden.
            if (place > std::ssize(guilds)) continue;
            const Guild& guild = guilds[static_cast<size_t>(place - 1)];
            setVisible(label, true);
            setText(label, guild.name);
            if (!util::Tools::compareId(info->award_gid, guild.gid)) continue;
            box.setVisible(true);
            const engine::Node& marker = node(named("reward_pos_", tier, place));
            // The box and the marker may have different parents, so the marker's origin goes
            // through world space into the space of the box's parent.
            box.setPosition(box.getParent()->convertToNodeSpace(marker.convertToWorldSpace({})));
            // The glow is a child of the box and moves with it, so one is enough.
            if (!_glow) {
                _glow = EffectCtl::playNormalEff(
                    kAwardGlow, {.position = box.getContentSize().center(), .parent = &box, .z = 1, .isUI = true});
            }
        }
    }
}

void GuildWarView::onClickBtn(const engine::Widget& sender) {
    const int tag = sender.getTag();
    // Tags run from 1 to 9, tier by tier. Tag 6 gives 5 / 3 = 1 and 5 % 3 = 2, the third row of
    // the second tier; a tag outside the range would index past the arrays.
    if (tag < 1 || tag > kTiers * kRowsPerTier) return;
    const std::optional<Guild>& guild =
        _rows[static_cast<size_t>((tag - 1) / kRowsPerTier)][static_cast<size_t>((tag - 1) % kRowsPerTier)];
    if (!guild) return;
    // The question is plain text, so the guild's name goes in as it stands.
    util::Tools::showAlert(
        {.str = config::lang.format(Texts::kConfirmSupport, guild->name),
         .callback = [type = guild->type, gid = guild->gid] { GuildWarCtrl::instance->sendSupport(type, gid); }});
}

void GuildWarView::onRewardClick() {
    // Disabled before the request goes out, so a second click does not ask for the award again.
    button("reward_img").setEnabled(false);
    GuildWarCtrl::instance->sendReard();
}

void GuildWarView::onClickRule() {
    TipCtrl::instance->openDesc(config::lang[CommonTexts::kRuleTitle], config::lang[Texts::kRules]);
}

void GuildWarView::onClickEnter() {
    // Checked before anything else, so a refusal leaves the open views in place; they are cleared
    // once the request to enter has been made.
    if (!ActivityCtrl::instance->checkIsOpenByType(config::ACTIVITY::ACT_TYP_GUILD_WAR)) {
        return showNotice(CommonTexts::kActivityNotRunning);
    }
    GuildWarCtrl::instance->enterGuildWarScene();
    CommonCtrl::instance->cleanView();
}

}  // namespace game
