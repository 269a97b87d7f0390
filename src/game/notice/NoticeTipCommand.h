// A quick-action prompt, as a feature hands it to `NoticeTipCtrl`.
#pragma once

#include <variant>

#include "game/bag/ItemRecord.h"

namespace game {

/// What each offers, and the `value` and `info` that it takes.
enum class PromptType {
    ITEM,              ///< To use an item: its base id, its `ItemInfo`.
    RankBoss,          ///< A rank boss about to return: 2, `PromptBoss`.
    FUWEN,             ///< To put on a rune, which happens by itself after a countdown: its base id, `PromptRune`.
    ShouLing,          ///< The shared bosses: 1.
    FuBen,             ///< Dungeons with something to do: 1, `PromptLinks`.
    EquipQuality,      ///< That tab of the forge: any value, the piece's `ItemInfo`.
    EquipUpgrade,      ///< Likewise.
    ExteriorGrown,     ///< An advancement line can rise: the line.
    ExteriorDan,       ///< It can take elixirs: the line.
    ExteriorGrownTmp,  ///< Its blessing is about to lapse: the line.
    MeiRenFuben,       ///< That dungeon: 1.
    PataFuben,         ///< Likewise.
};

struct PromptBoss {
    int id = 0;
};

struct PromptRune {
    int base_id = 0;
    int pos = 0;      ///< The equipment slot.
    int type = 0;     ///< The rune slot.
    uint32_t id = 0;  ///< The copy in the bag.
};

struct PromptLink {
    std::string tab;
    std::string text;
};
using PromptLinks = std::vector<PromptLink>;

struct NoticeTipCommand {
    PromptType type{};
    int64_t value = 0;
    std::variant<std::monostate, ItemInfo, PromptBoss, PromptRune, PromptLinks> info;
    int pos = 0;        ///< For the forge: the equipment slot.
    int64_t power = 0;  ///< For the forge: the power to be gained.
    int time = 0;       ///< Minutes until the blessing lapses.

    /// As in "ITEM_3400001". Two commands with one key are the same prompt.
    std::string key() const;
    /// An item's prompt whose copy has run out, so that the server would refuse to use it.
    bool offersExpiredItem() const;
};

std::string_view nameOf(PromptType type);

}  // namespace game
