/*
 * Gives the hall's pages their shared time line: a rich text replaces the layout's text, and a
 * countdown to the event's end writes into it. `prepareTimeLine` must come before `updateTimeTxt`,
 * since the count captures the rich text's handle as it stands when it starts.
 */
#include "game/openActivity/OpeningPage.h"

#include "data/cfg/Lang.h"
#include "engine/ui/Text.h"
#include "game/openActivity/OpenActivityCtrl.h"
#include "game/openActivity/OpenActivityTexts.h"
#include "util/tools/RichTextTools.h"
#include "util/tools/TimeText.h"

namespace game {

OpenActivityCtrl& OpeningPage::ctrl() {
    return *OpenActivityCtrl::instance;
}

OpenActivityModel& OpeningPage::model() {
    return ctrl().getModel();
}

std::string OpeningPage::timeLine() const {
    return _richTxt ? _richTxt->getPlainText() : std::string();
}

void OpeningPage::prepareTimeLine(std::string_view textName) {
    _richTxt = util::Tools::ConvertTextToRichText(get<engine::Text>(textName), "", true).richText;
}

void OpeningPage::updateTimeTxt(int eventId) {
    // Stopping before the lookup means that an event no longer listed leaves no old count running.
    _countdown.stop();
    const std::optional<EventTerm> term = model().getOpenAcTimeData(eventId);
    if (!term) return;
    _countdown.toServerTime(
        term->end_time,
        [line = _richTxt](int64_t left) {
            if (!line) return;
            line->reset(config::lang.format(OpenActivityTexts::kPageTimeLeft,
                                            util::Tools::formatTime(left, util::Tools::TimeForm::Clock)));
        },
        {}, {.keepsLastDrawn = true});
}

}  // namespace game
