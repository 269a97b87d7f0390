/*
 * Replaces the whole board state with the server's record; the reset drops the stored log too.
 */
#include "game/monopoly/MonopolyModel.h"

namespace game {

void MonopolyModel::initData(const proto::U16501& record) {
    reset();
    _cycles = record.cycles;
    _draw = record.draw;
    _roll = record.roll;
    _pos = record.pos;
    _route = record.route;
    _c_roll = record.c_roll;
}

}  // namespace game
