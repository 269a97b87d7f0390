// Items as the server reports them, and some rows of the item table to make them from.
#pragma once

#include "data/cfg/BagConst.h"
#include "data/proto/proto_160.h"

namespace support {

inline constexpr int kSwordItem = 1001001;
inline constexpr int kMaterialItem = 3010003;
/// Usable several at a time, and offered when it arrives.
inline constexpr int kPurseItem = 3400001;
inline constexpr int kFlyShoesItem = 4000011;
/// For the first rune slot of the weapon.
inline constexpr int kRuneItem = 7010101;
/// The role level from which the first rune slot of every piece is open.
inline constexpr int kRunesOpen = 140;
/// Exterior equipment for the first position of the mount.
inline constexpr int kSaddleItem = 8210101;
inline constexpr int kUnknownItem = 777;

/// An unbound copy that lies in the cell of its id.
inline proto::ItemEntry itemEntry(int id, int baseId, int64_t quantity = 1, std::vector<proto::ItemAttr> exattr = {}) {
    return {proto::fit(id), proto::fit(baseId), 0, quantity, proto::fit(id), 1, std::move(exattr)};
}

inline proto::U16001 bagOf(std::vector<proto::ItemEntry> items, uint16_t volume = 200) {
    return {config::STORAGETYPE_BAG, volume, std::move(items)};
}

}  // namespace support
