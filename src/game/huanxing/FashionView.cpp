/*
 * Shows one group of appearances: a tree to choose from, the model, and the panels for activating,
 * wearing, starring and breaking down. A choice in the tree reaches onSelect, which sets
 * _bigIndex, _detailIndex and _selectCfgData, draws the model and calls redraw; the other drawing
 * methods read those fields. The buttons only send requests, and the page changes when the events
 * listened to in openViewCallBack arrive. Since the page object is kept between openings,
 * closeViewCallBack has to put the state back to its start.
 */
#include "game/huanxing/FashionView.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/cfg/ItemData.h"
#include "data/cfg/Lang.h"
#include "data/cfg/OutlookData.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/bag/BagCtrl.h"
#include "game/base/Hud.h"
#include "game/common/CommonPower.h"
#include "game/common/FashionBtnTree.h"
#include "game/common/GameItem.h"
#include "game/effect/EffectCtl.h"
#include "game/equip/EquipCtrl.h"
#include "game/huanxing/CollectionPageLook.h"
#include "game/huanxing/FashionBtnTreeItem.h"
#include "game/huanxing/FashionEvent.h"
#include "game/huanxing/FashionPageTexts.h"
#include "game/huanxing/HuanXingCtrl.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/title/TitleCtrl.h"
#include "game/tools/AttrView.h"
#include "game/tools/StarRow.h"
#include "sys/EventManager.h"
#include "sys/Time.h"
#include "util/ColorTools.h"
#include "util/RichTextEx.h"
#include "util/tools/Attributes.h"
#include "util/tools/NameText.h"
#include "util/tools/RedPoint.h"
#include "util/tools/RichTextTools.h"
#include "util/tools/TimeText.h"

