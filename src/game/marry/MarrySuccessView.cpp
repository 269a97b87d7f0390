/*
 * Shows the newly married couple and keeps fireworks running above the layout until the view
 * closes. Opening fills in the portraits and names, then adds a sky node that carries both kinds
 * of fireworks: startLights sets up endless rising lights once, and a looping frame timer calls
 * burst for the rockets. The view holds the sky through a handle, which burst and the rockets'
 * callbacks test before they use it. Closing stops the timer and lets go of the handle.
 */
#include "game/marry/MarrySuccessView.h"

#include <array>

#include "data/cfg/Lang.h"
#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "engine/ui/ImageView.h"
#include "game/effect/EffectCtl.h"
#include "game/marry/MarryCtrl.h"
#include "game/marry/RelationTexts.h"
#include "game/notice/NoticeTipCtrl.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "sys/TimerManager.h"
#include "util/tools/HeadIcon.h"

namespace game {
namespace {

using namespace engine::action;

constexpr std::string_view kSheet = "res/newui/marry/fireworks.csprite";
// Each name is also an image name in the sheet: "blue" becomes "blue.png".
constexpr std::array kColours{"blue", "green", "purple"};
constexpr int kBurstEffect = 30056;
constexpr int kFewestRockets = 5;
constexpr int kMostRockets = 10;
constexpr int kScreenWidth = 1280;
constexpr int kSway = 100;
constexpr int kLowestBurst = 360;
constexpr int kHighestBurst = 720;
constexpr double kRocketSeconds = 0.3;
constexpr double kRiseSeconds = 3;
/// Above the layout.
constexpr int kSkyZ = 100;

// One endless light: it rises from start to top, jumps to restart and rises again. The start is
// used for the first climb only.
struct RisingLight {
    int effect;
    engine::Vec2 start;
    float scale;
    engine::Vec2 top;
    engine::Vec2 restart;
};

// The first light climbs from y -50 to 815 in 3 seconds, then jumps to y -100, so its later climbs
// are slightly longer and faster.
constexpr std::array kLights{
    RisingLight{30054, {186, -50}, 1, {255, 815}, {186, -100}},
    RisingLight{30054, {278, -50}, 0.7f, {300, 815}, {278, -100}},
    RisingLight{30055, {860, -200}, 1, {960, 815}, {860, -50}},
    RisingLight{30055, {1010, -200}, 0.7f, {1060, 815}, {1010, -50}},
};

}  // namespace

void MarrySuccessView::init() {
    _uiPath = "src/data/ui/marry/MarryPromiseUI";
    // Listed as a resource of the view, since the rockets take their images from this sheet.
    addResource(std::string(kSheet));
    on("onSureClick", [this] { close(); });
    // The layout has these handlers too, but this view gives them nothing to do.
    ignore("onCancelClick");
    ignore("onAcceptClick");
}

void MarrySuccessView::openViewCallBack() {
    setVisible("cancle_btn", false);
    setVisible("express_btn", false);
    setVisible("sure_btn", true);
    NoticeTipCtrl::instance->cleanCommand();

    const MainRoleVo& me = *MainRoleVo::instance;
    util::Tools::setHeadIcon(me.role_sex, me.icon, image("head_img_1"));
    setText("name_txt_1", me.name);
    // Without the stored spouse, the second portrait and name stay as the layout has them.
    if (const auto& spouse = MarryCtrl::instance->getModel().getAgreeMarryInfo()) {
        util::Tools::setHeadIcon(spouse->sex, spouse->icon, image("head_img_2"));
        setText("name_txt_2", spouse->name);
    }
    setText("desc_txt", config::lang[RelationTexts::kWeddingWishes]);

    engine::Node& sky = root().add<engine::Node>();
    sky.setName("fireworks");
    sky.setLocalZOrder(kSkyZ);
    _sky = sky;
    startLights(sky);
    // The token is what closeViewCallBack uses to remove this looping timer.
    addFrame(kBurstFrames, &MarrySuccessView::burst, {.loop = true, .token = kBurstToken});
}

void MarrySuccessView::closeViewCallBack() {
    sys::TimerManager::instance->removeTimerWithToken(kBurstToken);
    _sky = {};
}

void MarrySuccessView::startLights(engine::Node& sky) {
    for (const RisingLight& light : kLights) {
        engine::Handle<Effect> effect = EffectCtl::playUiEff(light.effect, sky, light.start);
        if (!effect) continue;
        effect->setScale(light.scale);
        // The move of 0 seconds is the jump back below the screen.
        effect->runAction(forever(sequence(moveTo(kRiseSeconds, light.top), moveTo(0, light.restart))));
    }
}

void MarrySuccessView::burst() {
    if (!_sky) return;
    engine::Random& random = *engine::Random::instance;
    const int rockets = random.between(kFewestRockets, kMostRockets);
    for (int i = 0; i < rockets; ++i) {
        const char* colour = kColours[static_cast<size_t>(random.between(0, kColours.size() - 1))];
        const int x = random.between(1, kScreenWidth);
        // The rocket drifts at most 100 to either side: one launched at x 640 bursts between 540
        // and 740.
        const engine::Vec2 end{static_cast<float>(random.between(x - kSway, x + kSway)),
                               static_cast<float>(random.between(kLowestBurst, kHighestBurst))};
        auto& rocket = _sky->add<engine::ImageView>(kSheet, fmt::format("{}.png", colour));
        rocket.setPosition({static_cast<float>(x), 0});
        // The callback gets its own handle, because the sky may be gone when the rocket arrives
        // 0.3 seconds later.
        engine::Handle<engine::Node> sky = _sky;
        rocket.runAction(sequence(moveTo(kRocketSeconds, end), call([sky, end] {
                                      if (sky) EffectCtl::playUiEff(kBurstEffect, *sky, end);
                                  }),
                                  removeSelf()));
    }
}

}  // namespace game
