// What the client knows of the treasure hunt between its replies.
#pragma once

#include <cstdint>

namespace game {

class XunBaoModel {
public:
    /// The points that the last draw earned.
    void setJiFen(int64_t points) { _jifen = points; }
    int64_t getJiFen() const { return _jifen; }

private:
    int64_t _jifen = 0;
};

}  // namespace game
