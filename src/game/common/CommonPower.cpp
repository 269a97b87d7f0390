/*
 * Sets the power number and the optional gain, then measures the new texts to place the panel, the
 * gain and the glow behind them. The texts therefore have to be set before the widths are read.
 */
#include "game/common/CommonPower.h"

#include "game/effect/EffectCtl.h"

namespace game {
namespace {

const TemplateRegistration<CommonPower> kTemplate("game/common/CommonPower");

constexpr int kGlowEffect = 30023;
constexpr float kGlowWidth = 270;
/// How much further the glow reaches when there is a gain.
constexpr float kGainMargin = 10;

}  // namespace

void CommonPower::init() {
    _uiPath = "src/data/ui/common/CommonPowerUI";
}

void CommonPower::setNum(int64_t value, const PowerStyle& style) {
    const auto widthOf = [this](std::string_view name) { return node(name).getContentSize().width; };
    const bool hasGain = style.added > 0;
    setText("powerNumber", std::to_string(value));
    setText("addNumber", hasGain ? std::to_string(style.added) : "");
    setVisible("addPanel", hasGain || style.arrowOnly);
    if (style.arrowOnly) setVisible("addNumber", false);

    // Measured from the panel's origin, where the caption ends.
    const float left = node("powerImage").getPosition().x;
    const float numberEnd = node("powerNumber").getPosition().x + widthOf("powerNumber");
    const float right = numberEnd + (hasGain ? style.gap + widthOf("arrow") + widthOf("addNumber") : 0);
    const float margin = hasGain ? kGainMargin : 0;
    // Centring moves the middle of the content to the origin: from -60 to 80 the shift is -10, and
    // the content then spans -70 to 70.
    const float shift = style.growsRight ? 0 : -(left + right) / 2;
    node("panel").setPosition(shift, 0);
    node("addPanel").setPosition(shift + numberEnd + style.gap, 0);

    engine::Node& glow = node("effNode");
    glow.setPosition(style.growsRight ? (left + right + margin) / 2 : 0, 0);
    // The effect is 270 wide at scale 1, so a content width of 135 without a gain gives 0.5.
    glow.setScaleX((right - left + (style.growsRight ? 0 : margin)) / kGlowWidth);
    // Created once; later calls only move and stretch the node that holds it.
    if (!_effect) _effect = EffectCtl::playUiEff(kGlowEffect, glow, {}, 1);
}

}  // namespace game
