// What sets the three realms' lobbies apart: the secret and demon realms of this server and the cross-server illusion
// realm share one lobby, one head icon and one history row, and differ only in what is listed here.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "data/cfg/BelongBossData.h"
#include "data/proto/proto_310.h"
#include "game/boss/BossMainCtrl.h"
#include "sys/Event.h"

namespace sys {
class Scope;
}

namespace game {

using RealmBossList = std::vector<proto::RealmBossEntry>;

struct RealmKind {
    /// The realm's count of tokens: while it is 0, the realm's bosses take no damage from the role.
    struct Token {
        int type = 0;  ///< What the token request asks for.
        const sys::Event<>* changed = nullptr;
        int (BossMainCtrl::*count)() const = nullptr;
        config::Constant<int> config::BelongBossTables::Settings::*item = nullptr;  ///< The item that adds tokens.
        int noItemText = 0;
        int descText = 0;
    };

    std::string_view layout;
    /// The boss rows, by realm key.
    const config::BelongBossTables::Realm config::BelongBossTables::*rows = nullptr;
    void (BossMainCtrl::*requestList)() = nullptr;
    /// Hands each list that comes to `handler`.
    void (*listenToList)(sys::Scope& scope, std::function<void(const RealmBossList&)> handler) = nullptr;
    void (BossMainCtrl::*challenge)(int floor, int id) = nullptr;
    /// The floors shown are those whose distance from the role's step lies in this range.
    int nearest = 0;
    int farthest = 1;
    /// The role's step at which the first floor tab opens; at any other, the second.
    int firstTabStep = 1;
    int tabTitleText = 0;  ///< (floor as a numeral word)
    int ruleText = 0;
    std::optional<Token> token;
    /// Only a role with the privilege card may challenge.
    bool needsPrivilege = false;

    const config::BelongBossRow* findRow(int floor, int id) const {
        return (config::BelongBossData.*rows).find(config::realmKey(floor, id));
    }
    void askForList() const { ((*BossMainCtrl::instance).*requestList)(); }
};

/// Listens for the lists of one realm, whose reply message is `Record`.
template <class Record, const sys::Event<Record>& event>
void listenToRealmList(sys::Scope& scope, std::function<void(const RealmBossList&)> handler) {
    scope.listen(event, [handler = std::move(handler)](const Record& record) { handler(record.list); });
}

namespace Realms {
extern const RealmKind kMijing;
extern const RealmKind kMojing;
extern const RealmKind kHuanjing;
}  // namespace Realms

}  // namespace game
