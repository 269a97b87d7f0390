// Messages 13500 to 13599: dungeons.
#pragma once

#include "data/proto/proto_160.h"
#include "data/wire/Message.h"

namespace proto {

/// The server's counters of one dungeon.
struct FubenEnterCount {
    uint32_t id = 0;
    uint8_t count = 0;       ///< Entries left today.
    uint8_t count_day = 0;   ///< Entries made today.
    uint32_t count_his = 0;  ///< Entries ever; 0 while never done.
    uint8_t reset = 0;       ///< Resets or purchases made today.
    FIELDS(id, count, count_day, count_his, reset)

    bool operator==(const FubenEnterCount&) const = default;
};

/// Every dungeon's counters.
struct U13500 {
    std::vector<FubenEnterCount> list;
    MESSAGE(U13500, list)
};

/// Enters a dungeon.
struct P13501 {
    uint32_t id = 0;
    MESSAGE(P13501, id)
};

/// Leaves the dungeon that the role is in.
struct P13502 {
    MESSAGE(P13502)
};

/// A phase of a dungeon ends at the server time `end_ts`, in seconds.
struct U13503 {
    static constexpr int kBeforeFight = 2;  ///< Before the fight starts.
    static constexpr int kEnd = 3;          ///< From the result to the way out.
    static constexpr int kQuiz = 4;         ///< The couple dungeon's time to answer.

    uint32_t id = 0;
    uint8_t type = 0;
    uint32_t end_ts = 0;
    MESSAGE(U13503, id, type, end_ts)
};

/// The fight of a dungeon ends at the server time `end_ts`.
struct U13504 {
    uint32_t id = 0;
    uint32_t end_ts = 0;
    MESSAGE(U13504, id, end_ts)
};

/// How the experience dungeon's fight goes.
struct U13505 {
    uint16_t total = 0;  ///< Monsters to kill in all.
    uint16_t born = 0;
    uint16_t kill = 0;
    uint53 exp;
    MESSAGE(U13505, total, born, kill, exp)
};

/// The experience dungeon's result.
struct U13506 {
    uint8_t grade = 0;  ///< A band of `DungeonExpData.score` from 1; 0 for none.
    uint16_t kill = 0;
    uint53 exp;
    MESSAGE(U13506, grade, kill, exp)
};

/// Asks for the experience dungeon's record.
struct P13507 {
    MESSAGE(P13507)
};

struct U13508 {
    uint53 exp;
    uint8_t buy = 0;
    MESSAGE(U13508, exp, buy)
};

/// Buys an experience multiplier by its `DungeonExpData.buyExp` type.
struct P13509 {
    uint8_t type = 0;
    MESSAGE(P13509, type)
};

/// A monster that a dungeon's wave asks to be killed.
struct FubenKillTarget {
    uint32_t base_id = 0;
    uint8_t num = 0;
    uint8_t kill = 0;
    FIELDS(base_id, num, kill)
};

/// How the fight goes in any dungeon but the experience one.
struct U13510 {
    uint32_t id = 0;
    uint16_t cell = 0;  ///< The floor or the wave.
    std::vector<FubenKillTarget> mon;
    MESSAGE(U13510, id, cell, mon)
};

/// A single dungeon's result.
struct U13511 {
    uint32_t id = 0;
    uint8_t res = 0;  ///< 1 won, 0 lost.
    std::vector<ItemEntry> list;
    MESSAGE(U13511, id, res, list)
};

/// Asks where to wait for the next monsters.
struct P13512 {
    MESSAGE(P13512)
};

struct U13513 {
    uint32_t x = 0, y = 0;
    MESSAGE(U13513, x, y)
};

/// Buys one more entry, or resets the day's count.
struct P13514 {
    uint32_t id = 0;
    MESSAGE(P13514, id)
};

/// Collects a dungeon's rewards without fighting.
struct P13515 {
    uint32_t id = 0;
    MESSAGE(P13515, id)
};

/// Asks for the tower's floors.
struct P13516 {
    MESSAGE(P13516)
};

struct U13517 {
    uint16_t cell = 0;      ///< The last floor cleared in this climb.
    uint16_t cell_his = 0;  ///< The best floor ever cleared.
    MESSAGE(U13517, cell, cell_his)
};

/// The answer to entering: `res` 0 refused.
struct U13518 {
    uint32_t id = 0;
    uint8_t res = 0;
    MESSAGE(U13518, id, res)
};

/// The team dungeon's result.
struct U13519 {
    uint8_t grade = 0;
    std::vector<ItemEntry> list;
    MESSAGE(U13519, grade, list)
};

/// The team dungeon's grade now, held until `end_ts`.
struct U13520 {
    uint32_t end_ts = 0;
    uint8_t grade = 0;
    MESSAGE(U13520, end_ts, grade)
};

/// Asks for the beauty tower's chapters.
struct P13521 {
    MESSAGE(P13521)
};

struct MeiRenChapter {
    uint32_t id = 0;        ///< The chapter's dungeon.
    uint16_t cell = 0;      ///< Floors cleared in this climb, 0 to 30.
    uint16_t cell_his = 0;  ///< The best floor ever cleared.
    FIELDS(id, cell, cell_his)
};

/// The beauty tower's chapters in order.
struct U13522 {
    std::vector<MeiRenChapter> list;
    MESSAGE(U13522, list)
};

struct MarrySubjectChoice {
    uint16_t id = 0;  ///< A row of `DungeonMarryData.DATA1`.
    FIELDS(id)
};

/// The couple dungeon's question: its choices.
struct U13523 {
    std::vector<MarrySubjectChoice> list;
    MESSAGE(U13523, list)
};

/// Answers the couple dungeon's question.
struct P13524 {
    uint16_t id = 0;
    MESSAGE(P13524, id)
};

/// Asks the partner to buy a couple dungeon entry.
struct P13525 {
    MESSAGE(P13525)
};

/// The partner asks for a couple dungeon entry.
struct U13526 {
    MESSAGE(U13526)
};

/// Asks for the partner's couple dungeon count.
struct P13527 {
    MESSAGE(P13527)
};

struct U13528 {
    uint8_t num = 0;
    MESSAGE(U13528, num)
};

/// One dungeon's counters.
struct U13529 {
    uint32_t id = 0;
    uint8_t count = 0;
    uint8_t count_day = 0;
    uint32_t count_his = 0;
    uint8_t reset = 0;
    MESSAGE(U13529, id, count, count_day, count_his, reset)
};

/// The couple dungeon's result.
struct U13530 {
    uint32_t id = 0;
    uint8_t res = 0;
    uint8_t ques_res = 0;  ///< How the question went.
    std::vector<ItemEntry> list;
    MESSAGE(U13530, id, res, ques_res, list)
};

/// Asks from when a dungeon may be challenged again.
struct P13531 {
    uint32_t id = 0;
    MESSAGE(P13531, id)
};

struct U13532 {
    uint32_t id = 0;
    uint32_t time = 0;  ///< The server time from which it may.
    MESSAGE(U13532, id, time)
};

/// Ends the experience dungeon now and settles it.
struct P13533 {
    MESSAGE(P13533)
};

}  // namespace proto
