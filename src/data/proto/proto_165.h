// Messages 16500 to 16599: the board game.
#pragma once

#include <vector>

#include "data/wire/Message.h"

namespace proto {

/// Asks for the board.
struct P16500 {
    MESSAGE(P16500)
};

/// The board: laps done, the lap's drawn bonus, the two roll counters, the piece's cell and the route.
struct U16501 {
    int8_t cycles = 0;
    int8_t draw = 0;
    int8_t roll = 0;
    int8_t pos = 0;
    int8_t route = 0;
    int8_t c_roll = 0;
    MESSAGE(U16501, cycles, draw, roll, pos, route, c_roll)
};

/// Draws a bonus for the lap.
struct P16502 {
    MESSAGE(P16502)
};

struct U16503 {
    int8_t draw = 0;
    MESSAGE(U16503, draw)
};

/// Throws the dice; the server takes a dice item.
struct P16504 {
    MESSAGE(P16504)
};

struct MonopolyReward {
    int16_t rew_id = 0;
    FIELDS(rew_id)
};

/// A throw: the face, the cell reached and the rewards granted, in order.
struct U16505 {
    int8_t roll = 0;
    int8_t pos = 0;
    std::vector<MonopolyReward> rewards;
    MESSAGE(U16505, roll, pos, rewards)
};

/// Starts the next lap; the next board state answers it.
struct P16506 {
    MESSAGE(P16506)
};

/// Asks for the throws' log.
struct P16507 {
    MESSAGE(P16507)
};

struct U16508 {
    struct Log {
        int8_t roll = 0;
        int8_t pos = 0;
        std::vector<MonopolyReward> rewards;
        FIELDS(roll, pos, rewards)
    };

    std::vector<Log> logs;
    MESSAGE(U16508, logs)
};

}  // namespace proto
