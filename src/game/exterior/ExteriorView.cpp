/*
 * Turns the controller's events for one growth line into what stands on the screen, and clicks
 * into controller calls. Opening clears the last opening's state and then registers the listeners.
 * _hasData, set by showUI, initBlessingUI, showBlessingUI and advancedSuccess, guards handlers
 * that need step data, and they read the controller's own copy through data(). showAttr numbers
 * the attribute rows in _rows; showTmpAttr and showAdAttr place their gains by that map. The cost
 * line runs apart: refreshCost starts a watch on the bag, and updateBarText decides which of its
 * reports are drawn.
 */
#include "game/exterior/ExteriorView.h"

#include <cmath>

#include "data/cfg/AttrData.h"
#include "data/cfg/ItemData.h"
#include "data/cfg/Lang.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "game/amber/AmberCtrl.h"
#include "game/base/Hud.h"
#include "game/base/Notices.h"
#include "game/common/CommonPower.h"
#include "game/common/GameItem.h"
#include "game/exterior/AdvancedSuccessView.h"
#include "game/exterior/BlessingExpiry.h"
#include "game/exterior/ExteriorCtrl.h"
#include "game/exterior/ExteriorEquipView.h"
#include "game/exterior/ExteriorEvent.h"
#include "game/exterior/ExteriorSkillView.h"
#include "game/exterior/ExteriorTexts.h"
#include "game/exterior/GrownLines.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/godbook/GodBookCtrl.h"
#include "util/ColorTools.h"
#include "util/tools/Attributes.h"
#include "util/tools/NameText.h"
#include "util/tools/Nodes.h"
#include "util/tools/RedPoint.h"
#include "util/tools/RichTextTools.h"
#include "util/tools/StepNumerals.h"
#include "util/tools/TimeText.h"

