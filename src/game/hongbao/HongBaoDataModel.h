// The player's red packets, by kind: 0 the general ones, or an operated red-packet event's id.
#pragma once

#include <cstdint>
#include <vector>

namespace game {

struct HongBaoPacket {
    uint32_t id = 0;
    int status = 0;  ///< 0 not yet handed out.
    int64_t expire_ts = 0;
};

class HongBaoDataModel {
public:
    /// Null before the first list of that kind.
    const std::vector<HongBaoPacket>* getMyList(uint32_t type) const;
};

}  // namespace game
