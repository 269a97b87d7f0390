// The rules of the rune window: where a rune type belongs, which worn pieces have a rune to set or a better one to
// put in their place, and the making tree of the crafting table's rune entries with the entries that the bag can pay
// for. It reads the bag and the tables at each call and keeps only the making entries in their order.
#pragma once

#include <optional>

#include "data/proto/proto_160.h"
#include "game/common/TreeDots.h"
#include "game/equip/CraftingTable.h"
#include "game/fuwenOver/FuwenOverEvent.h"

namespace game {

/// What the bag can make: the entries by group and entry, and the first of them as group x 100 + entry.
struct FuwenMakeChoice {
    TreeDots flags;
    std::optional<int> first;
};

class FuwenOverModel {
public:
    static constexpr int kSlots = 3;

    /// The place of a rune type among the thirty rune holes: (rune slot - 1) x 10 + equipment hole; a slot or hole
    /// that the hole table does not name counts as 1. With the shipped holes this is the type minus 700.
    static int getFuwenHoleIdx(int runeType);
    /// Whether rune slot `slot` (1 to 3) of equipment position `pos` is open at that role step; a position without a
    /// slot rule has every slot closed.
    static bool isSlotOpen(int pos, int slot, int roleStep);
    /// The role's rebirth step, by which the slots open; 0 before the role has come.
    static int roleStep();
    /// An inlaid rune's attribute as a map from its label; empty for a number that the attribute table lacks.
    static config::Attrs runeAttrs(const proto::ItemAttr& attr);
    /// The inlay dots of the worn pieces at that role step. Where several slots of a piece have something, the
    /// highest-numbered of them gives the code.
    static FuwenInlayDots inlayCodes(int roleStep);

    /// The making tree and its entries.
    const RuneMaking& making() const { return _making; }
    /// Which entries the bag can pay for, by the better recipe or else the ordinary one.
    FuwenMakeChoice makeChoice() const;

private:
    RuneMaking _making;
};

}  // namespace game
