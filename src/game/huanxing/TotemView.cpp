/*
 * Draws the totem list and the sections for the chosen totem, for a tab and for a page of its own
 * that share one base class. Received lists are merged into a map of levels by skin id, and a
 * totem counts as lit when that map holds it. Building the rows ends in select, which shows the
 * model and then redraws the sections; a later list redraws only the sections. The buttons just
 * send requests, and the screen changes when the events arrive. Texts are filled from the layout's
 * own templates, which are kept before the first write.
 */
#include "game/huanxing/TotemView.h"

#include "data/cfg/AttrData.h"
#include "data/cfg/ItemData.h"
#include "data/cfg/Lang.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "game/bag/BagCtrl.h"
#include "game/base/Hud.h"
#include "game/common/CommonPower.h"
#include "game/common/GameItem.h"
#include "game/fight/FightCtrl.h"
#include "game/huanxing/HuanXingCtrl.h"
#include "game/huanxing/TotemEvent.h"
#include "game/huanxing/TotemTexts.h"
#include "game/scene/RoleInfoEvent.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/skill/SkillCtrl.h"
#include "util/ColorTools.h"
#include "util/tools/Attributes.h"
#include "util/tools/NameText.h"
#include "util/tools/RedPoint.h"
#include "util/tools/RichTextTools.h"

