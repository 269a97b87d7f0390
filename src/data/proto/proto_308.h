// Messages 30800 to 30899: the events of a server's first days and those that the operator schedules.
#pragma once

#include <string>
#include <vector>

#include "data/fields/Int64.h"
#include "data/wire/Message.h"

namespace proto {

/// An item that an event gives or takes.
struct ActItem {
    uint32_t base_id = 0;
    uint8_t bind = 0;  ///< 1 bound, 0 unbound.
    uint32_t quantity = 0;
    FIELDS(base_id, bind, quantity)
};

// The open lists, data, claims and rank of every event, of the opening family and the operated one alike.

/// An event in an open list: from `start_time` to `end_time`, in the server's seconds.
struct ActTerm {
    uint32_t id = 0;
    uint32_t start_time = 0;
    uint32_t end_time = 0;
    FIELDS(id, start_time, end_time)
};

/// Asks for one family's open list.
struct P30801 {
    static constexpr uint8_t kOpening = 1;
    static constexpr uint8_t kOperated = 2;

    uint8_t type = 0;
    MESSAGE(P30801, type)
};

/// The whole open list of a family, `type` as in P30801.
struct U30802 {
    uint8_t type = 0;
    std::vector<ActTerm> list;
    MESSAGE(U30802, type, list)
};

/// Asks for one event's data.
struct P30803 {
    uint32_t id = 0;
    MESSAGE(P30803, id)
};

/// One progress entry of an event: what `type`, `value` and `day` count depends on the event.
struct ActProgress {
    uint32_t type = 0;
    uint32_t value = 0;
    uint32_t day = 0;
    FIELDS(type, value, day)
};

/// A reward row already claimed or bought.
struct ActLib {
    uint32_t lib = 0;
    FIELDS(lib)
};

/// One event's data: its day (from 1), its end, its progress and the rows claimed or bought.
struct U30804 {
    uint32_t id = 0;
    uint16_t now = 0;
    uint32_t end_time = 0;
    std::vector<ActProgress> list;
    std::vector<ActLib> his;
    MESSAGE(U30804, id, now, end_time, list, his)
};

/// Claims or buys one reward row.
struct P30805 {
    uint32_t lib = 0;
    MESSAGE(P30805, lib)
};

/// The claim or purchase of `lib` of event `id` went through.
struct U30806 {
    uint32_t id = 0;
    uint32_t lib = 0;
    MESSAGE(U30806, id, lib)
};

/// Events opened since the login, to be added to family `type`'s list.
struct U30807 {
    uint8_t type = 0;
    std::vector<ActTerm> list;
    MESSAGE(U30807, type, list)
};

/// Asks for `len` places of rank list `type` from place `start`.
struct P30808 {
    uint8_t type = 0;
    uint16_t start = 0;
    uint16_t len = 0;
    MESSAGE(P30808, type, start, len)
};

struct U30809 {
    struct Place {
        Int64 id;  ///< The role.
        FIELDS(id)
    };

    std::vector<Place> list;
    MESSAGE(U30809, list)
};

/// Draws once (1) or ten times (2) in a draw event or on the turntable.
struct P30818 {
    static constexpr uint8_t kOnce = 1;
    static constexpr uint8_t kTen = 2;

    uint32_t act_id = 0;
    uint8_t type = 0;
    MESSAGE(P30818, act_id, type)
};

/// What a draw brought. `jifen` is the points earned, or on the turntable the slot (1 to 10) where the pointer stops.
struct U30819 {
    uint32_t act_id = 0;
    std::vector<ActItem> gain;
    uint32_t jifen = 0;
    MESSAGE(U30819, act_id, gain, jifen)
};

/// A draw event's prizes and prices: the key items of a single and of a ten draw, and the gold that each takes
/// without them. Only the first entry of each price counts.
struct U30853 {
    struct Lib {
        uint32_t lib_id = 0;
        std::vector<ActItem> gain;
        FIELDS(lib_id, gain)
    };

