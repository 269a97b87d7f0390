/*
 * Registers the side tab as a nestable template and connects its layout's tap to the inherited
 * handler.
 */
#include "game/common/CommonTab.h"

namespace game {
namespace {

const TemplateRegistration<CommonTab> kCommonTabTemplate("game/common/CommonTab");

}  // namespace

void CommonTab::init() {
    _uiPath = "src/data/ui/common/CommonTabUI";
    on("onClickIcon", &CommonTab::onClickIcon);
}

}  // namespace game
