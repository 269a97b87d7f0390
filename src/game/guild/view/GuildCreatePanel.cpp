/*
 * Founds a guild from a name and one of two payment options. Opening fills in each option's cost
 * and the level line from foundingOption, and the two check boxes hold the choice: CheckBoxEvent
 * keeps exactly one ticked, and confirmButtonOnClick reads it back as type 1 or 2. A test that
 * fails at confirming leaves the panel open; otherwise the request goes out through GuildListCtrl
 * and the panel closes without waiting for the answer.
 */
#include "game/guild/view/GuildCreatePanel.h"

#include "data/cfg/GuildData.h"
#include "data/cfg/Lang.h"
#include "data/table/TextFormat.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "game/base/Notices.h"
#include "game/guild/view/GuildListCtrl.h"
#include "game/guild/view/GuildViewTexts.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/tools/Costs.h"
#include "util/ColorTools.h"
#include "util/tools/RichTextTools.h"

namespace game {
namespace {

constexpr std::string_view kGoldOption = "CheckBox_2";
constexpr std::string_view kBoundGoldOption = "CheckBox_3";

}  // namespace

// An unknown type, or a row with an empty loss or cond, leaves the defaults, so it reads as
// costing 0 and needing level 0. Only the first entry of each list counts.
GuildFoundingOption foundingOption(int type) {
    GuildFoundingOption option;
    const auto* row = config::GuildData.DATA1.find(type);
    if (!row) return option;
    if (!row->loss.empty()) option.cost = row->loss.front().num;
    if (!row->cond.empty()) option.level = row->cond.front().target_value;
    return option;
}

void GuildCreatePanel::init() {
    _uiPath = "src/data/ui/guild/CreatePanel";
    // The backdrop only keeps touches from the world.
    ignore("blockTouch");
    on("closeButtonOnClick", [this] { close(); });
    on("CheckBoxEvent", &GuildCreatePanel::CheckBoxEvent);
    on("confirmButtonOnClick", &GuildCreatePanel::confirmButtonOnClick);
}

void GuildCreatePanel::openViewCallBack() {
    const MainRoleVo& role = *MainRoleVo::instance;
    const GuildFoundingOption gold = foundingOption(1);
    const GuildFoundingOption bound = foundingOption(2);
    showCost("Text_2_1", "Text_2_1_0", role.assets_gold, gold.cost);
    showCost("Text_3_1", "Text_3_1_0", role.assets_gold_bind, bound.cost);
    auto& level = text("Text_4");
    level.setString(config::formatText(level.getString(), {bound.level}));
    // This only colours the line; confirmButtonOnClick makes the test that holds a player back.
    const bool reached = role.role_lev >= bound.level;
    level.setTextColor(
        util::ColorTools::getC4bColor(reached ? util::ColorData::EXP_COLOR : util::ColorData::RED_COLOR));
}

// The chosen line's own text is the format. Owning exactly the cost is enough: 500 against 500
// fills the first line, 499 against 500 the second.
void GuildCreatePanel::showCost(std::string_view enough, std::string_view shortOf, int64_t owned, int64_t cost) {
    engine::Text& line = text(owned >= cost ? enough : shortOf);
    util::Tools::ConvertTextToRichText(line, config::formatText(line.getString(), {owned, cost}));
}

void GuildCreatePanel::CheckBoxEvent(engine::Widget& box, engine::WidgetEvent event) {
    auto& ticked = dynamic_cast<engine::CheckBox&>(box);
    // One option is always ticked: a tap on the ticked one keeps it.
    if (event == engine::WidgetEvent::UNSELECTED) return ticked.setSelected(true);
    // The event arrives after a tick, so the other box is cleared here to keep the choice single.
    const std::string_view other = box.getName() == kGoldOption ? kBoundGoldOption : kGoldOption;
    get<engine::CheckBox>(other).setSelected(false);
}

void GuildCreatePanel::confirmButtonOnClick() {
    const std::string name = get<engine::TextField>("InputText_1").getString();
    if (name.empty()) return showNotice(GuildViewTexts::kNoName);
    int type = 1;
    if (get<engine::CheckBox>(kGoldOption).isSelected()) {
        if (!util::Tools::checkDiamond(foundingOption(1).cost)) return;
    } else {
        const GuildFoundingOption option = foundingOption(2);
        const MainRoleVo& role = *MainRoleVo::instance;
        // The level is tested before the bound gold, so a player who lacks both is told of the
        // level.
        if (role.role_lev < option.level) return showNotice(GuildViewTexts::kLevelTooLow);
        if (role.assets_gold_bind < option.cost) return showNotice(GuildViewTexts::kBoundGoldShort);
        type = 2;
    }
    GuildListCtrl::instance->sendCreateGuild(name, type);
    close();
}

}  // namespace game
