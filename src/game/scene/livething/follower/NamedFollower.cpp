/*
 * Adds a name plate to the follower and rebuilds its text when either name in the owner's record
 * changes, for example to "Rex(Ann)".
 */
#include "game/scene/livething/follower/NamedFollower.h"

#include <fmt/format.h>

#include "game/scene/livething/CommonName.h"
#include "game/scene/livething/Role.h"
#include "util/ColorTools.h"

namespace game {

void NamedFollower::init() {
    Follower::init();
    createNameText();
    // `Follower::init()` applied the owner's concealment before this plate was created, so the
    // plate has to catch up here.
    _nameText->getLayer().setVisible(!isConceal());
    setNameColor({}, true);
}

void NamedFollower::updateName() {
    const Role* owner = getOwner();
    if (!owner || !isInScene()) return;
    const ObjVo& record = owner->getVo();
    // Called at every hide test, so unchanged names return before any formatting.
    if (_ownName == getOwnName(record) && _ownerName == record.name) return;
    _ownName = getOwnName(record);
    _ownerName = record.name;
    setName(fmt::format("{}({})", _ownName, _ownerName));
}

void NamedFollower::setNameColor(engine::Color, bool force) {
    Follower::setNameColor(util::ColorTools::ConvertHexToRGB(util::ColorData::CHAT_COLOR), force);
}

Vec2 NamedFollower::layout() {
    return {Follower::layout().x, getModelHeight()};
}

}  // namespace game
