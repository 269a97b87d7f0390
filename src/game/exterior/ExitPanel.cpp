/*
 * Shows the open line's blessing and its expiry from the data that `ExteriorCtrl` holds, and lets
 * the player leave or stay. Leaving closes the panel and hides the line's host, while the close
 * button just closes the panel.
 */
#include "game/exterior/ExitPanel.h"

#include "data/cfg/Lang.h"
#include "data/table/TextFormat.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "game/base/Dialogs.h"
#include "game/exterior/BlessingExpiry.h"
#include "game/exterior/ExteriorCtrl.h"
#include "game/exterior/LineHost.h"

namespace game {

void ExteriorExitPanel::init() {
    _uiPath = "src/data/ui/exterior/ExteriorExitPanel";
    setLayer(sys::Layer::UI);
    _uiOrder = kAboveWindows;
    on("exitButtonOnClick", &ExteriorExitPanel::exitButtonOnClick);
    on("closeButtonOnClick", &ExteriorExitPanel::close);
    ignore("blockTouch");
}

void ExteriorExitPanel::openViewCallBack() {
    // Read before the countdown starts, since each tick writes its finished line over this text
    // and the placeholder would be gone.
    _format = text("timer").getString();
    const ExteriorStepData& d = ExteriorCtrl::instance->getData();
    // A line without a blessing value yet shows an empty bar.
    const int64_t lucky = d.lucky.value_or(0);
    _blessing.show(get<engine::LoadingBar>("bar"), lucky, d.maxLucky);
    setText("barNumber", config::formatText(text("barNumber").getString(), {lucky, d.maxLucky}));
    _countdown.toServerTime(d.e_sec, [this](int64_t left) { setText("timer", blessingExpiryLine(_format, left)); });
}

void ExteriorExitPanel::exitButtonOnClick() {
    close();
    LineHosts::hide();
}

void ExteriorExitPanel::closeViewCallBack() {
    _blessing.clear();
}

}  // namespace game
