// What the server reports of the offline hang: the hang time left and, for each monster family, the kills and the
// reward steps claimed. It picks the reward row that each family offers now and tells whether one can be claimed.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "data/cfg/OnhookData.h"
#include "data/proto/proto_305.h"

namespace game {

/// What the rows depend on besides the server's reports: the role's level and its totems.
struct HookRole {
    int64_t level = 0;
    std::function<bool(int skinId)> isTotemActive;
};

/// The row of the first family still short of its last step, with that family's kills.
struct HookShown {
    const config::HookRewardRow* row = nullptr;
    int64_t num = 0;
    int type = 0;
};

class HookModelModel {
public:
    /// The row each open family offers now, in ascending type.
    std::vector<const config::HookRewardRow*> getHookTempInfo(const HookRole& role) const;
    std::optional<HookShown> getShowTempInfo(const HookRole& role) const;
    /// Whether some row offered now can be claimed; the feature's red dot.
    bool checkRewardGetStatus(const HookRole& role) const;
    bool hasAward(const HookRole& role) const { return checkRewardGetStatus(role); }
    /// The hang places of the highest tier that the level reaches; empty below every tier.
    static std::vector<config::HookPlaceRow> getAvailableKillPos(int type, int64_t level);

    bool getIsGot(int type, int64_t step) const;
    const proto::HookProgress* getProgressByType(int type) const;
    /// Kills of that type, 0 without a record.
    int64_t killsOf(int type) const;

    void setProgressList(const proto::U30501& message);
    void updateProgressNum(const proto::U30502& message);
    void updateProgress(const proto::U30504& message);
    void updateHookTime(const proto::U30508& message);
    void setHookPlace(const proto::U30509& message) { hookPlace = message.type; }

    /// Minutes of offline hang left; none until the server has said.
    std::optional<uint16_t> hookTime;
    /// The type of the last offline hang's place.
    uint8_t hookPlace = 0;

private:
    /// The family's row offered now, or null when the family is not open or its table has a gap.
    const config::HookRewardRow* currentRow(int type, const std::vector<config::HookRewardRow>& rows,
                                            const HookRole& role) const;

    std::map<int, proto::HookProgress> _progressList;
};

}  // namespace game
