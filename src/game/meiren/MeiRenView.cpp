/*
 * Selecting a beauty copies her step and level from the controller's record into the window, and
 * the draw methods then work from that copy and the catalogue row. The operation panel has to be
 * drawn before the attributes, because it decides whether she counts as owned. The buttons only
 * send requests; the controller's and the collection's events come back and run the same selection
 * again, this time leaving the star panel open. Each cost line reports held and needed counts, and
 * its callback enables or disables the button it belongs to.
 */
#include "game/meiren/MeiRenView.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "data/cfg/ItemData.h"
#include "data/cfg/Lang.h"
#include "data/cfg/OutlookData.h"
#include "engine/scene/Sprite.h"
#include "engine/sheet/SheetLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "game/ViewEvent.h"
#include "game/bag/BagCtrl.h"
#include "game/base/Hud.h"
#include "game/common/CommonPower.h"
#include "game/common/GameItem.h"
#include "game/common/TitleFrame.h"
#include "game/fight/FightCtrl.h"
#include "game/huanxing/FashionEvent.h"
#include "game/huanxing/HuanXingCtrl.h"
#include "game/meiren/MeiRenCtrl.h"
#include "game/meiren/MeiRenEvent.h"
#include "game/meiren/MeiRenItem.h"
#include "game/meiren/MeiRenTexts.h"
#include "game/rebirth/BeautyRebirthPreviewView.h"
#include "game/rebirth/RebirthCtrl.h"
#include "game/scene/RoleInfoEvent.h"
#include "game/skill/SkillCtrl.h"
#include "sys/EventManager.h"
#include "util/ColorTools.h"
#include "util/tools/Attributes.h"
#include "util/tools/NameText.h"
#include "util/tools/Nodes.h"
#include "util/tools/RedPoint.h"
#include "util/tools/RichTextTools.h"

