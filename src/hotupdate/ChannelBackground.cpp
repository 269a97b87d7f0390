/*
 * Builds a channel's backdrop: a picture, skeleton animations and, for some channels, a logo or a
 * login button. A table holds what differs between channels, and both public functions pick their
 * row through `backgroundOf`, so the picture path and the built node follow the same rule.
 */
#include "hotupdate/ChannelBackground.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/platform/Device.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "hotupdate/Look.h"
#include "native/Bridge.h"
#include "native/kit/Kit.h"

namespace hotupdate {

using namespace engine;

namespace {

// The position is in the backdrop node's coordinates, which span `kDesignSize`.
struct Logo {
    std::string_view path;
    Vec2 position;
    float scale = 1;
};

// The defaults describe a backdrop without extras, so a row names only what its channel changes.
struct Background {
    int channelId = 0;
    bool hasOwnPicture = false;  ///< Shown without animation 106, which belongs to the default picture.
    std::optional<Logo> logo;
    bool hasAccountButton = false;
};

// The row of channel 0 must stay first, as `backgroundOf` falls back on index 0.
constexpr Background kBackgrounds[] = {
    {.channelId = 0},
    {.channelId = 10, .logo = Logo{"res/platform/10/gamelogo.png", {825, 658}}},
    {.channelId = 11, .hasOwnPicture = true},
    {.channelId = 17, .logo = Logo{"res/platform/17/gamelogo.png", {120, 640}, 0.5}},
    {.channelId = 29, .logo = Logo{"res/platform/gamelogo.png", {200, 630}}},
    {.channelId = 34, .hasOwnPicture = true, .logo = Logo{"res/platform/logo.png", {250, 630}}},
    {.channelId = 51, .hasAccountButton = true},
};

const Background& backgroundOf(int channelId) {
    const auto* own = std::ranges::find(kBackgrounds, channelId, &Background::channelId);
    // A channel needs both a row and the switch. Channel 12 has no row and gets the default;
    // channel 51 gets it too while "DiffLoadingBg" is off, and then has no account button.
    const bool usesOwn = own != std::end(kBackgrounds) && native::Bridge::instance->isGameConfigOn("DiffLoadingBg");
    return usesOwn ? *own : kBackgrounds[0];
}

ImageView& addPicture(Node& parent, std::string_view path, Vec2 position) {
    auto& picture = parent.add<ImageView>();
    picture.loadTexture(path);
    picture.setPosition(position);
    return picture;
}

// `name` picks the skeleton's two files and `animation` the clip in them: "106" with "animation"
// loads res/spine/106.json and 106.atlas and plays the clip "animation".
void addAnimation(Node& parent, std::string_view name, std::string_view animation) {
    auto& skeleton =
        parent.add<SkeletonAnimation>(fmt::format("res/spine/{}.json", name), fmt::format("res/spine/{}.atlas", name));
    skeleton.setPosition(kScreenCenter);
    skeleton.setAnimation(animation);
}

void askChannelToLogIn() {
    // The native class differs by platform, while the method name is the same for both.
    const bool isIos = Device::instance->getPlatform() == Platform::Ios;
    native::Kit::instance->call(isIos ? "SDKManager" : Device::kMainActivity, "sdkLogin");
}

void addAccountButton(Node& parent) {
    auto& button = parent.add<Button>();
    button.setName("accountButton");
    button.loadCSpriteNormal("res/newui/login.csprite", "button_account.png");
    button.setContentSize({65, 86});
    // With the anchor at (0, 0) the position names the button's corner, so its 65 by 86 area spans
    // 15 to 80 in x and 5 to 91 in y.
    button.setAnchorPoint({0, 0});
    button.setPosition(15, 5);
    button.addClickEventListener(&askChannelToLogIn);
}

std::string_view pictureOf(const Background& background) {
    return background.hasOwnPicture ? "res/platform/bg.jpg" : "res/spine/bg.png";
}

}  // namespace

// The caller owns the returned node, and with it the children added here.
Owned<Node> makeChannelBackground(int channelId) {
    const Background& background = backgroundOf(channelId);
    auto node = make<Node>();
    node->setContentSize(kDesignSize);

    addPicture(*node, pictureOf(background), kScreenCenter);
    addAnimation(*node, "effect_down", "effect_down");
    if (!background.hasOwnPicture) addAnimation(*node, "106", "animation");
    addAnimation(*node, "effect_up_01", "effect_up_01");
    addAnimation(*node, "effect_up_02", "effect_up_02");

    // The scale applies to the logo alone: channel 17 shows its own at half size.
    if (const auto& logo = background.logo) addPicture(*node, logo->path, logo->position).setScale(logo->scale);
    if (background.hasAccountButton) addAccountButton(*node);
    return node;
}

// Gives the path without building any node.
std::string_view channelBackgroundPicture(int channelId) {
    return pictureOf(backgroundOf(channelId));
}

}  // namespace hotupdate
