/*
 * Picks the captions of the hall's tabs and sub-tabs from the config rows and the event's current
 * day.
 */
#include "game/openActivity/OpenActivityBtn.h"

#include "data/cfg/Lang.h"
#include "game/openActivity/OpenActivityConst.h"
#include "game/openActivity/OpenActivityCtrl.h"
#include "game/openActivity/OpenActivityTexts.h"

namespace game {

using namespace OPENACTIVITY;

std::string openingTabLabel(const OpenActivityModel& model, int id) {
    const config::OpeningEventRow* row = config::ActSrvData.DATA1.find(id);
    if (!row) return {};
    const std::optional<int> day = model.getNowDay(id);
    // Days count from 1 and the list from 0, so day 3 reads tab_name[2]. Day 0, a day past the end
    // or no day at all falls through to the name.
    if (day && *day >= 1 && static_cast<size_t>(*day) <= row->tab_name.size()) return row->tab_name[*day - 1];
    return row->name;
}

void OpenActivityBtn::init() {
    _uiPath = "src/data/ui/openActivity/OpenActivityBtn";
    ignore("tabOnTouch");
}

void OpenActivityBtn::onFlush() {
    setCaption(getData() ? openingTabLabel(OpenActivityCtrl::instance->getModel(), getBaseID()) : std::string());
}

void OpenSubActivityBtn::init() {
    _uiPath = "src/data/ui/openActivity/OpenSubActivityBtn";
    ignore("tabOnTouch");
}

void OpenSubActivityBtn::onFlush() {
    // Guards the front() below; a tab without rows keeps its caption.
    if (!getData() || getData()->empty()) return;
    const config::OpeningTargetRow& first = getData()->front().row;
    if (first.base == ACT_PEOPLE_RECHARGE)
        return setCaption(config::lang.format(OpenActivityTexts::kPlayersTab, first.type));
    // Only these two events caption their sub-tabs here, and an equipment row of another type also
    // changes nothing.
    if (first.base != ACT_EQUIP_UPGRADE) return;
    if (first.type == kEquipTierType) setCaption(config::lang[OpenActivityTexts::kEquipTierTab]);
    if (first.type == kEquipQualityType) setCaption(config::lang[OpenActivityTexts::kEquipQualityTab]);
}

}  // namespace game
