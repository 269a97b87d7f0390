// What the server last said of the player's arena: the state, the rival lists, the last fight and its opponent, the
// fight records and the rank list; and what follows from the arena's table: prices and rewards by rank.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "data/proto/proto_201.h"
#include "game/scene/livething/vo/ObjVo.h"

namespace game {

namespace ArenaRivalType {
inline constexpr int default_ = 1;  ///< The player's own rivals.
inline constexpr int topThree = 2;  ///< The arena's top three.
}  // namespace ArenaRivalType

/// One tier of the daily reward by rank.
struct ArenaAward {
    int rank = 0;                 ///< The tier's last rank.
    int64_t num = 0;              ///< Honour.
    std::optional<int> lastRank;  ///< The last rank of the tier before it; none for the first.
};

class ArenaModel {
public:
    /// The figure's scene id of the opponent and of the player in a replayed fight.
    static constexpr int64_t kRivalFigureId = 9999998;
    static constexpr int64_t kPlayerFigureId = 9999999;
    /// The most extra challenges a day.
    static constexpr int kMaxBuyCount = 10;

    void setArenaInfo(const proto::U20101& info) { _arenaInfo = info; }
    /// All zeros before the first state.
    const proto::U20101& getArenaInfo() const { return _arenaInfo; }
    int getRemainChallengeCount() const { return _arenaInfo.left_count; }

    /// Keeps the list under its type, the largest rank number first.
    void setRivalInfo(const proto::U20103& list);
    /// Null before a list of that type.
    const std::vector<proto::ArenaRival>* getRivalInfo(int type) const;

    /// Keeps the fight's decision and makes its opponent's record.
    void setArenaResult(const proto::U20107& result);
    /// Null before the first decision.
    const proto::U20107* getArenaResult() const { return _arenaResult ? &*_arenaResult : nullptr; }
    /// The opponent's record, or null when the last decision named none.
    void setChallengeRivalInfo(const proto::ArenaFighter* fighter);
    const ObjVoPtr& getChallengeRivalInfo() const { return _challengeRivalInfo; }
    /// The opponent's own role id, beside the figure's scene id that the record carries.
    Int64 challengeRivalRoleId() const { return _challengeRivalRoleId; }
    /// A fresh copy of the player's record for a replayed fight; null before the player's first record.
    static ObjVoPtr getArenaMainRoleInfo();

    void setArenaRecord(const proto::U20111& records) { _arenaRecord = records.list; }
    /// Null before the first records.
    const std::vector<proto::ArenaRecordLine>* getArenaRecord() const {
        return _arenaRecord ? &*_arenaRecord : nullptr;
    }

    void setRankInfo(const proto::U20116& ranks) { _rankInfo = ranks; }
    /// Null before the first rank list.
    const proto::U20116* getRankInfo() const { return _rankInfo ? &*_rankInfo : nullptr; }

    /// The gold that the next `count` purchases cost, or -1 once today's purchases are used up.
    int64_t getBuyTotalPrice(int count) const;
    /// The tiers of the daily reward, by rank.
    const std::vector<ArenaAward>& getAwardList() const;
    /// The honour that a rank earns each day; none beyond the last tier.
    std::optional<int64_t> awardOf(int64_t rank) const;

private:
    proto::U20101 _arenaInfo;
    std::map<int, std::vector<proto::ArenaRival>> _rivalInfo;
    std::optional<proto::U20107> _arenaResult;
    ObjVoPtr _challengeRivalInfo;
    Int64 _challengeRivalRoleId;
    std::optional<std::vector<proto::ArenaRecordLine>> _arenaRecord;
    std::optional<proto::U20116> _rankInfo;
    mutable std::vector<ArenaAward> _awardList;
};

}  // namespace game
