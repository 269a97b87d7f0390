/*
 * Draws the token tab from the state in the marriage model and sends the player's feeding of it.
 * showPage asks for the state, SYNC_TOKENS_DATA triggers setData, and setData redraws the whole
 * tab: power, attributes, slots, intimacy and figure. Feeding an item changes nothing here; it
 * sends a request, and the tab follows when a new state arrives. The figure is kept between
 * redraws as long as its model stays the same.
 */
#include "game/marry/MarryTokensView.h"

#include <fmt/format.h>

#include "data/cfg/ItemData.h"
#include "data/cfg/Lang.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "game/bag/BagCtrl.h"
#include "game/base/Notices.h"
#include "game/common/CommonPower.h"
#include "game/common/CommonTexts.h"
#include "game/common/GameItem.h"
#include "game/friend/FriendWindowTexts.h"
#include "game/marry/MarryCtrl.h"
#include "game/marry/MarryEvent.h"
#include "game/marry/MarryTokenCtrl.h"
#include "game/marry/MarryTokenRules.h"
#include "game/marry/MarryTokenTexts.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/tools/UIModel.h"
#include "util/ColorTools.h"
#include "util/tools/Attributes.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

const MarryTabRegistration<MarryTokensView> kMarryTokensViewTab(MarryTab::kTokens);

constexpr int kAttributeLines = 3;
/// What the token's state draws; the attribute lines and the panels show as it decides.
constexpr std::string_view kTokenParts[] = {"name_text",   "nameBg",    "power",     "attr_1",
                                            "attr_2",      "attr_3",    "levelNode", "topLevImg_1",
                                            "topLevImg_2", "mc_node_1", "mc_node_2"};
constexpr int kMarryTokensViewMarried = 2;
constexpr int kMarryTokensViewSingle = 0;

// Joins a name and a number into a node or handler name: "attr_" and 2 give "attr_2".
std::string marryTokensViewIndexed(std::string_view name, int index) {
    return fmt::format("{}{}", name, index);
}

/// The item that slot `slot` of the step feeds, or 0 beyond its list.
int slotItem(const config::MarryTables::Token& step, int slot) {
    // Slots count from 1 and the list from 0: slot 3 reads entry 2, and slot 3 of a two-item step
    // gives 0.
    if (slot < 1 || static_cast<size_t>(slot) > step.item.size()) return 0;
    const std::vector<int>& entry = step.item[static_cast<size_t>(slot - 1)];
    return entry.empty() ? 0 : entry.front();
}

}  // namespace

void MarryTokensView::init() {
    _uiPath = "src/data/ui/marry/MarryTokensUI";
    // The slot is captured by value, so each handler keeps its own number after the loop has moved
    // on.
    for (int slot = 1; slot <= kSlots; ++slot)
        on(marryTokensViewIndexed("useItem", slot), [this, slot] { useItem(slot); });
    on("openMarry", &MarryTokensView::openMarry);
    on("openFlowerView", &MarryTokensView::openFlowerView);
}

void MarryTokensView::openViewCallBack() {
    // Nothing of the token shows until its state has come.
    for (const std::string_view part : kTokenParts) setVisible(part, false);
    listen(MarryEvent::SYNC_TOKENS_DATA, &MarryTokensView::setData);
    // The answer to the page's request may come before its layout has loaded: draw what has come already.
    setData();
}

void MarryTokensView::closeViewCallBack() {
    disposeModel();
}

void MarryTokensView::showPage() {
    MarryTokenCtrl::instance->getJinjieData(1);
}

void MarryTokensView::setData() {
    const auto& tokens = MarryCtrl::instance->getModel().getTokensData();
    // Called on opening as well as by the event, so both the state and the layout may still be
    // lacking.
    if (!tokens || !getRoot()) return;
    const auto& steps = config::MarryData.tokens;
    const config::MarryTables::Token* step = steps.find(tokens->step);
    // A step that the configuration doesn't know leaves the tab as it was.
    if (!step) return;
    // Widened before adding, so the sum can't overflow an int. The result is null at the last
    // step.
    const config::MarryTables::Token* next = steps.find(int64_t{tokens->step} + 1);
    const IntimacyTier tier = intimacyTier(tokens->intimacy, config::MarryData.DATA14);

    for (const std::string_view part : {"name_text", "nameBg", "power"}) setVisible(part, true);
    setText("name_text", step->name);
    // The power shown already includes the intimacy bonus, not just the step's attributes.
    nested<CommonPower>("power").setNum(tokenPower(util::Tools::calcPower(step->attr), tier.rate));
    drawAttributes(*step, next);

    setText("level_text", config::lang.format(FriendWindowTexts::kLevel, tokens->step));
    setText("up_progress_text", fmt::format("{}/{}", tokens->exp, step->exp));
    get<engine::LoadingBar>("up_bar_image").setPercent(stepPercent(tokens->exp, step->exp));
    drawSlots(*step);

    // Lovers count as not married here: any type other than 2 shows mc_node_1.
    const bool married = MainRoleVo::instance->marry_type == kMarryTokensViewMarried;
    setVisible("mc_node_2", married);
    setVisible("mc_node_1", !married);
    setText("token_percent", ratePercent(tier.rate));
    // The next tier is null only when the table has no tiers. Once the top tier is reached this
    // text is hidden below.
    setText("intimate_text", fmt::format("{}/{}", tokens->intimacy, tier.next ? tier.next->intimacy : 0));

    // Compares the step's number with the count of rows, which relies on steps being numbered from
    // 1 without gaps. With 10 rows, step 10 is the top.
    const bool topStep = tokens->step == steps.size();
    setVisible("levelNode", !topStep);
    setVisible("topLevImg_2", topStep);
    // Relies on the same numbering for the tiers' ids. The id is signed and the size may not be,
    // hence cmp_equal.
    const bool topTier = std::cmp_equal(tier.reachedId, config::MarryData.DATA14.size());
    setVisible("topLevImg_1", topTier);
    setVisible("token_add_desc_0", !topTier);
    setVisible("intimate_text", !topTier);

    showFigure(step->mon_cid);
}

