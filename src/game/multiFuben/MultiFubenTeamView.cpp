/*
 * Draws the player's team from each record and passes the lobby buttons to the controllers.
 * `setData` has the model arrange the members for this player, then fills the slots and shows the
 * captain's controls if the player leads. The button handlers change nothing in the slots
 * themselves; these are redrawn when the next record comes. The power limit is typed in a field,
 * but takes effect through its check box.
 */
#include "game/multiFuben/MultiFubenTeamView.h"

#include <string>

#include "data/cfg/Lang.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/TextField.h"
#include "game/base/Notices.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/multiFuben/MultiFubenCtrl.h"
#include "game/multiFuben/MultiFubenTeamPeopleItem.h"
#include "game/multiFuben/MultiFubenTexts.h"
#include "game/scene/livething/vo/MainRoleVo.h"

namespace game {
namespace {

const TemplateRegistration<MultiFubenTeamView> kMultiFubenTeamViewTemplate("game/multiFuben/MultiFubenTeamView");

// Indexed together with the arranged slots, so there must be a name for each of them, in the same
// order.
constexpr const char* kSlots[] = {"playerNode_1", "playerNode_2", "playerNode_3"};

}  // namespace

void MultiFubenTeamView::init() {
    _uiPath = "src/data/ui/multiFuben/MultiFubenTeamView";
    on("exitTeam", &MultiFubenTeamView::exitTeam);
    on("readyClick", &MultiFubenTeamView::readyClick);
    on("enterFuben", [] { FuBenMainCtrl::instance->enterMultiFuben(); });
    on("limitZdlEvent", &MultiFubenTeamView::limitZdlEvent);
    on("limitInput", &MultiFubenTeamView::limitInput);
}

void MultiFubenTeamView::setData(const proto::U21006& team) {
    // Before the role has come a default id stands in for the player's.
    const Int64 self = MainRoleVo::instance ? MainRoleVo::instance->id : Int64{};
    const MultiTeamSlots arranged = MultiFubenModel::arrangeTeam(team, self);
    setVisible("captainNode", arranged.selfIsCap);
    if (arranged.selfIsCap) {
        // A record replaces what the captain has typed; a limit of 0 shows as an unticked box.
        get<engine::TextField>("zdlInputText").setString(std::to_string(team.fc));
        get<engine::CheckBox>("zdlLimit").setSelected(team.fc > 0);
    }
    // All three slots are drawn afresh at every record, figures too.
    for (size_t i = 0; i < arranged.slots.size(); ++i) {
        auto& slot = nested<MultiFubenTeamPeopleItem>(kSlots[i]);
        const std::optional<MultiTeamSlot>& member = arranged.slots[i];
        if (!member) {
            slot.showEmpty(arranged.selfIsCap);
            continue;
        }
        // The ready button speaks for the player alone, so the other members' records leave its
        // text unchanged.
        if (member->isSelf && !member->isCap) {
            const bool ready = member->member.ready == 1;
            button("readyBtn")
                .setTitleText(config::lang[ready ? MultiFubenTexts::kCancelReady : MultiFubenTexts::kReady]);
            // Each record that shows the player not ready marks them so once more while automatic ready is on.
            if (!ready && MultiFubenCtrl::instance->autoReady()) MultiFubenCtrl::instance->setReadyStatus();
        }
        slot.showRole(*member);
    }
}

void MultiFubenTeamView::exitTeam() {
    askToConfirm(config::lang[MultiFubenTexts::kLeaveQuestion], [] { MultiFubenCtrl::instance->leaveTeam(); });
}

void MultiFubenTeamView::readyClick() {
    // Automatic ready goes off first. Left on, it would make `setData` mark the player ready again
    // as soon as a record showed the ready state withdrawn.
    MultiFubenCtrl::instance->setAutoReady(false);
    MultiFubenCtrl::instance->setReadyStatus();
}

void MultiFubenTeamView::limitZdlEvent(engine::Widget& widget, engine::WidgetEvent event) {
    auto& box = engine::checkedCast<engine::CheckBox>(widget);
    auto& field = get<engine::TextField>("zdlInputText");
    if (event == engine::WidgetEvent::UNSELECTED) {
        // Unticking lifts the limit: the field and the controller both go to 0.
        field.setString("0");
        MultiFubenCtrl::instance->setZDLLimit(0);
        return;
    }
    if (event != engine::WidgetEvent::SELECTED) return;
    const uint32_t limit = MultiFubenModel::limitValue(field.getString());
    // A field worth 0 sets no limit, so the tick is taken back and nothing is sent.
    if (limit == 0) return box.setSelected(false);
    MultiFubenCtrl::instance->setZDLLimit(limit);
}

// Typing only tidies the field; the number goes to the controller when `limitZdlEvent` sees the
// box ticked.
void MultiFubenTeamView::limitInput(engine::Widget& widget, engine::WidgetEvent event) {
    auto& field = engine::checkedCast<engine::TextField>(widget);
    if (event == engine::WidgetEvent::TEXT_CHANGED) {
        const std::string digits = MultiFubenModel::limitDigits(field.getString());
        // Text that is already clean is not written back.
        if (digits != field.getString()) field.setString(digits);
    } else if (event == engine::WidgetEvent::EDITING_ENDED && field.getString().empty()) {
        field.setString("0");
    }
}

}  // namespace game
