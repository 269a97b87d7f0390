// The role's own worn pieces as the forge's features change them: a piece by its position, the extra attributes that
// carry its forge state, and the update that tells the client of a changed piece.
#pragma once

#include <algorithm>

#include "data/cfg/BagConst.h"
#include "devserver/bag/BagFeature.h"

namespace devserver {

inline proto::ItemEntry* findWorn(Session& player, int pos) {
    auto& worn = player.state<Belongings>().worn[0];
    const auto piece = std::ranges::find(worn, pos, &proto::ItemEntry::pos);
    return piece == worn.end() ? nullptr : &*piece;
}

/// The value of the piece's extra attribute of that type; 0 without one.
inline int64_t exattrOf(const proto::ItemEntry& piece, int type) {
    const auto attr = std::ranges::find(piece.exattr, type, &proto::ItemAttr::type);
    return attr == piece.exattr.end() ? 0 : attr->value;
}

/// Replaces the extra attribute of the value's type, or adds it.
inline void setExattr(proto::ItemEntry& piece, proto::ItemAttr value) {
    const auto attr = std::ranges::find(piece.exattr, value.type, &proto::ItemAttr::type);
    if (attr == piece.exattr.end()) return piece.exattr.push_back(std::move(value));
    *attr = std::move(value);
}

inline void sendWorn(Session& player, const proto::ItemEntry& piece) {
    player.send(proto::U16002{config::STORAGETYPE_EQUIP, {piece}});
}

}  // namespace devserver
