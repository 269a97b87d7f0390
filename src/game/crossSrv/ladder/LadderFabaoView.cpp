/*
 * Pages through the artefacts by an index and redraws the whole page from it, so every change of
 * page or ownership ends in showModel. Opening takes the order, goes back to page 1 and draws; the
 * arrows move the index and draw again. The index counts from 1 and the list from 0, so each
 * access subtracts one. A claim only sends a request, and the page is drawn anew when
 * FabaoEvent::RES_DO arrives.
 */
#include "game/crossSrv/ladder/LadderFabaoView.h"

#include "data/cfg/FaqiData.h"
#include "data/cfg/Lang.h"
#include "engine/ui/Text.h"
#include "game/common/CommonPower.h"
#include "game/crossSrv/ladder/LadderArtefacts.h"
#include "game/crossSrv/ladder/LadderCtrl.h"
#include "game/crossSrv/ladder/LadderTexts.h"
#include "game/fabao/FabaoCtrl.h"
#include "game/fabao/FabaoEvent.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "util/ColorTools.h"
#include "util/tools/Attributes.h"
#include "util/tools/RichTextTools.h"

namespace game {
namespace {

constexpr std::string_view kModelFolder = "fabao";

// Level 0 stands in while there is no main role, so the progress line can still be worked out.
int64_t roleLevel() {
    return MainRoleVo::instance ? MainRoleVo::instance->role_lev : 0;
}

}  // namespace

void LadderFabaoView::init() {
    _uiPath = "src/data/ui/ladder/LadderFabaoUI";
    ignore("blockTouch");
    on("onClickClose", [this] { close(); });
    on("showPrev", &LadderFabaoView::showPrev);
    on("showNext", &LadderFabaoView::showNext);
    on("getReward", &LadderFabaoView::getReward);
}

void LadderFabaoView::openViewCallBack() {
    listen(FabaoEvent::RES_DO, [this](bool) { showModel(); });
    setData();
}

void LadderFabaoView::closeViewCallBack() {
    _anim.clear();
}

void LadderFabaoView::setData() {
    const FabaoCtrl& fabao = *FabaoCtrl::instance;
    _faqiList = ladder::artefactOrder([&](int id) { return fabao.getMsg(id) != nullptr; });
    _curShowIdx = 1;
    showModel();
}

void LadderFabaoView::showPrev() {
    if (_curShowIdx <= 1) return;
    --_curShowIdx;
    showModel();
}

void LadderFabaoView::showNext() {
    if (_curShowIdx >= static_cast<int>(_faqiList.size())) return;
    ++_curShowIdx;
    showModel();
}

void LadderFabaoView::getReward() {
    // An empty list leaves the index at 1 with a size of 0, so the upper bound stops the request.
    if (_curShowIdx < 1 || _curShowIdx > static_cast<int>(_faqiList.size())) return;
    FabaoCtrl::instance->reqDo(_faqiList[_curShowIdx - 1]);
}

void LadderFabaoView::showModel() {
    const int count = static_cast<int>(_faqiList.size());
    // On page 1 of 3 only the next arrow shows, on page 3 only the previous one; an empty list
    // shows neither.
    setVisible("prevBtn", _curShowIdx > 1);
    setVisible("nextBtn", _curShowIdx < count);
    const bool shown = _curShowIdx >= 1 && _curShowIdx <= count;
    // Both marks go first and one comes back below, so nothing is left over from the page shown
    // before.
    setVisible("ylqImg", false);
    setVisible("getBtn", false);
    if (!shown) return _anim.clear();

    const int id = _faqiList[_curShowIdx - 1];
    const config::FaqiRow& artefact = config::FaqiData.DATA2.at(id);
    const config::FaqiStar* first = config::FaqiData.findStar(id, 1, 0);
    setText("effDesc", config::lang.format(LadderTexts::kArtefactEffect, artefact.attr_desc));
    setText("getDesc", first ? first->cond_desc : std::string());
    showProgress(id);

    const proto::FaqiRecord* owned = FabaoCtrl::instance->getMsg(id);
    // An owned artefact shows the attributes of its own step and star, an unowned one those of
    // step 1, star 0. If the table lacks the row, the empty set is shown instead of following a
    // null pointer.
    const config::FaqiStar* level = owned ? config::FaqiData.findStar(id, owned->step, owned->star) : first;
    showAttributes(level ? level->attr : config::Attrs{});
    setVisible(owned ? "ylqImg" : "getBtn", true);

    _anim.show(node("modelNode"), artefact.skin_id, kModelFolder);
}

void LadderFabaoView::showProgress(int id) {
    const ladder::UnlockProgress progress = ladder::unlockProgress(id, roleLevel(), LadderCtrl::instance->selfInfo());
    auto& line = text("progressText");
    line.setString(util::Tools::progressText(progress.current, progress.target));
    line.setTextColor(util::ColorTools::coveredColor(progress.met()));
}

void LadderFabaoView::showAttributes(const config::Attrs& attrs) {
    using namespace LadderTexts;
    setText("property_1", config::lang[kAttackLine] + std::to_string(attrs.valueOf("dmg")));
    setText("property_2", config::lang[kDefenceLine] + std::to_string(attrs.valueOf("defence")));
    setText("property_3", config::lang[kHpLine] + std::to_string(attrs.valueOf("hp_max")));
    nested<CommonPower>("powPanel").setNum(util::Tools::calcPower(attrs));
}

}  // namespace game
