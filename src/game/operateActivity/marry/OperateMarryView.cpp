/*
 * Fills the page each time it opens from the event's description in the model: the description's
 * text id gives the period, and its title id leads through the title table to a picture and a
 * power. This class registers no listener, so a description that arrives while the page is open is
 * not drawn by it.
 */
#include "game/operateActivity/marry/OperateMarryView.h"

#include <fmt/format.h>

#include "data/cfg/Lang.h"
#include "data/cfg/TitleData.h"
#include "engine/base/Strings.h"
#include "engine/ui/ImageView.h"
#include "game/common/CommonPower.h"
#include "game/marry/MarryCtrl.h"
#include "game/operateActivity/OperateActivityCtrl.h"
#include "game/operateActivity/OperateActivityModel.h"
#include "game/operateActivity/OperateActivityTypes.h"
#include "util/tools/Attributes.h"
#include "util/tools/TimeText.h"

namespace game {
namespace {

const OperatePageRegistration<OperateMarryView> kOperateMarryViewPage(OperateActivityType::ACT_MARRY_TASK);

constexpr std::string_view kTitleSheet = "res/effect/title.csprite";
/// The marriage hall's tab of the weddings.
constexpr int kWeddingTab = 3;

}  // namespace

void OperateMarryView::init() {
    _uiPath = "src/data/ui/operateActivity/OperateMarryUI";
    on("onBtnClick", &OperateMarryView::onBtnClick);
}

void OperateMarryView::openViewCallBack() {
    const uint32_t event = actId();
    const proto::U30891* look = model().getCfgData(event);
    if (look) {
        // An event that has left the open list shows the dates of time 0, as its times read.
        if (config::lang.find(look->lang)) {
            setText("timeRuleText",
                    util::Tools::formatPeriod(static_cast<int>(look->lang), model().getActStartTime(event),
                                              model().getActEndTime(event)));
        }
        showAd();
        // The title id comes as text. When it is no number, or the title table has no row for it,
        // the title's picture and power are not set.
        const std::optional<int> title = engine::parseNumber<int>(look->res_id2);
        if (const config::TitleRow* row = title ? config::TitleData.DATA1.find(*title) : nullptr) {
            image("titleImg").loadCSprite(kTitleSheet, fmt::format("{}.png", row->icon));
            nested<CommonPower>("power").setNum(util::Tools::calcPower(row->attr));
        }
    }
    // This stands outside the check above, so the red dot goes out even for an event without a
    // description.
    ctrl().getModel().setMarryRedStatus(event, false);
}

void OperateMarryView::onBtnClick() {
    MarryCtrl::instance->openView(kWeddingTab);
    ctrl().closeView();
}

}  // namespace game
