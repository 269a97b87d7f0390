// The rank boards as the server has paged them in, whom the player has worshipped on each, and the player's own
// place as last reported. The server ranks; this only keeps what it says.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "data/proto/proto_167.h"

namespace game {

/// The boards, by the number that the rank messages carry.
namespace RankListType {
inline constexpr int kLevel = 1;
inline constexpr int kPower = 2;
inline constexpr int kFirstGrowthLine = 3;  ///< Growth line k is board k + 2.
inline constexpr int kLastGrowthLine = 9;
inline constexpr int kTower = 10;
inline constexpr int kCharm = 11;
inline constexpr int kFlowerMen = 12;
inline constexpr int kFlowerWomen = 13;
}  // namespace RankListType

/// One place of a board, with the board it was paged in for.
struct RankEntry : proto::RankRecord {
    int type = 0;
};

/// Rank -> entry.
using RankBoard = std::map<int, RankEntry>;

/// The board's entries from rank 1 up to the first rank not held; none without a board.
std::vector<proto::RankRecord> heldFromTop(const RankBoard* board);

class RankModelModel {
public:
    /// Merges a page by rank: a rank held already is replaced, the others stay. Fires `RankEvent::UPDATE_INFO`.
    void updateRankInfo(const proto::U16701& page);
    /// Replaces the list of whom the player has worshipped on that board.
    void updateChongbaiInfo(const proto::U16707& list);
    void addChongbai(int type, Int64 rid) { chongbaiList[type].push_back(rid); }
    /// Fires `RankEvent::SYNC_SELF_DATA`.
    void setSelfData(const proto::U16703& entry);

    /// Null while no page of that board is held.
    const RankBoard* getRankDataByType(int type) const;
    /// The stored entry itself, so that a worship can count up in place; null when not held.
    RankEntry* findEntry(int type, int rank);
    bool isChongBai(int type, Int64 rid) const;
    const std::optional<proto::RankRecord>& getSelfData() const { return _selfData; }

    /// Drops every board; the worshipped lists and the own place stay.
    void clearBoards() { rankList.clear(); }
    void clean();

private:
    std::map<int, RankBoard> rankList;
    std::map<int, std::vector<Int64>> chongbaiList;
    std::optional<proto::RankRecord> _selfData;
};

}  // namespace game
