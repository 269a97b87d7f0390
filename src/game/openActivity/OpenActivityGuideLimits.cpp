// The tutorial's limits that the opening events decide: whether a return or the investment plan has been bought.

#include "data/cfg/GuideData.h"
#include "game/guide/GuideRegistration.h"
#include "game/openActivity/OpenActivityCtrl.h"

namespace game {
namespace {

const GuideLimitRegistration kReturnNotBought(GuideLimitKind::RETURN_NOT_BOUGHT, [](const config::GuideLimit& limit) {
    return !OpenActivityCtrl::instance->isBuyYuanBaoReturn(limit.value, limit.value2);
});
const GuideLimitRegistration kReturnBought(GuideLimitKind::RETURN_BOUGHT, [](const config::GuideLimit& limit) {
    return OpenActivityCtrl::instance->isBuyYuanBaoReturn(limit.value, limit.value2);
});
const GuideLimitRegistration kInvestPlan(GuideLimitKind::INVEST_PLAN, [](const config::GuideLimit& limit) {
    return OpenActivityCtrl::instance->getModel().investPlanIsBuy() == (limit.value != kGuideLimitWhileAbsent);
});

}  // namespace
}  // namespace game
