/*
 * Lists a guild event's rows, ordered by the claim status the model reports for them. Opening
 * builds the list before anything fills it, then subscribes to status messages, writes the rule
 * text and fills the list from the model.
 */
#include "game/operateActivity/guild/OperateGuildView.h"

#include "game/operateActivity/OperateActivityEvent.h"
#include "game/operateActivity/OperateActivityModel.h"
#include "game/operateActivity/OperateActivityTypes.h"

namespace game {
namespace {

const OperatePageRegistration<OperateGuildView> kPage(OperateActivityType::ACT_GUILD_TASK);

/// Four lines show at once; one more scrolls in.
constexpr int kVisibleLines = 4;

}  // namespace

void OperateGuildView::init() {
    _uiPath = "src/data/ui/operateActivity/OperateGuildUI";
}

void OperateGuildView::openViewCallBack() {
    _lines = util::Tools::listViewOptimize<OperateGuildItem>(get<engine::ListView>("listView"), kVisibleLines);
    // Until the event's lines have come there is nothing to list.
    _lines->setEmptyHint();
    // The message names its event, and one for another event leaves this list alone. The fill
    // reads the statuses from the model again, not from the message.
    listen(OperateActivityEvent::SYNC_GUILD_HIS, [this](uint32_t event) {
        if (event == actId()) setList();
    });
    if (std::string rule = guildEventRule(model(), actId()); !rule.empty()) setText("ruleText", rule);
    showAd();
    setList();
}

void OperateGuildView::setList() {
    const OperateActivityModel& events = model();
    _lines->initItems(linesByStatus(
        actId(), events.getActCfgData(actId()), [&](uint32_t lib) { return events.checkGuildStaus(actId(), lib); },
        true));
}

}  // namespace game
