// How an event's own map takes over the main screen. An event's controller keeps one as a member; at every opening of
// the main screen (each arrival after a scene load) it asks whether the map is the event's own. There it stops the
// running action, hides the parts of the main screen that the scene has no use for, folds the function menu away for
// the skill bar when asked, and calls `enter`, which opens the event's panel and sends its requests. On a field map it
// calls `leave`, which closes the event's views, and shows the whole main screen again.
//
//     SceneEventHud _hud{scope(), {.isOwnMap = SceneEventHud::ofType(config::SceneType::PANTAO),
//                                  .hidden = {HudSlot::Fixed, HudSlot::MapPanel, HudSlot::TaskPanel},
//                                  .showsSkillBar = true,
//                                  .enter = [this] { openSceneView(); },
//                                  .leave = [this] { cleanSceneView(); }}};
//
// Any other map (a dungeon reached from the event's map, or another event's) closes the event's views, which have no
// place over another scene, but leaves the main screen to that scene until the next field map. The event's panel
// derives from `SceneEventPanel` (or from `GuildScenePanel`, which adds the folding box, the clock and the way out),
// which stands on the main screen's layer under its own parts.
#pragma once

#include <functional>
#include <vector>

#include "data/cfg/MapData.h"
#include "game/base/BaseView.h"
#include "game/base/HudTypes.h"

namespace sys {
class Scope;
}

namespace game {

/// Where the event's views go away and the main screen comes back, besides the first other map after the event's own,
/// which always closes the views.
enum class SceneEventLeaving {
    /// At every arrival on a field map, whether or not the player comes from the event's map.
    EveryFieldMap,
    /// At the first arrival on a field map after the event's own.
    FieldMapAfterOwn,
};

struct SceneEventHudParts {
    /// The current map is the event's own: by its scene type, its id, or also by whether the event runs.
    std::function<bool(const config::SceneRow&)> isOwnMap;
    /// The parts of the main screen that give way to the scene, by tag.
    std::vector<HudSlot> hidden;
    /// The function menu folds away and the skill bar shows.
    bool showsSkillBar = false;
    /// The running action (a walk, automatic battle) stops first.
    bool stopsAction = true;
    /// Nothing happens outside play (the main screen opening over a login, say).
    bool onlyInPlay = false;
    SceneEventLeaving leaving = SceneEventLeaving::EveryFieldMap;
    /// Leaving shows the whole main screen again.
    bool restoresHud = true;
    std::function<void()> enter;
    std::function<void()> leave;
};

class SceneEventHud {
public:
    /// Listens in `scope` (the controller's) from now on.
    SceneEventHud(sys::Scope& scope, SceneEventHudParts parts);
    SceneEventHud(const SceneEventHud&) = delete;
    SceneEventHud& operator=(const SceneEventHud&) = delete;

    /// Fits the main screen to the current map now, as at an opening of the main screen: for a change that the
    /// predicate depends on, such as the event's start or end.
    void refit();
    /// Entered and not yet left.
    bool isInside() const { return _inside; }

    static std::function<bool(const config::SceneRow&)> ofType(config::SceneType type);
    static std::function<bool(const config::SceneRow&)> ofMap(int mapId);

private:
    void enter();
    void leave(const config::SceneRow& map);

    SceneEventHudParts _parts;
    bool _inside = false;
    /// The main screen's parts are hidden for the event until a field map.
    bool _hudTaken = false;
};

/// A panel over an event's scene: on the main screen's layer at drawing order 1, under the main screen's own parts. A
/// derived `init` calls this one first.
class SceneEventPanel : public BaseView {
protected:
    void init() override;
};

}  // namespace game
