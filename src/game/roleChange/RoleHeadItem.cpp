/*
 * Redraws one grid cell from its data, while the chosen frame follows selectChange alone and is
 * left untouched by a flush.
 */
#include "game/roleChange/RoleHeadItem.h"

#include <fmt/format.h>

#include "engine/ui/ImageView.h"
#include "util/tools/Nodes.h"

namespace game {
namespace {

constexpr std::string_view kHeadSheet = "res/newui/roleHead.csprite";

}  // namespace

void RoleHeadItem::init() {
    _uiPath = "src/data/ui/role/RoleHeadItem";
}

void RoleHeadItem::onFlush() {
    // Everything is hidden before the early return, so a cell that has lost its data goes blank.
    for (const char* part : {"item", "use", "lock"}) setVisible(part, false);
    if (!getData()) return;
    const RoleHeadCell& cell = data();
    engine::ImageView& picture = image("item");
    picture.loadCSprite(kHeadSheet, fmt::format("{}.png", cell.img));
    picture.setVisible(true);
    util::Tools::setGray(picture, cell.isLock);
    setVisible("lock", cell.isLock);
    setVisible("use", cell.isUse);
}

void RoleHeadItem::selectChange(bool isSelected) {
    setVisible("select", isSelected);
}

}  // namespace game
