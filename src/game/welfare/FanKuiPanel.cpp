/*
 * Hands the text of one input field to the controller, on a page that stays hidden from its
 * opening until show.
 */
#include "game/welfare/FanKuiPanel.h"

#include "data/cfg/Lang.h"
#include "engine/ui/TextField.h"
#include "game/welfare/WelfareCtrl.h"
#include "game/welfare/WelfareTexts.h"

namespace game {
namespace {

const WelfarePageRegistration<FanKuiPanel> kPage(WelfareTab::kFanKui);

}  // namespace

void FanKuiPanel::init() {
    _uiPath = "src/data/ui/welfare/WelfareFanKuiPanel";
    on("onSureClick", &FanKuiPanel::onSureClick);
}

void FanKuiPanel::openViewCallBack() {
    get<engine::TextField>("input_txt").setPlaceHolder(config::lang[WelfareTexts::kFanKuiHint]);
    root().setVisible(false);
}

void FanKuiPanel::show(const WelfareData&) {
    root().setVisible(true);
}

void FanKuiPanel::onSureClick() {
    engine::TextField& field = get<engine::TextField>("input_txt");
    // The text goes out as it stands, an empty one too, and is read before the field is cleared.
    WelfareCtrl::instance->sendFanKui(field.getString());
    field.setString("");
}

}  // namespace game
