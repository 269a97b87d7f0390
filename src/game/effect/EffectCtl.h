// Makes effects and puts each in its place: on a figure, on a layer of the scene, or on a node of the caller's. An
// effect ends with that place, so most callers drop the handle they get.
#pragma once

#include "game/base/BaseCtrl.h"
#include "game/effect/Effect.h"
#include "game/effect/SceneFigure.h"
#include "sys/FrameRunner.h"

namespace game {

struct EffectOptions {
    engine::Vec2 position;           ///< In the space of the effect's place.
    float rotation = 0;              ///< Degrees, clockwise; 0 takes the row's.
    SceneFigure* obj = nullptr;      ///< The figure it belongs to. Nothing plays for a dead one.
    std::optional<int> variant;      ///< Of the sheet: the caster's sex, for skill art.
    engine::Node* parent = nullptr;  ///< Its place, instead of the one that the row's `layer` names.
    int z = 0;                       ///< Within `parent`.
    bool isUI = false;
    bool force = false;  ///< Plays even while no scene runs.
};

struct EffectFlight {
    float speed = 0;  ///< Pixels a second.
    int delay = 0;    ///< Frames before it sets off.
};

class EffectCtl final : public BaseCtrl<EffectCtl>, private sys::Looper {
public:
    /// Empty when nothing plays: no scene runs, the id has no row, the figure is dead or the effect has no place.
    static engine::Handle<Effect> playNormalEff(int effId, const EffectOptions& options = {});
    /// `playNormalEff` for a screen's own glows.
    static engine::Handle<Effect> playUiEff(int effId, engine::Node& parent, engine::Vec2 position = {}, int z = 0);

    /// Flies `distance` pixels towards `angle` (degrees, counter-clockwise), and ends there.
    static engine::Handle<Effect> playMoveEff(int effId, float distance, float angle, const EffectFlight& flight,
                                              const EffectOptions& options);
    /// Flies after `options.obj` for as long as the straight way there would take.
    void playMoveTarEff(int effId, const EffectFlight& flight, const EffectOptions& options);
    /// A beam, drawn `baseLength` pixels tall, stretched to reach `options.obj`.
    static engine::Handle<Effect> playScaleEff(int effId, float baseLength, const EffectOptions& options);

    /// The sparks of a skill on the figure that it hit.
    void playEffBySkill(int64_t skillId, SceneFigure& obj);

private:
    struct Homing {
        EffectSlot eff;
        engine::Handle<SceneFigure> tar;
        engine::Vec2 tPos;  ///< Where the target was last seen.
        float rotate = 0;   ///< Degrees by which the art still points off its course.
        double sTime = 0;
        double eTime = 0;

        void advance(double now);
    };

    void loop(float dt, double ct) override;

    std::vector<Homing> _moveTarList;
    bool _isAddedLoop = false;
};

}  // namespace game
