/*
 * Specialises the player figure by overriding what would vary, so that updates which reach it from
 * the base still end in the same title and name colour.
 */
#include "game/scene/livething/Statue.h"

#include "data/cfg/MiscData.h"
#include "util/ColorTools.h"

namespace game {

Statue::Statue(ObjVoPtr vo) : Role(LivethingType::STATUE, std::move(vo)) {
    if (_vo->skin_steed != 0) _vo->status_steed = SteedStatus::MOUNT;
}

void Statue::clickCallBack() {
    if (!_desc.empty()) addBubble(_desc);
}

void Statue::setNameColor(engine::Color, bool force) {
    Role::setNameColor(util::ColorTools::ConvertHexToRGB(util::ColorData::GOLOD_COLOR), force);
}

// The slot and title asked for are both dropped: any check puts the configured statue title in the
// first slot.
void Statue::checkTitle(TitleSlot, int64_t) {
    Role::checkTitle(TitleSlot::First, config::MiscData.DATA1.god_statue_title.value);
}

}  // namespace game
