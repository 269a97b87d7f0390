// What the client knows of the treasure hunt between its replies: the groups that are open, and per group its prize
// pool, its recent winners and the role's own prizes, each replaced whole by the next reply for that group.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/cfg/Records.h"
#include "data/proto/proto_311.h"

namespace game {

class XunBaoModel {
public:
    using Group = proto::U31101::Group;

    /// Stores the server's list of groups and works out which of them are open.
    void setOpenActivity(proto::U31101 record);
    /// The groups of the last list that have a row and whose condition holds, in the server's order. It is worked out
    /// only when a list comes, so a level reached in between opens a group at the next scene entry.
    const std::vector<Group>& getOpenActivity() const { return _open; }
    /// Whether the role meets the function jump row that opens a group: a level, a finished task or an open event.
    /// False for a missing row or another kind of condition.
    static bool checkCondition(int funOpenId);
    /// The group that the window starts on: the first listed one whose key item the bag holds and whose condition
    /// holds. None when none does, or as soon as the walk meets a group without a row.
    std::optional<int> getFirstTag() const;
    /// Whether the bag holds enough of a group's key item for one draw; false for a group without a row.
    static bool holdsKey(int group);
    /// What a draw of the group takes: one draw its key item while the bag holds it, else its gold; ten draws always
    /// their gold. Null for a group without a row.
    static const config::Losses* drawPrice(int group, bool once);
    /// "消耗：name×count" of a price's first entry; empty for none.
    static std::string priceText(const config::Losses* price);

    void setShowAward(proto::U31109 record) { _pools[record.group] = std::move(record.list); }
    const std::vector<proto::U31109::Entry>* getShowAward(int group) const { return find(_pools, group); }
    void setAllRecord(proto::U31105 record) { _winners[record.group] = std::move(record.role); }
    const std::vector<proto::U31105::Winner>* getAllRecord(int group) const { return find(_winners, group); }
    void setMyRecord(proto::U31107 record) { _mine[record.group] = std::move(record.list); }
    const std::vector<proto::ItemEntry>* getMyRecord(int group) const { return find(_mine, group); }

    /// The points that the last draw earned.
    void setJiFen(int64_t points) { _jifen = points; }
    int64_t getJiFen() const { return _jifen; }

private:
    /// Works the open list out of the stored list.
    void editOpenActity();

    template <class T>
    static const T* find(const std::map<int, T>& byGroup, int group) {
        const auto found = byGroup.find(group);
        return found == byGroup.end() ? nullptr : &found->second;
    }

    proto::U31101 _openActivity;
    std::vector<Group> _open;
    std::map<int, std::vector<proto::U31109::Entry>> _pools;
    std::map<int, std::vector<proto::U31105::Winner>> _winners;
    std::map<int, std::vector<proto::ItemEntry>> _mine;
    int64_t _jifen = 0;
};

}  // namespace game
