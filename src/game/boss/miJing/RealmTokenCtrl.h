// The realms' tokens: the counts of the secret and the illusion realm, without which the realm's bosses take no damage
// from the role.
#pragma once

#include "data/proto/proto_310.h"
#include "game/base/BaseCtrl.h"

namespace game {

class RealmTokenCtrl final : public BaseCtrl<RealmTokenCtrl> {
public:
    /// 1 the secret realm, 3 the illusion realm.
    void requestMijingToken(int type);

private:
    void init() override;

    void syncRealmToken(const proto::U31008& record);
};

}  // namespace game
