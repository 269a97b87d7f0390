// Which kinds of figures and effects are hidden: by the player's choice, or because the frame rate stays low. It also
// hides the world behind a full-screen window.
#pragma once

#include <optional>

#include "game/base/BaseCtrl.h"
#include "sys/Event.h"
#include "util/LivethingType.h"

namespace game {

enum class ConcealType { ALL, MONSTER, OTHER_ROLE, OTHER_ROLE_EFF, SCENE_EFF, WEATHER_EFF, OTHER_GUILD, MAIN_ROLE };

class ConcealCtrl final : public BaseCtrl<ConcealCtrl> {
public:
    /// Seconds that the frame rate must stay on one side of `concealFlags.ConcealLimitFrame` to change the level.
    static constexpr double ConcealLimitTime = 5;

    void conceal(ConcealType type, bool hidden);

    bool isConcealMonster() const;
    bool isConcealRole() const { return _cRole; }
    bool isConcealRoleEff() const { return _cRoleEff; }
    bool isConcealSceneEff() const { return _cSceneEff; }
    bool isConcealWeatherEff() const { return _cWeatherEff; }
    /// Whether the skill, hit and death effects of a figure of this kind are left out; always for a concealed one.
    bool isConcealEffByObj(util::LivethingType kind, bool isConcealed) const;

    /// Whether the frame rate has been low of late; all followers hide while it has.
    bool isWorningFrame() const { return _worningFrameLv > 0; }
    bool isLowMomDevice() const { return _isLowMomDevice; }

private:
    void init() override;
    void checkMemoryDevice();
    void showFullView(bool isOpen);
    void loop();
    void checkWorningFrame();

    bool _cMonster = false;
    bool _cRole = false;
    bool _cRoleEff = true;
    bool _cSceneEff = false;
    bool _cWeatherEff = false;

    int _worningFrameLv = 0;
    std::optional<double> _touchTime;  ///< When the frame rate became low.
    std::optional<double> _saveTime;   ///< When it became normal.
    bool _isLowMomDevice = false;
};

}  // namespace game
