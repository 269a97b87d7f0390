// The board as the server last told it: laps done, the lap's drawn bonus, the two roll counters, the piece's cell,
// the route, and the last log of throws. Every field is empty until the first board state.
#pragma once

#include <optional>
#include <vector>

#include "data/proto/proto_165.h"

namespace game {

class MonopolyModel {
public:
    MonopolyModel() { reset(); }

    void reset() { *this = MonopolyModel(Empty{}); }
    void initData(const proto::U16501& record);
    void changeDraw(int type) { _draw = type; }
    void changePos(int cell) { _pos = cell; }
    void changeRoll(int n) { _roll = _roll.value_or(0) + n; }
    void changeRollAvatar(int n) { _c_roll = _c_roll.value_or(0) + n; }
    void setLogData(const proto::U16508& record) { _logData = record.logs; }
    const std::vector<proto::U16508::Log>& getLogData() const { return _logData; }
    void clean() { reset(); }

    std::optional<int> cycles() const { return _cycles; }
    std::optional<int> draw() const { return _draw; }
    std::optional<int> roll() const { return _roll; }
    /// The start cell while nothing is known.
    int pos() const { return _pos.value_or(0); }
    std::optional<int> route() const { return _route; }

private:
    struct Empty {};
    explicit MonopolyModel(Empty) {}

    std::optional<int> _cycles;
    std::optional<int> _draw;
    std::optional<int> _roll;
    std::optional<int> _c_roll;
    std::optional<int> _pos;
    std::optional<int> _route;
    std::vector<proto::U16508::Log> _logData;
};

}  // namespace game
