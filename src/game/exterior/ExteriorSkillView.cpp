/*
 * Shows one skill of the open line in one of three layouts chosen by its level: at the top, active
 * or not yet active. Opening copies the step record and reads the label templates, then reset
 * picks the layout. The upgrade button only sends a request; the display changes when the success
 * event hands over a new record and reset runs again for the same index.
 */
#include "game/exterior/ExteriorSkillView.h"

#include "data/cfg/ItemData.h"
#include "data/table/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "game/base/Dialogs.h"
#include "game/common/GameItem.h"
#include "game/exterior/ExteriorCtrl.h"
#include "game/exterior/ExteriorEvent.h"
#include "game/skill/SkillCtrl.h"
#include "util/ColorTools.h"
#include "util/tools/RichTextTools.h"

namespace game {
namespace {

constexpr std::string_view kSkillSheet = "res/newui/skill.csprite";
const engine::Color kCovered = util::ColorTools::ConvertHexToRGB("#97FF69");
const engine::Color kShort = util::ColorTools::ConvertHexToRGB("#FF3600");

}  // namespace

void ExteriorSkillView::init() {
    _uiPath = "src/data/ui/exterior/ExteriorSkillUI";
    _uiOrder = kAboveWindows;
    on("closeButtonOnClick", &ExteriorSkillView::close);
    on("upgradeButtonOnClick", &ExteriorSkillView::upgradeButtonOnClick);
    // The dimmer only keeps touches from the screen behind.
    ignore("blockTouch");
}

void ExteriorSkillView::openViewCallBack() {
    _data = _param;
    // Skills count from 1 here; a negative index becomes 0, which reset and the upgrade button
    // treat as no skill.
    _index = static_cast<size_t>(std::max(_param.skillIndex, 0));
    // The widgets' own texts serve as format templates, so they must be read before reset writes
    // filled-in text over them.
    _activateText = text("Text_49").getString();
    _countText = text("itemNumber").getString();
    _titleText = text("levelText").getString();
    _mainDesc = _curDesc = _mainTitle = _nextTitle = {};
    reset();
    listen(ExteriorEvent::RESET_SKILL_UPGRADE_SUCCESS, &ExteriorSkillView::upgradeSuccess);
}

void ExteriorSkillView::upgradeSuccess(const ExteriorStepData& data) {
    _data = data;
    reset();
}

void ExteriorSkillView::reset() {
    if (_index < 1 || _index > _data.skill.size()) return;
    const ExteriorSkillEntry& entry = _data.skill[_index - 1];
    image("skill").loadCSprite(kSkillSheet, fmt::format("skill_{}.png", entry.id));
    setText("titleText", entry.name);
    if (entry.lev >= entry.maxLev) {
        showTop(entry);
    } else if (entry.lev > 0) {
        showActive(entry);
    } else {
        showInactive(entry);
    }
}

void ExteriorSkillView::showTop(const ExteriorSkillEntry& entry) {
    setVisible("normalNode", false);
    setVisible("adNode", true);
    setVisible("Text_48", true);
    setVisible("Text_49", false);
    drawDesc(_mainDesc, "infoText", entry.id, entry.lev);
    drawTitle(_mainTitle, "levelText", entry.name, entry.lev);
}

void ExteriorSkillView::showActive(const ExteriorSkillEntry& entry) {
    setVisible("normalNode", true);
    setVisible("adNode", false);
    drawDesc(_curDesc, "curInfo", entry.id, entry.lev);
    // This slot holds the next level's description here, but the shown level's in the other two
    // layouts.
    drawDesc(_mainDesc, "nextInfo", entry.id, entry.lev + 1);
    drawTitle(_mainTitle, "curLevel", entry.name, entry.lev);
    drawTitle(_nextTitle, "nextLevel", entry.name, entry.lev + 1);
    // Without a cost the upgrade is blocked, and the cost widgets are left as they are.
    if (!entry.loss) {
        button("upgradeButton").setEnabled(false);
        return;
    }
    const config::ItemAmount& cost = *entry.loss;
    nested<GameItem>("consumeItem").setData(ItemInfo(cost.base_id));
    if (const config::ItemRow* row = config::ItemData.DATA1.find(cost.base_id)) {
        engine::Text& name = text("consumeText");
        name.setString(row->name);
        name.setTextColor(util::ColorTools::ConvertHexToRGB(util::ColorTools::GetColorByQuantity(row->color)));
    }
    // Count, colour and button all follow from the same callback, so they change together.
    _cost.show(cost, [this](int64_t held, int64_t needed, bool covered) {
        engine::Text& count = text("itemNumber");
        count.setString(config::formatText(_countText, {held, needed}));
        count.setTextColor(covered ? kCovered : kShort);
        button("upgradeButton").setEnabled(covered);
    });
}

void ExteriorSkillView::showInactive(const ExteriorSkillEntry& entry) {
    setVisible("normalNode", false);
    setVisible("adNode", true);
    setVisible("Text_48", false);
    // The stage line appears only if the configuration names a stage; the description and title
    // below preview level 1.
    setVisible("Text_49", entry.activateStage.has_value());
    if (entry.activateStage) setText("Text_49", config::formatText(_activateText, {*entry.activateStage}));
    drawDesc(_mainDesc, "infoText", entry.id, 1);
    drawTitle(_mainTitle, "levelText", entry.name, 1);
}

void ExteriorSkillView::drawDesc(RichSlot& slot, std::string_view field, int skillId, int level) {
    // The slot remembers only the latest rich text, so the old one must leave the screen before it
    // is replaced.
    if (util::RichTextEx* old = slot.shown.get()) old->removeFromParent();
    const std::string desc = SkillCtrl::getSkillDesc(skillId, level, true);
    slot.shown = util::Tools::ConvertTextToRichText(get<engine::Text>(field), desc).richText;
}

void ExteriorSkillView::drawTitle(RichSlot& slot, std::string_view field, const std::string& name, int level) {
    if (util::RichTextEx* old = slot.shown.get()) old->removeFromParent();
    const std::string title = config::formatText(_titleText, {name, level});
    slot.shown = util::Tools::ConvertTextToRichText(get<engine::Text>(field), title, true).richText;
}

void ExteriorSkillView::upgradeButtonOnClick() {
    if (_index < 1 || _index > _data.skill.size()) return;
    // The request carries the skill's id, not its position in the list.
    ExteriorCtrl::instance->sendSkillUpgrade(_data.skill[_index - 1].id);
}

}  // namespace game
