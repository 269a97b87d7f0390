#include "game/scene/livething/Bubble.h"

#include "engine/action/Actions.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

constexpr engine::Vec2 kPadding{15, 10};
constexpr float kFontSize = 18;
constexpr engine::Vec2 kRise{0, 50};
constexpr double kRiseSeconds = 0.5;

}  // namespace

Bubble::Bubble(std::string_view text, float y) {
    auto& background = add<engine::ImageView>("res/newui/common.csprite", "frame_1.png");
    auto& words = add<engine::Text>(text, engine::TextStyle{.fontSize = kFontSize});
    words.setAnchorPoint({});
    words.setPosition(kPadding);

    const engine::Size size{words.getContentSize().width + 2 * kPadding.x,
                            words.getContentSize().height + 2 * kPadding.y};
    background.setScale9Enabled(true);
    background.setAnchorPoint({});
    background.setContentSize(size);
    setPosition(-size.width / 2, y);

    using namespace engine::action;
    setOpacity(0);
    runAction(parallel(fadeIn(kRiseSeconds), moveBy(kRiseSeconds, kRise)));
}

}  // namespace game
