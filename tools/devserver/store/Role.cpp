/*
 * Turns a role into JSON and back: the profile is read at once, while the features' states stay as
 * saved until each is asked for.
 */
#include "devserver/store/Role.h"

#include "data/table/TableReader.h"
#include "devserver/store/ToJson.h"

namespace devserver {

using engine::Json;

Role::Role(const Json& saved, std::function<std::filesystem::path()> keepCopy)
    : _states("role ", saved.at("states"), std::move(keepCopy)) {
    // Unlike a state, a profile that cannot be read throws, and no role is made.
    config::readTable(saved.at("profile"), data::Ref::to<RoleProfile>(*this), "profile");
}

Json Role::record() const {
    return Json::Members{{"profile", toJson(data::ConstRef::to<RoleProfile>(*this))}, {"states", _states.record()}};
}

}  // namespace devserver
