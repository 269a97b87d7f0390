// The rank-boss page of the boss window: the bosses of every step as a row of heads, each counting down to its own
// return, and for the chosen one its model, hp, last killer, players in its scene and rewards; the token line with its
// quick purchase, the day's token claim, the respawn reminder, and the challenge.
#pragma once

#include <optional>

#include "game/base/list/RecyclingList.h"
#include "game/boss/BossLobbyPage.h"
#include "game/boss/rankBoss/RankBossHeadItem.h"
#include "game/common/ShowTemplate.h"
#include "game/tools/CostLine.h"

namespace game {

class RankBossView final : public BossLobbyPage {
public:
    /// The boss whose details show; 0 before the first list of an opening.
    uint32_t getCurBossId() const { return _curBossData ? _curBossData->boss_id : 0; }
    const std::optional<RankBossEntry>& getCurBossData() const { return _curBossData; }

    void setData(const proto::U20401& record);
    /// A tap on a head.
    void selectedTag(const RankBossEntry& entry);

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;
    void requestList() override;

    void buildList(std::vector<RankBossEntry> list);
    void refreshList(const std::vector<RankBossEntry>& list);
    void showNothingChosen();
    void showBossInfo();
    void showBossModel(int monId);
    void setItemNum();

    void showRule();
    void buyProp();
    void toChallenge();
    void getJiangling();
    void careBoss();
    void hideCurePanel();

    /// Whether ticking the attention box shows the notice; for as long as the page lives.
    bool _careNoticeStatus = true;
    std::optional<uint32_t> _selectedBossId;
    std::optional<RankBossEntry> _curBossData;
    std::optional<int> _prevMonId;
    engine::Owned<ShowTemplate> _anim;
    util::RecyclingList<RankBossHeadItem>* _headList = nullptr;
    CostLine _cost{scope()};
};

}  // namespace game