namespace game {
namespace {

const HuanXingPageRegistration<TotemView> kTotemViewPage("FaBao");

constexpr int kOwnJumpKind = 1;
constexpr int kOwnJumpId = 11;
constexpr std::string_view kTotemSheet = "res/newui/huanxing.csprite";
constexpr std::string_view kTotemViewSkillSheet = "res/newui/skill.csprite";
constexpr std::string_view kModelFolder = "aerobat";
constexpr float kRowGap = 6;
/// A list of so many rows or fewer fits its view and does not bounce.
constexpr int kMostRowsInView = 5;
constexpr float kSkillLevelScale = 0.7f;
constexpr engine::Color kLitName{255, 255, 255, 255};
constexpr std::string_view kTotemViewCovered = "#97FF69";
constexpr std::string_view kTotemViewShort = "#FF3600";

// 0 while there is no main role.
int64_t wornTotem() {
    return MainRoleVo::instance ? MainRoleVo::instance->skin_fabao : 0;
}

const std::vector<config::TotemLevel>* levelsOf(int skinId) {
    return config::FabaoData.DATA1.find(skinId);
}

/// The attribute that the levels from 1 add, and how much they add up to L; the label of row L + 1 at level 0.
std::pair<std::string, int64_t> bonusOf(const std::vector<config::TotemLevel>& levels, int level) {
    // The first attribute met becomes the label, and others are left out of the sum. If row 1
    // holds attack 10 and row 2 attack 15, level 2 gives attack 25. Row 0 is not counted, since it
    // holds the base attributes.
    std::string label;
    int64_t sum = 0;
    for (int lev = 1; lev <= level && lev < std::ssize(levels); ++lev) {
        for (const auto& [key, value] : levels[static_cast<size_t>(lev)].attr) {
            if (label.empty()) label = key;
            if (key == label) sum += value;
        }
    }
    // Nothing was summed, so the next row lends its label and the text can name the attribute
    // beside a 0.
    if (label.empty() && level + 1 < std::ssize(levels)) {
        const config::Attrs& next = levels[static_cast<size_t>(level + 1)].attr;
        if (!next.empty()) label = next.begin()->first;
    }
    return {label, sum};
}

int64_t valueIn(const config::Attrs& attrs, std::string_view label) {
    const auto value = attrs.find(label);
    return value == attrs.end() ? 0 : value->second;
}

/// The name shown for an attribute; empty for none or for a label that the attribute table lacks.
std::string nameOf(std::string_view label) {
    return label.empty() || !config::AttrData.mapping.find(label) ? std::string()
                                                                  : util::Tools::convertNameByAttr(label);
}

// Counts from row 0, unlike bonusOf, so the base attributes are part of the power: level 2 adds
// rows 0, 1 and 2. A level beyond the table stops at its last row.
int64_t powerUpTo(const std::vector<config::TotemLevel>& levels, int level) {
    int64_t power = 0;
    for (int lev = 0; lev <= level && lev < std::ssize(levels); ++lev) {
        power += util::Tools::calcPower(levels[static_cast<size_t>(lev)].attr);
    }
    return power;
}

// 0 means that the role lacks the skill, or that there is no fight controller to ask.
int skillLevelOf(int skillId) {
    if (!FightCtrl::instance) return 0;
    for (const auto& skill : FightCtrl::instance->getSkillList()) {
        if (skill.id == skillId) return skill.lev;
    }
    return 0;
}

}  // namespace

// The rows

void TotemItem::init() {
    _uiPath = "src/data/ui/huanxing/TotemItem";
    on("itemOnClick", &TotemItem::itemOnClick);
}

void TotemItem::openViewCallBack() {
    setText("Text", _param.name);
    get<engine::Sprite>("Sprite").loadCSprite(kTotemSheet, fmt::format("{}.png", _param.skin_id));
    showWorn();
    // Each row follows the worn totem by itself, so the page need not rebuild the list when it
    // changes.
    listen(RoleInfoEvent::changeOf(&Attributes::skin_fabao), [this] { showWorn(); });
}

void TotemItem::showWorn() {
    setVisible("tag", wornTotem() == _param.skin_id);
}

void TotemItem::setActivateColor() {
    text("Text").setTextColor(kLitName);
}

// The chosen row's button is disabled, so a tap on it does not choose it again.
void TotemItem::setChosen(bool chosen) {
    button("Button").setEnabled(!chosen);
}

void TotemItem::itemOnClick() {
    if (_choose) _choose(_position);
}

// What both pages show

void TotemSections::init() {
    _uiPath = "src/data/ui/huanxing/TotemUI";
    addResource(std::string(kTotemSheet));
    on("illusionButtonOnClick", &TotemSections::illusionButtonOnClick);
    on("upgradeButtonOnClick", &TotemSections::upgradeButtonOnClick);
    on("onClose", [this] { close(); });
}

// The kept templates are dropped too, so the next opening reads them from the layout anew.
void TotemSections::closeViewCallBack() {
    _model.clear();
    _levels.clear();
    _templates.clear();
    _skillDesc = {};
    _selected = 0;
}

// 0 also fits a lit totem that has not been raised, so whether a totem is lit is asked of
// _levels.contains and not of this number.
int TotemSections::levelOf(int skinId) const {
    const auto level = _levels.find(skinId);
    return level == _levels.end() ? 0 : level->second;
}

// Positions count from 1 and 0 means no choice: position 3 reads index 2. A position outside the
// table gives null.
const config::TotemRow* TotemSections::selectedRow() const {
    const auto& totems = config::FabaoData.DATA2;
    return _selected >= 1 && _selected <= std::ssize(totems) ? &totems[static_cast<size_t>(_selected - 1)] : nullptr;
}

// Lit rows are coloured here from the level map, so takeList has to run before it.
void TotemSections::buildRows(std::optional<int> skinId) {
    auto& list = get<engine::ScrollView>("ScrollView");
    list.getContainer().removeAllChildren();
    const auto& totems = config::FabaoData.DATA2;
    const auto count = static_cast<float>(totems.size());
    float rowHeight = 0;
    int chosen = 1;
    for (size_t i = 0; i < totems.size(); ++i) {
        const int position = static_cast<int>(i) + 1;
        TotemItem& row = addTemplate<TotemItem>(list.getContainer(), totems[i]);
        row.setTag(position);
        row.setChooser(guard([this](int picked) { select(picked); }));
        // The position is set twice: on the row object for the chooser and setChosen, and on its
        // root node for the layout below and for finding the row by tag when a red point changes.
        row.root().setTag(position);
        rowHeight = row.root().getContentSize().height;
        // A skin id that the table lacks leaves the first row chosen.
        if (skinId && *skinId == totems[i].skin_id) chosen = position;
        if (_levels.contains(totems[i].skin_id)) row.setActivateColor();
    }
    // Stacked from the top.
    const float height = std::max(count * (rowHeight + kRowGap) - kRowGap, list.getContentSize().height);
    // The container is never lower than the view, so a short list begins at the top edge and not
    // at the bottom.
    list.setInnerContainerSize({list.getContentSize().width, height});
    for (const auto& child : list.getContainer().getChildren()) {
        // The y axis runs upwards. In a height of 400 with rows of 90, index 0 stands at 310 and
        // index 1 at 400 - 180 - 6 = 214.
        const auto index = static_cast<float>(child->getTag() - 1);
        child->setPosition({(list.getContentSize().width - child->getContentSize().width) / 2,
                            height - (index + 1) * rowHeight - index * kRowGap});
    }
    list.setBounceEnabled(std::ssize(totems) > kMostRowsInView);
    // Comes last, as it looks through the finished rows and reads the level map.
    select(chosen);
}

void TotemSections::select(int position) {
    _selected = position;
    auto& list = get<engine::ScrollView>("ScrollView");
    for (const auto& child : list.getContainer().getChildren()) {
        if (auto* row = dynamic_cast<TotemItem*>(&LayoutOwner::ownerOf(*child)))
            row->setChosen(row->position() == position);
    }
    // A position outside the table leaves no row marked and the sections as they were.
    const config::TotemRow* totem = selectedRow();
    if (!totem) return;
    setText("nameText", util::Tools::getVerticalName(totem->name));
    _model.show(node("showNode"), modelSkin(*totem), kModelFolder);
    redrawSelected();
}

// Leaves the name and the model alone, as they do not depend on the level. showSkill has to run
// before showSection: it clears the button's red point, which showSection may set again.
void TotemSections::redrawSelected() {
    const config::TotemRow* totem = selectedRow();
    if (!totem) return;
    updateIllusion();
    showAttributes(*totem, levelOf(totem->skin_id));
    showSkill(*totem);
    showSection(*totem);
}

// Merges rather than replaces: a totem missing from the list keeps its level, and of two entries
// for one skin the later counts.
void TotemSections::takeList(const proto::U20201& list) {
    for (const proto::TotemEntry& entry : list.list) _levels[entry.skin_id] = entry.lev;
}

// The lines show row 0 alone, whatever the level, and at most three attributes of it; the power
// does follow the level. A skin without levels hides the lines and shows a power of 0.
void TotemSections::showAttributes(const config::TotemRow& totem, int level) {
    const std::vector<config::TotemLevel>* levels = levelsOf(totem.skin_id);
    const std::vector<util::SortedAttr> base =
        levels && !levels->empty() ? util::Tools::sortAttr(levels->front().attr) : std::vector<util::SortedAttr>{};
    for (size_t i = 0; i < 3; ++i) {
        const std::string name = fmt::format("attrText_{}", i + 1);
        setVisible(name, i < base.size());
        if (i < base.size()) fill(name, util::Tools::getSpaceName(base[i].name), base[i].value);
    }
    nested<CommonPower>("power").setNum(levels ? powerUpTo(*levels, level) : 0);
}

std::string TotemSections::skillText(int skillId, int skillLevel) const {
    return SkillCtrl::getSkillAllDesc(skillId, skillLevel, /*exact=*/true);
}

void TotemSections::showSkill(const config::TotemRow& totem) {
    util::Tools::addRedPoint(node("upgradeButton"), false);
    image("skill").loadCSprite(kTotemViewSkillSheet, fmt::format("skill_{}.png", totem.skill));
    const int skillLevel = skillLevelOf(totem.skill);

    // Each conversion yields a new rich text, so the previous one is removed or the two would
    // overlap.
    if (_skillDesc) _skillDesc->removeFromParent();
    auto& box = text("skillDescText");
    const auto [extra, rich] = util::Tools::ConvertTextToRichText(box, skillText(totem.skill, skillLevel));
    _skillDesc = rich;
    if (rich) {
        // Left-aligned with the box, and centred on its middle.
        const engine::Rect frame = box.getBoundingBox();
        rich->setAnchorPoint({0, 0.5f});
        rich->setPosition({frame.origin.x, frame.origin.y + frame.size.height / 2});
    }

    auto& number = get<engine::TextAtlas>("skillLevelText");
    // A skill that the role lacks is shown as level 1, though its description is asked for with
    // level 0.
    number.setString(std::to_string(std::max(skillLevel, 1)));
    number.setScale(kSkillLevelScale);
    auto& badge = node("skill_level");
    // The content size ignores the scale, so it is applied by hand: digits 40 wide take up 28. The
    // badge starts there, and the panel is widened to hold both.
    const float numberWidth = number.getContentSize().width * kSkillLevelScale;
    badge.setPositionX(numberWidth);
    auto& panel = node("skill_panel");
    panel.setContentSize({numberWidth + badge.getContentSize().width, panel.getContentSize().height});
}

void TotemSections::showSection(const config::TotemRow& totem) {
    setVisible("activateNode", false);
    setVisible("upgradeNode", false);
    // Asks the map and not the level, as a lit totem may stand at level 0.
    if (!_levels.contains(totem.skin_id)) {
        setVisible("activateNode", true);
        setText("activateDesc", totem.activate);
        return;
    }
    setVisible("upgradeNode", true);
    const int level = levelOf(totem.skin_id);
    fill("upgradeLevelText", level);
    const std::vector<config::TotemLevel>* levels = levelsOf(totem.skin_id);
    // A skin without a level table is passed as an empty one, which showLevels treats as being at
    // the top.
    showLevels(levels ? *levels : std::vector<config::TotemLevel>{}, level);
}

void TotemSections::showLevels(const std::vector<config::TotemLevel>& levels, int level) {
    const auto [label, bonus] = bonusOf(levels, level);
    fill("upgradeAttrText", bonus, nameOf(label));

    // Row L holds the cost of going from L to L + 1, so the last row has nothing to raise to. With
    // rows 0 to 10, level 9 pays row 9's cost and previews row 10, while level 10 is the top.
    const bool isTop = level < 0 || level + 1 >= std::ssize(levels);
    const config::TotemLevel* current = !isTop ? &levels[static_cast<size_t>(level)] : nullptr;
    // Only the first item of a cost is shown and checked. A row without a cost takes the same path
    // as the top level.
    const config::ItemAmount* cost = current && !current->loss.empty() ? &current->loss.front() : nullptr;
    for (const char* name :
         {"upgradeNeedTitle", "upgradeNeedItem", "upgradeNeedText", "upgradeHasText", "upgradeButton"})
        setVisible(name, cost != nullptr);
    if (!cost) {
        // Kept first, so that a totem below the top still finds the layout's template.
        templateOf("upgradeNextText");
        setText("upgradeNextText", config::lang[TotemTexts::kAtTop]);
        nested<GameItem>("upgradeNeedItem").clearData();
        return;
    }
    const config::TotemLevel& next = levels[static_cast<size_t>(level + 1)];
    // The preview is the total after raising: with a bonus of 25 and 20 in the next row it shows
    // 45.
    fill("upgradeNextText", bonus + valueIn(next.attr, label), nameOf(label));

    auto& cell = nested<GameItem>("upgradeNeedItem");
    cell.setData(ItemInfo(cost->base_id, 0, cost->bind));
    // The cell carries no count of its own; held and needed amounts stand in upgradeHasText.
    cell.setItemNumber(0);
    const config::ItemRow* item = config::ItemData.DATA1.find(cost->base_id);
    fill("upgradeNeedText", item ? item->name : std::string());
    text("upgradeNeedText")
        .setTextColor(util::ColorTools::ConvertHexToRGB(util::ColorTools::GetColorByQuantity(item ? item->color : 1)));
    const int64_t held = BagCtrl::instance->getItemNum(cost->base_id);
    // Holding exactly the cost is enough. The count's colour, the button and its red point all
    // follow this one test.
    const bool covered = held >= cost->num;
    fill("upgradeHasText", held, cost->num);
    text("upgradeHasText")
        .setTextColor(util::ColorTools::ConvertHexToRGB(covered ? kTotemViewCovered : kTotemViewShort));
    button("upgradeButton").setEnabled(covered);
    util::Tools::addRedPoint(node("upgradeButton"), covered);
}

// Hides all three and then shows one: not lit, worn, or lit but not worn. It also runs alone when
// the worn totem changes.
void TotemSections::updateIllusion() {
    const config::TotemRow* totem = selectedRow();
    setVisible("notActivateText", false);
    setVisible("illusionedText", false);
    setVisible("illusionButton", false);
    if (!totem) return;
    if (!_levels.contains(totem->skin_id)) return setVisible("notActivateText", true);
    setVisible(wornTotem() == totem->skin_id ? "illusionedText" : "illusionButton", true);
}

// Changes nothing on the page itself; the change of the worn totem brings the redraw.
void TotemSections::illusionButtonOnClick() {
    if (const config::TotemRow* totem = selectedRow()) HuanXingCtrl::instance->sendIllusionTotem(totem->skin_id);
}

void TotemSections::upgradeButtonOnClick() {
    if (const config::TotemRow* totem = selectedRow()) HuanXingCtrl::instance->sendUpgradeTotem(totem->skin_id);
}

// Has to be called before the first write to the text, since afterwards the widget holds the
// filled text and the places for the values are gone. fill keeps to this, as it fetches the
// template before it sets the text.
const std::string& TotemSections::templateOf(std::string_view name) {
    auto kept = _templates.find(name);
    if (kept == _templates.end()) kept = _templates.emplace(std::string(name), text(name).getString()).first;
    return kept->second;
}

template <class... Args>
void TotemSections::fill(std::string_view name, const Args&... args) {
    setText(name, config::formatText(templateOf(name), {config::TextArg(args)...}));
}

// The collection's tab

void TotemView::openViewCallBack() {
    // Without a stored list every totem starts as not lit, until TOTEM_INFO brings one.
    if (const proto::U20201* list = HuanXingCtrl::instance->getTotemList()) takeList(*list);
    const Value& param = getParam();
    buildRows(param.isNumber() ? std::optional(param.asInt()) : std::nullopt);
    listen(TotemEvent::TOTEM_INFO, [this](const proto::U20201& list) {
        takeList(list);
        redrawSelected();
    });
    listen(TotemEvent::TOTEM_REDPOINT, [this](int position, bool show) {
        auto& list = get<engine::ScrollView>("ScrollView");
        // The event's place is the tag that buildRows gave the row's root.
        if (engine::Node* row = list.getContainer().findChildByTag(position)) util::Tools::addRedPoint(*row, show);
    });
    listen(RoleInfoEvent::changeOf(&Attributes::skin_fabao), [this] { updateIllusion(); });
    sys::fire(MainEvent::OPEN_VIEW, OpenedView{kOwnJumpKind, kOwnJumpId});
}

// The page of its own

void TotemWholeView::openViewCallBack() {
    _isBuilt = false;
    root().setVisible(false);
    setVisible("wholeBg", true);
    setVisible("closeBtn", true);
    // Listens before the request at the end goes out, so the answer finds its listener. The page
    // stays hidden until then.
    listen(TotemEvent::TOTEM_INFO, [this](const proto::U20201& list) {
        takeList(list);
        // The first list after an opening builds the rows; later ones redraw the sections and so
        // keep the player's choice.
        if (std::exchange(_isBuilt, true)) return redrawSelected();
        buildRows(std::nullopt);
        root().setVisible(true);
    });
    listen(RoleInfoEvent::changeOf(&Attributes::skin_fabao), [this] { updateIllusion(); });
    HuanXingCtrl::instance->sendTotemInfo();
}

// Sums rows 0 up to the level for each attribute, where the base class shows row 0 alone: attack
// 100 in row 0 and 10 in row 1 give 110 at level 1. The first three after sorting are shown.
void TotemWholeView::showAttributes(const config::TotemRow& totem, int level) {
    const std::vector<config::TotemLevel>* levels = levelsOf(totem.skin_id);
    config::Attrs summed;
    for (int lev = 0; levels && lev <= level && lev < std::ssize(*levels); ++lev) {
        for (const auto& [key, value] : (*levels)[static_cast<size_t>(lev)].attr) summed[key] += value;
    }
    const std::vector<util::SortedAttr> rows = util::Tools::sortAttr(summed);
    for (size_t i = 0; i < 3; ++i) {
        const std::string name = fmt::format("attrText_{}", i + 1);
        // Removes the line of the previous draw, also when fewer attributes are left and no new
        // one follows.
        if (i < _attrLines.size() && _attrLines[i]) _attrLines[i]->removeFromParent();
        if (i >= rows.size()) {
            setVisible(name, false);
            continue;
        }
        const std::string line = fmt::format("<font color='{}'>{}</font> {}", util::ColorTools::GetColorByQuantity(1),
                                             util::Tools::getSpaceName(rows[i].name), rows[i].value);
        const auto converted = util::Tools::ConvertTextToRichText(text(name), line, /*keepAnchor=*/true);
        if (_attrLines.size() <= i) _attrLines.resize(i + 1);
        _attrLines[i] = converted.richText;
    }
    nested<CommonPower>("power").setNum(levels ? powerUpTo(*levels, level) : 0);
}

std::string TotemWholeView::skillText(int skillId, int skillLevel) const {
    return SkillCtrl::getSkillDesc(skillId, skillLevel, /*exact=*/true);
}

void TotemWholeView::showLevels(const std::vector<config::TotemLevel>& levels, int level) {
    // The base class draws the cost, the item and the visibility; the steps below then overwrite
    // only the two attribute texts and the button's state.
    TotemSections::showLevels(levels, level);
    // What this level adds, and what the next one holds.
    const auto [label, bonus] = bonusOf(levels, level);
    const bool hasLevel = level >= 0 && level < std::ssize(levels);
    // The row's own value and not the sum: with 10 in row 1 and 15 in row 2, level 2 shows 15 here
    // and 25 on the tab.
    fill("upgradeAttrText", hasLevel ? valueIn(levels[static_cast<size_t>(level)].attr, label) : 0, nameOf(label));
    // A level with no cost stands as the top, as the server raises it no further.
    if (!hasLevel || level + 1 >= std::ssize(levels) || levels[static_cast<size_t>(level)].loss.empty()) return;
    fill("upgradeNextText", valueIn(levels[static_cast<size_t>(level + 1)].attr, label), nameOf(label));
    // Undoes the base class's disabling, so the button can be pressed here even while the bag
    // holds too little.
    button("upgradeButton").setEnabled(true);
}

}  // namespace game
