/*
 * Declares the item table, derives values from an item's loosely typed columns, and checks the ids
 * that items hold in other tables.
 */
#include "data/cfg/ItemData.h"

#include "data/cfg/DropData.h"
#include "data/cfg/FabaoData.h"
#include "data/cfg/TitleData.h"
#include "data/table/Table.h"

namespace config {

const ItemTables& ItemData = declareTable<ItemTables>("ItemData");

std::optional<Jump> ItemRow::openViewJump() const {
    // A word such as "GIFT" is not a map and so gives no jump.
    if (!openview.isMap()) return std::nullopt;
    // The parts are keyed from 1: kind, id, then an optional argument.
    Jump jump{.kind = openview[1].asInt(), .id = openview[2].asInt()};
    if (openview[3].isNumber()) jump.arg = openview[3].asInt();
    return jump;
}

int ItemRow::tier() const {
    const Value& stageOfExtra = extra["stage"];
    return stageOfExtra.isNumber() ? stageOfExtra.asInt() : 0;
}

int ItemRow::linePosition() const {
    constexpr int kFirstExteriorType = 200;
    // Type 200 is position 1, so type 203 is position 4.
    return type - kFirstExteriorType + 1;
}

std::string ItemRow::iconFrame(int roleSex) const {
    // `sex` only tells whether the icon varies; the role's own sex picks the frame. Icon 50 for
    // sex 1 gives "50_1.png", or "50.png" when unset.
    return sex ? fmt::format("{}_{}.png", icon, roleSex) : fmt::format("{}.png", icon);
}

void ItemRow::checkReferences() const {
    refer("group", ItemData.DATA2, group);
    if (const auto title = effect.find("title"); title != effect.end()) refer("effect", TitleData.DATA1, title->second);
    if (const auto drop = effect.find("drop"); drop != effect.end()) refer("effect", DropData.DATA2, drop->second);
    if (const auto totem = effect.find("fabao"); totem != effect.end()) refer("effect", FabaoData.DATA1, totem->second);
    if (const auto jump = openViewJump()) jump->checkReferences();
}

void ItemTables::checkReferences() const {
    keysAre(DATA1, "base_id", &ItemRow::base_id);
    referKeys(DATA3, DATA1);
}

}  // namespace config
