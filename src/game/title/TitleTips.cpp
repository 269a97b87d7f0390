/*
 * Walks through the title ids queued in `_param`, one at a time. Opening starts the walk, both
 * buttons continue it through `showNext`, and `showNext` closes the popup once the queue has run
 * out. `_current` carries the shown id from `showNext` to the confirm handler.
 */
#include "game/title/TitleTips.h"

#include "data/cfg/Lang.h"
#include "data/cfg/TitleData.h"
#include "engine/ui/ImageView.h"
#include "game/effect/EffectCtl.h"
#include "game/title/TitleCtrl.h"
#include "game/title/TitleTexts.h"

namespace game {
namespace {

constexpr std::string_view kTitleTipsPictureSheet = "res/effect/title.csprite";
constexpr int kTitleTipsEffectZ = 1;

}  // namespace

void TitleTips::init() {
    _uiPath = "src/data/ui/title/TitleTipsUI";
    addResource(std::string(kTitleTipsPictureSheet));
    on("onClickClose", &TitleTips::onClickClose);
    on("onClickConfirm", &TitleTips::onClickConfirm);
    ignore("blockTouch");
}

void TitleTips::openViewCallBack() {
    _current = -1;
    setText("Text_30", config::lang[TitleTexts::kGainedHeading]);
    showNext();
}

void TitleTips::closeViewCallBack() {
    _current = -1;
    _effect.reset();
}

void TitleTips::showNext() {
    // A title that the table lacks is passed by: with nothing to show for it, confirm would wear it unseen.
    const config::TitleRow* row = nullptr;
    // Each id leaves the queue as it is looked up, whether or not it has a row, so the loop ends.
    // With 7 and 8 queued and no row for 7, both are taken out and 8 is shown.
    while (!row && !_param.empty()) {
        row = TitleCtrl::GetTitleCfgById(_param.front());
        _param.erase(_param.begin());
    }
    // Also reached at opening, when the queue is empty or none of its ids has a row.
    if (!row) {
        _current = -1;
        return close();
    }
    _current = row->id;
    setText("textDesc", config::lang.format(TitleTexts::kGainedQuestion, TitleCtrl::getTypeName(row->type)));

    engine::Node& host = node("effect_contianer");
    // The slot is shared by successive titles, so it is emptied even when the next title has only
    // a picture.
    _effect.reset();
    const std::optional<int> effect = TitleCtrl::GetTitleEffectById(row->id);
    image("imgTitle").setVisible(!effect);
    host.setVisible(effect.has_value());
    if (effect) {
        _effect = EffectCtl::playUiEff(*effect, host, {}, kTitleTipsEffectZ);
    } else {
        image("imgTitle").loadCSprite(kTitleTipsPictureSheet, fmt::format("{}.png", row->icon));
    }
}

void TitleTips::onClickClose() {
    showNext();
}

void TitleTips::onClickConfirm() {
    // The request must go out before `showNext` puts the next id into `_current`. The test keeps
    // -1 from being sent.
    if (_current > 0) TitleCtrl::instance->sendPutOnReq(_current);
    showNext();
}

}  // namespace game
