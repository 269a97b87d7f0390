/*
 * Fills the painting from the opening parameter: the hearts up to the part reached, the power, the
 * button's picture and the beauty's skeleton. The button and the end of the countdown share one
 * way out, through GuideCtrl::closePaintView, which closes the view and may raise the next
 * trigger. Opening and closing fire IS_SHOW_VIEW with true and false as a pair.
 */
#include "game/guide/GuidePaintView.h"

#include <fmt/format.h>

#include "data/cfg/Lang.h"
#include "data/cfg/LevStepData.h"
#include "data/cfg/MiscData.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/ViewEvent.h"
#include "game/common/CommonPower.h"
#include "game/guide/GuideConst.h"
#include "game/guide/GuideTexts.h"
#include "game/guide/GuideXinItem.h"

namespace game {
namespace {

constexpr int kFirstBeauty = 1;
constexpr engine::Vec2 kSpinePlace{150, 30};

}  // namespace

void GuidePaintView::init() {
    _uiPath = "src/data/ui/guide/GuidePaintUI";
    setLayer(sys::Layer::UI);
    _uiOrder = 10;
    on("onCloseClick", &GuidePaintView::onCloseClick);
    // A tap on the black is taken and does nothing, so only the button or the countdown leads on.
    on("onBlackClick", [] {});
}

void GuidePaintView::openViewCallBack() {
    _openPart = getParam().part;
    _isShow = getParam().isShow;
    nested<CommonPower>("powPanel").setNum(config::MiscData.DATA1.beauty_power.value);
    setText("timeText", "");

    // The view can open again, so the hearts of the last opening must go before the list is
    // filled.
    _xinList.clear();
    for (int index = 1; index <= BEAUTY_MAX_PART; ++index) {
        auto& heart = nested<GuideXinItem>(fmt::format("xin{}", index));
        heart.setIdx(index);
        _xinList.emplace_back(heart);
    }

    _countdown.fromSeconds(
        kCountdownSeconds,
        [this](int64_t left) {
            // At zero the text is emptied instead of showing a 0.
            setText("timeText", left > 0 ? fmt::format("{}{}", left, config::lang[GuideTexts::kSeconds]) : "");
        },
        [this] { onCloseClick(); });

    for (const engine::Handle<GuideXinItem>& heart : _xinList) {
        const int index = heart->getIdx();
        // With part 3 and isShow set, hearts 1 to 3 get true as the first flag and heart 3 alone
        // gets true as the second.
        heart->update(index <= _openPart, index == _openPart && _isShow);
    }
    get<engine::Sprite>("btnImg").loadCSprite("res/newui/guideEquip.csprite",
                                              _openPart >= BEAUTY_MAX_PART ? "jihuo.png" : "xuyuan.png");
    showBeauty();
    GuideCtrl::instance->setCreateRole(false);
    sys::fire(View::IS_SHOW_VIEW, true);
}

void GuidePaintView::closeViewCallBack() {
    _xinList.clear();
    _spine = {};
    sys::fire(View::IS_SHOW_VIEW, false);
}

void GuidePaintView::onCloseClick() {
    // Closing the view directly would skip BEAUTY_PATINT_COM, which the controller raises after
    // the last part.
    GuideCtrl::instance->closePaintView(_openPart);
}

void GuidePaintView::showBeauty() {
    // The old skeleton goes before the table is searched, so a missing row leaves the panel
    // without one.
    if (_spine) _spine->removeFromParent();
    _spine = {};
    const auto& beauties = config::LevStepData.DATA7;
    // Searches by the id inside the row, not by the table's key.
    const auto first = std::ranges::find_if(beauties, [](const auto& row) { return row.second.id == kFirstBeauty; });
    engine::Node& panel = node("spinePanel");
    panel.setPosition(kSpinePlace);
    if (first == beauties.end()) return;
    const std::string path = fmt::format("res/spine/{0}/{0}", first->second.model_id);
    auto& spine = panel.add<engine::SkeletonAnimation>(path + ".json", path + ".atlas");
    spine.setTimeScale(1);
    spine.setToSetupPose();
    spine.setAnimation("animation");
    _spine = spine;
}

}  // namespace game
