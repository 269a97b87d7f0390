/*
 * Draws pairs of value and maximum on a real loading bar, 300 wide, and checks its percentage and
 * the single child node that follows the end of the fill. The fixture adds the bar to the UI layer
 * once the game is up. One BlessingBar serves a whole test, so each call to show starts from the
 * state the call before it left.
 */
#include "engine/ui/LoadingBar.h"
#include "game/effect/Effect.h"
#include "game/tools/BlessingBar.h"
#include "support/InGame.h"
#include "sys/LayerManager.h"

namespace game {
namespace {

class BlessingBarScreen : public support::InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        _bar = &sys::LayerManager::instance->getUILayer().add<engine::LoadingBar>();
        _bar->setContentSize({300, 20});
    }
    engine::LoadingBar& bar() const { return *_bar; }
    // at(0) needs a child to be there, so a test asks hasGlint first.
    const engine::Node& glint() const { return *_bar->getChildren().at(0); }

    BlessingBar blessing;

private:
    engine::LoadingBar* _bar = nullptr;
};

TEST_F(BlessingBarScreen, TheGlintRidesTheHeadOfTheFillAndGoesWithAnEmptyBar) {
    blessing.show(bar(), 0, 100);
    EXPECT_EQ(bar().getPercent(), 0);
    EXPECT_FALSE(blessing.hasGlint());

    blessing.show(bar(), 40, 100);
    EXPECT_FLOAT_EQ(bar().getPercent(), 40);
    ASSERT_TRUE(blessing.hasGlint());
    // 40 of 100 fills 120 of the 300, and the glint stands 18 short of that, at 102.
    EXPECT_EQ(glint().getPosition(), (engine::Vec2{300 * 0.4f - 18, 12}));
    const engine::Node* first = &glint();

    blessing.show(bar(), 100, 100);
    EXPECT_EQ(&glint(), first) << "moved, not made again";
    EXPECT_EQ(glint().getPosition(), (engine::Vec2{282, 12}));
    EXPECT_EQ(bar().getChildrenCount(), 1u);

    blessing.show(bar(), 0, 100);
    EXPECT_FALSE(blessing.hasGlint());
    blessing.show(bar(), 10, 100);
    EXPECT_TRUE(blessing.hasGlint()) << "a later fill makes a new glint";
}

TEST_F(BlessingBarScreen, AMaximumOfNothingOrAValueBeyondItKeepsTheBarWithinItsEnds) {
    // A maximum of zero or less gives 0 before any division, and 1 of 3 stays an unrounded 33.33.
    for (const auto& [value, maximum, percent] :
         {std::tuple{50, 0, 0.0}, {50, -4, 0.0}, {-5, 100, 0.0}, {300, 100, 100.0}, {1, 3, 100.0 / 3}}) {
        EXPECT_DOUBLE_EQ(BlessingBar::percentOf(value, maximum), percent) << value << "/" << maximum;
    }
    blessing.show(bar(), 50, 0);
    EXPECT_EQ(bar().getPercent(), 0);
    EXPECT_FALSE(blessing.hasGlint());
}

}  // namespace
}  // namespace game
