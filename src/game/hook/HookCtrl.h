// Automatic battle while the player is offline: the hang time left, the kills of each monster family and their reward
// steps, the settings window, and the summary of the last offline hang at the first scene after login.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "game/base/BaseCtrl.h"
#include "game/hook/HookModel.h"

namespace game {

/// The hang target that the task list shows.
struct HookShowInfo {
    int step = 0;     ///< The kills of the reward step now shown.
    int64_t num = 0;  ///< The kills so far.
    int type = 0;     ///< The hang type.
};

/// A place to hang at.
struct HookPlace {
    int mapId = 0;
    engine::Vec2 pos;
};

class HookCtrl final : public BaseCtrl<HookCtrl> {
public:
    const HookModelModel& getModel() const { return _model; }
    /// The role as the reward rows see it now.
    static HookRole role();

    /// Opens the settings window.
    void showSetView();
    /// The minutes of offline battle that the role has left.
    int64_t getTime() const;
    /// The target shown, none while the server has reported none.
    std::optional<HookShowInfo> getShowTempInfo() const;
    /// Whether a hang reward can be claimed.
    bool checkRewardGetStatus() const;
    bool hasAward() const;
    std::string getTypeName(int type) const;
    std::vector<HookPlace> getAvailableKillPos(int type) const;
    /// Claims that reward row.
    void send30503(const config::HookRewardRow& row);

private:
    void init() override;
    void showHookAward(bool isFirstEntry);

    HookModelModel _model;
    std::optional<proto::U30506> _summary;  ///< Not shown yet.
};

}  // namespace game
