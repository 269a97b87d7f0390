// The ladder's records as the server last sent each, and the rules that the ladder's screens read off them and off the
// ladder's table: the grade of a score, the zone of the record, the rank rewards of a zone and the red dot.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/cfg/LadderData.h"
#include "data/proto/proto_325.h"

namespace game {

class LadderModel {
public:
    void setSelfInfo(const proto::U32501& info) { _selfInfo = info; }
    void setLineUpTime(const proto::U32503& state) { _lineUpTime = state; }
    void setEndTime(uint32_t endTime) { _endTime = endTime; }
    void setOtherInfo(const proto::U32505& other) { _otherInfo = other; }
    void setRankInfo(const proto::U32510& ranking) { _rankInfo = ranking; }

    // Each is null until its first message.
    const proto::U32501* selfInfo() const { return _selfInfo ? &*_selfInfo : nullptr; }
    const proto::U32503* lineUpTime() const { return _lineUpTime ? &*_lineUpTime : nullptr; }
    const std::optional<uint32_t>& endTime() const { return _endTime; }
    const proto::U32505* otherInfo() const { return _otherInfo ? &*_otherInfo : nullptr; }
    const proto::U32510* rankInfo() const { return _rankInfo ? &*_rankInfo : nullptr; }

    /// The zone of the own record; null before it, and for a zone that the table lacks (0 below every zone).
    const config::LadderZone* selfZone() const;
    /// The rank rewards of a zone's board in table order; null when it has none.
    const std::vector<config::LadderRankReward>* getZoneRewardList(int type) const;

    /// The grade that the score reaches: the last whose threshold it reaches, the first below them all.
    static const config::LadderGrade& getLevelGradeByScore(int64_t score);
    /// The season's start and end of the own record as calendar days in the device's time zone, in the text `textId`
    /// (`LadderTexts::kSeasonDates` or `kRewardSeasonDates`); "not opened" while the record has no season.
    static std::string seasonLine(int textId, const proto::U32501& self);
    /// The grade after it; null at the last.
    static const config::LadderGrade* nextGrade(const config::LadderGrade& grade);

    struct RedPoint {
        bool pop = false;        ///< The container tab's dot.
        bool canUnlock = false;  ///< An artefact not yet claimed has its condition met.
    };
    /// The daily box open, or an artefact that the role may claim. `isActivated` tells an artefact claimed already.
    RedPoint checkRedPoint(int roleLevel, const std::function<bool(int)>& isActivated) const;

    void clean();

private:
    std::optional<proto::U32501> _selfInfo;
    std::optional<proto::U32503> _lineUpTime;
    std::optional<uint32_t> _endTime;
    std::optional<proto::U32505> _otherInfo;
    std::optional<proto::U32510> _rankInfo;
    mutable std::optional<std::map<int, std::vector<config::LadderRankReward>>> _zoneRewardData;
};

}  // namespace game
