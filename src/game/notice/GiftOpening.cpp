/*
 * Holds the steps that opening a gift takes in either panel: the level check, the flight of coins
 * and the row of item cells. The functions keep no state of their own; what they need comes from
 * their arguments, the config tables and the main role.
 */
#include "game/notice/GiftOpening.h"

#include "data/cfg/DropData.h"
#include "engine/ui/ScrollView.h"
#include "game/base/Hud.h"
#include "game/base/Notices.h"
#include "game/common/CommonTexts.h"
#include "game/common/RewardRow.h"
#include "game/scene/livething/vo/MainRoleVo.h"

namespace game {
namespace {

constexpr float kCellSide = GameItem::kSize * 0.8f;
constexpr float kCellPitch = GameItem::kSize + 5;
/// The server says how many items a gift gave, and each cell is a layout of its own.
constexpr ptrdiff_t kMaxCells = 200;

}  // namespace

bool checkGiftLevel(const config::ItemRow& gift) {
    const bool isHighEnough = MainRoleVo::instance->role_lev >= gift.lev;
    if (!isHighEnough) showNotice(CommonTexts::kGiftNeedsLevel);
    return isHighEnough;
}

void flyGiftCoins(const config::ItemRow& gift, engine::Node& from, engine::Node& via) {
    const auto dropId = gift.effect.find("drop");
    // A gift without a "drop" effect, or with one that names an unknown row, ends up as null here,
    // and no coins fly.
    const auto* drop = dropId == gift.effect.end() ? nullptr : config::DropData.DATA2.find(dropId->second);
    if (drop && drop->item.base_id == config::kBoundGoldId) Hud::flyBindGold(from, via);
}

std::vector<GameItem*> showGiftItems(engine::ScrollView& list, std::vector<ItemInfo> items, float y) {
    // The cut comes before the width is worked out, so the scroll range matches the cells that are
    // really made.
    if (std::ssize(items) > kMaxCells) items.erase(items.begin() + kMaxCells, items.end());
    const float width = static_cast<float>(items.size()) * kCellPitch;
    list.getContainer().removeAllChildren();
    list.setInnerContainerSize({width, list.getContentSize().height});
    list.jumpToLeft();

    engine::Node& row = list.getContainer().add();
    row.setPositionY(y);
    row.setContentSize({width, kCellSide});
    // Cells are drawn at 0.8 of their size but keep the wider pitch: for a size of 100, the side
    // is 80, the pitch 105 and the gap 25.
    return showRewards(row, items, {.gap = kCellPitch - kCellSide});
}

}  // namespace game
