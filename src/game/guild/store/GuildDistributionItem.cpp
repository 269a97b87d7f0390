/*
 * Shows one applicant in a row and passes a press of its button on to the owning panel.
 */
#include "game/guild/store/GuildDistributionItem.h"

#include "game/guild/store/GuildDistributionPanel.h"
#include "util/tools/Levels.h"

namespace game {

void GuildDistributionItem::init() {
    _uiPath = "src/data/ui/guild/DistributionItem";
    on("AgreeButtonOnClick", [this] {
        // Reads _param at the press, so a row that was reset sends the applicant it shows now.
        if (_owner) _owner->sendDistributionTreasuryItem(_param.rid);
    });
}

void GuildDistributionItem::reset(proto::U15436::Applicant applicant) {
    _param = std::move(applicant);
    setText("name", _param.name);
    setText("level", util::Tools::convertStepLev(_param.lev));
    setText("fund", std::to_string(_param.total_fund));
}

}  // namespace game
