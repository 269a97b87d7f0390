/*
 * Builds the updater's screen as a tree of nodes and plays its opening. The constructor makes just
 * what the opening needs, with the content panel hidden; `buildControls` later fills that panel
 * and adds the prompt. The setters for progress and resource version go through handles that
 * `buildControls` fills, so it has to run before them. The opening is a story, a logo or nothing,
 * and each of the three ways ends up showing the content panel.
 */
#include "hotupdate/UpdaterScreen.h"

#include <fmt/format.h>

#include "engine/action/Actions.h"
#include "hotupdate/ChannelBackground.h"
#include "hotupdate/Look.h"
#include "native/Bridge.h"
#include "sys/Globals.h"

namespace hotupdate {

using namespace engine;
using native::Bridge;

namespace {

constexpr Vec2 kBarCenter{640, 24};
constexpr Vec2 kProgressTextCenter{640, 55};
constexpr float kVersionRight = 1260;
constexpr float kAppVersionY = 698;
constexpr float kResVersionY = 672;

constexpr double kLogoSeconds = 2;

constexpr std::string_view kStory[] = {
    "鸿蒙初辟，九州灵脉汇于云海之巅。", "千年之后，封印渐朽，群魔自深渊苏醒。", "山河将倾，谁愿执剑问道？",
    "少年辭別故鄉，踏上漫漫仙途。",     "萬里風雲際會，四方俠侶同行。",         "屬於你的傳說，就此展開……",
};
// Indexes into `kStory`, counted from 0. A line takes three steps of one second (fade in, hold,
// fade out), so the update starts after 6 seconds, the content appears after 12 and the story ends
// after 18.
constexpr size_t kLineThatStartsTheUpdate = 2;
constexpr size_t kLineThatShowsTheContent = 4;
constexpr double kStoryStepSeconds = 1;
constexpr Vec2 kStoryCenter{640, 460};
constexpr Vec2 kStoryCenterOnBackdrop{640, 44};
constexpr std::string_view kChannelWithBackdrop = "32";

// The reference it returns is what fills the handles of the screen, so that a node is made, named
// and placed in one statement.
template <class T, class... Args>
T& addNamed(Node& parent, std::string name, Vec2 position, Args&&... args) {
    T& node = parent.add<T>(std::forward<Args>(args)...);
    node.setName(std::move(name));
    node.setPosition(position);
    return node;
}

}  // namespace

UpdaterScreen::UpdaterScreen() {
    setContentSize(kDesignSize);

    _contentPanel = addNamed<Node>(*this, "contentPanel", {});
    _contentPanel->setVisible(false);

    _sdkLogoImg = addNamed<ImageView>(*this, "sdkLogoImg", kScreenCenter);
    _exBg = addNamed<ImageView>(*this, "exBg", {});
    // Anchored at its corner and placed at the origin, a picture of the design size covers the
    // whole design area.
    _exBg->setAnchorPoint({0, 0});
    _exBg->setContentSize(kDesignSize);
    _exBg->setVisible(false);
    _juqingText = addNamed<Label>(*this, "juqingText", kStoryCenter, "", outlinedText(26));
}

void UpdaterScreen::buildControls() {
    _contentPanel->addChild(makeChannelBackground(game::globals.CID));
    buildProgress();
    addVersionText("appVersion", "app:" + Bridge::instance->getAppVersion(), kAppVersionY);
    _resVersion = addVersionText("resVersion", "", kResVersionY);
    // A child of the screen and not of the content panel, so hiding that panel does not hide the
    // prompt.
    _tipPanel = add<TipPanel>();
}

void UpdaterScreen::buildProgress() {
    _progress = addNamed<Node>(*_contentPanel, "progress", {});
    // Works through `_progress`, so it must follow the assignment above.
    showProgressBar(false);

    auto& frame = addNamed<ImageView>(*_progress, "barFrame", kBarCenter, kCommonSheet, "loading_bg.png");
    frame.setScale9Enabled(true);
    frame.setContentSize({1000, 28});

    _bar = addNamed<LoadingBar>(*_progress, "bar", kBarCenter);
    _bar->loadCSprite(kCommonSheet, "loading_bar.png");
    _bar->setScale9Enabled(true);
    // Smaller than the frame around the same centre: 27 units are left at each end and 4 above and
    // below.
    _bar->setContentSize({946, 20});
    _bar->setPercent(0);

    _progressText = addNamed<Label>(*_progress, "progressText", kProgressTextCenter, "", outlinedText(22));
}

Label& UpdaterScreen::addVersionText(std::string name, std::string_view text, float y) {
    auto& label = addNamed<Label>(*_contentPanel, std::move(name), {kVersionRight, y}, text, outlinedText(18));
    // The anchor is the middle of the right edge, so a longer version grows to the left and still
    // ends at x = 1260.
    label.setAnchorPoint({1, 0.5});
    return label;
}

// The review mode is asked first, so its story plays even when the logo is switched on too.
bool UpdaterScreen::playStartScene(std::function<void()> onTimeUp) {
    if (game::globals.IS_EXAMINE) {
        playStory(onTimeUp);
    } else if (Bridge::instance->isGameConfigOn("ShowSdkLogo")) {
        playLogo(std::move(onTimeUp));
    } else {
        _contentPanel->setVisible(true);
        return false;
    }
    return true;
}

void UpdaterScreen::playLogo(std::function<void()> onTimeUp) {
    _sdkLogoImg->loadTexture(fmt::format("res/platform/{}/sdklogo.jpg", game::globals.CID));
    auto finish = [this, onTimeUp = std::move(onTimeUp)] {
        _sdkLogoImg->setVisible(false);
        // Shown before the callback, so that the update starts with its controls already visible.
        _contentPanel->setVisible(true);
        onTimeUp();
    };
    runAction(action::sequence(action::delay(kLogoSeconds), action::call(std::move(finish))));
}

void UpdaterScreen::playStory(const std::function<void()>& onTimeUp) {
    using namespace action;
    if (Bridge::instance->getGameConfig("ReleasePlatformID") == kChannelWithBackdrop) {
        _juqingText->setPosition(kStoryCenterOnBackdrop);
        _juqingText->setTextColor(kWhite);
        _exBg->loadTexture("res/platform/createBg.jpg");
        _exBg->setVisible(true);
    }

    std::vector<ActionPtr> steps;
    for (size_t line = 0; line < std::size(kStory); ++line) {
        // The text changes only while the label is invisible: the first time through the opacity
        // set below, later through the fade-out of the line before.
        steps.push_back(call([this, line] { _juqingText->setString(kStory[line]); }));
        if (line == kLineThatStartsTheUpdate) steps.push_back(call(onTimeUp));
        if (line == kLineThatShowsTheContent) steps.push_back(call([this] { _contentPanel->setVisible(true); }));
        steps.push_back(sequence(fadeIn(kStoryStepSeconds), delay(kStoryStepSeconds), fadeOut(kStoryStepSeconds)));
    }
    steps.push_back(call([this] { _juqingText->setString(""); }));
    _juqingText->setOpacity(0);
    _juqingText->runAction(sequence(std::move(steps)));
}

}  // namespace hotupdate
