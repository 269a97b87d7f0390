/*
 * Fills a fixed set of rows by walking the artefact table and joining each entry with the player's
 * own record of it.
 */
#include "game/crossSrv/ladder/LadderBuffView.h"

#include "data/cfg/FaqiData.h"
#include "data/cfg/Lang.h"
#include "game/crossSrv/ladder/LadderArtefacts.h"
#include "game/crossSrv/ladder/LadderTexts.h"
#include "game/fabao/FabaoCtrl.h"

namespace game {

void LadderBuffView::init() {
    _uiPath = "src/data/ui/ladder/LadderBuffUI";
    ignore("blockTouch");
    on("onClickClose", [this] { close(); });
}

void LadderBuffView::openViewCallBack() {
    setData();
}

void LadderBuffView::setData() {
    using namespace LadderTexts;
    auto artefact = config::FaqiData.DATA2.begin();
    // Row numbers start at 1 as in the layout. With five artefacts in the table, rows 6 and 7 are
    // hidden.
    for (int row = 1; row <= kRows; ++row) {
        const bool hasArtefact = artefact != config::FaqiData.DATA2.end();
        setVisible(fmt::format("row_{}", row), hasArtefact);
        if (!hasArtefact) continue;
        const config::FaqiRow& entry = (artefact++)->second;
        const proto::FaqiRecord* owned = FabaoCtrl::instance->getMsg(entry.id);
        const int step = owned ? owned->step : 0;
        setText(fmt::format("name_{}", row), config::lang.format(kBuffAttribute, entry.attr_desc));
        // An artefact that the player lacks reads "+0%" without a look at the table, while an
        // owned one at step 0 is still looked up.
        setText(fmt::format("add_{}", row), ladder::bonusText(owned ? ladder::stepBonus(entry.id, step) : 0));
        setText(fmt::format("fb_level_{}", row), config::lang.format(kBuffArtefact, entry.name, step));
    }
}

}  // namespace game
