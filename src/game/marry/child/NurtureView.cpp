/*
 * Drives the page of the couple's child and, from the same template, the toy's page. Opening it
 * registers the listeners, then requests the list; the reply or a bag change runs setData, which
 * fills the heads, refreshes their dots and selects one. The selection lands in `_selected`, and
 * showViewSet draws the locked or the unlocked side from it and the marriage model. Buttons only
 * send requests through MarryChildCtrl, and the page changes when the model's events come back.
 * Methods reached by events first check that a selection or a root exists, since an event may come
 * before either.
 */
#include "game/marry/child/NurtureView.h"

#include <fmt/format.h>

#include "data/cfg/ItemData.h"
#include "data/cfg/Lang.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"
#include "game/bag/BagChange.h"
#include "game/bag/BagCtrl.h"
#include "game/base/Notices.h"
#include "game/common/CommonCtrl.h"
#include "game/common/CommonPower.h"
#include "game/common/CommonTexts.h"
#include "game/common/GameItem.h"
#include "game/marry/MarryActivityPanels.h"
#include "game/marry/MarryCtrl.h"
#include "game/marry/MarryEvent.h"
#include "game/marry/child/MarryChildCtrl.h"
#include "game/marry/child/NurtureTexts.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/tools/UIModel.h"
#include "util/ColorTools.h"
#include "util/tools/Attributes.h"
#include "util/tools/RichTextTools.h"

