// Decides which part of the map is on the screen: it follows a figure, shakes on request, and stays inside the scene's
// area. The camera point is the map pixel at the screen's bottom-left corner.
#pragma once

#include <optional>

#include "game/base/BaseCtrl.h"
#include "game/scene/camera/state/CamStateFollow.h"
#include "game/scene/camera/state/CamStateShake.h"

namespace game {

class CameraCtl final : public BaseCtrl<CameraCtl> {
public:
    /// `area` is the part of the map that may be shown.
    void start(const engine::Rect& area);
    void stop();
    void loop(double ct);

    void setFollowState(Obj& obj) { _followState.emplace(obj); }
    /// Shows this map pixel at once, a little below the middle of the screen.
    void setCamPos(engine::Vec2 pos);
    /// Moves the camera point, within the area and on whole pixels.
    void setPosition(engine::Vec2 point);
    engine::Vec2 clampMap(engine::Vec2 point) const;
    engine::Vec2 getMapCamPos() const { return _mapCamPos; }
    /// The part of the map that is on the screen.
    engine::Rect getView() const { return {_mapCamPos, engine::kDesignSize}; }
    void setCameraScale(float scale);

    /// Starts a preset of the shake table, in place of any shake under way. Does nothing outside a scene.
    void shakeCam(int shakeId);
    void setShakeState(const ShakeInfo& shake);
    void stopShake();
    /// True from the request on, through the shake's delay.
    bool isShakeing() const { return _shakeState && _shakeState->isEnabled(); }

private:
    void clean() override { stop(); }
    void moveTo(engine::Vec2 point);

    engine::Vec2 _mapCamPos;
    engine::Vec2 _rangeMin;
    engine::Vec2 _rangeMax;
    std::optional<CamStateFollow> _followState;
    std::optional<CamStateShake> _shakeState;  ///< Exists from `start` to `stop`.
};

}  // namespace game