    uint32_t act_id = 0;
    std::vector<Lib> libs;
    std::vector<ActItem> one_item;
    std::vector<ActItem> ten_item;
    std::vector<ActItem> one_loss;
    std::vector<ActItem> ten_loss;
    MESSAGE(U30853, act_id, libs, one_item, ten_item, one_loss, ten_loss)
};

/// The turntable: its ten prizes in slot order and its prices, as a draw event's.
struct U30861 {
    uint32_t act_id = 0;
    std::vector<ActItem> show_gain;
    std::vector<ActItem> one_item;
    std::vector<ActItem> ten_item;
    std::vector<ActItem> one_loss;
    std::vector<ActItem> ten_loss;
    MESSAGE(U30861, act_id, show_gain, one_item, ten_item, one_loss, ten_loss)
};

// The operated events' own messages. Text fields said to hold a literal are read by the data-only literal reader.

/// A reward or price row of an event's description.
struct ActRow {
    uint32_t lib_id = 0;  ///< Sent back unchanged to claim or buy the row.
    std::string type;     ///< A literal: the row's kind or requirement.
    std::string value;    ///< A literal: the row's target, limit or parameters.
    std::vector<ActItem> loss;
    std::vector<ActItem> gain;
    std::string desc;  ///< Shown; a literal list of {base_id, bind, num} for the recharge and consume gifts.
    uint16_t day = 0;
    FIELDS(lib_id, type, value, loss, gain, desc, day)
};

/// A row of the timed gift bags: an `ActRow` with its sale tag and its list price.
struct TimedBagRow {
    uint32_t lib_id = 0;
    std::string type;
    std::string value;          ///< A literal: the purchase limit, 0 for none.
    std::vector<ActItem> loss;  ///< The first is the price in gold.
    std::vector<ActItem> gain;
    std::string desc;
    uint16_t day = 0;
    uint16_t sale_img = 0;              ///< The tag "sale_tag_N.png".
    std::vector<ActItem> before_price;  ///< The first is the list price, shown struck through.
    FIELDS(lib_id, type, value, loss, gain, desc, day, sale_img, before_price)
};

/// Asks the countdown of a limited-time map event.
struct P30811 {
    uint32_t act_id = 0;
    MESSAGE(P30811, act_id)
};

/// When the limited-time map of an event opens next; `time` 0 for none.
struct U30810 {
    uint32_t act_id = 0;
    uint32_t time = 0;
    MESSAGE(U30810, act_id, time)
};

/// Asks the state of the limited-time map that the player is in.
struct P30812 {
    MESSAGE(P30812)
};

/// The state of the limited-time map: `type` 1 a wave's monsters alive (`mon` of them; 0 announces a new wave), 2
/// waiting for the next wave at `time`, 3 finished.
struct U30813 {
    static constexpr uint8_t kWaveOn = 1;
    static constexpr uint8_t kWaiting = 2;
    static constexpr uint8_t kFinished = 3;

    uint32_t act_id = 0;
    uint8_t type = 0;
    uint16_t mon = 0;
    uint32_t time = 0;
    uint16_t wave = 0;
    MESSAGE(U30813, act_id, type, mon, time, wave)
};

/// Asks to enter the event's limited-time map.
struct P30815 {
    uint32_t act_id = 0;
    MESSAGE(P30815, act_id)
};

/// Asks the draw history of a draw event or of the turntable.
struct P30816 {
    uint32_t act_id = 0;
    MESSAGE(P30816, act_id)
};

struct DrawLine {
    uint32_t time = 0;
    std::string name;
    std::vector<ActItem> gain;
    uint16_t rank = 0;  ///< On the turntable, the slot that the turn stopped on.
    FIELDS(time, name, gain, rank)
};

/// A draw event's history.
struct U30817 {
    uint32_t act_id = 0;
    std::vector<DrawLine> list;
    MESSAGE(U30817, act_id, list)
};

/// Claims a points tier (or an egg smash's milestone).
struct P30820 {
    uint32_t act_id = 0;
    uint32_t id = 0;
    MESSAGE(P30820, act_id, id)
};

/// A points tier or a milestone has been claimed.
struct U30821 {
    uint32_t act_id = 0;
    uint32_t id = 0;
    MESSAGE(U30821, act_id, id)
};

/// The guild targets: per row its kind (1 found a guild, 2 officers, 3 members, 4 guild level), a count shown on it
/// (0 makes it unclaimable) and `is_alredy` (0 makes rows of kinds 2 to 4 unclaimable).
struct U30822 {
    struct Target {
        uint32_t id = 0;  ///< The row's lib.
        uint8_t type = 0;
        uint32_t num = 0;
        uint8_t is_alredy = 0;
        FIELDS(id, type, num, is_alredy)
    };

    uint32_t act_id = 0;
    std::vector<Target> list;
    std::vector<ActLib> his;
    MESSAGE(U30822, act_id, list, his)
};

/// The palace lord: the event's first guild (all zeros for none) and per row its kind (1 that guild's chief, 2 its
/// members, 3 participants of other guilds).
struct U30823 {
    struct Target {
        uint32_t lib = 0;
        uint8_t type = 0;
        uint8_t is_already = 0;  ///< 1 closes a row of kind 1.
        uint8_t is_attend = 0;   ///< 0 closes a row of kind 3.
        FIELDS(lib, type, is_already, is_attend)
    };

    uint32_t id = 0;  ///< The event.
    Int64 guild_id;
    std::vector<Target> list;
    std::vector<ActLib> his;
    MESSAGE(U30823, id, guild_id, list, his)
};

/// The timed gift bags bought, and how often each.
struct U30824 {
    struct Bought {
        uint32_t lib = 0;
        uint16_t count = 0;
        FIELDS(lib, count)
    };

    uint32_t id = 0;
    std::vector<Bought> his;
    MESSAGE(U30824, id, his)
};

/// A shower of effects over every screen: a key of the effect table.
struct U30825 {
    uint32_t eff = 0;
    MESSAGE(U30825, eff)
};

/// The turntable's history.
struct U30826 {
    struct Line {
        uint32_t time = 0;
        std::string name;
        std::vector<ActItem> gain;
        uint16_t rank = 0;
        FIELDS(time, name, gain, rank)
    };

