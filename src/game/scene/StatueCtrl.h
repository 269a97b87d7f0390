// Remembers whom each statue shows, and keeps its figure in the scene while its place is in view.
#pragma once

#include <map>
#include <optional>

#include "engine/base/Geometry.h"
#include "game/base/BaseCtrl.h"
#include "game/scene/livething/vo/ObjVo.h"

namespace proto {
struct U17302;
}

namespace game {

class Obj;

/// The keys of `StatueData`.
enum class STATUE_TYPE { CROSS_TOWER = 1 };

class StatueCtrl final : public BaseCtrl<StatueCtrl> {
public:
    /// Takes the statue down and forgets it, then finds the record of the player `rid` for it; an id of zero leaves
    /// none.
    /// `champion` is the champion's record where the caller keeps it, even if it has none yet (then the statue waits
    /// for the next call); without it the record is asked for by `rid`.
    void addStatue(STATUE_TYPE type, Int64 rid, std::optional<const proto::U17302*> champion = std::nullopt);
    /// Gives the statue its player. The next look at the view shows it.
    void setChampion(STATUE_TYPE type, const proto::U17302& player);
    /// `view` is in map pixels; its edge counts as outside.
    void checkStatueShow(const engine::Rect& view);

private:
    struct Record {
        ObjVoPtr info;
        engine::Handle<Obj> obj;

        bool isAddStatue() const;
        void hide();
    };

    std::map<STATUE_TYPE, Record> _statueList;
    std::map<STATUE_TYPE, Int64> _awaited;  ///< The player whose record each statue waits for.
};

}  // namespace game
