// The lobby of a realm, one page of the boss window for each of the three realms. Its floor strip shows the floors
// that suit the role's level step, each tab with the heads of its floor's bosses; the boss chosen stands in the
// middle with its name, its rewards, its kill history and the time to its return, and the challenge takes the role
// into its floor. The secret and illusion realms show the role's tokens and offer the item that adds some; the demon
// realm lets only a role with the privilege card challenge.
#pragma once

#include <optional>

#include "game/base/list/RecyclingList.h"
#include "game/boss/BossLobbyPage.h"
#include "game/boss/miJing/MijingBossHisTextItem.h"
#include "game/boss/miJing/RealmKind.h"
#include "game/common/CommonHorizonTab.h"
#include "game/common/ShowTemplate.h"
#include "util/RichTextEx.h"
#include "util/tools/Countdown.h"

namespace config {
struct MonsterRow;
}

namespace game {

class RealmBossView : public BossLobbyPage {
public:
    /// The tab that opens among `count` floor tabs at the role's step: the first at the realm's own step, else the
    /// second, and never one past the last.
    static int defaultTab(const RealmKind& realm, int step, int count);
    /// The floor tabs of a list: the floors near enough to the step, in rising order, each with its bosses in the
    /// list's order. A boss without its row in the realm's table, or whose monster is missing, is left out.
    static std::vector<std::pair<int, RealmBossList>> floorsOf(const RealmKind& realm, int step,
                                                               const RealmBossList& list);

    /// The boss shown; none before the first list of an opening has chosen one.
    const std::optional<proto::RealmBossEntry>& getCurBossData() const { return _curBossData; }

protected:
    explicit RealmBossView(const RealmKind& realm) : _realm(realm) {}

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;
    void requestList() override;

    void setData(const RealmBossList& list);
    void setToken();
    void initPassiveTabList(const RealmBossList& list);
    void onIconClick(TabItem& icon);
    void selectBoss(const proto::RealmBossEntry& entry);
    void showBossInfo();
    void showRespawn(const config::BelongBossRow& row);
    void showBossModel(const config::MonsterRow& monster);
    void showNoBoss(bool outOfReach);
    void showPrivilegeLink();

    void toChallenge();
    void useItemClick();
    void showRule();
    void openTeQuan();

    CommonHorizonTab& strip() const { return nested<CommonHorizonTab>("tabList"); }

    const RealmKind& _realm;
    std::optional<proto::RealmBossEntry> _curBossData;
    engine::Handle<util::RecyclingList<MijingBossHisTextItem>> _killHis;
    util::Countdown _flushTime{scope()};
    engine::Owned<ShowTemplate> _anim;
    int _prevMonId = 0;
};

}  // namespace game
