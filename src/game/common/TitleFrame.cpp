/*
 * Shows the main role's two gold amounts, and writes both anew when either changes or play starts.
 * The return button does nothing until a handler is set.
 */
#include "game/common/TitleFrame.h"

#include "engine/ui/ImageView.h"
#include "game/GameEvent.h"
#include "game/scene/RoleInfoEvent.h"
#include "game/scene/livething/vo/MainRoleVo.h"

namespace game {
namespace {

const TemplateRegistration<TitleFrame> kTitleFrameTemplate("game/common/TitleFrame");

}  // namespace

void TitleFrame::init() {
    _uiPath = "src/data/ui/common/TitleFrame";
    on("returnButtonOnClick", [this] {
        if (_onReturn) _onReturn();
    });
}

void TitleFrame::openViewCallBack() {
    listen(GameEvent::START_PLAY, &TitleFrame::initGold);
    listen(RoleInfoEvent::changeOf(&Attributes::assets_gold), &TitleFrame::initGold);
    listen(RoleInfoEvent::changeOf(&Attributes::assets_gold_bind), &TitleFrame::initGold);
    // The events tell of later changes, so the present amounts are filled in once here.
    initGold();
}

void TitleFrame::setTitle(std::string_view sheet, std::string_view frame) {
    image("tilte_text").loadCSprite(sheet, frame);
}

void TitleFrame::initGold() {
    // Without a main role the texts stay as they are until one of the events calls this again.
    if (!MainRoleVo::instance) return;
    setText("number_1", std::to_string(MainRoleVo::instance->assets_gold));
    setText("number_2", std::to_string(MainRoleVo::instance->assets_gold_bind));
}

}  // namespace game
