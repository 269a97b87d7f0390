// A role in play who wears pieces of the shipped tables, with what the forge reads of each.
#pragma once

#include "data/cfg/BagConst.h"
#include "data/proto/proto_160.h"
#include "data/proto/proto_161.h"
#include "engine/ui/Button.h"
#include "game/bag/BagScenario.h"

namespace game {

/// The weapon of the first tier and the cap of the second; the weapon's first colour row costs 5 refining stones.
inline constexpr int kFirstTierPiece = 1001000;  // + slot
inline constexpr int kSecondTierPiece = 1002000;
inline constexpr int kRedGem = 3020101;  // stage 1 of type 601; each stage's id is 1000 higher
inline constexpr int kBlueGem = 3020201;
inline constexpr int kGreenGem = 3020301;
inline constexpr int kRefiningStone = support::kMaterialItem;

struct Worn {
    int pos = 1;
    int base_id = kFirstTierPiece + 1;
    int strength = 0;
    int color = 0;  ///< 0 sends none, which reads as 3.
    std::array<int, config::kSocketCount> gems{};
    std::array<int, config::kSocketCount> refined{};  ///< How many of each refine item the piece has taken.
    std::map<int, proto::ItemAttr> runes;             ///< By rune slot: the attribute; the rune's id in `runeIds`.
    std::map<int, int> runeIds;
};

class ForgeScenario : public support::BagScenario {
protected:
    static proto::ItemEntry worn(const Worn& piece) {
        proto::ItemEntry entry{.id = proto::fit(500 + piece.pos),
                               .base_id = proto::fit(piece.base_id),
                               .bind = 1,
                               .quantity = 1,
                               .pos = proto::fit(piece.pos),
                               .lev = 1};
        if (piece.strength) entry.exattr.push_back({config::EXATTR_STRENGTH_LEV, 0, proto::fit(piece.strength), ""});
        if (piece.color) entry.exattr.push_back({config::EXATTR_UPGRADE_LEV, 0, proto::fit(piece.color), ""});
        for (int socket = 0; socket < config::kSocketCount; ++socket) {
            if (const int gem = piece.gems[static_cast<size_t>(socket)]) {
                entry.exattr.push_back({proto::fit(config::EXATTR_STONE_POS_1 + socket), 0, proto::fit(gem), ""});
            }
        }
        for (int kind = 0; kind < config::kSocketCount; ++kind) {
            if (const int count = piece.refined[static_cast<size_t>(kind)]) {
                entry.exattr.push_back({proto::fit(config::EXATTR_JL_POS_1 + kind), 0, proto::fit(count), ""});
            }
        }
        for (const auto& [slot, attr] : piece.runes) {
            proto::ItemAttr rune = attr;
            rune.type = proto::fit(config::EXATTR_FW_POS_1 + slot - 1);
            entry.exattr.push_back(rune);
            entry.exattr.push_back(
                {proto::fit(config::EXATTR_FW_ID_1 + slot - 1), 0, proto::fit(piece.runeIds.at(slot)), ""});
        }
        return entry;
    }

    /// Takes off what is worn and puts these on.
    void wear(const std::vector<Worn>& pieces) {
        proto::U16004 off{config::STORAGETYPE_EQUIP, {}};
        for (const proto::ItemEntry& piece : std::exchange(_worn, {})) off.items.push_back({piece.id, piece.base_id});
        if (!off.items.empty()) receive(off);
        for (const Worn& piece : pieces) _worn.push_back(worn(piece));
        receive(proto::U16001{config::STORAGETYPE_EQUIP, config::EQUIP_MAX_COUNT, _worn});
    }
    /// All ten slots, each of the first tier, with what `change` makes of it.
    void wearAll(const std::function<void(Worn&)>& change = {}) {
        std::vector<Worn> pieces;
        for (int pos = 1; pos <= config::EQUIP_MAX_COUNT; ++pos) {
            Worn piece{.pos = pos, .base_id = kFirstTierPiece + pos};
            if (change) change(piece);
            pieces.push_back(piece);
        }
        wear(pieces);
    }
    void holdInBag(std::vector<proto::ItemEntry> items) { receive(support::bagOf(std::move(items))); }

    /// The titles of the visible commands of a tab's pop-up menu, in their order.
    std::vector<std::string> menuCommands(std::string_view menu) {
        std::vector<std::string> titles;
        for (const auto& child : find(menu).getChildren()) {
            auto* button = dynamic_cast<engine::Button*>(child.get());
            if (button && button->isVisible()) titles.push_back(button->getTitleText());
        }
        return titles;
    }
    void chooseIn(std::string_view menu, std::string_view command) {
        for (const auto& child : find(menu).getChildren()) {
            auto* button = dynamic_cast<engine::Button*>(child.get());
            if (button && button->isVisible() && button->getTitleText() == command) return tap(*button);
        }
        FAIL() << "no command " << command;
    }

private:
    std::vector<proto::ItemEntry> _worn;
};

}  // namespace game
