#include "game/marry/dogFood/DogFoodView.h"

#include "data/cfg/Lang.h"
#include "engine/ui/Text.h"
#include "game/common/CommonTexts.h"
#include "game/marry/MarryActivityPanels.h"
#include "game/marry/MarryCtrl.h"
#include "game/marry/MarryEvent.h"
#include "game/marry/dogFood/DogFoodRewardView.h"
#include "game/marry/dogFood/DogFoodTexts.h"
#include "game/marry/dogFood/DogFoodUseView.h"
#include "game/marry/dogFood/MarryShowLoveCtrl.h"
#include "game/tips/TipCtrl.h"
#include "util/ColorTools.h"

namespace game {
namespace {

const MarryActivityRegistration<DogFoodView> kPanel("gouliang", "res/newui/marry/gouliang.csprite");

constexpr std::string_view kCountColor = "#3C2000";

template <class View>
void openOnce() {
    View& dialog = MarryShowLoveCtrl::instance->view<View>();
    if (!dialog.isOpen() && !dialog.isLoading()) dialog.open();
}

}  // namespace

void DogFoodView::init() {
    _uiPath = "src/data/ui/marry/dogFood/DogFoodUI";
    on("showRule", &DogFoodView::showRule);
    on("showReward", &DogFoodView::showReward);
    on("showNormal", &DogFoodView::showNormal);
    on("showPlush", &DogFoodView::showPlush);
}

void DogFoodView::openViewCallBack() {
    MarryShowLoveCtrl::instance->requestDogFoodNotice();
    listen(MarryEvent::SYNC_SHOW_LOVE_TIMES, &DogFoodView::setShowLoveTimes);
    setShowLoveTimes();
}

void DogFoodView::setShowLoveTimes() {
    const auto& counts = MarryCtrl::instance->getModel().getShowLoveTimeData();
    // Before the day's counts have come the lines stay as the layout draws them.
    if (!counts || !getRoot()) return;
    for (const auto& [kind, line] :
         {std::pair{DogFoodUseView::kNormal, "normalText"}, std::pair{DogFoodUseView::kLuxury, "plushText"}}) {
        const auto count = counts->find(kind);
        if (count == counts->end()) continue;
        engine::Text& shown = text(line);
        shown.setString(
            config::lang.format(DogFoodTexts::kLeftToday, count->second.max - count->second.num, count->second.max));
        shown.setTextColor(util::ColorTools::getC4bColor(
            count->second.num == count->second.max ? util::ColorData::RED_COLOR : kCountColor));
    }
}

void DogFoodView::showNormal() {
    openOnce<NormalDogFoodUseView>();
}

void DogFoodView::showPlush() {
    openOnce<PlushDogFoodUseView>();
}

void DogFoodView::showReward() {
    openOnce<DogFoodRewardView>();
}

void DogFoodView::showRule() {
    TipCtrl::instance->openDesc(config::lang[CommonTexts::kRuleTitle], config::lang[DogFoodTexts::kRules]);
}

}  // namespace game
