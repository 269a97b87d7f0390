// The tutorial's showcases: the scroll of worn pieces, the beauty's painting and the fairy beside the arrow.
#include "game/bag/ItemRecord.h"
#include "game/guide/GuideCtrl.h"
#include "game/guide/GuideEquipView.h"
#include "game/guide/GuideFairyView.h"
#include "game/guide/GuidePaintView.h"

namespace game {

// One bubble serves all steps: it is made on first use and afterwards moved to whichever arrow
// layer asks for it.
void GuideCtrl::showFairy(engine::Node& arrowLayer, int stepId) {
    if (!_fairy) {
        _fairy = addTemplate<GuideFairyView>(arrowLayer);
    } else if (_fairy->getRoot()->getParent() != &arrowLayer) {
        _fairy->setParent(&arrowLayer);
    }
    // Shown before the data is set, because setData hides the bubble again for a step that has no
    // words; the other order would show it empty or with old words.
    _fairy->setVisible(true);
    _fairy->setData(stepId);
}

void GuideCtrl::hideFairy() {
    if (_fairy) _fairy->setVisible(false);
}

void GuideCtrl::openEquipView(const ItemRecord& piece) {
    // While the scroll is up a further piece is ignored, and the one on show stays marked.
    if (!shown<GuideEquipView>()) view<GuideEquipView>().open(piece);
}

void GuideCtrl::closeEquipView() {
    view<GuideEquipView>().close();
}

void GuideCtrl::openPaintView(const PaintViewParam& param) {
    if (!shown<GuidePaintView>()) view<GuidePaintView>().open(param);
}

void GuideCtrl::closePaintView(int part) {
    GuidePaintView* open = shown<GuidePaintView>();
    // A second call finds no open view and returns, so the trigger below is raised once for each
    // showing.
    if (!open) return;
    open->close();
    if (part >= BEAUTY_MAX_PART) triggerGuide(GuideTriggerType::BEAUTY_PATINT_COM);
}

}  // namespace game
