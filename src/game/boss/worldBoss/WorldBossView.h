// The world-boss lobby, the page of the boss window's "WorldBoss" tab: the world bosses of the role's step and the
// next, and for the chosen one its health, its level condition, its last killer and its rewards, with the role's seal
// count and the item that restores it. The bosses come out in a timed activity: the challenge is offered only while it
// runs, to a living boss whose condition the role meets, and the server decides the entry.
#pragma once

#include <optional>

#include "data/proto/proto_206.h"
#include "game/base/list/ListView.h"
#include "game/boss/BossLobbyPage.h"
#include "game/boss/worldBoss/WorldBossHeadItem.h"
#include "game/common/ShowTemplate.h"

namespace config {
struct WorldBossRow;
}

namespace game {

class WorldBossView final : public BossLobbyPage {
public:
    void init() override;

    /// The list entry of the selected head; none while no head is selected.
    const std::optional<proto::WorldBossState>& getCurBossData() const { return _curBossData; }

private:
    void openViewCallBack() override;
    void closeViewCallBack() override;
    void requestList() override;

    void setData(const proto::U20601& msg);
    void buildList(std::vector<proto::WorldBossState> bosses);
    void rebindList(const proto::U20601& msg);
    void setToken();
    void selectedTag(const WorldBossHeadItem& item);
    void showNothingChosen();
    void showBossInfo();
    void showChallenge(const proto::WorldBossState& boss, const config::WorldBossRow& row);
    void showBossModel(int monId);
    void toChallenge();
    void useItemClick();
    void showRule();
    void showTips(bool shown);

    util::ListView<WorldBossHeadItem> _mon_list_view;
    std::optional<proto::WorldBossState> _curBossData;
    engine::Owned<ShowTemplate> _anim;
    int _animMonId = 0;  ///< The monster that `_anim` stands for; 0 for none.
    std::optional<int> _token;
};

}  // namespace game
