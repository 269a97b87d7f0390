/*
 * Describes the demon realm to the shared realm lobby and registers its page under its boss tab.
 */
#include "game/boss/moJing/MojingView.h"

#include "game/boss/BossEvent.h"
#include "game/boss/miJing/RealmTexts.h"

namespace game {

// No token is set, so the optional stays empty. A role at step 3 is shown the floors whose
// distance from 3 is 0 or 1.
const RealmKind Realms::kMojing{
    .layout = "src/data/ui/boss/MojingUI",
    .rows = &config::BelongBossTables::DATA2,
    .requestList = &BossMainCtrl::getMojingBossList,
    .listenToList = &listenToRealmList<proto::U31052, BossEvent::SYNC_MOJING_BOSS_LIST>,
    .challenge = &BossMainCtrl::challengeMojingBoss,
    .nearest = 0,
    .farthest = 1,
    .firstTabStep = 1,
    .tabTitleText = RealmTexts::kMojingFloor,
    .ruleText = RealmTexts::kMojingRules,
    .needsPrivilege = true,
};

namespace {

const BossPageRegistration<MojingView> kMojingViewPage(BossTab::kMojing);

}  // namespace
}  // namespace game
