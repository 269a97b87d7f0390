/*
 * Fills the nested cell from the parameter as the view opens; a later `setData` goes straight to
 * the cell.
 */
#include "game/common/SmallGameItem.h"

namespace game {
namespace {

const TemplateRegistration<SmallGameItem> kTemplate("game/common/SmallGameItem");

}  // namespace

void SmallGameItem::init() {
    _uiPath = "src/data/ui/common/SmallGameItem";
}

void SmallGameItem::openViewCallBack() {
    getCell().setSwallowTouches(false);
    setData(_param);
}

}  // namespace game
