// What the server last told of the god of wealth's event, each record as it came. The scene panel clears it as it
// closes, so that the next stay starts from what the server sends afresh.
#pragma once

#include <map>
#include <optional>

#include "data/proto/proto_303.h"

namespace game {

class MammonModel {
public:
    void setHurtData(const proto::U30303& record) { _hurtData = record; }
    /// The panel sorts the list in place, largest share first.
    std::optional<proto::U30303>& getHurtData() { return _hurtData; }

    void setGoldBindInfo(const proto::U30304& record) { _goldBindInfo = record; }
    const std::optional<proto::U30304>& getGoldBindInfo() const { return _goldBindInfo; }

    /// Also none once the panel's count to the boys' coming has run out.
    void setMonsterRefreshInfo(std::optional<proto::U30305> record) { _monsterRefreshInfo = record; }
    const std::optional<proto::U30305>& getMonsterRefreshInfo() const { return _monsterRefreshInfo; }

    void setMonsterClearTime(const proto::U30306& record) { _monsterClearInfo = record; }
    const std::optional<proto::U30306>& getMonsterClearTime() const { return _monsterClearInfo; }

    void setSurplusNumber(const proto::U30307& record) { _surplusInfo = record; }
    const std::optional<proto::U30307>& getSurplusNumber() const { return _surplusInfo; }

    void setBossInfo(const proto::U30308& record) { _bossInfo = record; }
    const std::optional<proto::U30308>& getBossInfo() const { return _bossInfo; }

    /// Kills by task number; none after a clear until the next report.
    void setTaskInfo(const proto::U30310& record);
    const std::optional<std::map<int, int>>& getTaskInfo() const { return _taskInfo; }

    void setMyGold(int64_t num) { _myGold = num; }
    int64_t getMyGold() const { return _myGold; }

    void clean();

private:
    std::optional<proto::U30303> _hurtData;
    std::optional<proto::U30304> _goldBindInfo;
    std::optional<proto::U30305> _monsterRefreshInfo;
    std::optional<proto::U30306> _monsterClearInfo;
    std::optional<proto::U30307> _surplusInfo;
    std::optional<proto::U30308> _bossInfo;
    std::optional<std::map<int, int>> _taskInfo = std::map<int, int>{};
    int64_t _myGold = 0;
};

}  // namespace game
