// A role's tokens of the secret and illusion realms: a realm's boss can be challenged only while the role holds one,
// and each boss of that realm whose drop the role takes costs one.
#pragma once

#include <string_view>

#include "data/fields/Fields.h"

namespace devserver {

struct RealmTokens {
    static constexpr std::string_view kKey = "realmTokens";

    int mijing = 0;
    int huanjing = 0;
    bool given = false;
    FIELDS(mijing, huanjing, given)
};

}  // namespace devserver
