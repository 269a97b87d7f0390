// A row of the team dungeon's team list: one or two open teams side by side, each a cell with the captain's name,
// the team's combat-power limit, its members' portraits and the join button.
#pragma once

#include "game/base/UITemplate.h"
#include "game/multiFuben/MultiFubenModel.h"

namespace game {

class MultiFubenTeamItem final : public UITemplate {
public:
    void setData(const proto::MultiTeamEntry& entry);

private:
    void init() override;
    void joinTeam();

    uint32_t _teamId = 0;
};

class MultiFubenTeamListItem final : public TemplateWith<MultiTeamRow> {
public:
    void reset(MultiTeamRow row);

private:
    void init() override;
    void openViewCallBack() override { reset(_param); }
};

}  // namespace game
