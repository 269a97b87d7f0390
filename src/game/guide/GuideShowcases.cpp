// The tutorial's showcases: the scroll of worn pieces, the beauty's painting and the fairy beside the arrow.
#include "game/bag/ItemRecord.h"
#include "game/guide/GuideCtrl.h"
#include "game/guide/GuideEquipView.h"
#include "game/guide/GuideFairyView.h"
#include "game/guide/GuidePaintView.h"

namespace game {

void GuideCtrl::showFairy(engine::Node& arrowLayer, int stepId) {
    if (!_fairy) {
        _fairy = addTemplate<GuideFairyView>(arrowLayer);
    } else if (_fairy->getRoot()->getParent() != &arrowLayer) {
        _fairy->setParent(&arrowLayer);
    }
    _fairy->setVisible(true);
    _fairy->setData(stepId);
}

void GuideCtrl::hideFairy() {
    if (_fairy) _fairy->setVisible(false);
}

void GuideCtrl::openEquipView(const ItemRecord& piece) {
    if (!_equipView) _equipView = scope().own(create<GuideEquipView>());
    if (!_equipView->isOpen()) _equipView->open(piece);
}

void GuideCtrl::closeEquipView() {
    if (_equipView) _equipView->close();
}

void GuideCtrl::openPaintView(const PaintViewParam& param) {
    if (!_paintView) _paintView = scope().own(create<GuidePaintView>());
    if (!_paintView->isOpen()) _paintView->open(param);
}

void GuideCtrl::closePaintView(int part) {
    if (!_paintView || !_paintView->isOpen()) return;
    _paintView->close();
    if (part >= BEAUTY_MAX_PART) triggerGuide(GuideTriggerType::BEAUTY_PATINT_COM);
}

}  // namespace game