namespace game {
namespace {

const MarryActivityRegistration<ChildView> kChild("child", "res/newui/marry/childHead.csprite");

// The layouts name their attribute widgets with a suffix from 1 to this count, so raising it needs
// matching widgets in both layouts.
constexpr int kAttributeRows = 3;
/// The colours of a condition's count and of the training's cost.
constexpr util::ColorTools::CoveredColors kConditionColors{.covered = util::ColorData::ITEM_NUM_COLOR};
constexpr util::ColorTools::CoveredColors kCostColors{.covered = "#216204"};

// Builds a numbered widget name: "pro_add_" and 2 give "pro_add_2".
std::string nurtureViewIndexed(std::string_view name, int index) {
    return fmt::format("{}{}", name, index);
}

std::string_view headSheet(Nurture kind) {
    return kind == Nurture::Child ? "res/newui/marry/childHead.csprite" : "res/newui/marry/toyHead.csprite";
}

MarryModel& model() {
    return MarryCtrl::instance->getModel();
}

const std::string& presentName(Nurture kind) {
    return kind == Nurture::Child ? MainRoleVo::instance->child_name : MainRoleVo::instance->toy_name;
}

// None while the model holds no worn look.
std::optional<int> wornSkin(Nurture kind) {
    return kind == Nurture::Child ? model().getChildrenShowSkin() : model().getToysShowSkin();
}

}  // namespace

// The head
// ---------------------------------------------------------------------------------------------------------------------

void NurtureHeadItem::init() {
    _uiPath = _kind == Nurture::Child ? "src/data/ui/marry/child/ChildHeadItem" : "src/data/ui/marry/toy/ToyHeadItem";
}

// The dot starts hidden and is set later by checkSelectChild, once the levels can be judged.
void NurtureHeadItem::openViewCallBack() {
    showRedPoint(false);
    selectChange(isSelect());
}

// The picture follows the row's id, not its place in the list: id 3 uses "head_3.png".
void NurtureHeadItem::onFlush() {
    setText("Text_4", data().name);
    get<engine::Sprite>("headImg").loadCSprite(std::string(headSheet(_kind)), fmt::format("head_{}.png", data().id));
}

void NurtureHeadItem::selectChange(bool isSelected) {
    setVisible("selectImg", isSelected);
}

// The page
// ---------------------------------------------------------------------------------------------------------------------

template <class Head>
void NurtureView<Head>::init() {
    _uiPath = _kind == Nurture::Child ? "src/data/ui/marry/child/ChildViewUI" : "src/data/ui/marry/toy/ToyViewUI";
    on("onActive", &NurtureView::onActive);
    on("onTrain", &NurtureView::onTrain);
    on("onHuanhua", &NurtureView::onHuanhua);
    on("changeName", &NurtureView::changeName);
    on("openHuanhua", &NurtureView::openHuanhua);
}

template <class Head>
void NurtureView<Head>::openViewCallBack() {
    setVisible("topLevelImg", false);
    _heads.createView(get<engine::ListView>("headList"), {.interval = 10});
    _heads.setSelectEventListener([this](Head& head) {
        // A head without data leaves the earlier selection in place, and the page is drawn again
        // from that.
        if (head.getData()) _selected = *head.getData();
        showViewSet();
    });
    // The kind is settled at compile time, so each page listens to its own events alone. The skin
    // and condition events carry values that the handlers ignore, because they read the model
    // instead.
    if constexpr (Head::kKind == Nurture::Child) {
        listen(MarryEvent::SYNC_CHILDREN_LIST, &NurtureView::setData);
        listen(MarryEvent::SYNC_CHILD_DATA, &NurtureView::setCurData);
        listen(MarryEvent::SYNC_CHILDREN_SKIN, [this](int) { setCurSkin(); });
        listen(MarryEvent::SYNC_CHILD_COND_DATA, [this](const proto::MarryLevel&) { showUnlockCondView(); });
    } else {
        listen(MarryEvent::SYNC_TOYS_LIST, &NurtureView::setData);
        listen(MarryEvent::SYNC_TOY_DATA, &NurtureView::setCurData);
        listen(MarryEvent::SYNC_TOYS_SKIN, [this](int) { setCurSkin(); });
        listen(MarryEvent::SYNC_TOY_COND_DATA, [this](const proto::MarryLevel&) { showUnlockCondView(); });
    }
    // A bag change runs the whole refresh, since it can change the dots as well as the training
    // cost. It also selects a head again, so the selection may move to the first one with a dot.
    listenToBag(scope(), [this] { setData(); });
    // Nothing is drawn until the answer, or a change of the bag, refreshes the page.
    if constexpr (Head::kKind == Nurture::Child) {
        MarryChildCtrl::instance->requestChildren();
    } else {
        MarryChildCtrl::instance->requestToys();
    }
}

template <class Head>
void NurtureView<Head>::closeViewCallBack() {
    disposeModel();
    _heads.clean();
}

// The first call fills the list; later calls keep the heads and redraw the selected one. Both then
// refresh the dots and select a head, and the name field is set back to the stored name, which
// replaces text typed but not yet sent.
template <class Head>
void NurtureView<Head>::setData() {
    if (!getRoot()) return;
    if (_heads.getItemCount() == 0) {
        std::vector<config::NurtureRow> rows;
        for (const auto& [position, row] : nurtureRows(_kind)) rows.push_back(row);
        _heads.setDataList(std::move(rows));
    } else if (_selected) {
        showViewSet();
    }
    // With dots on heads 2 and 4, head 2 is selected; with no dot the result is 0 and the first
    // head is taken.
    const int chosen = checkSelectChild();
    selectHead(chosen == 0 ? 1 : chosen);
    get<engine::TextField>("nameInput").setString(presentName(_kind));
}

template <class Head>
int NurtureView<Head>::checkSelectChild() {
    int chosen = 0;
    int position = 1;
    // The loop goes on after the first dot, because each head needs its dot switched on or off.
    for (Head* head : _heads.getAllItem()) {
        const bool dot = head->getData() && hasNurtureDot(model(), _kind, *head->getData());
        head->showRedPoint(dot);
        if (dot && chosen == 0) chosen = position;
        ++position;
    }
    return chosen;
}

template <class Head>
void NurtureView<Head>::selectHead(int position) {
    _heads.selectToIndex(position);
}

// Redraws the page for the selected row. The missing level decides the side: none shows the lock
// node, any level the unlock node.
template <class Head>
void NurtureView<Head>::showViewSet() {
    if (!_selected || !getRoot()) return;
    const config::NurtureRow& row = *_selected;
    setText("nameText", row.name);
    const std::optional<int> level = ownedLevel(model(), _kind, row.id);
    setVisible("lockNode", !level);
    setVisible("unLockNode", level.has_value());
    if (!level) {
        // A locked one previews the attributes it would have at level 1.
        drawAttributes(findTrainRow(_kind, row.id, 1), nullptr, true);
        // The condition lines are not drawn here. They appear when the condition data's event runs
        // showUnlockCondView, so this request is what brings them up.
        if (row.condition.size() >= 2) MarryChildCtrl::instance->getChildCondData(row.condition[0]);
    } else {
        setText("levelNum", fmt::format("LV.{}", *level));
        const config::NurtureTrain* present = findTrainRow(_kind, row.id, *level);
        // Null when the table has no further level; drawAttributes then hides the arrow and the
        // increase.
        const config::NurtureTrain* next = findTrainRow(_kind, row.id, *level + 1);
        drawAttributes(present, next, false);
        // A level that the table lacks shows neither the training nor the top mark.
        const bool top = present && present->loss.empty();
        setVisible("topLevelImg", top);
        setVisible("trainNode", present && !top);
        // showCurLossData reads the first cost without a check, so it may be called only when the
        // list isn't empty.
        if (present && !top) showCurLossData(*present);
    }
    setCurSkin();
    showFigure(row.skin_id);
}

// Fills up to three attribute lines. A locked one shows 0 with the full value as its gain; an
// unlocked one shows its value and the difference to the next level, so 100 now and 130 next reads
// 100 with a gain of 30. A null `present` hides all lines and sets the power to 0.
template <class Head>
void NurtureView<Head>::drawAttributes(const config::NurtureTrain* present, const config::NurtureTrain* next,
                                       bool locked) {
    int line = 1;
    if (present) {
        for (const util::SortedAttr& attr : util::Tools::sortAttr(present->attr)) {
            // Further attributes are left out of the lines but still count in the power below.
            if (line > kAttributeRows) break;
            const std::string& name = util::Tools::getPropertyName(attr.key);
            // All three parts are shown again first, since an earlier row may have hidden them.
            for (const std::string_view part : {"pro_", "arr_", "pro_add_"})
                setVisible(nurtureViewIndexed(part, line), true);
            if (locked) {
                setText(nurtureViewIndexed("pro_", line), fmt::format("{}：0", name));
                setText(nurtureViewIndexed("pro_add_", line), fmt::format("{}", attr.value));
            } else {
                setText(nurtureViewIndexed("pro_", line), fmt::format("{}：{}", name, attr.value));
                const bool rises = next != nullptr;
                setVisible(nurtureViewIndexed("arr_", line), rises);
                setVisible(nurtureViewIndexed("pro_add_", line), rises);
                if (rises)
                    setText(nurtureViewIndexed("pro_add_", line),
                            fmt::format("{}", next->attr.valueOf(attr.key) - attr.value));
            }
            ++line;
        }
    }
    // `line` now points to the first unused line: after two attributes only the third is hidden,
    // so nothing of an earlier selection remains.
    for (; line <= kAttributeRows; ++line) {
        for (const std::string_view part : {"pro_", "arr_", "pro_add_"})
            setVisible(nurtureViewIndexed(part, line), false);
    }
    nested<CommonPower>("power").setNum(locked || !present ? 0 : util::Tools::calcPower(present->attr));
}

// Shows the first training cost against the bag's count. If the item has no row, the method
// returns and the widgets keep what they showed before.
template <class Head>
void NurtureView<Head>::showCurLossData(const config::NurtureTrain& present) {
    const config::ItemAmount& cost = present.loss.front();
    const config::ItemRow* item = config::ItemData.DATA1.find(cost.base_id);
    if (!item) return;
    nested<GameItem>("expItem_1").setData(ItemInfo(cost));
    setText("itemName", item->name);
    const int64_t held = BagCtrl::instance->getItemNum(cost.base_id);
    engine::Text& count = text("itemNum");
    count.setString(util::Tools::progressText(held, cost.num));
    count.setTextColor(util::ColorTools::coveredColor(held >= cost.num, kCostColors));
}

// A record for another id is ignored here, because the page shows the selected one only.
template <class Head>
void NurtureView<Head>::setCurData(const proto::MarryLevel& record) {
    if (_selected && record.id == _selected->id) showViewSet();
}

// Exactly one of the worn mark and the wear button is visible. While no worn look is known, the
// comparison with an empty optional is false and the button shows.
template <class Head>
void NurtureView<Head>::setCurSkin() {
    if (!_selected || !getRoot()) return;
    const bool worn = wornSkin(_kind) == _selected->skin_id;
    setVisible("huanhuaImg", worn);
    setVisible("huanhuaBtn", !worn);
}

// Writes the two condition lines and enables the unlock button only when both are met. A line
// without a held value gets an empty count and counts as met, so a child with one real condition
// depends on that one.
template <class Head>
void NurtureView<Head>::showUnlockCondView() {
    if (!_selected || !getRoot()) return;
    const auto lines = conditionLines(model(), _kind, *_selected);
    if (!lines) return;
    bool met = true;
    for (int i = 1; i <= 2; ++i) {
        const ConditionLine& line = (*lines)[static_cast<size_t>(i - 1)];
        setText(nurtureViewIndexed("condDesc", i), line.desc);
        engine::Text& value = text(nurtureViewIndexed("condValue", i));
        value.setString(line.held ? util::Tools::progressText(*line.held, line.needed) : std::string());
        value.setTextColor(util::ColorTools::coveredColor(line.met(), kConditionColors));
        met = met && line.met();
    }
    button("activeBtn").setEnabled(met);
}

// Redraws with the same skin keep the standing figure, so a bag change doesn't rebuild it.
template <class Head>
void NurtureView<Head>::showFigure(int skin) {
    if (_figure && skin == _figureSkin) return;
    // The old figure is released before the new one is made; assignment alone would build the
    // second under the node while the first still stood there.
    disposeModel();
    _figure = util::Tools::createUIModelAnim(skin, node("modelNode"), _kind == Nurture::Child);
    _figureSkin = skin;
}

template <class Head>
void NurtureView<Head>::disposeModel() {
    _figure.reset();
    _figureSkin = 0;
}

template <class Head>
void NurtureView<Head>::onActive() {
    if (!_selected) return;
    _kind == Nurture::Child ? MarryChildCtrl::instance->activateChild(_selected->id)
                            : MarryChildCtrl::instance->activateToy(_selected->id);
}

template <class Head>
void NurtureView<Head>::onTrain() {
    // The request goes whatever the bag holds: the server decides.
    if (!_selected) return;
    _kind == Nurture::Child ? MarryChildCtrl::instance->trainChild(_selected->id)
                            : MarryChildCtrl::instance->trainToy(_selected->id);
}

// Sends the look's `skin_id`, whereas unlocking and training send the row's `id`.
template <class Head>
void NurtureView<Head>::onHuanhua() {
    if (!_selected) return;
    _kind == Nurture::Child ? MarryChildCtrl::instance->setChildSkin(_selected->skin_id)
                            : MarryChildCtrl::instance->setToySkin(_selected->skin_id);
}

// An empty name gives a notice, and an unchanged one is dropped without a request. Otherwise the
// name goes out as typed.
template <class Head>
void NurtureView<Head>::changeName() {
    const std::string name = get<engine::TextField>("nameInput").getString();
    if (name.empty()) return showNotice(CommonTexts::kEmptyName);
    if (name == presentName(_kind)) return;
    _kind == Nurture::Child ? MarryChildCtrl::instance->changeChildName(name)
                            : MarryChildCtrl::instance->changeToyName(name);
}

template <class Head>
void NurtureView<Head>::openHuanhua() {
    CommonCtrl::instance->openContainer(_kind == Nurture::Child ? "Child" : "Toy");
}

// The template's members are defined in this source file, so other files can link to them only
// through these instantiations. A further head type needs its own line here.
template class NurtureView<ChildHeadItem>;
template class NurtureView<ToyHeadItem>;

}  // namespace game
