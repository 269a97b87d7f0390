/*
 * Fills the question with the items about to go, one entry for each base id, and drops the stacks
 * only once the player confirms. Cancel and close both end the panel without dropping anything.
 * The stacks given at opening drive both the text and the drops.
 */
#include "game/bag/DiscardPanel.h"

#include "game/bag/BagCtrl.h"
#include "game/base/Dialogs.h"
#include "util/tools/RichTextTools.h"

namespace game {
namespace {

/// Each item once, with the sum of its stacks.
std::string listItems(const std::vector<ItemRecord>& stacks) {
    // Keyed by base id, so stacks of 3 and 4 of one item read as 7, and the entries come in
    // ascending base id.
    std::map<int, int64_t> totals;
    for (const ItemRecord& stack : stacks) totals[stack.base_id] += stack.quantity;
    std::string list;
    for (const auto& [baseId, total] : totals) {
        list += fmt::format("{}{}*{}", list.empty() ? "" : "，", config::ItemData.DATA1.at(baseId).name, total);
    }
    return list;
}

}  // namespace

void DiscardPanel::init() {
    _uiPath = "src/data/ui/common/DiscardPanelUI";
    _uiOrder = kAboveWindows;
    on("confirmButtonOnClick", &DiscardPanel::confirmButtonOnClick);
    on("cancelButtonOnClick", &DiscardPanel::close);
    on("closeButtonOnClick", &DiscardPanel::close);
    // The dimmer only keeps touches from what lies behind.
    ignore("blockTouch");
}

void DiscardPanel::openViewCallBack() {
    engine::Text& question = text(_param.isSort ? "sortText" : "discardText");
    question.setString(engine::replaceAll(question.getString(), "%s", listItems(_param.stacks)));
    question.setVisible(true);
    // A negative extra height counts as 0, so the panel never shrinks.
    if (_param.isSort) growBy(std::max(util::Tools::ConvertTextToRichText(question).extraHeight, 0.f));
}

// Lengthens the panel and lowers both buttons by the full height, then places the dialog at half
// of it: 40 gives 40, 40 and 20.
void DiscardPanel::growBy(float height) {
    engine::Node& panel = node("panel");
    panel.setContentSize({panel.getContentSize().width, panel.getContentSize().height + height});
    for (engine::Node* answer : {&node("cancelButton"), &node("confirmButton")}) {
        answer->setPositionY(answer->getPosition().y - height);
    }
    node("dialog").setPositionY(height / 2);
}

void DiscardPanel::confirmButtonOnClick() {
    for (const ItemRecord& stack : _param.stacks) BagCtrl::instance->dropItem(stack.id);
    close();
}

}  // namespace game
