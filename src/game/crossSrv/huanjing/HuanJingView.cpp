/*
 * Describes the illusion realm to the shared realm lobby: layout, floor table, texts, token and
 * the boss controller's methods to call. There is no logic here, only values and pointers.
 */
#include "game/crossSrv/huanjing/HuanJingView.h"

#include "game/boss/BossEvent.h"
#include "game/boss/miJing/RealmTexts.h"

namespace game {

// The limits 4 and 6 leave one floor on either side of the realm's own, which lies five steps
// away. The designated fields must keep the order in which RealmKind declares them, or this does
// not compile.
const RealmKind Realms::kHuanjing{
    .layout = "src/data/ui/boss/MijingUI",
    .rows = &config::BelongBossTables::DATA3,
    .requestList = &BossMainCtrl::getHuanjingBossList,
    .listenToList = &listenToRealmList<proto::U31062, BossEvent::SYNC_HUANJING_BOSS_LIST>,
    .challenge = &BossMainCtrl::challengeHuanjingBoss,
    // The realm's own floor is five below the role's step.
    .nearest = 4,
    .farthest = 6,
    .firstTabStep = 6,
    .tabTitleText = RealmTexts::kHuanjingFloor,
    .ruleText = RealmTexts::kHuanjingRules,
    .token = RealmKind::Token{.type = proto::U31008::kHuanjing,
                              .changed = &BossEvent::SYNC_HUANJING_TOKEN,
                              .count = &BossMainCtrl::getHuanjingToken,
                              .item = &config::BelongBossTables::Settings::huanjing_item,
                              .noItemText = RealmTexts::kNoHuanjingItem,
                              .descText = RealmTexts::kHuanjingTokenDesc},
};

}  // namespace game
