// A side panel of the dungeon bar, one for each kind of dungeon that has one. Each registers from its own folder how
// it opens in the bar's holder; the bar makes a fresh one at each opening and forgets it when it closes.
//
//     const FuBenInfoPanelRegistration kPanel(config::kTowerDungeon, [](engine::Node& holder) -> FuBenInfoPanel& {
//         FuBenPataInfoView& panel = FuBenMainCtrl::instance->view<FuBenPataInfoView>();
//         panel.setLayer(holder);
//         panel.open();
//         return panel;
//     });
#pragma once

#include <functional>
#include <utility>

#include "game/fuben/FuBenRecords.h"
#include "sys/Registry.h"

namespace engine {
class Node;
}

namespace game {

class FuBenInfoPanel {
public:
    /// How the fight goes.
    virtual void setData(const FubenFightInfo& info) = 0;
    /// Clears what the last floor showed, before the next floor's information comes.
    virtual void hideInfo() {}
    /// The team dungeon's grade; null before any.
    virtual void setGradeInfo(const proto::U13520* /*grade*/) {}
    virtual bool isPanelOpen() const = 0;

    bool _isSetData = false;  ///< Whether it has shown fight information since it opened.

protected:
    ~FuBenInfoPanel() = default;
};

struct FuBenInfoPanelOpener {
    int key;
    /// Opens the panel in the holder; it lasts while the bar stays open.
    std::function<FuBenInfoPanel&(engine::Node& holder)> open;
};

struct FuBenInfoPanelRegistration : sys::Registration<FuBenInfoPanelOpener> {
    using Opener = std::function<FuBenInfoPanel&(engine::Node& holder)>;

    FuBenInfoPanelRegistration(int dungeonType, Opener open) : Registration(dungeonType, std::move(open)) {}

    /// The newest registration's; null for a kind without a panel.
    static const Opener* find(int dungeonType);
};

}  // namespace game
