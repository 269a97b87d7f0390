// What the server last told of the peach garden. It outlasts a visit: on the next arrival the scene panel shows the
// last visit's experience and platforms until new reports replace them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "data/proto/proto_208.h"

namespace config {
struct PantaoIdentityRow;
}

namespace game {

class PantaoModel {
public:
    void setActivityData(const proto::U20802& report) { _activityData = report; }
    /// The identity report; null before the first.
    const proto::U20802* getActivityData() const { return _activityData ? &*_activityData : nullptr; }
    void setJingCaiData(const proto::U20804& state) { _jingcaiData = state; }
    const proto::U20804* getJingCaiData() const { return _jingcaiData ? &*_jingcaiData : nullptr; }
    void setMapMonData(const proto::U20809& platforms) { _mapMonData = platforms; }
    const proto::U20809* getMapMonData() const { return _mapMonData ? &*_mapMonData : nullptr; }
    void setTotalExp(int64_t exp) { _totalExp = exp; }
    int64_t getTotalExp() const { return _totalExp; }

    /// An identity's name in the column of the reported weekday; null without a report or for a weekday outside 1
    /// to 7.
    const std::string* nameOf(const config::PantaoIdentityRow& identity) const;
    /// The player's identity's row; null without a report, for no identity or an id without a row.
    const config::PantaoIdentityRow* ownIdentity() const;

    void reset() { *this = {}; }

private:
    std::optional<proto::U20802> _activityData;
    std::optional<proto::U20804> _jingcaiData;
    std::optional<proto::U20809> _mapMonData;
    int64_t _totalExp = 0;
};

}  // namespace game
