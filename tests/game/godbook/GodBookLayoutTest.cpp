/*
 * Puts the god-book layout on the UI layer without its real window and checks that its names work.
 * One test binds the handler names to a template that records them and taps two buttons; the other
 * builds the layout's sample and takes a picture. Both settle before they look at a widget.
 */
#include <gmock/gmock.h>

#include "data/cfg/Lang.h"
#include "engine/ui/Text.h"
#include "game/base/UITemplate.h"
#include "support/InGame.h"
#include "support/LayoutSamples.h"
#include "sys/LayerManager.h"

namespace game {
namespace {

constexpr std::string_view kLayout = "src/data/ui/godbook/GodBookUI";
constexpr int kConditionHeading = 5111;

/// The window's three handlers, heard by name as the god-book window will bind them.
class GodBookHandlers : public UITemplate {
public:
    std::vector<std::string> heard;

private:
    void init() override {
        _uiPath = std::string(kLayout);
        for (const char* name : {"onClickClose", "onClickBtn", "blockTouch"}) {
            // The lambda copies the name as a pointer, which stays valid after the loop because it
            // points at a string literal.
            on(name, [this, name] { heard.emplace_back(name); });
        }
    }
};

class GodBookLayout : public support::InGame {
protected:
    void SetUp() override {
        boot();
        enterWorld();
    }
};

TEST_F(GodBookLayout, ItsControlsReachTheWindowsHandlersByName) {
    auto& window = addTemplate<GodBookHandlers>(sys::LayerManager::instance->getUILayer());
    settle();
    tap(window.node("Button_15"));
    tap(window.node("btn"));
    // ElementsAre fixes order and count too, so a tap that also reached blockTouch would fail
    // here.
    EXPECT_THAT(window.heard, testing::ElementsAre("onClickClose", "onClickBtn"));
    EXPECT_EQ(window.text("Text_1_0").getString(), config::lang[kConditionHeading])
        << "the name given twice stands for the later widget";
    EXPECT_FALSE(window.node("stepSpr").isVisible());
}

TEST_F(GodBookLayout, FilledWithALineItLooksRight) {
    (*support::findLayoutSample(kLayout))(sys::LayerManager::instance->getUILayer());
    settle();
    EXPECT_TRUE(isShown("stepNum"));
    EXPECT_FALSE(isShown("no"));
    shot("godbook");
}

}  // namespace
}  // namespace game
