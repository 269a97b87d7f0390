// The player's red packets, by kind: 0 the general ones, or an operated red-packet event's id.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "data/proto/proto_154.h"

namespace game {

struct HongBaoPacket {
    uint32_t id = 0;
    int status = 0;  ///< 0 not yet handed out, 1 handed out.
    int64_t expire_ts = 0;
};

class HongBaoDataModel {
public:
    /// Null before the first list of that kind.
    const std::vector<HongBaoPacket>* getMyList(uint32_t type) const;
    /// The held list itself, which a page may put in its own order.
    std::vector<HongBaoPacket>* getMyList(uint32_t type);
    /// A packet of a known id replaces the held one; a new one is added at the end.
    void mergeMyList(const proto::U15447& record);

private:
    std::map<uint32_t, std::vector<HongBaoPacket>> _myLists;
};

}  // namespace game
