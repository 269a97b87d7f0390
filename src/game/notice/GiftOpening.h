// What the two gift panels share.
#pragma once

#include <cstddef>
#include <vector>

namespace config {
struct ItemRow;
}
namespace engine {
class Node;
class ScrollView;
}  // namespace engine

namespace game {

/// A panel offers no gift that comes while this many wait; it can still be opened from the bag.
inline constexpr size_t kMaxWaitingGifts = 256;

class GameItem;
struct ItemInfo;

/// Tells the player when the role's level is too low.
bool checkGiftLevel(const config::ItemRow& gift);
/// When the gift holds bound gold, coins fly from `from` past `via` to the main screen's purse.
void flyGiftCoins(const config::ItemRow& gift, engine::Node& from, engine::Node& via);
/// Replaces the list's content with a row of cells whose lower edge is at `y`.
std::vector<GameItem*> showGiftItems(engine::ScrollView& list, std::vector<ItemInfo> items, float y);

}  // namespace game
