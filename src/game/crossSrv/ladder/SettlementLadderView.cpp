/*
 * Fills the settlement window from the fight's result record, which arrives untyped in the opening
 * parameter. The outcome picks banner and text, the point state picks the sign, and the rewards
 * are cut to the cells available before a countdown starts that closes the window.
 */
#include "game/crossSrv/ladder/SettlementLadderView.h"

#include <algorithm>

#include "data/cfg/Lang.h"
#include "data/proto/proto_325.h"
#include "game/common/RewardCells.h"
#include "game/crossSrv/ladder/LadderCtrl.h"
#include "game/settlement/SettlementTexts.h"

namespace game {
namespace {

// The rewards stand centred between x 497 and 797 of the screen.
constexpr CellBand kRewardBand{.x = 497, .width = 300, .gap = 23};

// Constructing this object registers the view for ladder settlements, so it is needed although
// nothing refers to it by name.
const SettlementViewRegistration<SettlementLadderView> kSettlementLadderViewView(SettlementType::ladder);

}  // namespace

void SettlementLadderView::init() {
    _uiPath = "src/data/ui/settlement/SettlementLadderView";
    on("closeView", &SettlementLadderView::leave);
}

void SettlementLadderView::openViewCallBack() {
    // The pointer form of any_cast gives null for a missing or different type instead of throwing;
    // a default record is then shown.
    const auto* held = std::any_cast<proto::U32513>(&_param.others);
    const proto::U32513 result = held ? *held : proto::U32513{};
    const bool won = result.res == proto::U32513::kWon;
    setVisible("successImg", won);
    setVisible("failedImg", !won);
    // The sign follows the points alone: a won fight can still cost points.
    const std::string points = fmt::format("{}{}", result.state == proto::U32513::kGained ? "+" : "-", result.jifen);
    setText("descText", config::lang.format(won ? SettlementTexts::kLadderWon : SettlementTexts::kLadderLost, points));
    if (result.gain_list.empty()) {
        // Without rewards the points line moves down into the space that the cells would have
        // taken.
        engine::Node& line = node("descText");
        line.setPositionY(line.getPosition().y - kNoRewardDrop);
    }
    config::Gains gains;
    for (const proto::ItemEntry& entry : result.gain_list) {
        // Entries past the third are not shown: a list of five gives the first three.
        if (std::ssize(gains) == kCells) break;
        gains.push_back({static_cast<int>(entry.base_id), entry.bind, entry.quantity});
    }
    showRewardCells(*this, gains, {.band = kRewardBand});
    _countdown.start(text("timeText"), kCloseSeconds, guard(&SettlementLadderView::close));
}

// Only the button comes here; the countdown calls close directly and sends no request to leave.
void SettlementLadderView::leave() {
    LadderCtrl::instance->requestLeaveFight();
    close();
}

}  // namespace game
