/*
 * Describes the secret realm to the shared lobby as one constant of layout, table, requests and
 * texts, and registers its page.
 */
#include "game/boss/miJing/MijingView.h"

#include "game/boss/BossEvent.h"
#include "game/boss/miJing/RealmTexts.h"

namespace game {

// With distances 0 to 1, a role at step 3 gets floors 2, 3 and 4 as far as the list has them.
// Setting `token` is what turns on the token count, its item and its tip.
const RealmKind Realms::kMijing{
    .layout = "src/data/ui/boss/MijingUI",
    .rows = &config::BelongBossTables::DATA1,
    .requestList = &BossMainCtrl::getMijingBossList,
    .listenToList = &listenToRealmList<proto::U31002, BossEvent::SYNC_MIJING_BOSS_LIST>,
    .challenge = &BossMainCtrl::challengeMijingBoss,
    .nearest = 0,
    .farthest = 1,
    .firstTabStep = 1,
    .tabTitleText = RealmTexts::kMijingFloor,
    .ruleText = RealmTexts::kMijingRules,
    .token = RealmKind::Token{.type = proto::U31008::kMijing,
                              .changed = &BossEvent::SYNC_MIJING_TOKEN,
                              .count = &BossMainCtrl::getMijingToken,
                              .item = &config::BelongBossTables::Settings::mijing_item,
                              .noItemText = RealmTexts::kNoMijingItem,
                              .descText = RealmTexts::kMijingTokenDesc},
};

namespace {

const BossPageRegistration<MijingView> kMijingViewPage(BossTab::kMijing);

}  // namespace
}  // namespace game