void MarryTokensView::drawAttributes(const config::MarryTables::Token& step, const config::MarryTables::Token* next) {
    int line = 1;
    for (const util::SortedAttr& attr : util::Tools::sortAttr(step.attr)) {
        // The layout has three lines, so attributes after the third in sorted order aren't drawn.
        if (line > kAttributeLines) break;
        setVisible(marryTokensViewIndexed("attr_", line), true);
        setText(marryTokensViewIndexed("pro_", line),
                fmt::format("{}：{}", util::Tools::getPropertyName(attr.key), attr.value));
        // Without a next step the iterator is a mere filler; rises is false then, and it is never
        // dereferenced.
        const auto nextValue = next ? next->attr.find(attr.key) : step.attr.end();
        const bool rises = next && nextValue != next->attr.end();
        setVisible(marryTokensViewIndexed("arr_", line), rises);
        setVisible(marryTokensViewIndexed("pro_add_", line), rises);
        // Shows the gain, not the new value: 120 now and 150 at the next step give 30.
        if (rises) setText(marryTokensViewIndexed("pro_add_", line), fmt::format("{}", nextValue->second - attr.value));
        ++line;
    }
    for (; line <= kAttributeLines; ++line) setVisible(marryTokensViewIndexed("attr_", line), false);
}

void MarryTokensView::drawSlots(const config::MarryTables::Token& step) {
    for (int slot = 1; slot <= kSlots; ++slot) {
        auto& cell = nested<GameItem>(marryTokensViewIndexed("expItem_", slot));
        const int item = slotItem(step, slot);
        const config::ItemRow* row = config::ItemData.DATA1.find(item);
        // A slot beyond the step's list is left empty.
        setVisible(marryTokensViewIndexed("slot_", slot), row != nullptr);
        // The cell keeps its former contents, which don't matter while its slot is hidden.
        if (!row) continue;
        const int64_t held = BagCtrl::instance->getItemNum(item);
        cell.setData(ItemInfo(item));
        cell.setItemNumber(held, true);
        // Grey and the red point are opposites: an item not held is grey, a held one is marked as
        // ready to feed.
        cell.setGray(held <= 0);
        engine::Text& name = text(marryTokensViewIndexed("expText_", slot));
        name.setString(row->name);
        name.setTextColor(util::ColorTools::getC4bColor(util::ColorTools::GetColorByQuantity(row->color)));
        util::Tools::addRedPoint(cell.root(), held > 0);
    }
}

void MarryTokensView::useItem(int slot) {
    const auto& tokens = MarryCtrl::instance->getModel().getTokensData();
    if (!tokens) return;
    // The step is looked up again at the tap, so the item sent belongs to the current state rather
    // than to a stored copy.
    const config::MarryTables::Token* step = config::MarryData.tokens.find(tokens->step);
    const int item = step ? slotItem(*step, slot) : 0;
    if (item == 0) return;
    if (BagCtrl::instance->getItemNum(item) <= 0) return showNotice(CommonTexts::kNotInBag);
    MarryTokenCtrl::instance->requestTokensLevel(item);
}

void MarryTokensView::openMarry() {
    MarryCtrl::instance->openView(MarryTab::kWedding);
}

void MarryTokensView::openFlowerView() {
    // Only the single state gets the notice. Otherwise the partner's record is needed, and without
    // it the tap does nothing.
    if (MainRoleVo::instance->marry_type == kMarryTokensViewSingle)
        return showNotice(MarryTokenTexts::kNoPartnerForFlowers);
    if (const auto& partner = MarryCtrl::instance->getModel().getTargetData()) {
        MarryCtrl::instance->openFlowerView(partner->rid);
    }
}

void MarryTokensView::showFigure(int modelId) {
    // Token states may come often, for example after feeding, and the model is rebuilt only when
    // its id changes. If no figure was made, the next draw tries again.
    if (_figure && modelId == _figureId) return;
    // The old figure goes before the new one is created, so the two never stand in the node
    // together.
    disposeModel();
    _figure = util::Tools::createUIModelAnim(modelId, node("modelNode"));
    _figureId = modelId;
}

void MarryTokensView::disposeModel() {
    _figure.reset();
    // Cleared with the figure, so the id never names a model that is gone.
    _figureId = 0;
}

}  // namespace game
