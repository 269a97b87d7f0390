/*
 * Fills the popup from the record it is opened with: the id leads to the name and model, while id,
 * step and star together lead to the row behind the attributes and power. Either lookup may fail
 * without stopping the rest.
 */
#include "game/fabao/FabaoActView.h"

#include "data/cfg/FaqiData.h"
#include "game/common/CommonPower.h"
#include "game/fabao/FabaoCtrl.h"
#include "game/tools/AttrView.h"
#include "sys/LayerManager.h"
#include "util/tools/Attributes.h"

namespace game {

void FabaoActView::init() {
    _uiPath = "src/data/ui/fabao/FabaoActUI";
    addResource("res/newui/fabao.csprite");
    setLayer(sys::Layer::MSG);
    setNeedPlaySoundEffect(false);
    on("onClickBtn", &FabaoActView::onClickBtn);
    on("onClickClose", &FabaoActView::onClickClose);
}

void FabaoActView::openViewCallBack() {
    const proto::FaqiRecord& record = getParam();
    const config::FaqiRow* artefact = config::FaqiData.DATA2.find(record.id);
    const config::FaqiStar* row = FabaoCtrl::getData(record.id, record.step, record.star);
    setText("name", artefact ? artefact->name : std::string());
    if (artefact) _anim.show(node("effSpr"), artefact->skin_id, "fabao");
    // Stands in for a missing row; it is a named local so that the reference below has something
    // to refer to until the end of the method.
    const config::Attrs none;
    const config::Attrs& attrs = row ? row->attr : none;
    util::Tools::showAttrRows(*this, attrs, "attrTxt", "attrNum", {.spacedNames = true, .mostRows = 3});
    nested<CommonPower>("power").setNum(util::Tools::calcPower(attrs));
}

void FabaoActView::onClickBtn() {
    // The id is read from the parameter before the popup closes. The worn artefact changes later,
    // not here.
    FabaoCtrl::instance->reqHuanhua(getParam().id);
    close();
}

}  // namespace game
