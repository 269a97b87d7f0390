// The forbidden land's page of the boss window. Every boss of every floor stands in a two-level tree, floor and then
// boss; for the boss chosen the page shows its model, whether it is dead and when it returns, the rewards it drops
// and who killed it when. Below are the day's entries, the reset popup behind the add button and the challenge,
// which takes the player into the chosen boss's floor once the role's level reaches the floor's.
#pragma once

#include <optional>
#include <vector>

#include "data/cfg/Records.h"
#include "data/proto/proto_310.h"
#include "game/boss/BossLobbyPage.h"
#include "game/common/ShowTemplate.h"
#include "util/tools/Countdown.h"

namespace util {
class BtnTree;
template <class Item>
class RecyclingList;
}  // namespace util

namespace game {

class MijingBossHisTextItem;

class JindiView final : public BossLobbyPage {
public:
    /// The bosses of one floor, in the list's order.
    struct FloorGroup {
        int floor = 0;
        std::string titleName;
        std::vector<proto::RealmBossEntry> treeList;
    };

    void init() override;

    /// The floor groups of a boss list: one a floor present, floors ascending; bosses without a row are left out.
    static std::vector<FloorGroup> initPassiveTabList(const std::vector<proto::RealmBossEntry>& list);
    /// The role level that a floor asks for, as `role_lev` counts; 0 for a floor without a level condition.
    static int64_t floorLevel(int floor);

    /// The tree's selection; indices outside the groups are ignored.
    void btnTreeClick(int group, int entry);
    const std::optional<proto::RealmBossEntry>& getCurBossData() const { return _curBossData; }
    util::BtnTree* getBtnTree() const { return _tree.get(); }

private:
    void openViewCallBack() override;
    void closeViewCallBack() override;
    void requestList() override;

    void setData();
    void setEnterData();
    void showBtnTree();
    void showBossInfo();
    void showKillHistory(const proto::RealmBossEntry& boss);
    void showLevelGate(const proto::RealmBossEntry& boss);
    void showBossModel(int monsterId);

    void toChallenge();
    void useItemClick();
    void showTips();
    void closeTip();
    void showRule();

    std::vector<FloorGroup> _passiveTabList;
    std::optional<proto::RealmBossEntry> _curBossData;
    engine::Handle<util::BtnTree> _tree;
    engine::Handle<util::RecyclingList<MijingBossHisTextItem>> _history;
    util::Countdown _respawn{scope()};
    engine::Owned<ShowTemplate> _model;
    int _prevMonId = 0;  ///< The model id that `_model` shows.
};

}  // namespace game