namespace game {
namespace {

namespace OUTLOOK = config::OUTLOOK;
using namespace collection_page;

/// Each tab of a group has a page object of its own, made and kept by the collection.
template <int Group>
class FashionTab final : public FashionView {
public:
    // The registration takes a page class, so the group becomes part of the type and the
    // constructor needs no argument.
    FashionTab() : FashionView(Group) {}
};

const HuanXingPageRegistration<FashionTab<OUTLOOK::FASHION>> kFashion("Fashion");
const HuanXingPageRegistration<FashionTab<OUTLOOK::TITLE>> kTitle("Title");
const HuanXingPageRegistration<FashionTab<OUTLOOK::HEADBG>> kHeadbg("Headbg");
const HuanXingPageRegistration<FashionTab<OUTLOOK::BUBBLE>> kBubble("Bubble");
const HuanXingPageRegistration<FashionTab<OUTLOOK::MOUNT>> kMount("Mount");
const HuanXingPageRegistration<FashionTab<OUTLOOK::WEAPON>> kWeapon("Weapon");
const HuanXingPageRegistration<FashionTab<OUTLOOK::WING>> kWing("Wing");
const HuanXingPageRegistration<FashionTab<OUTLOOK::PETWING>> kPetWing("PetWing");
const HuanXingPageRegistration<FashionTab<OUTLOOK::CHILD>> kChild("Child");
const HuanXingPageRegistration<FashionTab<OUTLOOK::TOY>> kToy("Toy");
const HuanXingPageRegistration<FashionTab<OUTLOOK::DRAGONSOUL>> kDragonsoul("Dragonsoul");

/// The jump pair of the fashion page, for the tutorial.
constexpr int kOpenedKind = 1;
constexpr int kOpenedFashion = 12;

// A key is category * 100 + position, with positions from 1, so the first row of category 2 is
// 201. A category must stay within 100 rows: position 101 of category 2 would also be 301, the
// first of category 3.
constexpr int kKeyBase = 100;
constexpr int kAttrRows = 3;
/// A title's effect within the model area.
constexpr engine::Vec2 kTitleEffectAt{50, 100};
/// A level's bonus is kept in tenths.
constexpr double kBonusScale = 10;

constexpr std::string_view kCovered = "#97ff69";
constexpr std::string_view kShort = "#ff0000";

std::string bonusText(int attr) {
    // The scale is a double, so 15 becomes 1.5; an integer division would lose the tenth.
    return fmt::format("{}", attr / kBonusScale);
}

}  // namespace

void FashionView::init() {
    _uiPath = "src/data/ui/huanxing/FashionUI";
    addResource("res/newui/huanxing.csprite");
    on("activeOnClick", &FashionView::activeOnClick);
    on("wearOnClick", &FashionView::wearOnClick);
    on("onStar", &FashionView::onStar);
    on("onPieceClick", &FashionView::onPieceClick);
    on("onClosePiece", &FashionView::onClosePiece);
    on("onOneKeyPiece", &FashionView::onOneKeyPiece);
}

// Searches the group's categories for the id and returns the key under which the tree opens. The
// place counts from 0 and the position from 1, hence the added one. An id that the group does not
// list gives none, the same as no id.
std::optional<int> FashionView::keyOf(std::optional<int> id) const {
    if (!id) return std::nullopt;
    const auto* categories = HuanXingCtrl::instance->getCfgList(_group);
    if (!categories) return std::nullopt;
    for (const auto& [category, rows] : *categories) {
        for (size_t place = 0; place < rows.size(); ++place) {
            if (rows[place]->id == *id) return category * kKeyBase + static_cast<int>(place) + 1;
        }
    }
    return std::nullopt;
}

// The first category is an overview only when the table marks the group with a total of 1;
// otherwise its entries are ordinary appearances.
bool FashionView::isOverview() const {
    const auto* total = config::OutlookData.showTotal.find(_group);
    return _bigIndex == 1 && total && total->total == 1;
}

void FashionView::openViewCallBack() {
    const Value& param = getParam();
    // Only a number is taken as the appearance to open at; with another parameter the tree gets no
    // key.
    _openId = param.isNumber() ? std::optional(param.asInt()) : std::nullopt;
    for (const std::string_view hidden : {"stateImg", "pieceNode", "noEqmImg", "starNodeSv"}) setVisible(hidden, false);

    _stuff.createView(get<engine::ScrollView>("scrollStuff"), node("noEqmImg"), [this] { drawPieceSum(); });
    buildTree();

    listen(FashionEvent::UPDATE_FASHION_SUCCESS, [this](int) {
        // Before the first choice there is nothing to draw again.
        if (_index) redraw();
    });
    listen(FashionEvent::UPDATE_STAR_STEP, [this](const proto::U16408& star) {
        // The same event reports stars of other groups, and only the appearance on show needs a
        // new drawing.
        if (star.group == _group && _selectCfgData && star.id == _selectCfgData->id) redraw();
    });
    listen(FashionEvent::UPDATE_LEV, [this](const proto::U16409& level) {
        // Draws the level alone. A full redraw of the overview would send reqOutLookLev again, so
        // each answer would lead to another request.
        if (level.group == _group) drawLevel(level);
    });
    listen(FashionEvent::UPDATE_TOTAL_ATTR, [this](const proto::U16412& total) {
        // Only the totals are drawn here, for the same reason: redraw ends in another reqTotalAttr
        // on the overview.
        if (total.group == _group && _bigIndex == 1) drawTotalAttr();
    });
    listen(FashionEvent::RED_POINT_MAP, [this](int group, const TreeDots& dots) {
        if (group == _group) updatePop(dots);
    });
    if (_group == OUTLOOK::FASHION) sys::fire(MainEvent::OPEN_VIEW, OpenedView{kOpenedKind, Value(kOpenedFashion)});
}

void FashionView::closeViewCallBack() {
    disposeModel();
    // The cost lines are cleared before the rich text handles below, because their callbacks write
    // to those handles by reference.
    _activeCost.clear();
    _starCost.clear();
    _stuff.clean();
    _richLabel = {};
    _starCostRt = {};
    _btnTree = {};
    // A key left here would make the same choice after reopening look like a repeat, and onSelect
    // would return without drawing it.
    _index.reset();
    // No category has this number, so the first choice after opening counts as a change of
    // category.
    _bigIndex = -1;
    _detailIndex = 0;
    _selectCfgData = nullptr;
    _dots.reset();
}

// The tree

void FashionView::buildTree() {
    auto& list = get<engine::ListView>("listEquip");
    // The page may have been opened before, so the earlier tree is removed first.
    list.removeAllItems();
    const std::vector<OutlookTreeEntry>* tree = HuanXingCtrl::instance->getTreeList(_group);
    if (!tree) {
        // A group without a shown appearance has nothing to choose.
        for (const std::string_view hidden : {"totalNode", "actNode", "Image_11", "wearBtn", "Image_17", "Image_1"}) {
            setVisible(hidden, false);
        }
        // _btnTree stays empty here, which is why recolour and updatePop test it.
        return;
    }
    std::vector<FashionBtnTree::Entry> entries;
    entries.reserve(tree->size());
    for (const OutlookTreeEntry& category : *tree) entries.push_back({category.titleName, category.treeList});

    FashionBtnTree::Param param{.callback = [this](int category, int position) { onSelect(category, position); },
                                .triangle = true,
                                .bigBtnParam = categoryLook(),
                                .smallBtnParam = {.size = {170, 90}, .space_y = 5, .offSet_X = 4}};
    _btnTree = list.getContainer().add<FashionBtnTree>(std::move(param), std::move(entries), keyOf(_openId),
                                                       FashionBtnTree::entriesOf<FashionBtnTreeItem>());
    // Opened only after _btnTree is set, since a selection makes recolour look the entries up
    // through that handle.
    _btnTree->open();
}

void FashionView::onSelect(int category, int position) {
    if (category != _bigIndex) {
        _bigIndex = category;
        recolour();
    }
    _detailIndex = position;
    const int key = category * kKeyBase + position;
    // Choosing the entry already on show costs nothing: the model is not built again and no
    // request is sent.
    if (_index == key) return;
    _index = key;

    // The overview has no row of its own and borrows the one the group wears now, which may be
    // none.
    _selectCfgData = isOverview() ? HuanXingCtrl::instance->hasOnIdData(_group) : rowAt(category, position);
    if (_selectCfgData) drawModel(*_selectCfgData);
    redraw();
}

const config::OutlookRow* FashionView::rowAt(int category, int position) const {
    const auto* categories = HuanXingCtrl::instance->getCfgList(_group);
    if (!categories) return nullptr;
    const auto rows = categories->find(category);
    // Positions count from 1: position 1 is element 0, and 0 or one past the end gives null
    // instead of a read outside the list.
    if (rows == categories->end() || position < 1 || position > std::ssize(rows->second)) return nullptr;
    return rows->second[static_cast<size_t>(position - 1)];
}

// Pairs the tree's entries with the rows of _bigIndex by place, so _bigIndex has to be set before
// the call. The first entry takes position 1.
void FashionView::recolour() {
    if (!_btnTree) return;
    const auto& entries = _btnTree->getDetailBtnList();
    for (size_t place = 0; place < entries.size(); ++place) {
        const config::OutlookRow* row = rowAt(_bigIndex, static_cast<int>(place) + 1);
        auto* item = dynamic_cast<FashionBtnTreeItem*>(entries[place].get());
        if (row && item) item->setActive(HuanXingCtrl::instance->isActFashion(row->id));
    }
}

// The model

void FashionView::disposeModel() {
    _titleEff.reset();
    ShowTemplate::drop(_styleBin);
    _preview.clear();
}

void FashionView::drawModel(const config::OutlookRow& row) {
    _titleEff.reset();
    // Each row has two resources, and the role's sex picks between them.
    const int id = MainRoleVo::instance->role_sex == 0 ? row.res_xx : row.res_xy;
    engine::Node& area = node("Panel_1");
    if (_group == OUTLOOK::TITLE) {
        // The figure is only hidden for a title, whose effect is played in the same area.
        if (_styleBin) _styleBin->setVisible(false);
        _titleEff =
            EffectCtl::playNormalEff(id, {.position = kTitleEffectAt, .rotation = 0, .parent = &area, .isUI = true});
        return;
    }
    ShowTemplate::drop(_styleBin);
    _preview.clear();
    // Counted from the base each time, so offsets do not add up from row to row: x 10 and y -20
    // give 601, 257.
    area.setPosition(kModelBase + engine::Vec2(static_cast<float>(row.x), static_cast<float>(row.y)));
    // A bubble and a portrait frame have no figure: the stage shows them as the chat does.
    if (_group == OUTLOOK::BUBBLE || _group == OUTLOOK::HEADBG) {
        _preview.show(area, _group == OUTLOOK::BUBBLE ? LookPreview::Kind::Bubble : LookPreview::Kind::HeadFrame, id,
                      row.samll_name);
        return;
    }
    _styleBin = engine::make<ShowTemplate>(area);
    // Every group that reaches this point passes its resource through skin_fashion; only the child
    // group asks for another mode.
    _styleBin->setData(Look{.skin_fashion = id},
                       _group == OUTLOOK::CHILD ? ShowTemplate::Mode::Child : ShowTemplate::Mode::Window);
}

// The state

void FashionView::redraw() {
    recolour();
    // The overview is tested first because it too may hold a row, the worn one, which must not
    // bring up the details panels.
    if (isOverview()) {
        drawOverview();
    } else if (_selectCfgData) {
        drawDetails(*_selectCfgData);
    } else {
        // A position without a row draws nothing, not even what the layout holds in its place.
        for (const std::string_view hidden :
             {"totalNode", "actNode", "Image_11", "Image_17", "wearBtn", "Image_1", "starNodeSv"}) {
            setVisible(hidden, false);
        }
    }
    drawNameAndAttrs();
    const bool pedestal = _group != OUTLOOK::BUBBLE && _group != OUTLOOK::HEADBG;
    setVisible("Image_23", pedestal);
    setVisible("Image_23_0", pedestal);
    showDots();
}

void FashionView::drawOverview() {
    setVisible("totalNode", true);
    for (const std::string_view hidden : {"actNode", "Image_1", "wearBtn", "Image_17", "stateImg", "starNodeSv"}) {
        setVisible(hidden, false);
    }
    // Neither cost is on show in the overview, so both lines stop following the bag.
    _activeCost.clear();
    _starCost.clear();
    // The level bar is not drawn here; drawLevel fills it when UPDATE_LEV arrives for this group.
    HuanXingCtrl::instance->reqOutLookLev(_group);
    const auto [activated, shown] = HuanXingCtrl::instance->getOutlookNum(_group);
    // Reads like "3 / 12"; a missing second number is written as 0.
    setText("collectText", fmt::format("{} / {}", activated, shown.value_or(0)));
}

void FashionView::drawNameAndAttrs() {
    if (isOverview()) {
        setVisible("Image_11", false);
        // What the controller holds stands until the answer brings the group's present totals.
        drawTotalAttr();
        HuanXingCtrl::instance->reqTotalAttr(_group);
        return;
    }
    if (!_selectCfgData) return;
    setVisible("Image_11", true);
    setText("nameText", util::Tools::getVerticalName(_selectCfgData->samll_name));
    const config::Attrs attrs = HuanXingCtrl::instance->getOutLookAttr(_selectCfgData->id);
    util::Tools::showAttrRows(*this, attrs, "textAttrName", "textAttrValue", {.mostRows = kAttrRows});
    // The power is worked out from the same attributes as the rows above it, so the two agree.
    nested<CommonPower>("power").setNum(util::Tools::calcPower(attrs));
}

void FashionView::drawTotalAttr() {
    const config::Attrs* held = HuanXingCtrl::instance->getTotalAttr(_group);
    // Totals not held yet count as an empty set, so the rows and the power are drawn either way.
    const config::Attrs attrs = held ? *held : config::Attrs{};
    util::Tools::showAttrRows(*this, attrs, "textAttrName", "textAttrValue", {.mostRows = kAttrRows});
    nested<CommonPower>("power").setNum(util::Tools::calcPower(attrs));
}

// Switches between two sets of panels. An activated appearance gets wearing, expiry and stars;
// another gets its activation cost. Each branch hides what the other shows, because the nodes are
// shared from one selection to the next.
void FashionView::drawDetails(const config::OutlookRow& row) {
    setVisible("totalNode", false);
    setVisible("starNodeSv", false);
    setVisible("actNode", true);
    setVisible("Image_17", true);
    if (HuanXingCtrl::instance->isActFashion(row.id)) {
        setText("titleText", config::lang[FashionPageTexts::kActivated]);
        drawWear(row);
        drawExpiry(row);
        setVisible("actPanel", false);
        // Both cost lines store their count in _hasNum, so the one not on show is cleared to keep
        // it from overwriting the other's.
        _activeCost.clear();
        // An appearance without star steps gets a picture in place of the star panel.
        if (config::OutlookData.starStep.find(row.id)) {
            drawStarPanel(row);
        } else {
            _starCost.clear();
            setVisible("starPanel", false);
            setVisible("stateImg", true);
            image("stateImg").loadCSprite(kStarSheet, kNoStarStepsFrame);
        }
    } else {
        setText("titleText", config::lang[FashionPageTexts::kNotActivated]);
        setVisible("stateImg", false);
        setVisible("wearBtn", false);
        setVisible("Image_1", false);
        image("Image_17").loadCSprite(kStampSheet, kNotActiveStamp);
        _starCost.clear();
        drawActivation(row);
    }
}

void FashionView::drawWear(const config::OutlookRow& row) {
    image("Image_17").loadCSprite(kStampSheet, kWornStamp);
    // There is no taking off: a worn appearance stays until another of its group is worn.
    setVisible("wearBtn", HuanXingCtrl::instance->hasOnId(_group) != row.id);
}

void FashionView::drawExpiry(const config::OutlookRow& row) {
    std::optional<int64_t> expiry;
    if (_group == OUTLOOK::TITLE) {
        const proto::TitleOwned* title = TitleCtrl::instance->GetTitleInfoById(row.id);
        // A title's time counts only while it lies ahead of the server's clock; one already past
        // shows no remaining time.
        if (title && title->ts > sys::Time::instance->getServerTime()) expiry = title->ts;
    } else if (const proto::OutlookExtras* extra = HuanXingCtrl::instance->getExtralInfoById(row.id)) {
        // The clock is not asked: the server takes an appearance away when its time is up.
        if (!extra->empty() && extra->front().value != 0) expiry = extra->front().value;
    }
    setVisible("Image_1", expiry.has_value());
    if (expiry) setText("textRemain", util::Tools::formatExpiry(*expiry));
}

void FashionView::drawActivation(const config::OutlookRow& row) {
    setVisible("actPanel", true);
    setVisible("stateImg", false);
    setVisible("starPanel", false);
    if (row.loss.empty()) {
        // Nothing to pay with: no cell, no line and no button left from the appearance shown before.
        _activeCost.clear();
        nested<GameItem>("needItem").clearData();
        if (_richLabel) _richLabel->reset("");
        button("btnActive").setEnabled(false);
        return;
    }
    // Only the first entry of the cost is shown and followed.
    drawCost(row.loss.front(), _activeCost, "needItem", "Text_73", _richLabel, "btnActive");
}

void FashionView::drawStarPanel(const config::OutlookRow& row) {
    setVisible("starPanel", true);
    setVisible("stateImg", false);
    const int star = HuanXingCtrl::instance->getStarNum(row);
    // At the top star there is no further step to pay for, so a picture replaces the panel while
    // the stars below are still drawn.
    if (star >= config::OUTLOOK_MAX_STAR) {
        // Also for a star past the tables.
        _starCost.clear();
        setVisible("starPanel", false);
        setVisible("stateImg", true);
        image("stateImg").loadCSprite(kStarSheet, kTopStarFrame);
    } else {
        // The step is looked up by the present star, and its cost is what the star button asks
        // for.
        const config::OutlookStarStep* step = HuanXingCtrl::getStepData(row.id, star);
        if (!step) return;
        if (!step->cost.empty())
            drawCost(step->cost.front(), _starCost, "starIcon", "starCost", _starCostRt, "starBtn");
    }
    // Capped so that a star past the maximum still fills the row exactly.
    drawStars(std::min(star, config::OUTLOOK_MAX_STAR));
    // drawDetails hid this row beforehand; it returns only once its stars are drawn.
    setVisible("starNodeSv", true);
}

void FashionView::drawStars(int stars) {
    // Both rows show the same count, but only the second hides the stars not yet reached.
    showStarRow(*this, "star", stars);
    showStarRow(*this, "starSv", stars, {.hideUnlit = true});
}

// Shows one cost in a cell and a text line and ties a button to it. The richText argument is kept
// by reference in the line's callback, so it has to be a member that outlives the line, as
// _richLabel and _starCostRt do, and never a local.
void FashionView::drawCost(const config::ItemAmount& cost, CostLine& line, std::string_view cell, std::string_view text,
                           engine::Handle<util::RichTextEx>& richText, std::string_view button) {
    GameItem& item = nested<GameItem>(cell);
    item.setData(ItemInfo(cost));
    // The amounts stand in the text line, so the cell is given the number 0.
    item.setItemNumber(0);
    const config::ItemRow* itemRow = config::ItemData.DATA1.find(cost.base_id);
    // An item missing from the table gets an empty name and the colour of quality 0.
    const std::string name = itemRow ? itemRow->name : std::string();
    const std::string quality(util::ColorTools::GetColorByQuantity(itemRow ? itemRow->color : 0));
    // The parameters text and button hide the methods of the same names, hence this->. The handles
    // let the callback check the button before it touches it.
    engine::Handle<engine::Text> plain(this->text(text));
    engine::Handle<engine::Button> action(this->button(button));
    // The line follows the bag, so the button opens as soon as the cost is held.
    line.show(cost, [this, name, quality, plain, action, &richText](int64_t owned, int64_t needed, bool covered) {
        _hasNum = owned;
        if (action) action->setEnabled(covered);
        // With 3 held of 5 needed the second line reads (3/5) in kShort and the button is
        // disabled; at 5 it reads (5/5) in kCovered and the button opens.
        const std::string markup = fmt::format("<font color='{}'>{}</font> \n<font color='{}'>({}/{})</font>", quality,
                                               name, covered ? kCovered : kShort, owned, needed);
        // The first call turns the plain label into rich text; later ones only replace its markup.
        if (richText) {
            richText->reset(markup);
        } else {
            richText = util::Tools::ConvertTextToRichText(plain, markup).richText;
        }
    });
}

void FashionView::drawLevel(const proto::U16409& level) {
    const auto* levels = config::OutlookData.starLev.find(_group);
    if (!levels) return;
    const auto row = std::ranges::find(*levels, static_cast<int>(level.lev), &config::OutlookCollectLevel::lev);
    // A level that the table does not know leaves the bar and the texts as they are.
    if (row == levels->end()) return;
    // A level without a cost to fill, as the top one may be, shows a full bar.
    const int64_t needed = row->cost.empty() ? 0 : row->cost.front().num;
    // 30 of 120 fills 25 percent. The cast keeps the fraction, and the test for a positive need
    // avoids dividing by zero.
    get<engine::LoadingBar>("bar").setPercent(needed > 0 ? static_cast<double>(level.exp) * 100 / needed : 100);
    setText("pieceExpText", config::lang.format(FashionPageTexts::kLevelExp, level.lev, level.exp, needed));
    setText("pieceCostText", config::lang.format(FashionPageTexts::kLevelBonus, bonusText(row->attr)));
    const auto next = std::ranges::find(*levels, static_cast<int>(level.lev) + 1, &config::OutlookCollectLevel::lev);
    // After the last level there is no next bonus, and the text is emptied.
    setText("pieceNextText", next == levels->end()
                                 ? std::string()
                                 : config::lang.format(FashionPageTexts::kNextLevelBonus, bonusText(next->attr)));
}

// Red dots

void FashionView::updatePop(const TreeDots& dots) {
    // Kept because showDots needs the dots again at each selection, not only when they are
    // reported.
    _dots = dots;
    if (_btnTree) _btnTree->setPop(dots);
    showDots();
}

void FashionView::showDots() {
    // All three are put out first, so a dot lit for the previous selection does not stay on this
    // one.
    for (const std::string_view name : {"pieceBtn", "btnActive", "starBtn"})
        util::Tools::addRedPoint(node(name), false);
    if (!_dots) return;
    if (_bigIndex == 1) {
        // In the first category the dot belongs to the whole category and goes to the button that
        // opens the decomposition list.
        if (_dots->has(1)) util::Tools::addRedPoint(node("pieceBtn"), true);
    } else if (_dots->has(_bigIndex, _detailIndex)) {
        // Only one of the two shows at a time.
        util::Tools::addRedPoint(node("btnActive"), true);
        util::Tools::addRedPoint(node("starBtn"), true);
    }
}

// Buttons

void FashionView::activeOnClick() {
    if (!_selectCfgData) return;
    if (_group == OUTLOOK::TITLE) {
        // A title comes from using one of its items; the title controller hears the grant.
        if (!_selectCfgData->loss.empty()) BagCtrl::instance->useItemByBaseId(_selectCfgData->loss.front().base_id, 1);
        return;
    }
    // Nothing is drawn here; the page follows when UPDATE_FASHION_SUCCESS arrives.
    HuanXingCtrl::instance->activeFashion(_selectCfgData->id);
}

void FashionView::wearOnClick() {
    if (!_selectCfgData) return;
    // Titles are worn through their own controller, the other groups through the collection's.
    if (_group == OUTLOOK::TITLE) {
        TitleCtrl::instance->sendPutOnReq(_selectCfgData->id);
    } else {
        HuanXingCtrl::instance->getOnFashion(_selectCfgData->id);
    }
}

void FashionView::onStar() {
    // The new star shows when UPDATE_STAR_STEP comes back for this group and id.
    if (_selectCfgData) HuanXingCtrl::instance->reqStarStepUp(_group, _selectCfgData->id);
}

// Decomposition

void FashionView::onPieceClick() {
    setVisible("pieceNode", true);
    _stuff.show(HuanXingCtrl::instance->getCanPieceList(_group), [](const ItemRecord&) { return true; });
    // Draws the sum for the fresh list; later changes reach it through the callback given to
    // createView.
    drawPieceSum();
}

void FashionView::drawPieceSum() {
    const bool chosen = _stuff.hasChosen();
    button("onKeyPiece").setEnabled(chosen);
    // Without a choice the sum is written as 0 and the gain is not asked for.
    setText("pieceNumText", std::to_string(chosen ? _stuff.gain() : 0));
}

void FashionView::onOneKeyPiece() {
    // Keeps an empty list of ids from being sent.
    if (!_stuff.hasChosen()) return;
    // Spare items only: what they break into goes to the group's collection level, without a question.
    EquipCtrl::instance->sendnSmeltReq(_stuff.chosenIds());
    setVisible("pieceNode", false);
}

void FashionView::onClosePiece() {
    setVisible("pieceNode", false);
}

}  // namespace game
