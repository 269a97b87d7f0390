/*
 * Rebuilds the reward rows at each opening from the gift's table row, laying them out in two
 * columns from the top down; a gift that the table lacks leaves the list empty.
 */
#include "game/selectGift/SelectGiftView.h"

#include <algorithm>

#include "data/cfg/ItemData.h"
#include "engine/ui/ScrollView.h"
#include "game/selectGift/SelectGiftItem.h"
#include "sys/LayerManager.h"

namespace game {
namespace {

constexpr int kRowsALine = 2;
constexpr float kColumnPitch = 385;
constexpr float kLinePitch = 100;

}  // namespace

void SelectGiftView::init() {
    _uiPath = "src/data/ui/selectGift/SelectGiftUI";
    setLayer(sys::Layer::NOTICE);
    ignore("blockTouch");
    on("onClickClose", [this] { close(); });
}

void SelectGiftView::openViewCallBack() {
    auto& scroll = get<engine::ScrollView>("scroll");
    engine::Node& rows = scroll.getContainer();
    rows.removeAllChildren();
    const config::ItemTables::Choice* gift = config::ItemData.DATA3.find(giftId());
    const config::Gains none;
    const config::Gains& rewards = gift ? gift->gain : none;

    // Rounds up: 5 rewards give (5 + 1) / 2 = 3 lines.
    const int lines = (static_cast<int>(rewards.size()) + kRowsALine - 1) / kRowsALine;
    const float content = kLinePitch * static_cast<float>(lines);
    // Rows hang from the taller of view and content, so a short list starts at the top of the
    // view.
    const float top = std::max(scroll.getContentSize().height, content);
    for (size_t place = 0; place < rewards.size(); ++place) {
        const int i = static_cast<int>(place);
        SelectGiftItem& row = addTemplate<SelectGiftItem>(
            rows, SelectGiftRow{.baseId = giftId(), .index = i + 1, .prop = rewards[place]});
        // With top at 300, the fourth reward (i = 3) goes to x = 385 and y = 300 - 95 - 100 = 105.
        row.root().setPosition(static_cast<float>(i % kRowsALine) * kColumnPitch,
                               top - SelectGiftItem::kHeight - static_cast<float>(i / kRowsALine) * kLinePitch);
    }
    scroll.setInnerContainerSize({scroll.getContentSize().width, content});
}

}  // namespace game
