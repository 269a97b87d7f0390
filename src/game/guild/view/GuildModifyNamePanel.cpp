#include "game/guild/view/GuildModifyNamePanel.h"

#include "data/cfg/GuildData.h"
#include "data/table/TextFormat.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "game/guild/GuildCtrl.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "util/tools/RichTextTools.h"

namespace game {

void GuildModifyNamePanel::init() {
    _uiPath = "src/data/ui/guild/ModifyNamePanel";
    // The backdrop only keeps touches from the world.
    ignore("blockTouch");
    on("closeButtonOnClick", [this] { close(); });
    on("confirmButtonOnClick", &GuildModifyNamePanel::confirmButtonOnClick);
}

void GuildModifyNamePanel::openViewCallBack() {
    engine::Text& cost = text("needText");
    const int64_t price = config::GuildData.DATA5.alter_cost.value;
    util::Tools::ConvertTextToRichText(
        cost, config::formatText(cost.getString(), {MainRoleVo::instance->assets_gold, price}), true);
}

void GuildModifyNamePanel::confirmButtonOnClick() {
    // Sent as typed, even empty: the name's rules are the server's.
    GuildCtrl::instance->sendModifyName(get<engine::TextField>("InputText").getString());
    close();
}

}  // namespace game
