// The rules of guilds: how one is founded, the caps of each guild level, the donation kinds, the posts and their
// powers, the constants, practice, the holy attributes, the practice nodes' places and the red-packet kinds.
#pragma once

#include <optional>

#include "data/cfg/Records.h"

namespace config {

/// A way of founding a guild; its key is the founding request's `type`.
struct GuildFoundingRow {
    Conditions cond;  ///< The first entry, when there is one, is the least role level.
    Losses loss;      ///< The first entry is the price.
    FIELDS(cond, loss)
};

struct GuildLevelRow {
    int64_t exp = 0;                       ///< The guild experience at which the level is reached.
    int member = 0;                        ///< The member cap.
    int deputy = 0, elder = 0, elite = 0;  ///< The caps of posts 2, 3 and 4.
    FIELDS(exp, member, deputy, elder, elite)
};

/// A donation kind; its key is the donation request's `type`.
struct GuildDonationRow {
    Losses loss;   ///< What one piece costs.
    Gains gain;    ///< What one piece brings.
    int unit = 1;  ///< The least number of pieces.
    FIELDS(loss, gain, unit)
};

/// A post in a guild, and its powers: each is 0 or 1.
struct GuildJobRow {
    std::string name;
    int alter_name = 0, apply = 0, appoint = 0, desc = 0, kick = 0, set = 0, store_alloc = 0, store_apply = 0;
    FIELDS(name, alter_name, apply, appoint, desc, kick, set, store_alloc, store_apply)
};

struct GuildConstants {
    Constant<int> item;            ///< The practice item.
    Constant<int64_t> add;         ///< The practice experience of one ordinary practice.
    Constant<int64_t> holy_one;    ///< The contribution that one holy try costs.
    Constant<int64_t> alter_cost;  ///< The gold that renaming the guild costs.
    Constant<int64_t> impeach_cost;
    Constant<int64_t> apply_store;  ///< The least total contribution that may apply for a treasury item.
    FIELDS(item, add, holy_one, alter_cost, impeach_cost, apply_store)

    void checkReferences() const;
};

struct GuildPracticeLevel {
    int64_t exp = 0;  ///< From the level before.
    Attrs attr;       ///< At most three.
    FIELDS(exp, attr)
};

struct GuildHolyRow {
    std::string name;
    std::string label;  ///< Of `AttrData`.
    int64_t max = 0;
    FIELDS(name, label, max)

    void checkReferences() const;
};

struct GuildRedPacketRow {
    std::string desc;
    FIELDS(desc)
};

struct GuildTables {
    Rows<int, GuildFoundingRow> DATA1;
    Rows<int, GuildLevelRow> DATA2;  ///< By guild level.
    Rows<int, GuildDonationRow> DATA3;
    Rows<int, GuildJobRow> DATA4;  ///< By post.
    GuildConstants DATA5;
    Rows<int, Rows<int, GuildPracticeLevel>> DATA6;  ///< By step, then level 1 to 8.
    Rows<int, Rows<int, GuildHolyRow>> DATA7;        ///< By guild level, then holy type 1 to 3.
    /// By step: "pos1" to "pos8", each "x,y".
    Rows<int, std::map<std::string, std::string, std::less<>>> DATA8;
    Rows<int, GuildRedPacketRow> DATA9;  ///< By `red_id`.
    FIELDS(DATA1, DATA2, DATA3, DATA4, DATA5, DATA6, DATA7, DATA8, DATA9)

    void checkReferences() const;
};

extern const GuildTables& GuildData;

/// The place of practice node `node` (1 to 8) of a step on the practice screen; none for a step or node without one.
std::optional<Point> practiceNodePosition(int step, int node);

}  // namespace config
