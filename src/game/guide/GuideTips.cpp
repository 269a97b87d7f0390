/*
 * Shows one tip and keeps it beside its target. setData fills the card or the bubble, works out
 * the offset from the target, and starts a timer whose ticks count the time, watch the target and
 * move the tip after it. Each way of closing ends in onClose, which stops the timer and asks
 * GuideTipsCtrl to take the tip away. closeViewCallBack then lets go of the effects, the target
 * and the row.
 */
#include "game/guide/GuideTips.h"

#include <fmt/format.h>

#include "data/cfg/LevStepData.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "game/common/CommonPower.h"
#include "game/effect/EffectCtl.h"
#include "game/guide/GuideTipsCtrl.h"
#include "game/jump/JumpManager.h"

namespace game {
namespace {

constexpr const char* kGuideTipsSheet = "res/newui/guideTips.csprite";
constexpr engine::Vec2 kEffectHolder{160, 80};
constexpr engine::Size kTextPadding{30, 20};
/// The point of the tip stands this far in from its end, under the target's centre.
constexpr float kPointInset = 60;
constexpr float kGapBelow = 20;
constexpr float kPointerDip = 6;
constexpr int kVisibilityTicks = 3;
constexpr float kPercent = 100;

}  // namespace

void GuideTips::init() {
    _uiPath = "src/data/ui/guide/GuideTipsUI";
    on("onBtnClick", &GuideTips::onBtnClick);
    on("onClose", &GuideTips::onClose);
    on("onClickTar", &GuideTips::onClickTar);
}

void GuideTips::closeViewCallBack() {
    removeTimer();
    disposeEff();
    _tar = nullptr;
    _data.reset();
}

void GuideTips::setData(const config::GuideTipRow& row, engine::Node& target) {
    removeTimer();
    // The row and the target's size are stored before setDir, which reads both.
    _data = row;
    _id = row.id;
    _tar = target;
    _tarSize = target.getContentSize();
    // Touches on the panel also go through to the target beneath, so the player can still use it
    // while the tip notices the tap.
    get<engine::Panel>("touchPanel").setSwallowTouches(false);
    // The order matters: setType gives the bubble its size, setDir measures that size for the
    // offset, and updatePos applies the offset.
    setType(row);
    setDir(row.dir);
    updatePos();
}

void GuideTips::setType(const config::GuideTipRow& row) {
    disposeEff();
    const bool isCard = row.otype != config::GuideTipRow::kBubble;
    setVisible("content", isCard);
    setVisible("content2", !isCard);
    if (isCard) {
        setText("operateBtn", row.bdesc);
        engine::Node& holder = node("effNode");
        holder.removeAllChildren();
        holder.setPosition(kEffectHolder);
        // A card's desc is the number of a picture, with 1 when it is not a number; a bubble's
        // desc is the text itself.
        const int picture = row.desc.isNumber() ? row.desc.asInt() : 1;
        image("descImg").loadCSprite(kGuideTipsSheet, fmt::format("desc{}.png", picture));
        // The entries are the effect's id, x and y; a shorter list means no effect.
        if (row.eff.size() >= 3) {
            _eff = EffectCtl::playUiEff(row.eff[0], holder, {row.eff[1], row.eff[2]}, 0);
        }
        if (row.model.size() >= 3 && row.otype == config::GuideTipRow::kBeautyCard) addSpine(row.model);
        if (row.model.size() >= 3 && row.otype == config::GuideTipRow::kEffectCard) {
            _anim = EffectCtl::playUiEff(row.model[0], holder, {row.model[1], row.model[2]}, 1).get();
        }
        auto& power = nested<CommonPower>("powPanel");
        power.setVisible(row.fc > 0);
        if (row.fc > 0) power.setNum(row.fc);
    } else {
        auto& words = text("descText");
        words.setString(row.desc.isText() ? row.desc.asText() : "");
        const engine::Size size = words.getContentSize();
        // Words of 100 by 20 get a background of 130 by 40.
        image("bg2").setContentSize({size.width + kTextPadding.width, size.height + kTextPadding.height});
    }
    _times = 0;
    // Time is in seconds: 3 becomes 15 ticks of 200 ms. Zero or less leaves the tip without a time
    // limit.
    _closeTime = row.time > 0 ? row.time * kTicksPerSecond : 0;
    _timerId = addTimer(kTickMs, &GuideTips::loop, sys::kRepeat);
}

void GuideTips::addSpine(const std::vector<int>& model) {
    const auto* beauty = config::LevStepData.DATA7.find(model[0]);
    if (!beauty) return;
    const std::string path = fmt::format("res/spine/{0}/{0}", beauty->model_id);
    auto& skeleton = node("effNode").add<engine::SkeletonAnimation>(path + ".json", path + ".atlas");
    skeleton.setToSetupPose();
    skeleton.setAnimation("animation");
    skeleton.setPosition({model[1], model[2]});
    // The optional fourth entry is a percentage, so 150 gives a scale of 1.5.
    if (model.size() >= 4) skeleton.setScale(static_cast<float>(model[3]) / kPercent);
    _anim = skeleton;
}

void GuideTips::setDir(int dir) {
    const bool isCard = _data && _data->otype != config::GuideTipRow::kBubble;
    const engine::Size panel = isCard ? node("bg1").getContentSize() : node("bg2").getContentSize();
    const float half = _tarSize.width / 2;
    const bool rightward = dir == config::GuideTipRow::kRightward;
    // For a target 100 wide and a panel 300 by 120, rightward gives x = 50 - 60 = -10 and the
    // other way 50 - 300 + 60 = -190; y is -140 in both. The pointer at 60 or 240 then stands at
    // 50, the target's middle.
    _layerValPos = {rightward ? half - kPointInset : half - panel.width + kPointInset, -panel.height - kGapBelow};

    auto& pointer = image("arrow2");
    pointer.setPosition({rightward ? kPointInset : panel.width - kPointInset, panel.height - kPointerDip});
    pointer.setFlippedX(rightward);
}

void GuideTips::updatePos() {
    engine::Node* target = _tar.get();
    // The tip must already hang in a layer, since the target's place is converted into that
    // layer's space.
    if (!target || !getRoot() || !root().getParent()) return;
    const engine::Node& layer = *root().getParent();
    root().setPosition(layer.convertToNodeSpace(target->convertToWorldSpace({})) + _layerValPos);
    updateTouchPanel(_layerValPos);
}

void GuideTips::updateTouchPanel(engine::Vec2 offset) {
    auto& touch = get<engine::Panel>("touchPanel");
    touch.setContentSize(_tar ? _tar->getContentSize() : engine::Size{});
    // Undoes the tip's own offset so that the panel lies over the target: an offset of (-10, -140)
    // puts it at (10, 140).
    touch.setPosition(engine::Vec2{} - offset);
}

void GuideTips::loop() {
    ++_times;
    // Returns at once after closing, since the tip may be gone by then.
    if (_closeTime > 0 && _times >= _closeTime) return onClose();
    engine::Node* target = _tar.get();
    if (!target || !target->getParent()) return onClose();
    // Visibility is copied on every third tick, so the tip can lag 600 ms behind its target; the
    // position follows on each tick.
    if (_times % kVisibilityTicks == 0) root().setVisible(target->isVisible());
    updatePos();
}

void GuideTips::removeTimer() {
    // The id is set to 0 as it is handed over, so calling this again does nothing.
    if (_timerId) UITemplate::removeTimer(std::exchange(_timerId, 0));
}

void GuideTips::disposeEff() {
    if (_eff) _eff->removeFromParent();
    if (_anim) _anim->removeFromParent();
    _eff = nullptr;
    _anim = nullptr;
}

void GuideTips::onClickTar() {
    // A tap on the target closes the tip only if its row has close set to 1.
    if (_data && _data->close == 1) onClose();
}

void GuideTips::onBtnClick() {
    // Jumps before closing, because the jump reads the row that closing resets.
    if (_data && _data->view) sys::JumpManager::jumpToView(*_data->view);
    onClose();
}

void GuideTips::onClose() {
    removeTimer();
    // hideTips compares the id, so a tip that has been replaced by another cannot remove its
    // successor.
    if (GuideTipsCtrl::instance) GuideTipsCtrl::instance->hideTips(_id);
}

}  // namespace game
