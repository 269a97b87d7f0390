#include "game/exterior/ExitPanel.h"

#include "data/cfg/Lang.h"
#include "data/table/TextFormat.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "game/base/Dialogs.h"
#include "game/exterior/ExteriorCtrl.h"
#include "game/exterior/ExteriorTexts.h"
#include "game/exterior/LineHost.h"
#include "sys/Time.h"
#include "util/tools/TimeText.h"

namespace game {
namespace {

constexpr double kExitPanelSecondMs = 1000;

}  // namespace

void ExteriorExitPanel::init() {
    _uiPath = "src/data/ui/exterior/ExteriorExitPanel";
    setLayer(sys::Layer::UI);
    _uiOrder = kAboveWindows;
    on("exitButtonOnClick", &ExteriorExitPanel::exitButtonOnClick);
    on("closeButtonOnClick", &ExteriorExitPanel::close);
    ignore("blockTouch");
}

void ExteriorExitPanel::openViewCallBack() {
    _format = text("timer").getString();
    const ExteriorStepData& d = ExteriorCtrl::instance->getData();
    const int64_t lucky = d.lucky.value_or(0);
    _blessing.show(get<engine::LoadingBar>("bar"), lucky, d.maxLucky);
    setText("barNumber", config::formatText(text("barNumber").getString(), {lucky, d.maxLucky}));
    _expiry = d.e_sec;
    updateTips();
    addTimer(kExitPanelSecondMs, &ExteriorExitPanel::updateTips, sys::kRepeat);
}

void ExteriorExitPanel::updateTips() {
    const int64_t left = std::max<int64_t>(_expiry - sys::Time::instance->getServerTime(), 0);
    setText("timer",
            left == 0 ? config::lang[ExteriorTexts::kBlessingLasts]
                      : config::formatText(_format, {util::Tools::formatTime(left, util::Tools::TimeForm::Compact)}));
}

void ExteriorExitPanel::exitButtonOnClick() {
    close();
    LineHosts::hide();
}

void ExteriorExitPanel::closeViewCallBack() {
    _blessing.clear();
}

}  // namespace game
