/*
 * Fills one tier's widgets from the row that its number names, and passes a touch on as a purchase
 * of that number.
 */
#include "game/charge/ChargeItem.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/cfg/ChargeData.h"
#include "engine/scene/Sprite.h"
#include "game/charge/ChargeCtrl.h"
#include "game/sdk/SDKManager.h"

namespace game {
namespace {

constexpr std::string_view kSheet = "res/newui/charge.csprite";
/// The tiers beyond it share its picture.
constexpr int kLastPicture = 8;
// Prices are kept in hundredths and shown in whole units: 600 reads as 6, and the division drops
// any remainder.
constexpr int64_t kCentsPerUnit = 100;

}  // namespace

void ChargeItem::init() {
    _uiPath = "src/data/ui/charge/ChargeItem";
    on("onClick", &ChargeItem::onClick);
}

void ChargeItem::openViewCallBack() {
    const config::ChargeTier* tier = ChargeCtrl::instance->findTier(_param.tierIndex);
    // A number that the list lacks hides the whole item, so no empty tier can be touched.
    root().setVisible(tier != nullptr);
    if (!tier) return;
    // Tier 3 loads "3.png" and tier 11 loads "8.png"; a number below 1 loads "1.png".
    get<engine::Sprite>("Sprite_2")
        .loadCSprite(kSheet, fmt::format("{}.png", std::clamp(tier->index, 1, kLastPicture)));
    setText("number_1", std::to_string(tier->gold));
    setText("Text_3_0", fmt::format("{} {}", tier->c_flag, tier->money / kCentsPerUnit));
    // A tier without a bonus shows no badge, whatever the screen asked.
    const bool hasBonus = !tier->gain.empty();
    if (hasBonus) setText("number_1_0", std::to_string(tier->gain.front().num));
    for (const char* name : {"Image_8", "Image_9", "number_1_0"}) setVisible(name, _param.showBadge && hasBonus);
}

void ChargeItem::onClick() {
    // ChargeView sets this flag during a drag.
    if (ChargeCtrl::instance->isScrolling()) return;
    SDKManager::instance->pay(_param.tierIndex);
}

}  // namespace game
