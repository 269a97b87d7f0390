// The world map window: the small map of a scene, with the route being walked, and the world with one icon per map.
// The controller keeps the route that the walk reports, also while the window is closed, and turns the player's taps
// into walks and fly-shoe trips to the map shown.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/Geometry.h"
#include "game/base/BaseCtrl.h"

namespace game {

class WorldMapCtrl final : public BaseCtrl<WorldMapCtrl> {
public:
    /// What a find-way request goes to; it does not change the handling.
    enum class Target { Point = 0, Npc = 1, Monster = 2, Transfer = 3 };

    void openView();
    /// When the window is open.
    void closeView();

    /// A walk to a point of the map shown. `targetId` is 0 for a tapped point, else the NPC's, the monster's or the
    /// destination map's id. The same request twice in a row is dropped without a word.
    void findWay(Target kind, int targetId, engine::Vec2 pos);
    /// A fly-shoe trip to a point of the map shown. The route is cleared whatever the outcome.
    void flyToTarget(engine::Vec2 pos);

    /// The last route reported, while it is walked.
    const std::optional<std::vector<engine::Vec2>>& getLastData() const { return _lastData; }
    /// Of the find-way last started from the window, while its route stands.
    std::optional<int> getTargetId() const { return _targetId; }

private:
    void init() override;
    void clean() override;
    void drawSmallMapPath(const std::vector<engine::Vec2>& route);
    void cleanMapPath();
    /// Requests from the window go to the map that it shows.
    int shownMapId() const;

    std::optional<std::vector<engine::Vec2>> _lastData;
    std::optional<int> _targetId;
    engine::Vec2 _prevPos;
    std::optional<int> _prevSceneId;
};

}  // namespace game
