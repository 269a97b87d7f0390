// A look shown in a window as a standing figure: the role's, a pet's or a growth line's, drawn from the window models'
// table. A look whose table has a dance dances at once and then every half minute.
#pragma once

#include <string_view>

#include "game/effect/AnimBase.h"

namespace util::Tools {

/// Shows in `parent` for as long as the result is kept. Empty for a skin that has no such animation.
[[nodiscard]] engine::Owned<game::AnimBase> createUIModelAnim(int skinId, engine::Node& parent, bool isChild = false);

}  // namespace util::Tools

namespace game {

/// How often a figure that can dance does so.
inline constexpr double kUIModelDanceSeconds = 30;

/// One figure in a holder node, made again only when another skin is asked for, so that redrawing a screen with the
/// same look keeps its animation running. The figure goes with the holder's actions when the skin changes, and with
/// this object.
class UIModel {
public:
    UIModel() = default;
    /// Its holder's dance action knows it by its address.
    UIModel(const UIModel&) = delete;
    UIModel& operator=(const UIModel&) = delete;
    ~UIModel() { clear(); }

    /// Plays "res/model" + the row's path + "/" + `folder` + "/" + skin + ".csprite", standing at the row's place
    /// and scale. A skin without a standing row leaves the holder empty.
    void show(engine::Node& holder, int skin, std::string_view folder);
    void clear();

    /// The skin shown, or 0.
    int skin() const { return _anim ? _skin : 0; }
    AnimBase* anim() const { return _anim.get(); }
    bool isDancing() const { return _dancing; }

private:
    void stand();
    void dance();

    engine::Owned<AnimBase> _anim;
    engine::Handle<engine::Node> _holder;
    std::string _sheet;
    int _skin = 0;
    bool _dancing = false;
};

}  // namespace game
