// The guild battle's page of the guild activities' container: when the battle opens, what it can bring, the figure
// of the leader of the guild that won the last one, its rules, the way in while it runs, and the guilds' ranking.
#pragma once

#include "data/proto/proto_209.h"
#include "game/common/ShowTemplate.h"
#include "game/common/TabPage.h"

namespace game {

class GuildBattleView final : public TabPage {
public:
    void init() override;

private:
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void onFirstChief(const proto::U20902& chief);
    void onMainRank(const proto::U20904& rank);
    void onClickTips();
    void onClickEnter();
    void rankOnClick();

    engine::Owned<ShowTemplate> _figure;
};

/// The guilds by score, one window for each answer.
class GuildBattleMainRank final : public ViewWith<proto::U20904> {
public:
    void init() override;

private:
    void openViewCallBack() override;
};

}  // namespace game
