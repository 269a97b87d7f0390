/*
 * Shows another player's line and opens popups for its skills and feeding items. Opening first
 * hides the controls and clears the slots, then asks for the record; the answer goes to `initUI`,
 * which turns it into `_line` and fills the screen from that. The click handlers read `_line` too
 * and do nothing while it is empty. Each popup receives what it needs as its parameter and does
 * not look back at the panel.
 */
#include "game/ohterPlayerInfo/OtherExteriorPanel.h"

#include <fmt/format.h>

#include "data/cfg/AttrData.h"
#include "data/cfg/GGrownData.h"
#include "data/cfg/ItemData.h"
#include "data/cfg/Lang.h"
#include "data/cfg/SkillData.h"
#include "data/table/TextFormat.h"
#include "engine/base/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "game/base/Dialogs.h"
#include "game/common/CommonPower.h"
#include "game/common/GameItem.h"
#include "game/exterior/ExteriorTexts.h"
#include "game/ohterPlayerInfo/OtherPlayerInfoCtrl.h"
#include "game/playerInfo/PlayerInfoCtrl.h"
#include "game/skill/SkillCtrl.h"
#include "util/ColorTools.h"
#include "util/tools/Attributes.h"
#include "util/tools/NameText.h"
#include "util/tools/Nodes.h"
#include "util/tools/RichTextTools.h"
#include "util/tools/StepNumerals.h"

