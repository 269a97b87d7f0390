#include "game/operateActivity/timeMap/LimitTimeMapPages.h"

#include "data/cfg/Lang.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "game/common/RewardCells.h"
#include "game/operateActivity/OperateActivityCtrl.h"
#include "game/operateActivity/OperateActivityTypes.h"
#include "game/operateActivity/timeMap/OperateTimeMapCtrl.h"
#include "util/tools/PictureName.h"
#include "util/tools/TimeText.h"

namespace game {
namespace {

const OperatePageRegistration<ShenShouValleyView> kValley(OperateActivityType::ACT_SHENSHOU_VALLEY);
const OperatePageRegistration<SnowBossView> kSnowBoss(OperateActivityType::ACT_ALL_VIEW);

/// The shown cells stand centred across the lower panel.
constexpr CellBand kRewardBand{.x = 50, .width = 650, .gap = 20, .scale = 1};

}  // namespace

void LimitTimeMapPage::openViewCallBack() {
    const uint32_t event = actId();
    const OperateActivityModel& events = model();
    // An event missing from the open list has the times 0, whose dates show as they fall in the device's zone.
    if (const proto::U30891* look = events.getCfgData(event); look && config::lang.find(look->lang)) {
        setText("timeRuleText", util::Tools::formatPeriod(static_cast<int>(look->lang), events.getActStartTime(event),
                                                          events.getActEndTime(event)));
    }
    showAd();
    const std::vector<proto::ActItem>* gains = rewards();
    if (!gains) return engine::logInfo("No rewards yet for the limited-time map event {}", event);
    showItemCells(*this, itemsOf(*gains), {.band = kRewardBand, .fullSizeCounts = true});
}

void ShenShouValleyView::init() {
    _uiPath = "src/data/ui/operateActivity/OperateLimitTimeMapUI";
    on("onStartClick", &ShenShouValleyView::onStartClick);
}

const std::vector<proto::ActItem>* ShenShouValleyView::rewards() const {
    const proto::U30852* config = model().getShenShouCfgData(actId());
    return config ? &config->show_gain : nullptr;
}

void ShenShouValleyView::onStartClick() {
    // The server alone may refuse the entry; success shows as the change to the event's map.
    OperateTimeMapCtrl::instance->enterTimeMap(static_cast<int>(actId()));
}

void SnowBossView::init() {
    _uiPath = "src/data/ui/operateActivity/OperateSnowBossUI";
    // Its start button stays hidden.
    ignore("onStartClick");
}

void SnowBossView::openViewCallBack() {
    LimitTimeMapPage::openViewCallBack();
    const proto::U30891* look = model().getCfgData(actId());
    if (!look || look->res_id2.empty()) return;
    // The server names the frame: a plain name only, else the layout's banner stays.
    if (const std::optional<std::string> frame = util::Tools::plainPictureName(look->res_id2))
        image("Image_6").loadCSprite(kBannerSheet, *frame + ".png");
}

const std::vector<proto::ActItem>* SnowBossView::rewards() const {
    const proto::U30857* config = model().getSnowBossCfgData(actId());
    return config ? &config->show_gain : nullptr;
}

}  // namespace game
