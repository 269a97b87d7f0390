/*
 * Fills the divorce panel when it opens: a copy of the partner's record, the rules sized to
 * scroll, and a consult button whose state depends on server time and the overview's
 * `divorce_time`. That button is worked out again whenever the overview's event fires or the page
 * is shown again. Both kinds of divorce go out through `MarryCtrl::toDivorce`, from the callback
 * of a dialog and not from the click itself.
 */
#include "game/marry/MarryDivorceView.h"

#include "data/cfg/Lang.h"
#include "data/cfg/MarryData.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/common/Alerts.h"
#include "game/common/CommonTexts.h"
#include "game/marry/MarryCtrl.h"
#include "game/marry/MarryEvent.h"
#include "game/marry/RelationRules.h"
#include "game/marry/RelationTexts.h"
#include "sys/Time.h"
#include "util/RichTextEx.h"

namespace game {
namespace {

using namespace RelationTexts;

// Registers the page under its key, which is how the hall finds it without naming this class.
const MarryTabRegistration<MarryDivorceView> kPanel(MarryTab::kDivorce);

constexpr int kConsulted = 1;
constexpr int kForced = 2;
constexpr int kNoPayment = 0;
constexpr float kRulesSize = 18;
constexpr engine::Color kRulesColor = engine::Color::rgb(0x3c2000);

}  // namespace

void MarryDivorceView::init() {
    _uiPath = "src/data/ui/marry/MarryDivorceUI";
    on("onConsultClick", &MarryDivorceView::onConsultClick);
    on("onForceClick", &MarryDivorceView::onForceClick);
    on("onBackClick", [this] {
        MarryCtrl::instance->closeDivorceView(false);
        close();
    });
}

void MarryDivorceView::openViewCallBack() {
    // A copy, so a partner record that reaches the model later does not change whom the dialogs
    // name. It is empty if no partner is held, and then both click handlers return at once.
    _partner = MarryCtrl::instance->getModel().getTargetData();

    // The rules, from the top of the area; they scroll once they are taller than it.
    auto& scroll = get<engine::ScrollView>("scroll");
    const engine::Size area = scroll.getContentSize();
    auto& rules = scroll.getContainer().add<util::RichTextEx>(
        config::lang[kDivorceRules], util::MarkupStyle{.fontSize = kRulesSize, .color = kRulesColor});
    rules.setWrapWidth(area.width);
    // Never less than the area, so short rules still start at its top: in an area 300 high, text
    // of 220 gives 300, while text of 450 gives 450 and scrolls. The text hangs by its top left
    // corner from `height`, the container's upper edge, as y grows upwards.
    const float height = std::max(area.height, rules.getContentSize().height);
    scroll.setInnerContainerSize({area.width, height});
    rules.setAnchorPoint({0, 1});
    rules.setPosition({0, height});
    scroll.jumpToTop();

    listen(MarryEvent::GET_OVER_INFO, &MarryDivorceView::refreshConsult);
    refreshConsult();
}

void MarryDivorceView::showPage() {
    // A page that is not open yet needs nothing here, since opening it refreshes the button
    // anyway.
    if (isOpen()) refreshConsult();
}

void MarryDivorceView::refreshConsult() {
    const proto::U30905& overview = MarryCtrl::instance->getModel().getOverData();
    button("consultBtn")
        .setEnabled(relation_rules::canConsultDivorce(sys::Time::instance->getServerTime(), overview.divorce_time));
}

void MarryDivorceView::onConsultClick() {
    if (!_partner) return;
    // The confirm panel writes its question as plain text, so the name shows as written and can be nothing else.
    const std::string question = config::lang.format(kAskConsultedDivorce, _partner->name);
    // The button goes off before the request leaves, so it cannot be pressed again meanwhile.
    // Asking for the overview afterwards lets its event set the button from fresh data.
    util::Tools::showAlert({.str = question, .callback = guard([this] {
                                                 button("consultBtn").setEnabled(false);
                                                 MarryCtrl::instance->toDivorce(_partner->rid, kConsulted, kNoPayment);
                                                 MarryCtrl::instance->sentToGetOverInfo();
                                             })});
}

void MarryDivorceView::onForceClick() {
    if (!_partner) return;
    const std::vector<int>& costs = config::MarryData.keyvalue.divorce_cost.value;
    // The chosen option is passed on as the payment, where a consulted divorce passes
    // `kNoPayment`. The callback holds its own copy of the rid, so it needs neither this panel nor
    // `_partner`, which closing resets.
    MarryCtrl::instance->openMarryAlertView({
        .title = config::lang[CommonTexts::kTipsTitle],
        .check1 = config::lang.format(kGoldOption, relation_rules::amountOfOption(costs, 1)),
        .check2 = config::lang.format(kBoundGoldOption, relation_rules::amountOfOption(costs, 2)),
        .desc = config::lang[kForcedDivorce],
        .callback = [rid = _partner->rid](int option) { MarryCtrl::instance->toDivorce(rid, kForced, option); },
    });
}

}  // namespace game