namespace game {
namespace {

constexpr int kAttrSlots = 8;
constexpr int kEquipSlots = 3;
constexpr int kSkillSlots = 3;
constexpr int kDanRows = 4;
constexpr int kGrowthItemType = 402;
constexpr int kPerMille = 1000;
constexpr int kPercent = 100;
constexpr std::string_view kSkillSheet = "res/newui/skill.csprite";

/// What another player's panel cannot do.
constexpr std::array kActing{"operationNode", "operationFrame", "rightArrowButton", "leftArrowButton", "power",
                             "nameText",      "addButton",      "qualifiedButton",  "grownButton",     "illusionButton",
                             "illusionText",  "nextText",       "grownTouch",       "qualifiedTouch"};
// Handlers that the layout names and this panel leaves without effect.
constexpr std::array kNoAction{
    "leftArrowButtonOnClick", "rightArrowButtonOnClick", "illusionButtonOnClick", "grownTouch",
    "qualifiedTouch",         "equipButtonOnClick",      "onClickGodBook",        "onClickAmber",
    "addButtonOnClick",       "startButtonOnClick",      "autoButtonOnClick"};

// Builds a numbered node name: `skill_3_` and 2 give `skill_3_2`. The layout counts from 1, and so
// do the loops that call this.
std::string slot(std::string_view prefix, int n) {
    return fmt::format("{}{}", prefix, n);
}

/// A share worked out in reals, with at most 14 significant digits, so that 5 x 14 / 1000 x 100 reads 7.
std::string quotient(double value) {
    return fmt::format("{:.14g}", value);
}

}  // namespace

void OtherExteriorPanel::init() {
    _uiPath = "src/data/ui/exterior/ExteriorUI";
    for (const char* handler : kNoAction) ignore(handler);
    on("SkillOnClick", &OtherExteriorPanel::SkillOnClick);
    on("grownButtonOnClick", [this] {
        // Empty until a usable answer has come, and `openDan` reads it without a test of its own.
        if (_line) openDan(_line->line.row->cz_id, _line->record.cz_num, _line->czMax());
    });
    on("qualifiedButtonOnClick", [this] {
        if (_line) openDan(_line->line.row->zz_id, _line->record.zz_num, _line->zzMax());
    });
}

void OtherExteriorPanel::openViewCallBack() {
    // Four of these return once the record is in: the name, the power and the two feeding buttons.
    for (const char* part : kActing) setVisible(part, false);
    setVisible("normalNode", true);
    setVisible("skillNode", true);
    for (int n = 1; n <= kSkillSlots; ++n) setVisible(slot("skill_3_", n), false);
    // The answer fills only the slots it has pieces for, so a piece from an earlier opening would
    // otherwise stay.
    for (int n = 1; n <= kEquipSlots; ++n) nested<GameItem>(slot("equip_", n)).clearData();
    const int line = getParam() - 2;
    // The answer may come after the panel has closed or gone, so the callback holds a handle and
    // tests both.
    engine::Handle<OtherExteriorPanel> self = *this;
    PlayerInfoCtrl::instance->getExteriorInfo(OtherPlayerInfoCtrl::instance->rid(), line,
                                              [self](const proto::U17303& record) {
                                                  if (self && self->isOpen()) self->initUI(record);
                                              });
}

void OtherExteriorPanel::closeViewCallBack() {
    _model.clear();
    _line.reset();
}

void OtherExteriorPanel::initUI(const proto::U17303& record) {
    // A line or step that the tables lack has nothing to show.
    _line = OtherLine::from(record);
    // The screen then stays as the opening left it, and clicks find no line to act on.
    if (!_line) return;
    showLook(*_line);
    showAttrs(*_line);
    showEquips(*_line);
    showSkills(*_line);
    setVisible("qualifiedButton", true);
    // Without a positive limit there is nothing to feed, so the button shows but cannot be
    // pressed. The growth button follows the same rule.
    button("qualifiedButton").setEnabled(_line->zzMax() > 0);
    setVisible("grownButton", true);
    button("grownButton").setEnabled(_line->czMax() > 0);
}

void OtherExteriorPanel::showLook(const OtherLine& line) {
    setVisible("nodeBg_1", true);
    setVisible("nodeBg_2", false);
    engine::Text& name = text("nameText");
    name.setString(util::Tools::getVerticalName(line.stageRow->name));
    name.setTextColor(util::ColorTools::ConvertHexToRGB(util::ColorTools::GetColorByQuantity(line.stageRow->color)));
    name.setVisible(true);
    util::Tools::showStepNumerals(node("stageNum"), line.stage, util::Tools::StepGlyphRule::SPOKEN,
                                  util::Tools::StepColumnAlign::FOOT);
    setVisible("stageImage", true);
    _model.show(node("showNode"), line.record.skin_id, line.line.row->model_path);
}

void OtherExteriorPanel::showAttrs(const OtherLine& line) {
    setVisible("attrNode", true);
    // Rows from an earlier record must go first, since this one may have fewer attributes. Of the
    // four parts, only the label and the value are shown again below.
    for (int k = 1; k <= kAttrSlots; ++k) {
        for (const char* part : {"value_text_", "value_", "value_tmp_", "value_next_"})
            setVisible(slot(part, k), false);
    }
    int k = 0;
    for (const auto& [number, value] : line.attrs) {
        // The layout has eight rows; the rest have no place.
        if (++k > kAttrSlots) break;
        const config::AttrRow* attr = config::AttrData.DATA1.find(number);
        if (!attr) continue;
        setText(slot("value_text_", k), otherAttrLabel(attr->name));
        setText(slot("value_", k), util::Tools::getSuffix(static_cast<int64_t>(value), attr->label));
        setVisible(slot("value_text_", k), true);
        setVisible(slot("value_", k), true);
    }
    setVisible("power", true);
    nested<CommonPower>("power").setNum(line.power());
}

void OtherExteriorPanel::showEquips(const OtherLine& line) {
    for (const proto::ItemEntry& piece : line.record.items) {
        // A piece at any other position has no slot in the layout.
        if (piece.pos >= 1 && piece.pos <= kEquipSlots) nested<GameItem>(slot("equip_", piece.pos)).setData(piece);
    }
}

void OtherExteriorPanel::showSkills(const OtherLine& line) {
    const auto& skills = line.record.skills;
    // Skills past the third have no frame; with fewer than three, the other frames stay hidden
    // from the opening.
    for (int k = 1; k <= std::min<int>(kSkillSlots, static_cast<int>(skills.size())); ++k) {
        const proto::U17303::Skill& skill = skills[static_cast<size_t>(k) - 1];
        // Skills 1, 2 and 3 go to frames 3, 2 and 1. `SkillOnClick` reverses this with the same
        // sum, so the two must change together.
        const int n = kSkillSlots + 1 - k;  // the first skill sits in the last frame
        engine::Node& frame = node(slot("skill_3_", n));
        engine::ImageView& icon = image(slot("skill_", n));
        icon.loadCSprite(kSkillSheet, fmt::format("skill_{}.png", skill.skill_id));
        frame.setVisible(true);
        engine::Node& badge = node(slot("skill_panel_3_", n));
        // Level 0 means not yet learnt: the skill is greyed and loses its level badge. The other
        // branch removes the grey, which an earlier record may have left on the frame.
        if (skill.skill_lv > 0) {
            util::Tools::delGray(frame);
            util::Tools::delGray(icon);
            get<engine::TextAtlas>(slot("levText_3_", n)).setString(std::to_string(skill.skill_lv));
            badge.setVisible(true);
        } else {
            util::Tools::setGray(frame);
            util::Tools::setGray(icon);
            badge.setVisible(false);
        }
    }
}

void OtherExteriorPanel::SkillOnClick(engine::Widget& sender) {
    if (!_line) return;
    // The tag is the frame's number, so tag 3 gives skill 1. Tag 4 would give 0, and a higher one
    // turns into a huge unsigned number; the next test refuses both, as well as a frame without a
    // skill.
    const auto index = static_cast<size_t>(kSkillSlots + 1 - sender.getTag());
    if (index < 1 || index > _line->record.skills.size()) return;
    // The popup gets its own copy of the line, so a later answer or the closing of this panel
    // leaves its contents alone.
    OtherPlayerInfoCtrl::instance->addView<OtherExteriorSkillPanel>().open({.line = *_line, .index = index});
}

// Call only while `_line` is set. `used` and `most` are the count fed so far and its limit.
void OtherExteriorPanel::openDan(int pill, int used, int most) {
    OtherPlayerInfoCtrl::instance->addView<OtherExteriorDanPanel>().open(
        {.itemId = pill, .line = _line->record.type, .used = used, .most = most});
}

// The skill popup

void OtherExteriorSkillPanel::init() {
    _uiPath = "src/data/ui/exterior/ExteriorSkillUI";
    _uiOrder = kAboveWindows;
    on("closeButtonOnClick", &OtherExteriorSkillPanel::close);
    // A touch outside the dialog closes it; the dialog itself swallows its touches.
    on("blockTouch", [this](engine::Widget&, engine::TouchPhase phase) {
        // Acting on the end of the touch alone keeps the press and any movement from closing the
        // dialog.
        if (phase == engine::TouchPhase::ENDED) close();
    });
    ignore("upgradeButtonOnClick");
}

void OtherExteriorSkillPanel::openViewCallBack() {
    const OtherSkillParam& param = getParam();
    // The index counts from 1, the list from 0.
    const proto::U17303::Skill& skill = param.line.record.skills.at(param.index - 1);
    const config::SkillRow* row = config::SkillData.skill.find(static_cast<int>(skill.skill_id));
    // A skill that the table lacks gets an empty title, while its icon and level still show.
    const std::string name = row ? row->name : std::string();
    setText("titleText", name);
    image("skill").loadCSprite(kSkillSheet, fmt::format("skill_{}.png", skill.skill_id));
    setVisible("normalNode", false);
    setVisible("adNode", true);
    const int top = param.line.topLevel(static_cast<int>(skill.skill_id));
    // Shown once the skill is at its top level: with a top of 10, level 10 shows it and level 9
    // does not. A top of 0 keeps it hidden.
    setVisible("Text_48", top > 0 && skill.skill_lv >= top);
    setVisible("Text_49", false);
    // Before it is learnt, the first level shows.
    const int level = std::max<int>(skill.skill_lv, 1);
    const std::string desc = SkillCtrl::getSkillDesc(static_cast<int>(skill.skill_id), level, true);
    util::Tools::ConvertTextToRichText(get<engine::Text>("infoText"), desc);
    // The label's own text is the template, so it is read before the finished line replaces it.
    const std::string title = config::formatText(text("levelText").getString(), {name, level});
    util::Tools::ConvertTextToRichText(get<engine::Text>("levelText"), title, true);
}

// The feeding popup

void OtherExteriorDanPanel::init() {
    _uiPath = "src/data/ui/exterior/UseDanUI";
    _uiOrder = kAboveWindows;
    on("closeButtonOnClick", &OtherExteriorDanPanel::close);
    // The backdrop swallows touches without closing.
    ignore("blockTouch");
    ignore("useButtonOnClick");
}

void OtherExteriorDanPanel::openViewCallBack() {
    const OtherDanParam& param = getParam();
    setVisible("useButton", false);
    const config::ItemRow* pill = config::ItemData.DATA1.find(param.itemId);
    // For an unknown item the popup keeps the layout's own texts, with only the use button hidden.
    if (!pill) return;
    setText("titleText", pill->name);
    setText("itemName", pill->name);
    nested<GameItem>("item").setData(ItemInfo(param.itemId));
    setText("barNumber", config::formatText(text("barNumber").getString(), {param.used, param.most}));
    // 5 used of 20 fills 25 percent. A limit of 0 gives an empty bar rather than a division by
    // zero.
    get<engine::LoadingBar>("bar").setPercent(
        param.most > 0 ? static_cast<float>(kPercent) * static_cast<float>(param.used) / param.most : 0);
    if (const config::GrownLineRow* line = config::GGrownData.DATA1.find(param.line)) {
        engine::Text& heading = text("Text_4_0");
        heading.setString(engine::replaceAll(heading.getString(), "%s", line->name));
    }
    int k = 1;
    // Writes to the next free row and moves on, so rows fill without gaps in the order of the
    // calls; once the four are taken, further calls do nothing.
    const auto fill = [&](const std::string& name, const std::string& value) {
        if (k > kDanRows) return;
        setText(slot("valueName_", k), name);
        setText(slot("value_", k), value);
        setVisible(slot("valueName_", k), true);
        setVisible(slot("value_", k), true);
        ++k;
    };
    const config::GrownLineRow* line = config::GGrownData.DATA1.find(param.line);
    // Only items of this type get the growth row, and it comes first, leaving three rows for
    // attributes.
    if (pill->type == kGrowthItemType && line) {
        fill(config::lang[ExteriorTexts::kGrowthShare],
             quotient(static_cast<double>(line->cz_rate) * param.used / kPerMille * kPercent) + "%");
    }
    for (const util::SortedAttr& attr : util::Tools::sortAttr(pill->attr)) {
        // The table holds what one item adds: 3 used at 20 each show 60.
        fill(util::Tools::getSpaceName(attr.name), std::to_string(attr.value * param.used));
    }
}

}  // namespace game
