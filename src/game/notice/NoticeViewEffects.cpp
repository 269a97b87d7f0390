// The notice layer's screen effects: a banner in front of an animation, one at a time.
#include "data/cfg/EffectData.h"
#include "engine/action/Actions.h"
#include "game/notice/NoticeView.h"
#include "sys/AudioManager.h"
#include "sys/PathDefine.h"

namespace game {
namespace {

constexpr int kCenterEffect = 30012;
constexpr engine::Vec2 kEffectPlace{640, 520};

}  // namespace

void NoticeView::showCenterEff(std::string_view image, const CenterEffect& effect) {
    // `showEff` makes the same test but reports nothing back, so without this one a refused
    // request would still move the effect that is showing.
    if (node("effNode").isVisible()) return;
    showEff(image, {.effectId = kCenterEffect, .sound = effect.sound});
    node("effNode").setPosition(kEffectPlace + effect.offset);
}

void NoticeView::showEff(std::string_view image, const ScreenEffect& effect) {
    using namespace engine::action;
    engine::Node& holder = node("effNode");
    // The holder's visibility doubles as the busy flag: it is set below and cleared by the fade or
    // by the end of the animation.
    if (holder.isVisible()) return;
    const config::EffectRow& row = config::EffectData.effect.at(effect.effectId);
    if (!effect.sound.empty()) sys::AudioManager::instance->playSoundEffect(effect.sound);

    auto& banner = get<engine::Sprite>("effImg");
    banner.loadCSprite("res/newui/common.csprite", fmt::format("{}.png", image));
    // An earlier fade leaves the banner at zero opacity.
    banner.setOpacity(255);
    holder.setVisible(true);

    const bool fades = effect.fadeSeconds > 0;
    // Just one of two endings hides the holder. With a fade, the animation's end only frees the
    // animation; with 0 seconds no fade runs, and the animation's end hides the holder too.
    if (fades) banner.runAction(sequence(fadeOut(effect.fadeSeconds), call([this] { setVisible("effNode", false); })));

    _effect = engine::make<AnimBase>(true);
    _effect->addTo(holder);
    _effect->playEff(sys::PathDefine::getEffPath(row.src), row.id,
                     {.first = row.sframe, .last = row.eframe, .delay = row.delay},
                     {.isLoop = false, .callback = [this, fades] {
                          _effect.reset();
                          if (!fades) setVisible("effNode", false);
                      }});
}

}  // namespace game