    uint32_t act_id = 0;
    std::vector<Line> list;
    MESSAGE(U30826, act_id, list)
};

/// Asks the description of an event's kind; one of 30851 to 30861 answers.
struct P30850 {
    uint32_t act_id = 0;
    MESSAGE(P30850, act_id)
};

/// The rows of an event of the kinds whose rows are generic.
struct U30851 {
    uint32_t act_id = 0;
    std::vector<ActRow> libs;
    MESSAGE(U30851, act_id, libs)
};

/// A limited-time map: where automatic battle fights in each wave, and the rewards that its page and overlay show.
struct U30852 {
    struct Point {
        uint16_t x = 0;  ///< Map pixels.
        uint16_t y = 0;
        FIELDS(x, y)
    };
    struct Wave {
        uint16_t wave = 0;
        std::vector<Point> pos;
        FIELDS(wave, pos)
    };

    uint32_t act_id = 0;
    std::vector<Wave> pos_lis;
    std::vector<ActItem> show_gain;
    std::vector<ActItem> monster_gain;
    MESSAGE(U30852, act_id, pos_lis, show_gain, monster_gain)
};

/// A points event: its reward tiers and the tasks that earn points, whose progress is the event data's entry of the
/// task's `id`.
struct U30854 {
    struct Tier {
        uint32_t id = 0;
        uint32_t jifen = 0;
        std::vector<ActItem> gain;
        FIELDS(id, jifen, gain)
    };
    struct Task {
        uint32_t id = 0;
        uint16_t type = 0;
        uint32_t count = 0;
        uint32_t jifen = 0;
        std::string icon;  ///< A frame name; only a plain picture name is shown.
        FIELDS(id, type, count, jifen, icon)
    };

    uint32_t act_id = 0;
    std::vector<Tier> gain_list;
    std::vector<Task> act_list;
    MESSAGE(U30854, act_id, gain_list, act_list)
};

/// The timed gift bags.
struct U30855 {
    uint32_t act_id = 0;
    std::vector<TimedBagRow> libs;
    MESSAGE(U30855, act_id, libs)
};

/// The flower ranking's rewards: a figure and rank ranges per board, and `showday`, the days before the event's end
/// at which the boards close.
struct U30856 {
    struct Figure {
        uint8_t type = 0;
        std::string model_id;  ///< A literal list {kind, id}.
        int32_t pos_x = 0;
        int32_t pos_y = 0;
        uint16_t scale = 0;
        FIELDS(type, model_id, pos_x, pos_y, scale)
    };
    struct Reward {
        uint8_t type = 0;
        uint16_t sr = 0;
        uint16_t er = 0;
        std::vector<ActItem> gain;
        FIELDS(type, sr, er, gain)
    };

    std::vector<Figure> model;
    std::vector<Reward> reword;
    uint16_t showday = 0;
    MESSAGE(U30856, model, reword, showday)
};

/// The snow boss's rewards.
struct U30857 {
    uint32_t act_id = 0;
    std::vector<ActItem> show_gain;
    MESSAGE(U30857, act_id, show_gain)
};

/// The egg smash: its milestones of smashes, its prizes and its prices.
struct U30858 {
    struct Milestone {
        uint32_t id = 0;
        uint32_t num = 0;
        std::vector<ActItem> gain;
        FIELDS(id, num, gain)
    };

    uint32_t act_id = 0;
    std::vector<Milestone> gain;
    std::vector<ActItem> show_gain;
    std::vector<ActItem> one_item;
    std::vector<ActItem> ten_item;
    std::vector<ActItem> one_loss;
    std::vector<ActItem> ten_loss;
    MESSAGE(U30858, act_id, gain, show_gain, one_item, ten_item, one_loss, ten_loss)
};

/// The cross-server consumption ranking's rewards by rank range; it closes `showday` days before the event's end.
struct U30859 {
    struct Reward {
        uint16_t sr = 0;
        uint16_t er = 0;
        std::vector<ActItem> gain;
        FIELDS(sr, er, gain)
    };

    uint32_t act_id = 0;
    std::vector<Reward> reword;
    uint16_t showday = 0;
    MESSAGE(U30859, act_id, reword, showday)
};

/// A red-packet event: the gold of a packet, which amount label the page shows, and the most packets to get.
struct U30860 {
    uint32_t act_id = 0;
    uint32_t gold_base = 0;
    uint8_t gold_type = 0;
    uint16_t red_max = 0;
    MESSAGE(U30860, act_id, gold_base, gold_type, red_max)
};

/// Asks how an event shows.
struct P30890 {
    uint32_t act_id = 0;
    MESSAGE(P30890, act_id)
};

/// How an event shows: its group (the main-screen button and hall, 1 to 9), its tab's name, its picture and the id
/// of its rule text.
struct U30891 {
    uint32_t act_id = 0;
    uint8_t group = 0;
    std::string name;
    std::string res_id;   ///< A picture name; for a showcase page a literal list {kind, id}.
    std::string res_id2;  ///< The marriage title's id, the snow boss's frame, or a showcase's {x, y, scale}.
    uint32_t lang = 0;
    MESSAGE(U30891, act_id, group, name, res_id, res_id2, lang)
};

}  // namespace proto
