/*
 * Merges each list answer into the packets held for its kind, and derives from them the state of
 * the main screen's button. A list keeps the order in which its ids first came until a page sorts
 * the held vector through the non-const getMyList. A merge after such a sort appends new packets
 * at the end, so the page has to sort again.
 */
#include "game/hongbao/HongBaoDataModel.h"

#include <algorithm>

namespace game {

// The id keeps its default value here, so the result is fit for drawing but not for a search by id
// such as the one in setMyList.
RedPacketRecord recordOf(const proto::U15451& grabbed) {
    return {.red_id = grabbed.red_id,
            .status = grabbed.status,
            .expire_ts = grabbed.expire_ts,
            .valid_ts = grabbed.valid_ts,
            .type = grabbed.type,
            .total_val = grabbed.total_val,
            .total_num = grabbed.total_num,
            .val = grabbed.val,
            .num = grabbed.num,
            .history = grabbed.history,
            .best_rid = grabbed.best_rid};
}

// At now = 100, packets with status 0 expiring at 150, 90 and 120 and one with another status come
// out as 120, 150, 90 and then the other.
void sortForSending(std::vector<RedPacketRecord>& packets, int64_t now) {
    const auto group = [now](const RedPacketRecord& packet) {
        if (packet.status != 0) return 2;
        if (int64_t{packet.expire_ts} > now) return 0;
        return int64_t{packet.expire_ts} < now ? 1 : 2;
    };
    std::ranges::stable_sort(packets, [&](const RedPacketRecord& a, const RedPacketRecord& b) {
        const int groupA = group(a);
        const int groupB = group(b);
        if (groupA != groupB) return groupA < groupB;
        // Only the first group compares expiries; elsewhere two packets count as equal, and the
        // stable sort leaves them in their held order.
        return groupA == 0 && a.expire_ts < b.expire_ts;
    });
}

const std::vector<RedPacketRecord>* HongBaoDataModel::getMyList(uint32_t type) const {
    const auto found = _myList.find(type);
    return found == _myList.end() ? nullptr : &found->second;
}

std::vector<RedPacketRecord>* HongBaoDataModel::getMyList(uint32_t type) {
    const auto found = _myList.find(type);
    return found == _myList.end() ? nullptr : &found->second;
}

void HongBaoDataModel::setMyList(const proto::U15447& record) {
    // The subscript creates the list even for an empty answer, which turns hasPacketToSend from
    // none to false for kind 0.
    std::vector<RedPacketRecord>& held = _myList[record.type];
    for (const RedPacketRecord& packet : record.list) {
        // An id that occurs twice in one answer ends up held once, with the later data, since the
        // first is already in the list by then.
        const auto same = std::ranges::find(held, packet.id, &RedPacketRecord::id);
        if (same == held.end()) {
            held.push_back(packet);
        } else {
            *same = packet;
        }
    }
}

std::optional<bool> HongBaoDataModel::hasPacketToSend(int64_t now) const {
    const std::vector<RedPacketRecord>* general = getMyList(0);
    if (!general) return std::nullopt;
    // A packet that expires exactly at now no longer counts.
    return std::ranges::any_of(*general, [now](const RedPacketRecord& packet) {
        return packet.status == 0 && now < int64_t{packet.expire_ts};
    });
}

}  // namespace game
