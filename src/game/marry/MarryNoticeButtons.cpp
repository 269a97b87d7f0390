/*
 * Registers five buttons of the notice row through static objects, tying a button name to its tap
 * handler. Four of them also subscribe to a marriage event, through which their counts follow the
 * data. The fifth, the offer of dungeon entries, watches nothing: showMarryBuyApplyBtn raises it
 * and a tap clears it. The divorce answer closes a loop, since it clears the stored request and
 * fires the same event that the divorce button watches.
 */
#include "game/marry/MarryNoticeButtons.h"

#include "data/cfg/DungeonMarryData.h"
#include "data/cfg/Lang.h"
#include "game/base/Hud.h"
#include "game/base/Notices.h"
#include "game/common/Alerts.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/main/HudRegistration.h"
#include "game/main/NoticeButtons.h"
#include "game/marry/MarryCtrl.h"
#include "game/marry/MarryEvent.h"
#include "game/marry/MarryTexts.h"

namespace game {
namespace {

void askAboutDivorce() {
    const auto request = MarryCtrl::instance->getDivorceRequest();
    if (!request) return;
    // Makes one callback for each choice. The sender's id is captured by value, because the alert
    // runs the callback after this function has returned.
    const auto answer = [from = request->from_id](DivorceAnswer choice) {
        return [=] {
            MarryCtrl::instance->answerDivorce(from, choice);
            // Must come before the event: the divorce button's listener reads the request again to
            // choose between 1 and 0.
            MarryCtrl::instance->clearDivorceRequest();
            sys::fire(MarryEvent::DIVORCE_RECEIVE_INFO);
        };
    };
    // The question is plain text, which no name can turn into markup, so the name stands as the spouse wrote it.
    util::Tools::showAlert({.str = config::lang.format(MarryTexts::kDivorce, request->name),
                            .callback = answer(DivorceAnswer::Agree),
                            .cancelCallback = answer(DivorceAnswer::Refuse)});
}

const NoticeButtonRegistration kExpress({
    .button = "expressBtn",
    .handler = "expressClick",
    .onTap = [](NoticeButtons&) { MarryCtrl::instance->openExpressPromiseView(); },
    .watch = [](NoticeButtons& row) { row.countFrom(MarryEvent::EXPRESS_RECEIVE_INFO, "expressBtn"); },
});

const NoticeButtonRegistration kFlower({
    .button = "flowerBtn",
    .handler = "onFlowerClick",
    .onTap = [](NoticeButtons&) { MarryCtrl::instance->openFlowerReceiveView(); },
    .watch = [](NoticeButtons& row) { row.countFrom(MarryEvent::RECEIVE_GLAMOUR_INFO, "flowerBtn"); },
});

const NoticeButtonRegistration kProposalButton({
    .button = "marryBtn",
    .handler = "marryClick",
    .onTap = [](NoticeButtons&) { MarryCtrl::instance->openMarryPromiseView(); },
    .watch =
        [](NoticeButtons& row) {
            // The count is a flag here, 1 or 0, read from the controller when the event comes.
            row.scope().listen(MarryEvent::MARRY_RECEIVE_INFO,
                               [&row] { row.setCount("marryBtn", MarryCtrl::instance->hasProposal() ? 1 : 0); });
        },
});

const NoticeButtonRegistration kDivorce({
    .button = "divorceBtn",
    .handler = "divorceClick",
    .onTap = [](NoticeButtons&) { askAboutDivorce(); },
    .watch =
        [](NoticeButtons& row) {
            row.scope().listen(MarryEvent::DIVORCE_RECEIVE_INFO, [&row] {
                row.setCount("divorceBtn", MarryCtrl::instance->getDivorceRequest() ? 1 : 0);
            });
        },
});

const NoticeButtonRegistration kBuyEntries({
    .button = "marryBuyApply",
    .handler = "marryApplyClick",
    .onTap =
        [](NoticeButtons& row) {
            askToConfirm(MarryTexts::kBuyCoupleDungeon,
                         [] { FuBenMainCtrl::instance->fubenReset(config::DungeonMarryData.DATA3.dungeon_id.value); });
            // Runs whatever the player answers, so the offer leaves the row on the tap itself.
            row.setCount("marryBuyApply", 0);
        },
});

}  // namespace

void MarryNoticeButtons::showMarryBuyApplyBtn(bool show) {
    // The name must match the one that kBuyEntries registers.
    Hud::setNoticeCount("marryBuyApply", show ? 1 : 0);
}

}  // namespace game
