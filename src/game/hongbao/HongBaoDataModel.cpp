#include "game/hongbao/HongBaoDataModel.h"

#include <algorithm>

namespace game {

const std::vector<HongBaoPacket>* HongBaoDataModel::getMyList(uint32_t type) const {
    const auto found = _myLists.find(type);
    return found == _myLists.end() ? nullptr : &found->second;
}

std::vector<HongBaoPacket>* HongBaoDataModel::getMyList(uint32_t type) {
    const auto found = _myLists.find(type);
    return found == _myLists.end() ? nullptr : &found->second;
}

void HongBaoDataModel::mergeMyList(const proto::U15447& record) {
    std::vector<HongBaoPacket>& held = _myLists[record.type];
    for (const proto::U15447::Packet& row : record.list) {
        const HongBaoPacket packet{.id = row.id, .status = row.status, .expire_ts = row.expire_ts};
        const auto same = std::ranges::find(held, row.id, &HongBaoPacket::id);
        if (same == held.end()) {
            held.push_back(packet);
        } else {
            *same = packet;
        }
    }
}

}  // namespace game
