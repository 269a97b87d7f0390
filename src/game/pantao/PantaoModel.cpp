/*
 * Looks up identities by the last identity report, which supplies both the weekday for the name
 * and the player's own id; without that report both lookups give null.
 */
#include "game/pantao/PantaoModel.h"

#include "data/cfg/PantaoData.h"

namespace game {

const std::string* PantaoModel::nameOf(const config::PantaoIdentityRow& identity) const {
    return _activityData ? identity.nameOn(_activityData->weekday) : nullptr;
}

const config::PantaoIdentityRow* PantaoModel::ownIdentity() const {
    if (!_activityData || _activityData->id == 0) return nullptr;
    return config::PantaoData.findIdentity(_activityData->id);
}

}  // namespace game
