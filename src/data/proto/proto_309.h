// Messages 30900 to 30999: courtship and marriage. Relation types: 0 single, 1 lovers, 2 married. Wedding grades are
// the rows 1 to 3 of `MarryData.weddingdinner`.
#pragma once

#include <vector>

#include "data/wire/Message.h"

namespace proto {

// The declaration wall
// ---------------------------------------------------------------------------------------------------------

/// Asks one page of the wall, counted from 1.
struct P30901 {
    uint8_t page = 0;
    MESSAGE(P30901, page)
};

struct U30902 {
    struct Entry {
        Int64 rid;
        std::string name;
        uint8_t sex = 0;
        uint16_t icon = 0;
        std::string words;
        uint32_t time = 0;
        uint16_t rank = 0;     ///< Its place on the wall, under which pages merge.
        uint8_t is_marry = 0;  ///< The author's relation type.
        FIELDS(rid, name, sex, icon, words, time, rank, is_marry)
    };

    uint8_t page = 0;
    uint8_t tot_page = 0;
    std::vector<Entry> list;
    MESSAGE(U30902, page, tot_page, list)
};

/// Publishes the player's own declaration.
struct P30903 {
    std::string words;
    MESSAGE(P30903, words)
};

// The relation
// ---------------------------------------------------------------------------------------------------------------

struct P30904 {
    MESSAGE(P30904)
};

/// The player's relation: `object_id` is the partner for types 1 and 2; before `divorce_time` a consulted divorce
/// cannot be asked.
struct U30905 {
    uint8_t type = 0;
    Int64 object_id;
    uint32_t begin_time = 0;
    uint32_t intimacy = 0;
    uint32_t divorce_time = 0;
    MESSAGE(U30905, type, object_id, begin_time, intimacy, divorce_time)
};

/// Confesses to `tar_id`.
struct P30906 {
    Int64 tar_id;
    std::string words;
    MESSAGE(P30906, tar_id, words)
};

/// A confession to the player.
struct U30907 {
    Int64 rid;
    std::string name;
    uint8_t sex = 0;
    uint16_t icon = 0;
    std::string words;
    uint32_t time = 0;
    MESSAGE(U30907, rid, name, sex, icon, words, time)
};

/// Answers the confession of `from_id`: 1 accept, 2 refuse.
struct P30908 {
    static constexpr uint8_t kAccept = 1;
    static constexpr uint8_t kRefuse = 2;

    Int64 from_id;
    uint8_t type = 0;
    MESSAGE(P30908, from_id, type)
};

/// Breaks up with the lover, by the break-up option 1 or 2.
struct P30909 {
    Int64 tar_id;
    uint8_t type = 0;
    MESSAGE(P30909, tar_id, type)
};

/// Proposes to the lover with a wedding grade; `cost_type` 1 the proposer pays all, 2 each pays half.
struct P30910 {
    Int64 tar_id;
    uint8_t type = 0;
    uint8_t cost_type = 0;
    MESSAGE(P30910, tar_id, type, cost_type)
};

/// A proposal to the player.
struct U30911 {
    Int64 from_id;
    std::string name;
    uint8_t sex = 0;
    uint16_t icon = 0;
    uint8_t type = 0;
    uint8_t cost_type = 0;
    uint32_t time = 0;
    MESSAGE(U30911, from_id, name, sex, icon, type, cost_type, time)
};

/// Answers the proposal of `from_id`: 1 accept, 2 refuse.
struct P30912 {
    Int64 from_id;
    uint8_t result = 0;
    MESSAGE(P30912, from_id, result)
};

/// Asks a divorce of the spouse `from_id`: type 1 consulted (bind 0), 2 forced (bind the option 1 or 2).
struct P30913 {
    static constexpr uint8_t kConsulted = 1;
    static constexpr uint8_t kForced = 2;

    Int64 from_id;
    uint8_t type = 0;
    uint8_t bind = 0;
    MESSAGE(P30913, from_id, type, bind)
};

/// The spouse asks a consulted divorce.
struct U30914 {
    Int64 from_id;
    std::string name;
    MESSAGE(U30914, from_id, name)
};

/// Answers the spouse's divorce: 1 agree, 2 refuse.
struct P30915 {
    Int64 from_id;
    uint8_t result = 0;
    MESSAGE(P30915, from_id, result)
};

/// A confession was accepted: the two are lovers.
struct U30916 {
    Int64 rid;
    std::string name;
    uint8_t sex = 0;
    uint16_t icon = 0;
    MESSAGE(U30916, rid, name, sex, icon)
};

/// A proposal was accepted: the two are married.
struct U30917 {
    Int64 rid;
    std::string name;
    uint8_t sex = 0;
    uint16_t icon = 0;
    MESSAGE(U30917, rid, name, sex, icon)
};

struct P30918 {
    uint8_t type = 0;  ///< A wedding dinner's grade.
    MESSAGE(P30918, type)
};

/// An operation went through: 1 a confession was sent, 2 a dinner was held, 3 a divorce request went through.
struct U30919 {
    static constexpr uint8_t kConfessed = 1;
    static constexpr uint8_t kDinner = 2;
    static constexpr uint8_t kDivorced = 3;

