// The team dungeon lobby's view of the player's own team: three member slots, the captain's first, the leave and
// ready buttons, and for the captain the combat-power limit and the enter button over the ready button. The lobby
// nests it (`"template": "game/multiFuben/MultiFubenTeamView"`) and hands it each own-team record with `setData`.
#pragma once

#include "data/proto/proto_210.h"
#include "game/base/UITemplate.h"

namespace game {

class MultiFubenTeamView final : public UITemplate {
public:
    void setData(const proto::U21006& team);

private:
    void init() override;
    void exitTeam();
    void readyClick();
    void limitZdlEvent(engine::Widget& box, engine::WidgetEvent event);
    void limitInput(engine::Widget& field, engine::WidgetEvent event);
};

}  // namespace game
