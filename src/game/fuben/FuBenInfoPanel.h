// A side panel of the dungeon bar, one for each kind of dungeon that has one. Its kind's registration
// (`FuBenKind::openPanel`) tells how it opens in the bar's holder; the bar makes a fresh one at each opening and
// forgets it when it closes:
//
//     .openPanel = [](engine::Node& holder) -> FuBenInfoPanel& {
//         FuBenPataInfoView& panel = FuBenMainCtrl::instance->view<FuBenPataInfoView>();
//         panel.setLayer(holder);
//         panel.open();
//         return panel;
//     },
#pragma once

#include "game/fuben/FuBenRecords.h"

namespace game {

class FuBenInfoPanel {
public:
    /// How the fight goes.
    virtual void setData(const FubenFightInfo& info) = 0;
    /// Slides the panel out of the screen, as its hide tab does.
    virtual void hideInfo() {}
    /// The team dungeon's grade; null before any.
    virtual void setGradeInfo(const proto::U13520* /*grade*/) {}
    virtual bool isPanelOpen() const = 0;

    bool _isSetData = false;  ///< Whether it has shown fight information since it opened.

protected:
    ~FuBenInfoPanel() = default;
};

}  // namespace game