    uint8_t type = 0;
    MESSAGE(U30919, type)
};

// The token
// -----------------------------------------------------------------------------------------------------------------

/// Asks the token; always type 1.
struct P30920 {
    uint8_t type = 0;
    MESSAGE(P30920, type)
};

/// The token's step (a row of `MarryData.tokens`), its experience toward the next and the couple's intimacy.
struct U30921 {
    uint32_t step = 0;
    uint32_t exp = 0;
    uint32_t intimacy = 0;
    MESSAGE(U30921, step, exp, intimacy)
};

struct U30922 {
    struct Fruit {
        uint8_t id = 0;
        uint32_t time = 0;
        FIELDS(id, time)
    };

    uint32_t step = 0;
    uint32_t exp = 0;
    std::vector<Fruit> fruit;
    MESSAGE(U30922, step, exp, fruit)
};

struct P30923 {
    uint8_t id = 0;
    MESSAGE(P30923, id)
};

struct P30924 {
    MESSAGE(P30924)
};

struct U30925 {
    Int64 rid;
    MESSAGE(U30925, rid)
};

struct P30926 {
    Int64 rid;
    uint8_t result = 0;
    MESSAGE(P30926, rid, result)
};

struct U30927 {
    uint8_t index = 0;
    uint16_t id = 0;
    uint8_t num = 0;
    uint32_t time = 0;
    MESSAGE(U30927, index, id, num, time)
};

struct U30928 {
    uint8_t index = 0;
    uint16_t id = 0;
    uint8_t num = 0;
    uint8_t answer = 0;
    uint32_t time = 0;
    MESSAGE(U30928, index, id, num, answer, time)
};

struct P30929 {
    uint8_t index = 0;
    uint8_t answer = 0;
    MESSAGE(P30929, index, answer)
};

struct P30930 {
    uint8_t type = 0;
    uint8_t topic = 0;
    std::string content;
    MESSAGE(P30930, type, topic, content)
};

// Show-love red packets
// --------------------------------------------------------------------------------------------------

/// Sends a show-love packet: 1 normal, 2 luxury.
struct P30931 {
    uint8_t type = 0;
    MESSAGE(P30931, type)
};

/// Grabs the packet `id`.
struct P30932 {
    Int64 id;
    uint8_t packet_type = 0;
    MESSAGE(P30932, id, packet_type)
};

struct U30933 {
    struct Grab {
        static constexpr uint8_t kBest = 2;

        Int64 rid;
        std::string his_name;
        uint8_t gain = 0;
        FIELDS(rid, his_name, gain)
    };

    /// The packet type that opens the list of grabs.
    static constexpr uint8_t kShowsGrabs = 2;

    Int64 id;
    std::string name;
    uint8_t packet_type = 0;
    uint8_t type = 0;
    uint8_t sex = 0;
    uint16_t icon = 0;
    std::vector<Grab> his;
    MESSAGE(U30933, id, name, packet_type, type, sex, icon, his)
};

struct P30934 {
    MESSAGE(P30934)
};

/// For each packet kind, the row of `MarryData.DATA12` that its send dialog names.
struct U30935 {
    struct Entry {
        uint8_t type = 0;
        uint8_t id = 0;
        FIELDS(type, id)
    };

    std::vector<Entry> list;
    MESSAGE(U30935, list)
};

struct P30936 {
    MESSAGE(P30936)
};

/// For each packet kind, the packets sent today and the daily most.
struct U30937 {
    struct Entry {
        uint8_t type = 0;
        uint8_t num = 0;
        uint8_t max = 0;
        FIELDS(type, num, max)
    };

    std::vector<Entry> list;
    MESSAGE(U30937, list)
};

struct P30940 {
    MESSAGE(P30940)
};

// Flowers
// ---------------------------------------------------------------------------------------------------------------

/// Asks the charm and flower history of `rid`.
struct P30950 {
    Int64 rid;
    MESSAGE(P30950, rid)
};

struct U30951 {
    struct Gift {
        uint8_t type = 0;  ///< Which way the gift went, 1 or 2.
        std::string name;
        uint32_t id = 0;  ///< The flower's item id.
        FIELDS(type, name, id)
    };

    uint32_t charm = 0;
    std::vector<Gift> his;
    MESSAGE(U30951, charm, his)
};

/// Gives `num` flowers of the item `flower` to `rid`.
struct P30952 {
    Int64 rid;
    uint32_t flower = 0;
    uint32_t num = 0;
    MESSAGE(P30952, rid, flower, num)
};

/// Flowers received.
struct U30953 {
    Int64 rid;
    std::string name;
    uint8_t sex = 0;
    uint16_t icon = 0;
    uint32_t flower = 0;
    uint32_t num = 0;
    MESSAGE(U30953, rid, name, sex, icon, flower, num)
};

/// Plays the full-screen effect of the flower item `flower`.
struct U30954 {
    uint32_t flower = 0;
    uint32_t num = 0;
    MESSAGE(U30954, flower, num)
};

struct P30955 {
    MESSAGE(P30955)
};

/// The player's own declaration.
struct U30956 {
    std::string words;
    uint32_t time = 0;
    MESSAGE(U30956, words, time)
};

/// Feeds the item `id` to the token.
struct P30957 {
    uint32_t id = 0;
    MESSAGE(P30957, id)
};

}  // namespace proto
