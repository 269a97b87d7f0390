// The story's short talks over the world: when a monster of a story comes into the scene while the player stands at
// that point of the main story, its lines rise into view one after another.
#pragma once

#include <map>

#include "data/cfg/PlotData.h"
#include "game/base/BaseCtrl.h"

namespace game {

struct ObjVo;

class PlotCtrl final : public BaseCtrl<PlotCtrl> {
public:
    /// A monster has come into the scene, which may start a talk after the story's delay.
    void checkAddMon(const ObjVo& monster);
    /// Unless a talk shows already.
    void openView(int storyId);
    void closeView();
    /// Cancels the talk that waits to open.
    void removeTimer();

private:
    void init() override;
    void clean() override;

    /// By trigger kind, then trigger object, the story's place in its table.
    std::map<int, std::map<int, size_t>> _targgerList;
    sys::TimerId _timerId = 0;
};

}  // namespace game
