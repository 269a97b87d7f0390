/*
 * Spreads one page of the tower over the cards boss_1 to boss_4, which are looked up by name.
 */
#include "game/fuben/pata/FuBenPataListView.h"

#include <fmt/format.h>

#include "game/fuben/pata/FuBenPataBossItem.h"
#include "game/fuben/pata/FuBenPataRules.h"

namespace game {
namespace {

const TemplateRegistration<FuBenPataListView> kFuBenPataListViewTemplate("game/fuben/pata/FuBenPataListView");

}  // namespace

void FuBenPataListView::init() {
    _uiPath = "src/data/ui/fuben/pata/PataListView";
}

FuBenPataBossItem& FuBenPataListView::card(int index) const {
    return nested<FuBenPataBossItem>(fmt::format("boss_{}", index));
}

engine::Button& FuBenPataListView::getFirstBtn() const {
    return card(1).getFirstBtn();
}

// Pages count from 1 and the floors run on from page to page: page 3 starts at floor 9, so its
// cards get floors 9 to 12.
void FuBenPataListView::setCell(int page) {
    _page = page;
    const int first = pata::firstFloorOf(page);
    for (int index = 1; index <= pata::kFloorsAPage; ++index) card(index).setCell(first + index - 1);
}

}  // namespace game