namespace game {
namespace {

constexpr int kCellGap = 6;
constexpr float kListWidth = 201;
/// The selected cell stands three and a half cells below the list's top once it has scrolled.
constexpr float kCellsAbove = 3.5f;
constexpr float kScrollSeconds = 0.4f;
constexpr float kPercent = 100;
// The number of star images hidden when the list is built. Later drawing goes up to
// MEIREN_MAX_STAR only, so an image beyond that limit stays hidden.
constexpr int kStarImages = 10;
// Rows in the main attribute list and in each box of the star panel. Further attributes get no
// row, but they still count towards the power figure.
constexpr int kAttrRows = 3;
constexpr float kFigureGap = 15;
constexpr int kBreakRedrawFrames = 10;
// The growth rows give the chance in tenths of a percent: a ratio of 300 is shown as 30%.
constexpr int kRatioPerPercent = 10;
/// What the window says to the tutorial's record of opened screens.
constexpr int kOpenedKind = 2;
constexpr int kOpenedId = 2250;

constexpr std::string_view kSheet = "res/newui/meiren.csprite";
// This colour and the next are parsed and dereferenced with no fallback, so both have to remain
// strings that Color::parse accepts.
constexpr std::string_view kCountCovered = "#97FF69";
constexpr std::string_view kCountShort = "#FF3600";
// This pair is written into the font markup as it stands and is not parsed here.
constexpr std::string_view kMarkupCovered = "#97ff69";
constexpr std::string_view kMarkupShort = "#ff0000";
// Filled in this order: item colour, item name, count colour, held, needed. It goes through
// fmt::runtime, so a placeholder that doesn't match the arguments shows up only when the text is
// formatted, not when it is compiled.
constexpr std::string_view kCostMarkup = "<font color='{}'>{}</font> \n<font color='{}'>({}/{})</font>";

/// The currency that pays for the level-ups, whose changes redraw the operation panel.
constexpr AttributeKey kJibanAssetsKey{"kJibanAssetsKey"};

struct ItemLook {
    std::string name;
    std::string color;
};

// An id without a row in the item table gives an empty name and the colour of quality 0, so
// callers need no null check of their own.
ItemLook lookOf(int baseId) {
    const config::ItemRow* item = config::ItemData.DATA1.find(baseId);
    return {item ? item->name : std::string(),
            std::string(util::ColorTools::GetColorByQuantity(item ? item->color : 0))};
}

/// Fills a layout's "(%d/%d)" with the two counts.
std::string countText(int64_t held, int64_t needed) {
    return fmt::format("({}/{})", held, needed);
}

/// The figure's right edge plus a gap, for the stage's character behind it.
void placeBehind(engine::Node& figure, engine::Node& follower) {
    // The width depends on the digits, so set the figure's string first. A figure at x 100 that is
    // 40 wide puts the follower at 155; the figure's scale is not taken into account.
    follower.setPositionX(figure.getPosition().x + figure.getContentSize().width + kFigureGap);
}

}  // namespace

MeiRenView::MeiRenView() {
    // The vector is a copy, but its pointers lead to the same catalogue rows that the controller
    // uses.
    _meirenConfig = MeiRenCtrl::instance->getMeiRenConfig();
    for (const config::BeautyRow* row : _meirenConfig)
        addResource(fmt::format("res/newui/meirenImg/{}.csprite", row->id));
}

void MeiRenView::init() {
    _uiPath = "src/data/ui/meiren/MeiRenUI";
    ignore("blockTouch");
    on("goButtonOnClick", &MeiRenView::goButtonOnClick);
    on("upgradeButtonOnClick", &MeiRenView::upgradeButtonOnClick);
    on("breakButtonOnClick", &MeiRenView::breakButtonOnClick);
    on("showStar", &MeiRenView::showStar);
    on("hideStar", &MeiRenView::hideStar);
    on("onStarUp", &MeiRenView::onStarUp);
    on("onLookout", &MeiRenView::onLookout);
}

engine::Node* MeiRenView::getReturnButton() const {
    if (!isOpen()) return nullptr;
    return nested<TitleFrame>("titleFrame").getNodeByName("returnButton");
}

// _index holds a beauty's id and not her place in the list, hence the search. An id outside the
// catalogue gives null, which every caller has to handle.
const config::BeautyRow* MeiRenView::selectedRow() const {
    const auto found = std::ranges::find(_meirenConfig, _index, &config::BeautyRow::id);
    return found == _meirenConfig.end() ? nullptr : *found;
}

// Opening and closing

void MeiRenView::openViewCallBack() {
    _data = getParam();
    int wanted = _data.id;
    // An id of 0 means that the opener asked for nobody in particular. The controller may then
    // propose a beauty, who is taken only if the catalogue has her; otherwise wanted stays 0 and
    // the list is built with id 1 selected.
    if (wanted == 0) {
        const std::optional<int> first = MeiRenCtrl::instance->checkRedPoint(true);
        if (first && std::ranges::find(_meirenConfig, *first, &config::BeautyRow::id) != _meirenConfig.end()) {
            wanted = *first;
        }
    }
    TitleFrame& title = nested<TitleFrame>("titleFrame");
    title.setTitle(kSheet, "title.png");
    title.setReturnHandler([this] { close(); });

    // The list comes before the listeners because the handlers work on its cells and on the
    // selection made while it is built.
    buildList(wanted == 0 ? 1 : wanted);

    listen(MeiRenEvent::UPDATE_INFO, [this](const MeiRenList&) { onUpdate(); });
    listen(MeiRenEvent::ACTIVATE, [this](int) { onActivate(); });
    listen(MeiRenEvent::UPDATE_RED_POINT, &MeiRenView::onRedPoint);
    listen(FashionEvent::UPDATE_STAR_STEP, [this](const proto::U16408& reply) { onStarStep(reply.group, reply.id); });
    listen(RoleInfoEvent::changeOf(kJibanAssetsKey), [this](const NumberChange&) { drawOperation(); });

    // Runs after the cells exist and the listeners are attached, so a red point event fired by
    // this check reaches onRedPoint and finds its cell.
    MeiRenCtrl::instance->checkRedPoint();
    sys::fire(MainEvent::OPEN_VIEW, OpenedView{.kind = kOpenedKind, .id = Value(kOpenedId)});
    sys::fire(View::IS_SHOW_VIEW, true);
}

// Undoes what opening and drawing set up. The rich text handles are emptied so that the next
// opening converts the layout's plain texts again instead of resetting old ones, and the final
// event pairs with the one that opening fires.
void MeiRenView::closeViewCallBack() {
    stopBreakTimer();
    _spine.clear();
    _data = {};
    _skillRt = {};
    _costRt = {};
    _starCostRt = {};
    _itemList.clear();
    _upgradeCost.clear();
    _breakCost.clear();
    _activationCost.clear();
    _starCost.clear();
    sys::fire(View::IS_SHOW_VIEW, false);
}

void MeiRenView::buildList(int wanted) {
    setVisible("starNode", false);
    for (int i = 1; i <= kStarImages; ++i) setVisible(fmt::format("star{}", i), false);
    // onRedPoint ignores an id that has no entry here, so the map has to be filled before red
    // point events are handled.
    _redPointPos.clear();
    for (const config::BeautyRow* row : _meirenConfig) _redPointPos[row->id] = row->index;

    auto& list = get<engine::ScrollView>("ScrollView");
    engine::Node& container = list.getContainer();
    _itemList.clear();
    const float count = static_cast<float>(_meirenConfig.size());
    // Both values are set from the first cell and used for the rest, which assumes that all cells
    // have the same height.
    float pitch = 0;
    float innerHeight = 0;
    for (size_t k = 1; k <= _meirenConfig.size(); ++k) {
        const config::BeautyRow& row = *_meirenConfig[k - 1];
        engine::Owned<MeiRenItem> cell = create<MeiRenItem>();
        cell->open();
        // A click clears the mark on every cell before setting its own, so one cell at most is
        // marked. Passing false to select also closes the star panel, which still shows the
        // previous beauty.
        cell->setData(row, [this](MeiRenItem& clicked) {
            for (const engine::Handle<MeiRenItem>& each : _itemList) {
                if (each) each->setSelected(false);
            }
            clicked.setSelected(true);
            select(clicked.beautyId(), false);
        });
        // Taken before the cell is moved into its root on the next line; after that the owning
        // variable can no longer be used to reach it.
        engine::Handle<MeiRenItem> handle(*cell);
        engine::Owned<engine::Node> root = UITemplate::intoRoot(std::move(cell));
        if (k == 1) {
            pitch = root->getContentSize().height + kCellGap;
            innerHeight = pitch * count + kCellGap;
            list.setInnerContainerSize({kListWidth, innerHeight});
        }
        if (MeiRenCtrl::instance->getMeirenData(row.id)) handle->setActivateColor();
        // Positions count upwards from the bottom, so the first beauty gets the largest y. With a
        // pitch of 100 and five cells the inner height is 506: the first cell lies at 412 and the
        // fifth at 12.
        const float y = innerHeight - pitch * static_cast<float>(k) + kCellGap;
        root->setPosition({0, y});
        engine::Node& placed = container.addChild(std::move(root), 1);
        placed.setTag(static_cast<int>(k));
        _itemList.push_back(handle);
        // Drawing the selection needs the window's own nodes and not the list, so it can happen
        // here while later cells are still to be created.
        if (row.id == wanted) {
            handle->setSelected(true);
            select(row.id, false);
            if (y > 0)
                list.scrollToPercentVertical(pitch * (static_cast<float>(k) - kCellsAbove) / y * kPercent,
                                             kScrollSeconds);
        }
    }
}

// Selecting a beauty

void MeiRenView::select(int id, bool keepStar) {
    // The three fields are set before anything is drawn, since the draw methods read them instead
    // of taking parameters.
    _index = id;
    const proto::MeiRenEntry* record = MeiRenCtrl::instance->getMeirenData(id);
    // Growth rows are looked up from step 1, so a beauty without a record, or with step 0, is
    // treated as step 1. Without a record the level is 0.
    _step = std::max(record ? int{record->step} : 0, 1);
    _lev = record ? int{record->lev} : 0;
    const config::BeautyRow* row = selectedRow();
    if (!row) return;
    setText("nameText", util::Tools::getVerticalName(row->name));
    // The model goes before the operation panel, which makes the figure still when the beauty is
    // not owned; in the other order that would act on the figure shown before.
    drawModel(*row);
    drawSkill(*row);
    // Sets _isAct, which drawAttributes reads to decide whether to show gains. Swapping these two
    // calls would use the previous beauty's ownership.
    drawOperation();
    drawAttributes(*row);
    drawStars();
    if (!keepStar) setVisible("starNode", false);
}

void MeiRenView::drawModel(const config::BeautyRow& row) {
    // An owned beauty that shows already keeps her animation running.
    if (!_spine.isStill() && _spine.modelId() == row.model_id) return;
    // A still figure is shown afresh even for the same model. After an activation the operation
    // panel no longer makes her still, so this is where the change from still to moving starts.
    _spine.show(node("showNode"), row);
}

void MeiRenView::drawSkill(const config::BeautyRow& row) {
    image("skill").loadCSprite("res/newui/skill.csprite", fmt::format("skill_{}.png", row.skill_id));
    const std::vector<FightCtrl::Skill>& known = FightCtrl::instance->getSkillList();
    const auto skill = std::ranges::find(known, row.skill_id, &FightCtrl::Skill::id);
    // A skill missing from the known list counts as level 0. The description is asked for at that
    // level, while the figure below never shows less than 1.
    const int level = skill == known.end() ? 0 : skill->lev;
    const std::string desc = SkillCtrl::getSkillDesc(row.skill_id, level);
    // The layout's plain text is converted once; later selections only replace the content of the
    // rich text made from it.
    if (_skillRt) {
        _skillRt->reset(desc);
    } else {
        _skillRt = util::Tools::ConvertTextToRichText(text("skillDescText"), desc).richText;
    }
    auto& figure = get<engine::TextAtlas>("skillLevelText");
    figure.setString(std::to_string(std::max(level, 1)));
    engine::Node& mark = node("skill_level");
    // The mark follows the digits, so this comes after setString. The panel is then made as wide
    // as both together: a figure 40 wide at scale 0.5 and a mark 30 wide at scale 1 give 50.
    mark.setPositionX(figure.getPosition().x + figure.getContentSize().width * figure.getScale().x);
    node("skill_panel")
        .setContentSize(
            {figure.getContentSize().width * figure.getScale().x + mark.getContentSize().width * mark.getScale().x,
             node("skill_panel").getContentSize().height});
}

// Puts every control into the state of an owned beauty with no panel showing, then turns on the
// one panel that applies. Starting from the same state each time keeps parts of the previous
// beauty's panel from staying visible.
void MeiRenView::drawOperation() {
    // Both dots are taken off before a panel is drawn, because the cost callbacks put them back
    // when the held amount suffices.
    util::Tools::addRedPoint(node("upgradeButton"), false);
    util::Tools::addRedPoint(node("breakButton"), false);
    nested<CommonPower>("power").setVisible(true);
    setVisible("showStarBtn", true);
    setVisible("notActiveNode", false);
    setVisible("upgradeNode", false);
    setVisible("breakNode", false);
    setVisible("lookoutBtn", false);
    setText("actText", config::lang[MeiRenTexts::kOwnedTitle]);
    _isAct = true;

    const config::BeautyRow* row = selectedRow();
    if (!row) return;
    const config::GrowthLine* line = meiren::growthLine(*row);
    if (!line) return;
    const int stages = meiren::stageCount(*line);
    if (MeiRenCtrl::instance->getMeirenData(_index)) {
        // A full level leads to a breakthrough only while a later stage exists. At the top level,
        // stage 3 of 5 shows the break panel; stage 5 of 5 goes to the level panel, which shows
        // the maximum mark.
        if (_lev >= meiren::kTopLevel && _step < stages) {
            drawBreakPanel(*line);
        } else {
            drawLevelPanel(*line, stages);
        }
        return;
    }

    // From here on there is no record: the gains, the power and the star button are held back, and
    // the preview button takes their place beside the activation cost.
    _isAct = false;
    setVisible("notActiveNode", true);
    setVisible("Image_72", true);
    setText("actText", config::lang[MeiRenTexts::kNotOwnedTitle]);
    setVisible("showStarBtn", false);
    nested<CommonPower>("power").setVisible(false);
    setVisible("lookoutBtn", true);
    _spine.setStill(true);
    drawActivation(*row);
}

void MeiRenView::drawBreakPanel(const config::GrowthLine& line) {
    setVisible("breakNode", true);
    auto& figure = get<engine::TextAtlas>("stage_break_num");
    // Shows the stage that the breakthrough leads to, not the present one: at stage 2 the figure
    // reads 3.
    figure.setString(std::to_string(_step + 1));
    placeBehind(figure, node("stage_icon_break"));
    // The price and the chance of a breakthrough stand on the target stage's row for level 0.
    // Without that row or a cost there is nothing to pay, so the old cost is dropped and the
    // button disabled.
    const config::GrowthLevel* next = meiren::growthRow(line, _step + 1, 0);
    if (!next || next->loss.empty()) {
        _breakCost.clear();
        button("breakButton").setEnabled(false);
        return;
    }
    const config::ItemAmount& cost = next->loss.front();
    GameItem& cell = nested<GameItem>("item_break");
    cell.setData(ItemInfo(cost));
    cell.setItemNumber(0);
    const ItemLook look = lookOf(cost.base_id);
    auto& name = text("text_item_break_name");
    name.setString(look.name);
    // A colour string that can't be parsed leaves the text in the colour it has.
    name.setTextColor(engine::Color::parse(look.color).value_or(name.getTextColor()));
    setText("text_tips_break", fmt::format("突破成功率：{}%", next->ratio / kRatioPerPercent));

    // The item's type decides how it is counted: one of type 0, or without a row in the table, is
    // counted with validOnly set, the others without.
    const config::ItemRow* item = config::ItemData.DATA1.find(cost.base_id);
    // The callback can run again whenever the cost line reports, so it holds handles and tests
    // them instead of keeping references to the nodes.
    engine::Handle<engine::Text> count(text("text_item_break"));
    engine::Handle<engine::Node> action(node("breakButton"));
    _breakCost.show(cost,
                    [count, action](int64_t held, int64_t needed, bool) {
                        // Holding 3 of 5 gives a red (3/5), a disabled button and no dot; from 5
                        // upwards the text is green, the button enabled and the dot shown.
                        const bool covered = held >= needed;
                        if (count) {
                            count->setString(countText(held, needed));
                            count->setTextColor(*engine::Color::parse(covered ? kCountCovered : kCountShort));
                        }
                        // The cast gives null both for an empty handle and for a node of another
                        // type, so one test covers the two cases.
                        if (auto* button = dynamic_cast<engine::Button*>(action.get())) button->setEnabled(covered);
                        util::Tools::addRedPoint(action, covered);
                    },
                    {.validOnly = !item || item->type == 0});
}

void MeiRenView::drawLevelPanel(const config::GrowthLine& line, int stages) {
    setVisible("upgradeNode", true);
    // Points up to the present level are lit and the rest dimmed: at level 3 the first three are
    // lit.
    for (int i = 1; i <= meiren::kTopLevel; ++i) {
        image(fmt::format("step_lev_{}", i)).loadCSprite(kSheet, i <= _lev ? "stage_point_n.png" : "stage_point_d.png");
    }
    auto& figure = get<engine::TextAtlas>("stage_step_num");
    figure.setString(std::to_string(_step));
    placeBehind(figure, node("stage_icon_upgrade"));

    // The next level's row in the same stage carries the price. At the top level of the last stage
    // no row is looked up; a missing row or an empty cost is treated the same way below and shows
    // the maximum mark.
    const config::GrowthLevel* next =
        _step == stages && _lev >= meiren::kTopLevel ? nullptr : meiren::growthRow(line, _step, _lev + 1);
    const bool atTop = !next || next->loss.empty();
    setVisible("maxNode", atTop);
    setVisible("normalNode", !atTop);
    if (atTop) {
        _upgradeCost.clear();
        return;
    }
    const config::ItemAmount& cost = next->loss.front();
    GameItem& cell = nested<GameItem>("item_upgrade");
    cell.setData(ItemInfo(cost));
    cell.setItemNumber(0);
    const ItemLook look = lookOf(cost.base_id);
    auto& name = text("text_item_upgrade_name");
    name.setString(look.name);
    name.setTextColor(engine::Color::parse(look.color).value_or(name.getTextColor()));

    engine::Handle<engine::Text> count(text("text_item_upgrade_num"));
    engine::Handle<engine::Node> action(node("upgradeButton"));
    _upgradeCost.show(cost,
                      [count, action](int64_t held, int64_t needed, bool) {
                          const bool covered = held >= needed;
                          if (count) {
                              count->setString(countText(held, needed));
                              count->setTextColor(*engine::Color::parse(covered ? kCountCovered : kCountShort));
                          }
                          if (auto* button = dynamic_cast<engine::Button*>(action.get())) button->setEnabled(covered);
                          util::Tools::addRedPoint(action, covered);
                      },
                      {.validOnly = true});
}

void MeiRenView::drawActivation(const config::BeautyRow& row) {
    // The price of activation comes from the beauty's catalogue row, not from her growth line.
    // With no cost listed the button is disabled.
    if (row.loss.empty()) {
        _activationCost.clear();
        button("goButton").setEnabled(false);
        return;
    }
    const config::ItemAmount& cost = row.loss.front();
    GameItem& cell = nested<GameItem>("needItem");
    cell.setData(ItemInfo(cost));
    cell.setItemNumber(0);
    const ItemLook look = lookOf(cost.base_id);
    engine::Handle<engine::Text> plain(text("costText"));
    engine::Handle<engine::Node> action(node("goButton"));
    // Unlike the other two panels, this one puts name and count into a single rich text. The first
    // report converts the layout's text, and later ones reset the result with the new numbers.
    _activationCost.show(cost, [this, look, plain, action](int64_t held, int64_t needed, bool) {
        const bool covered = held >= needed;
        if (auto* button = dynamic_cast<engine::Button*>(action.get())) button->setEnabled(covered);
        const std::string markup = fmt::format(fmt::runtime(kCostMarkup), look.color, look.name,
                                               covered ? kMarkupCovered : kMarkupShort, held, needed);
        if (_costRt) {
            _costRt->reset(markup);
        } else {
            _costRt = util::Tools::ConvertTextToRichText(plain, markup).richText;
        }
    });
}

void MeiRenView::drawAttributes(const config::BeautyRow& row) {
    const config::GrowthLine* line = meiren::growthLine(row);
    const config::GrowthLevel* current = line ? meiren::growthRow(*line, _step, _lev) : nullptr;
    // At the top level the next row is level 0 of the following stage, otherwise the next level of
    // the same stage. Either lookup may give null, and then no gains are drawn.
    const config::GrowthLevel* next = !line                       ? nullptr
                                      : _lev >= meiren::kTopLevel ? meiren::growthRow(*line, _step + 1, 0)
                                                                  : meiren::growthRow(*line, _step, _lev + 1);
    // A copy, so that adding the star's attributes below leaves the configuration row as it was.
    config::Attrs total = current ? current->attr : config::Attrs{};
    const int outlookId = meiren::outlookId(row.id);
    if (const config::OutlookStarStep* star =
            HuanXingCtrl::getStepData(outlookId, HuanXingCtrl::instance->getStarNumById(outlookId))) {
        // Values under the same label are summed: 100 from the level and 20 from the star are
        // shown as 120.
        for (const auto& [label, value] : star->attr) total[label] += value;
    }

    // All rows are hidden first, because a beauty with fewer than three attributes fills only some
    // of them.
    for (int k = 1; k <= kAttrRows; ++k) {
        for (const char* name : {"value_name_{}", "value_{}", "value_arrow_{}", "value_up_{}"}) {
            setVisible(fmt::format(fmt::runtime(name), k), false);
        }
    }
    const std::vector<util::SortedAttr> sorted = util::Tools::sortAttr(total);
    for (size_t i = 0; i < sorted.size() && i < kAttrRows; ++i) {
        const int k = static_cast<int>(i) + 1;
        setText(fmt::format("value_name_{}", k), util::Tools::getSpaceName(sorted[i].name));
        setText(fmt::format("value_{}", k), std::to_string(sorted[i].value));
        setVisible(fmt::format("value_name_{}", k), true);
        setVisible(fmt::format("value_{}", k), true);
    }
    // Each gain stands on the row of its own label, wherever the star's attributes put that label.
    if (_isAct && current && next && !next->attr.empty()) {
        for (size_t i = 0; i < sorted.size() && i < kAttrRows; ++i) {
            const std::string& label = sorted[i].key;
            // A label that comes from the star alone has no value in the growth row to compare
            // with, so its row shows no gain.
            if (!current->attr.contains(label)) continue;
            const int k = static_cast<int>(i) + 1;
            setVisible(fmt::format("value_arrow_{}", k), true);
            const auto gained = next->attr.find(label);
            if (gained == next->attr.end()) continue;
            // Compares the growth rows alone, since a level-up doesn't change the star's share.
            // With 100 now and 150 next the gain is 50, even if the row shows 120 because of the
            // star.
            const int64_t gain = gained->second - current->attr.valueOf(label);
            if (gain > 0) {
                setText(fmt::format("value_up_{}", k), std::to_string(gain));
                setVisible(fmt::format("value_up_{}", k), true);
            } else {
                // A gain of zero or less takes back the arrow shown just above.
                setVisible(fmt::format("value_arrow_{}", k), false);
            }
        }
    }
    // Uses the whole total, including attributes beyond the rows on show. It is set for an unowned
    // beauty too, though drawOperation has hidden the figure.
    nested<CommonPower>("power").setNum(util::Tools::calcPower(total));
}

void MeiRenView::drawStars() {
    // Stars are kept by the collection under an outlook id, so the beauty's id has to be converted
    // first.
    const int star = HuanXingCtrl::instance->getStarNumById(meiren::outlookId(_index));
    for (int i = 1; i <= config::MEIREN_MAX_STAR; ++i) setVisible(fmt::format("star{}", i), i <= star);
}

// The star panel

void MeiRenView::showStar() {
    const config::BeautyRow* row = selectedRow();
    if (!row) return;
    setVisible("starNode", true);
    setText("starTitleText", row->name + config::lang[MeiRenTexts::kStarTitleSuffix]);
    const int outlookId = meiren::outlookId(_index);
    const int star = HuanXingCtrl::instance->getStarNumById(outlookId);
    // The present star's row holds both the attributes gained so far and the cost of the next
    // star.
    const config::OutlookStarStep* present = HuanXingCtrl::getStepData(outlookId, star);
    int64_t nextPower = 0;
    auto& upButton = button("starUpBtn");
    const bool atTop = star >= config::MEIREN_MAX_STAR;
    // A star below the top without a row or a cost has nothing to raise, and shows the top mark in its place.
    const bool raisable = !atTop && present && !present->cost.empty();
    setVisible("starCostNode", raisable);
    setVisible("nextAttrNode", raisable);
    setVisible("starMaxFlag", !raisable);
    // Disabled before the cost is shown, so that the callback's answer is the one that stands.
    // When nothing can be raised no callback is set and the button stays disabled.
    upButton.setEnabled(false);
    if (raisable) {
        const config::ItemAmount& cost = present->cost.front();
        GameItem& cell = nested<GameItem>("starNeedItem");
        cell.setData(ItemInfo(cost));
        cell.setItemNumber(0);
        const ItemLook look = lookOf(cost.base_id);
        engine::Handle<engine::Text> plain(text("starCostText"));
        engine::Handle<engine::Node> action(upButton);
        _starCost.show(cost, [this, look, plain, action](int64_t held, int64_t needed, bool) {
            const bool covered = held >= needed;
            if (auto* button = dynamic_cast<engine::Button*>(action.get())) button->setEnabled(covered);
            const std::string markup = fmt::format(fmt::runtime(kCostMarkup), look.color, look.name,
                                                   covered ? kMarkupCovered : kMarkupShort, held, needed);
            if (_starCostRt) {
                _starCostRt->reset(markup);
            } else {
                _starCostRt = util::Tools::ConvertTextToRichText(plain, markup).richText;
            }
        });
        const config::OutlookStarStep* following = HuanXingCtrl::getStepData(outlookId, star + 1);
        fillStarBox("starAttrNode2", following ? following->attr : config::Attrs{});
        nextPower = following ? util::Tools::calcPower(following->attr) : 0;
    } else {
        _starCost.clear();
    }
    fillStarBox("starAttrNode1", present ? present->attr : config::Attrs{});
    const int64_t presentPower = present ? util::Tools::calcPower(present->attr) : 0;
    // At the top there is nothing more to gain.
    const int64_t gain = raisable ? nextPower - presentPower : 0;
    nested<CommonPower>("starPow").setNum(gain, {.arrowOnly = true});
}

void MeiRenView::fillStarBox(std::string_view box, const config::Attrs& attrs) {
    // Both boxes use the same child names, so the texts are looked up inside the given box and not
    // in the whole window.
    engine::Node& holder = node(box);
    const std::vector<util::SortedAttr> sorted = util::Tools::sortAttr(attrs);
    for (int i = 1; i <= kAttrRows; ++i) {
        auto* name = dynamic_cast<engine::Text*>(holder.findChild(fmt::format("textAttrName{}", i)));
        auto* value = dynamic_cast<engine::Text*>(holder.findChild(fmt::format("textAttrValue{}", i)));
        // A text that is missing or of another type gives null, and that row is skipped while the
        // others are filled.
        if (!name || !value) continue;
        // Rows count from 1 and the sorted list from 0. With two attributes, rows 1 and 2 are
        // filled and row 3 is hidden.
        const bool shown = i <= std::ssize(sorted);
        name->setVisible(shown);
        value->setVisible(shown);
        if (!shown) continue;
        name->setString(util::Tools::getSpaceName(sorted[static_cast<size_t>(i - 1)].name));
        value->setString(std::to_string(sorted[static_cast<size_t>(i - 1)].value));
    }
}

void MeiRenView::hideStar() {
    // The node's visibility is the only record of whether the panel is open; onStarStep reads it.
    setVisible("starNode", false);
}

// What the controller and the collection tell

void MeiRenView::onUpdate() {
    _data = MeiRenCtrl::instance->getData();
    // The record has changed, so the repeated redraw after a breakthrough request is no longer
    // needed; select draws the new state once.
    stopBreakTimer();
    select(_index, true);
}

void MeiRenView::onActivate() {
    _data = MeiRenCtrl::instance->getData();
    // Each cell's beauty is looked up in the controller, so the colours follow the records
    // whichever id the event carried.
    for (const engine::Handle<MeiRenItem>& cell : _itemList) {
        if (cell && MeiRenCtrl::instance->getMeirenData(cell->beautyId())) cell->setActivateColor();
    }
    select(_index, true);
}

void MeiRenView::onStarStep(int group, int outlookId) {
    // The event covers the whole collection, so other groups and beauties that are not selected
    // are dropped.
    if (group != config::OUTLOOK::MEIREN || outlookId != meiren::outlookId(_index)) return;
    if (!node("starNode").isVisible()) return;
    showStar();
    select(_index, true);
}

// The two dots go to different places: itemDot to the beauty's cell in the list, starDot to the
// star button, which belongs to the selected beauty alone.
void MeiRenView::onRedPoint(int id, bool itemDot, bool starDot) {
    const auto place = _redPointPos.find(id);
    if (place == _redPointPos.end()) return;
    for (const engine::Handle<MeiRenItem>& cell : _itemList) {
        if (cell && cell->beautyId() == id) cell->setRedPoint(itemDot);
    }
    if (id == _index) util::Tools::addRedPoint(node("showStarBtn"), starDot);
}

// Controls

void MeiRenView::goButtonOnClick() {
    const config::BeautyRow* row = selectedRow();
    if (!row || row->loss.empty()) return;
    // Activation goes through using the token from the bag, not through a request of the beauty
    // controller. The window changes when the activation event comes back.
    BagCtrl::instance->useItemByBaseId(row->loss.front().base_id, 1);
}

void MeiRenView::upgradeButtonOnClick() {
    // The same request serves level-ups and breakthroughs; it carries only the beauty's id.
    MeiRenCtrl::instance->sendUpgrade(_index);
}

void MeiRenView::breakButtonOnClick() {
    // Only one timer id is kept, so an earlier timer has to be removed before a new one starts;
    // otherwise a second press would leave the first running with no way to stop it.
    stopBreakTimer();
    // The held count follows the bag until the beauty's update arrives.
    _breakFrameId = addFrame(
        kBreakRedrawFrames, [this] { drawOperation(); }, sys::kRepeat);
    MeiRenCtrl::instance->sendUpgrade(_index);
}

void MeiRenView::onStarUp() {
    // The answer returns as the collection's star step event, which redraws the panel and the
    // page.
    HuanXingCtrl::instance->reqStarStepUp(config::OUTLOOK::MEIREN, meiren::outlookId(_index));
}

// Growth steps count from 1 and the preview's argument from 0, so a beauty of step 1 opens the
// preview with 0.
void MeiRenView::onLookout() {
    const config::BeautyRow* row = selectedRow();
    if (!row) return;
    // The beauty rebirth's preview shows the beauty of her growth line.
    RebirthCtrl::instance->addView<BeautyRebirthPreviewView>().open(row->step - 1);
}

void MeiRenView::stopBreakTimer() {
    // Zero means that no timer runs. The id is zeroed as it is handed over, so a second call does
    // nothing.
    if (_breakFrameId != 0) removeTimer(std::exchange(_breakFrameId, 0));
}

}  // namespace game