namespace game {
namespace {

using namespace ExteriorTexts;

constexpr int kExteriorViewAttrRows = 8;
// The slots run opposite to the skill list: skill k stands in slot kSkillSlots + 1 - k, so skill 1
// is in slot 3 and skill 3 in slot 1. updateSkill, the red dots and onSkill all have to use the
// same formula.
constexpr int kSkillSlots = 3;
constexpr int kEquipSlots = 3;
constexpr int kGainCells = 2;
/// The privilege card is the mount line's.
constexpr int kExteriorViewMountLine = 1;
/// Where the top-right buttons stand with and without the privilege card's button.
constexpr float kGodBookXWithCard = 1108;
constexpr float kGodBookXAlone = 1194;
constexpr float kAmberXWithCard = 1008;
constexpr float kAmberXAlone = 1094;
/// The gap between an attribute's value and its increase, and the room a percent sign takes.
constexpr float kIncreaseGap = 2;
constexpr float kPercentRoom = 4;
constexpr double kComparisonMs = 2000;
/// The cost line looks at the bag every so many frames, for pieces that run out.
constexpr int kCostFrames = 5;
/// The gain frame of the comparison: one cell, or two.
constexpr float kGainFrameOne = 176;
constexpr float kGainFrameTwo = 247;
constexpr float kGainFrameHeight = 75;
/// The skill levels' digits are drawn at this scale.
constexpr float kSkillDigitScale = 0.7f;

// Builds the name of a numbered node in the layout; ("value_", 3) gives "value_3". The layout
// counts from 1, which is why the loops over slots and rows do too.
std::string slotName(std::string_view prefix, int n) {
    return fmt::format("{}{}", prefix, n);
}

// Gives null for a number without a configuration row. writeAttrRow dereferences the result
// unchecked, so its callers look the number up first.
const config::AttrRow* attrRow(int number) {
    return config::AttrData.DATA1.find(number);
}

// Rounds down, not towards zero: 12.9 is drawn as 12, and -0.5 would be drawn as -1.
int64_t shown(double value) {
    return static_cast<int64_t>(std::floor(value));
}

engine::Color qualityColour(int quality) {
    return util::ColorTools::ConvertHexToRGB(util::ColorTools::GetColorByQuantity(quality));
}

}  // namespace

void ExteriorView::init() {
    _uiPath = "src/data/ui/exterior/ExteriorUI";
    setNeedPlaySoundEffect(false);
    on("leftArrowButtonOnClick", [] { ExteriorCtrl::instance->switchSkin(-1); });
    on("rightArrowButtonOnClick", [] { ExteriorCtrl::instance->switchSkin(1); });
    // The skin is read when the click comes, so the request names the one that showSkin drew last.
    on("illusionButtonOnClick", [this] { ExteriorCtrl::instance->sendSwitchSkin(_browsedSkin); });
    on("grownButtonOnClick", [] { ExteriorCtrl::instance->grownDan(); });
    on("qualifiedButtonOnClick", [] { ExteriorCtrl::instance->qualifiedDan(); });
    // The two touch overlays lie over feeding buttons that showFeeding has disabled, so a tap
    // there still gets an answer: the notice with the first step that allows the feeding.
    on("grownTouch", [this] { onFeedingTouch(ExteriorCtrl::instance->getCZUseStage(), kGrowthLocked); });
    on("qualifiedTouch", [this] { onFeedingTouch(ExteriorCtrl::instance->getZZUseStage(), kQualificationLocked); });
    on("SkillOnClick", [this](engine::Widget& slot) { onSkill(slot.getTag()); });
    on("equipButtonOnClick", [this] {
        ExteriorCtrl::instance->addView<ExteriorEquipView>().open(
            {.equip = hasData() ? data().equip : std::nullopt, .step = hasData() ? data().step.value_or(0) : 0});
    });
    on("onClickGodBook", [this] { GodBookCtrl::instance->openView(_line); });
    on("onClickAmber", [this] { AmberCtrl::instance->openView(_line); });
    on("addButtonOnClick", [] { FuncOpenConfig::open("fun_open_tequan"); });
    on("startButtonOnClick", &ExteriorView::startButtonOnClick);
    on("autoButtonOnClick", &ExteriorView::autoButtonOnClick);
}

// The open check comes first, so that the box is not looked up in a closed screen, which counts as
// unticked.
bool ExteriorView::getCheckBoxState() const {
    return isOpen() && get<engine::CheckBox>("autoBuyCheckBox").isSelected();
}

// A reference into the controller's data, not a copy: what is written through it, as in showAttr
// and onSkill, is seen by everyone who reads that data.
ExteriorStepData& ExteriorView::data() const {
    return ExteriorCtrl::instance->getData();
}

// Opening and closing

void ExteriorView::openViewCallBack() {
    _line = getParam();
    ExteriorCtrl& ctrl = *ExteriorCtrl::instance;
    ctrl.sendGetGrownInfo(_line);
    placeTopButtons();

    // The operation area shows at once when the controller already holds the line's info and its
    // step is below the top one. Without that info it starts hidden, and showUI brings it up when
    // step data with a cost arrives.
    const std::optional<GrownLine> grownLine = findGrownLine(_line);
    const GrownInfo* info = ctrl.getGrownInfo(_line);
    setVisible("operationNode", grownLine && info && info->step < grownLine->topStep());
    updateAmberBtn();

    // This state has to be reset before the listeners are registered, so that no event for the new
    // line meets rows, flags or a blessing value left from the last opening.
    _initialised = false;
    _hasData = false;
    _barTipsCounted = false;
    _rows.clear();
    _shownLucky = 0;
    listenToTheLine();
    if (grownLine) sys::fire(MainEvent::OPEN_VIEW, {.kind = 2, .id = grownLine->row->oid});
}

void ExteriorView::placeTopButtons() {
    const bool card = _line == kExteriorViewMountLine;
    setVisible("addButton", card);
    engine::Node& godBook = node("godbookbtn");
    godBook.setVisible(GodBookCtrl::instance->getBtnVisible(_line));
    godBook.setPositionX(card ? kGodBookXWithCard : kGodBookXAlone);
}

// Kept apart from placeTopButtons because advancedSuccess calls it again: the button's visibility
// is asked anew after an advance, while the other top buttons stay as the opening set them.
void ExteriorView::updateAmberBtn() {
    engine::Node& amber = node("amberBtn");
    amber.setVisible(AmberCtrl::instance->isOpen(_line));
    amber.setPositionX(_line == kExteriorViewMountLine ? kAmberXWithCard : kAmberXAlone);
}

void ExteriorView::listenToTheLine() {
    listen(ExteriorEvent::INIT_UI, &ExteriorView::showUI);
    listen(ExteriorEvent::SHOW_SKIN, &ExteriorView::showSkin);
    listen(ExteriorEvent::SHOW_ATTR, &ExteriorView::showAttr);
    listen(ExteriorEvent::SKILL_UI_UPDATE, &ExteriorView::updateSkill);
    listen(ExteriorEvent::SHOW_EQUIP, &ExteriorView::showEquip);
    listen(ExteriorEvent::SHOW_ZZ_BUTTON, [this](bool b) { showFeeding("qualifiedButton", "qualifiedTouch", b); });
    listen(ExteriorEvent::SHOW_CZ_BUTTON, [this](bool b) { showFeeding("grownButton", "grownTouch", b); });
    listen(ExteriorEvent::INIT_BLESSING_UI, &ExteriorView::initBlessingUI);
    listen(ExteriorEvent::SHOW_BLESSING_UI, &ExteriorView::showBlessingUI);
    listen(ExteriorEvent::ADVANCED_SUCCESS, &ExteriorView::advancedSuccess);
    listen(ExteriorEvent::RESET_AUTON_BUTTON, &ExteriorView::resetAutoButton);
    listen(ExteriorEvent::HIDE_EXTERIOR_BUTTON, &ExteriorView::hideExteriorButton);

    // Red dots of another line, or before the line's data, are not this screen's.
    const auto ours = [this](int line) { return hasData() && line == data().type; };
    // No dot is put on the button while the automatic advance runs, even if the event asks for
    // one; autoButtonOnClick removes the dot that was there at the start.
    listen(ExteriorEvent::GROWN_BUTTON_RED_POINT, [this, ours](int line, bool dotted) {
        if (ours(line)) util::Tools::addRedPoint(node("autoButton"), dotted && !ExteriorCtrl::instance->isAutoGrow());
    });
    // The list names the skills that want a dot, by their place from 1. All three slots are
    // cleared first, since a skill missing from the list would otherwise keep its old dot. {1}
    // ends with a dot on slot 3 alone; places outside 1 to 3 are ignored.
    listen(ExteriorEvent::SKILL_RED_POINT, [this, ours](int line, const std::vector<int>& skills) {
        if (!ours(line)) return;
        for (int n = 1; n <= kSkillSlots; ++n) util::Tools::addRedPoint(node(slotName("skill_3_", n)), false);
        for (const int k : skills) {
            if (k >= 1 && k <= kSkillSlots)
                util::Tools::addRedPoint(node(slotName("skill_3_", kSkillSlots + 1 - k)), true);
        }
    });
    listen(ExteriorEvent::EQUIP_RED_POINT, [this, ours](int line, const std::vector<int>& codes) {
        if (ours(line)) util::Tools::addRedPoint(node("equipButton"), !codes.empty());
    });
    listen(ExteriorEvent::DAN_RED_POINT, [this, ours](int line, const FeedingDots& dots) {
        if (!ours(line)) return;
        util::Tools::addRedPoint(node("qualifiedButton"), dots.zz.has_value());
        util::Tools::addRedPoint(node("grownButton"), dots.cz.has_value());
    });
    listen(ExteriorEvent::GOD_BOOK_RED_POINT, [this, ours](int line, bool dotted) {
        if (ours(line)) util::Tools::addRedPoint(node("godbookbtn"), dotted);
    });
    listen(ExteriorEvent::AMBER_RED_POINT, [this, ours](int line, bool dotted) {
        if (ours(line)) util::Tools::addRedPoint(node("amberBtn"), dotted);
    });
}

// Resets what belongs to this opening. Clearing _watchedCost matters most: refreshCost returns
// early on an unchanged cost, so a reopened line with the same cost would not start its watch
// again. _costDraws is left alone, as it counts across openings.
void ExteriorView::closeViewCallBack() {
    ExteriorCtrl::instance->closeView();
    _hasData = false;
    _initialised = false;
    _equip.clear();
    _rows.clear();
    _drawnCost.reset();
    _watchedCost.reset();
    _costText = nullptr;
    _model.clear();
    _curModel.clear();
    _nextModel.clear();
    _blessing.clear();
    _line = 0;
}

// The normal view

void ExteriorView::showUI(const ExteriorStepData&) {
    // Has to come before the drawing below: showAttr and showSkin return at once while the flag is
    // false.
    _hasData = true;
    // A line whose state came only after the screen opened gets its operation area now.
    if (data().loss && !node("max_tips").isVisible()) setVisible("operationNode", true);
    ExteriorCtrl::instance->switchSkin(0);
    setVisible("normalNode", true);
    setVisible("advancedNode", false);
    updateSkill(data().skill);
    showAttr(data().attr);
}

// Draws the browsed step in one of three states. The worn skin gets the worn text, whatever its
// stage. Another skin whose stage is not above the line's step gets the button to put it on. One
// further ahead gets the next-step text and a preview of the gains. At step 3, an unworn stage 2
// offers the button and stage 5 the preview.
void ExteriorView::showSkin(const SkinPreview& preview) {
    if (!hasData()) return;
    const SkinPreviewEntry& browsed = preview.shown;
    const ExteriorStepData& d = data();
    setVisible("nodeBg_1", true);
    setVisible("nodeBg_2", false);
    engine::Text& name = text("nameText");
    name.setString(util::Tools::getVerticalName(browsed.name));
    name.setTextColor(qualityColour(browsed.color));
    setVisible("leftArrowButton", preview.previous.has_value());
    setVisible("rightArrowButton", preview.next.has_value());
    showStep("stageNum", "stageImage", browsed.stage);

    const int step = d.step.value_or(0);
    const bool worn = d.curSkin == browsed.skin;
    const bool ahead = step < browsed.stage;
    setVisible("illusionButton", !ahead && !worn);
    setVisible("illusionText", worn);
    setVisible("nextText", ahead && !worn);
    CommonPower& power = nested<CommonPower>("power");
    ExteriorCtrl& ctrl = *ExteriorCtrl::instance;
    if (ahead && !worn) {
        showAdAttr();
        power.setNum(d.nextPower, {.added = ctrl.getNextPower() - ctrl.getPower(true)});
    } else {
        // showTmpAttr ends by writing the plain getPower() into the same power display, so the
        // getPower(true) figure has to be set after it.
        showTmpAttr();
        power.setNum(ctrl.getPower(true));
    }
    // Kept for the illusion button, whose click sends this skin to the controller.
    _browsedSkin = browsed.skin;
    _model.show(node("showNode"), browsed.skin, d.model_path);
}

// The mark beside the numerals is hidden at step 0, which is also what callers pass for a line
// that has no step yet.
void ExteriorView::showStep(std::string_view column, std::string_view mark, int step) {
    util::Tools::showStepNumerals(node(column), step, util::Tools::StepGlyphRule::SPOKEN,
                                  util::Tools::StepColumnAlign::FOOT);
    setVisible(mark, step > 0);
}

// Rebuilds the attribute rows and _rows from the line's attributes. An event may bring a map of
// its own, which is first stored in the shared data; showUI and showTmpAttr pass that very map,
// and the address comparison then skips assigning it to itself.
void ExteriorView::showAttr(const GrownAttrs& attrs) {
    if (!hasData()) return;
    setVisible("attrNode", true);
    if (&attrs != &data().attr) data().attr = attrs;
    // The rows are numbered afresh: a row that a preview gave to the next step's new attribute is hidden again now, and
    // neither a later preview nor a temporary gain may land beside it.
    _rows.clear();
    for (int row = 1; row <= kExteriorViewAttrRows; ++row) {
        setVisible(slotName("value_text_", row), false);
        setVisible(slotName("value_", row), false);
    }
    // Attributes without a configuration row are left out here, so they use up no row. The sort is
    // stable: those with equal sort values keep the order in which the data lists them.
    std::vector<std::pair<int, int>> bySort;  // (sort, attribute number)
    for (const auto& [number, value] : data().attr) {
        if (const config::AttrRow* row = attrRow(number)) bySort.emplace_back(row->sort, number);
    }
    std::ranges::stable_sort(bySort, {}, &std::pair<int, int>::first);
    int row = 0;
    for (const auto& [sort, number] : bySort) {
        // From the ninth attribute on, nothing is drawn or entered in _rows.
        if (++row > kExteriorViewAttrRows) break;
        writeAttrRow(row, number, data().attr.at(number));
    }
    nested<CommonPower>("power").setNum(ExteriorCtrl::instance->getPower());
}

// Fills one row and records it under the attribute's label, not its number; the gain methods look
// rows up by that label. The number must have a configuration row, and the row must be from 1 to
// 8.
void ExteriorView::writeAttrRow(int row, int number, double value) {
    const config::AttrRow& attr = *attrRow(number);
    setText(slotName("value_text_", row), util::Tools::getSpaceName(attr.name, util::Tools::kNarrowNameSpread));
    setText(slotName("value_", row), util::Tools::getSuffix(shown(value), attr.label));
    setVisible(slotName("value_text_", row), true);
    setVisible(slotName("value_", row), true);
    _rows[attr.label] = row;
}

// The x just behind a row's value, measured from the text it holds now. A value at x 100 that is
// 30 wide gives 130, or 134 if it contains a percent sign.
float ExteriorView::getAttrPosX(int row) const {
    const engine::Text& value = text(slotName("value_", row));
    const bool percent = value.getString().find('%') != std::string::npos;
    return value.getPosition().x + value.getContentSize().width + (percent ? kPercentRoom : 0);
}

// The row's value has to be written before this, because the increase is placed by the value's
// current width.
void ExteriorView::showIncrease(int row, const std::string& increase) {
    engine::Text& tmp = text(slotName("value_tmp_", row));
    tmp.setString(increase);
    tmp.setPositionX(getAttrPosX(row) + kIncreaseGap);
    tmp.setVisible(true);
}

// Starts from a full showAttr, which drops rows that a next-step preview added and makes _rows fit
// the current attributes. Only then are the old increases hidden and the blessing's temporary ones
// written.
void ExteriorView::showTmpAttr() {
    showAttr(data().attr);
    for (int row = 1; row <= kExteriorViewAttrRows; ++row) setVisible(slotName("value_tmp_", row), false);
    for (const proto::BlessingAttr& entry : data().tmpAttr) {
        const config::AttrRow* attr = attrRow(entry.key);
        // An attribute without configuration is mapped to end() as well, so the one test below
        // covers both an unknown attribute and one without a row.
        const auto row = attr ? _rows.find(attr->label) : _rows.end();
        if (row == _rows.end()) break;  // the pass ends at an attribute that the list lacks
        showIncrease(row->second,
                     fmt::format("+{}{}", util::Tools::getSuffix(entry.val, attr->label), config::lang[kTemporary]));
    }
    nested<CommonPower>("power").setNum(ExteriorCtrl::instance->getPower());
}

// Writes what the next step adds to each attribute. Unlike showTmpAttr it does not rebuild the
// rows but builds on the _rows that the last showAttr left. Without next-step attributes it just
// hides the old increases.
void ExteriorView::showAdAttr() {
    for (int row = 1; row <= kExteriorViewAttrRows; ++row) {
        setVisible(slotName("value_tmp_", row), false);
        setVisible(slotName("value_next_", row), false);
    }
    if (!data().nextAttr) return;
    const GrownAttrs& current = data().attr;
    // The rows in use are numbered from 1 without gaps, so their count is also the last one taken:
    // with five rows, the first new attribute goes to row 6.
    int nextRow = static_cast<int>(_rows.size());
    for (const auto& [number, next] : *data().nextAttr) {
        const config::AttrRow* attr = attrRow(number);
        if (!attr) continue;
        auto row = _rows.find(attr->label);
        if (row == _rows.end()) {
            // An attribute that the current step lacks gets a row of its own after the others, at 0.
            if (nextRow >= kExteriorViewAttrRows) continue;
            // writeAttrRow enters the label in _rows, so the lookup is repeated to replace the end
            // iterator. The increase is then the whole next value: a new attribute of 40 reads 0
            // with +40 behind it.
            writeAttrRow(++nextRow, number, 0);
            row = _rows.find(attr->label);
        }
        const auto had = current.find(number);
        const double increase = next - (had == current.end() ? 0 : had->second);
        // The difference is rounded down, not the two values: from 10.9 to 12.1 shows +1, although
        // the values themselves would be drawn as 10 and 12.
        showIncrease(row->second, "+" + util::Tools::getSuffix(shown(increase), attr->label));
    }
}

// Hides all slots first, then fills as many as there are skills, at most three. With two skills,
// slots 3 and 2 are filled and slot 1 stays hidden. A skill at level 0 is shown grey and without
// its level panel.
void ExteriorView::updateSkill(const std::vector<ExteriorSkillEntry>& skills) {
    for (int n = 1; n <= kSkillSlots; ++n) setVisible(slotName("skill_3_", n), false);
    for (int k = 1; k <= std::min<int>(kSkillSlots, static_cast<int>(skills.size())); ++k) {
        const ExteriorSkillEntry& skill = skills[k - 1];
        const int n = kSkillSlots + 1 - k;
        engine::Node& frame = node(slotName("skill_3_", n));
        engine::ImageView& icon = image(slotName("skill_", n));
        icon.loadCSprite("res/newui/skill.csprite", fmt::format("skill_{}.png", skill.id));
        frame.setVisible(true);
        engine::Node& panel = node(slotName("skill_panel_3_", n));
        if (skill.lev > 0) {
            util::Tools::delGray(frame);
            util::Tools::delGray(icon);
            engine::Node& digits = node(slotName("levText_3_", n));
            // The digits are set before they are measured, since their width decides where the
            // level mark stands and how wide the panel is. Digits 20 wide count as 14 at the 0.7
            // scale, so the mark stands 14 behind their x.
            engine::checkedCast<engine::TextAtlas>(digits).setString(std::to_string(skill.lev));
            const float width = digits.getContentSize().width * kSkillDigitScale;
            engine::Node& mark = node(slotName("skill_level_3_", n));
            mark.setPositionX(digits.getPosition().x + width);
            panel.setContentSize({width + mark.getContentSize().width, panel.getContentSize().height});
            panel.setVisible(true);
        } else {
            util::Tools::setGray(frame);
            util::Tools::setGray(icon);
            panel.setVisible(false);
        }
    }
}

void ExteriorView::showEquip(const std::map<int, ItemRecord>& equip) {
    _equip = equip;
    // The map holds just the worn pieces, so every cell is emptied first; otherwise a piece taken
    // off would stay drawn in its cell.
    for (int n = 1; n <= kEquipSlots; ++n) nested<GameItem>(slotName("equip_", n)).clearData();
    for (const auto& [position, piece] : _equip) {
        if (position >= 1 && position <= kEquipSlots) nested<GameItem>(slotName("equip_", position)).setData(piece);
    }
}

// The overlay is the button's opposite: it is visible exactly while the button is disabled, and it
// takes the touches that onFeedingTouch answers.
void ExteriorView::showFeeding(std::string_view name, std::string_view overlay, bool enabled) {
    engine::Button& feeding = button(name);
    feeding.setEnabled(enabled);
    feeding.setBright(enabled);
    setVisible(overlay, !enabled);
}

void ExteriorView::onFeedingTouch(std::optional<int> firstStep, int textId) {
    // A line on which no step allows that feeding names no step.
    showNotice(firstStep ? config::lang.format(textId, *firstStep) : config::lang.format(textId, "-"));
}

// Turns the slot's tag back into the skill's place in the list. A slot without a skill falls out
// at the range check: with one skill, slot 1 gives 3 and nothing opens. The place is stored in the
// shared data before that data is handed to the panel.
void ExteriorView::onSkill(int n) {
    if (!hasData()) return;
    const int k = kSkillSlots + 1 - n;
    if (k < 1 || k > static_cast<int>(data().skill.size())) return;
    data().skillIndex = k;
    ExteriorCtrl::instance->addView<ExteriorSkillView>().open(data());
}

// The operation area

void ExteriorView::initBlessingUI(const ExteriorStepData&) {
    _hasData = true;
    drawBlessing();
    startBarTips();
    showTmpAttr();
    if (_initialised) return refreshCost();
    _initialised = true;
    setVisible("skillNode", true);
    refreshCost();
    // Done once per opening, and after _hasData is set, because the red dot listeners ignore
    // events while there is no data.
    ExteriorCtrl::instance->checkAllRedPoint();
}

void ExteriorView::showBlessingUI(const ExteriorStepData&) {
    _hasData = true;
    // Has to be taken before drawBlessing, which overwrites _shownLucky with the new value. With
    // 120 drawn and 150 arriving, the notice says 30.
    const int64_t gained = data().lucky.value_or(0) - _shownLucky;
    drawBlessing();
    showNotice(NoticeText(config::lang.format(kBlessingGained, gained)), node("barBg"));
    startBarTips();
    showTmpAttr();
    // Comes after showTmpAttr on purpose: that call rebuilds the rows showAdAttr works on, and the
    // next step's increases then replace the temporary ones.
    showAdvancedSkin();
    refreshCost();
}

void ExteriorView::drawBlessing() {
    const ExteriorStepData& d = data();
    const int64_t lucky = d.lucky.value_or(0);
    _blessing.show(get<engine::LoadingBar>("bar"), lucky, d.maxLucky);
    setText("Text_9", std::to_string(lucky));
    _shownLucky = lucky;
    setVisible("barTips", d.sec > 0);
}

// Once counting, the line follows every later step: one whose expiry has passed, or that has none, draws at once.
void ExteriorView::startBarTips() {
    if (data().e_sec <= 0 && !_barTipsCounted) return;
    _barTipsCounted = true;
    _barTips.toServerTime(data().e_sec, [this](int64_t left) { drawBarTips(left); });
}

// Reads the step data anew at each call, so a countdown begun for one step follows what the
// current step says about its blessing.
void ExteriorView::drawBarTips(int64_t left) {
    if (!hasData()) return;
    const ExteriorStepData& d = data();
    // A step without a blessing duration has no expiry line, whatever ran before it.
    if (!d.lucky || d.sec <= 0) return setVisible("barTips", false);
    setText("barTips", blessingExpiryLine(config::lang[kBlessingExpiresIn], left));
    setVisible("barTips", true);
}

void ExteriorView::showAdvancedSkin() {
    const ExteriorStepData& d = data();
    // Without a next step there is nothing to compare, and the normal view stays.
    if (!d.nextName) return;
    ExteriorCtrl& ctrl = *ExteriorCtrl::instance;
    setVisible("normalNode", false);
    setVisible("advancedNode", true);
    setVisible("nodeBg_2", true);
    setVisible("nodeBg_1", false);
    showAdAttr();

    engine::Text& current = text("curNameText");
    current.setString(util::Tools::getVerticalName(d.name));
    current.setTextColor(qualityColour(d.color));
    showStep("curStageNum", "curStageImage", d.step.value_or(0));
    _curModel.show(node("curShowNode"), d.skin, d.model_path);
    nested<CommonPower>("curPower").setNum(ctrl.getPower(true));

    engine::Text& next = text("adNameText");
    next.setString(util::Tools::getVerticalName(*d.nextName));
    next.setTextColor(qualityColour(d.nextColor));
    showStep("adStageNum", "adStageImage", d.nextStep);
    _nextModel.show(node("adShowNode"), d.nextSkin, d.model_path);
    nested<CommonPower>("adPower").setNum(d.nextPower, {.added = ctrl.getNextPower() - ctrl.getPower(true)});

    for (int k = 1; k <= kGainCells; ++k) setVisible(slotName("item_frame_", k), false);
    // At most two gains are drawn, even if the step lists more; the frame below has its wide form
    // for two or more and is hidden when there are none.
    for (int k = 1; k <= std::min<int>(kGainCells, static_cast<int>(d.gain.size())); ++k) {
        const config::ItemAmount& gain = d.gain[k - 1];
        GameItem& cell = nested<GameItem>(slotName("item_frame_", k));
        cell.setData(ItemInfo(gain.base_id));
        cell.setItemNumber(gain.num);
        setVisible(slotName("item_frame_", k), true);
    }
    node("item_bg").setContentSize({d.gain.size() > 1 ? kGainFrameTwo : kGainFrameOne, kGainFrameHeight});
    setVisible("item_bg", !d.gain.empty());
    // The comparison ends by itself after two seconds, unless advancedSuccess removes the timer
    // first and switches back at once.
    addTimer(kComparisonMs, &ExteriorView::hideAdSkin);
}

// Undoes showAdvancedSkin. The attributes are drawn again because the comparison wrote the next
// step's increases, and perhaps extra rows, into the same texts.
void ExteriorView::hideAdSkin() {
    setVisible("nodeBg_1", true);
    setVisible("nodeBg_2", false);
    setVisible("normalNode", true);
    setVisible("advancedNode", false);
    if (hasData()) showTmpAttr();
}

void ExteriorView::refreshCost() {
    const std::optional<config::ItemAmount>& loss = data().loss;
    if (!loss) {
        if (engine::Node* drawn = _costText.get()) drawn->removeFromParent();
        _costText = nullptr;
        _drawnCost.reset();
        return;
    }
    // The same item and amount are already being watched, so there is nothing to restart; later
    // changes in the bag arrive through updateBarText. The new cost is stored before the watch
    // starts, as updateBarText takes the item from it and does nothing without it.
    if (_watchedCost == loss) return;
    _watchedCost = loss;
    _cost.show(*loss, [this](int64_t held, int64_t needed, bool covered) { updateBarText(held, needed, covered); },
               {.validOnly = true, .everyFrames = kCostFrames});
}

// Draws a report from the bag unless it would change nothing. _drawnCost is what stands on the
// screen, not the last report, so skipped reports do not move the comparison: with 10 drawn during
// the automatic advance, 15 and then 12 are skipped, and 7 is drawn.
void ExteriorView::updateBarText(int64_t held, int64_t needed, bool covered) {
    if (!_watchedCost) return;
    const DrawnCost next{_watchedCost->base_id, needed, held};
    if (_drawnCost) {
        if (_drawnCost->baseId == next.baseId && _drawnCost->needed == next.needed && _drawnCost->held == held) return;
        // Buying during the automatic advance does not redraw the line; spending does.
        if (ExteriorCtrl::instance->isAutoGrow() && _drawnCost->held <= held) return;
    }
    _drawnCost = next;
    const config::ItemRow* item = config::ItemData.DATA1.find(next.baseId);
    const std::string markup =
        config::lang.format(covered ? kCostCovered : kCostShort, item ? item->name : "", held, needed);
    // The rich text is a node of its own, so the previous one has to be removed or the two lines
    // would overlap.
    if (engine::Node* drawn = _costText.get()) drawn->removeFromParent();
    _costText = util::Tools::ConvertTextToRichText(text("barText"), markup, true).richText;
    ++_costDraws;
}

// The visible max_tips also acts as a flag: showUI checks it and does not bring the operation area
// back while it shows.
void ExteriorView::hideExteriorButton() {
    button("autoButton").setEnabled(false);
    button("startButton").setEnabled(false);
    setVisible("operationNode", false);
    setVisible("max_tips", true);
}

// The comparison's timer is removed first, so it cannot fire later over the new step's view.
// showUI then draws the new step, and hideAdSkin restores the backgrounds and the temporary gains
// before the popup opens.
void ExteriorView::advancedSuccess(const ExteriorStepData&) {
    _hasData = true;
    removeTimer(&ExteriorView::hideAdSkin);
    showUI(data());
    hideAdSkin();
    ExteriorCtrl::instance->addView<AdvancedSuccessView>().open(successDataOf(data()));
    updateAmberBtn();
}

void ExteriorView::resetAutoButton() {
    button("autoButton").setTitleText(config::lang[kAutoAdvance]);
    // What was bought while it ran is drawn now.
    _cost.refresh();
}

void ExteriorView::startButtonOnClick() {
    ExteriorCtrl::instance->grow(true);
}

// autoGrow() returns whether the advance is running after the click, and the title follows that.
// On a stop the cost is refreshed, because updateBarText held back increases while it ran.
void ExteriorView::autoButtonOnClick() {
    const bool running = ExteriorCtrl::instance->autoGrow();
    button("autoButton").setTitleText(config::lang[running ? kStopAdvance : kAutoAdvance]);
    if (running) util::Tools::addRedPoint(node("autoButton"), false);
    if (!running) _cost.refresh();
}

}  // namespace game
