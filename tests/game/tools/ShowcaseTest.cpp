/*
 * Feeds number records to one Showcase and checks what then hangs under its holder node, and
 * where. The first number of a record is its kind, then come one or two ids, a position and a
 * scale in percent. The holder starts at kHome, and each call to show must undo what the record
 * before it did to the holder's children, position and scale.
 */
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/effect/Effect.h"
#include "game/tools/Showcase.h"
#include "support/InGame.h"
#include "sys/LayerManager.h"

namespace game {
namespace {

// Away from the origin, so that a return to this place differs from a reset to zero.
constexpr engine::Vec2 kHome{300, 200};

class ShowcaseScreen : public support::InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        _holder = &sys::LayerManager::instance->getUILayer().add();
        _holder->setPosition(kHome);
    }
    engine::Node& holder() const { return *_holder; }
    template <class T>
    int childrenOf() const {
        // The cast counts direct children of type T or of a type derived from it.
        return static_cast<int>(std::ranges::count_if(
            _holder->getChildren(), [](const auto& child) { return dynamic_cast<const T*>(child.get()) != nullptr; }));
    }

    Showcase showcase;

private:
    engine::Node* _holder = nullptr;
};

TEST_F(ShowcaseScreen, EachKindStandsWhereItsRecordSays) {
    showcase.show(holder(), std::vector{1, 2, -40, -150, 60});
    ASSERT_EQ(childrenOf<engine::SkeletonAnimation>(), 1);
    const engine::Node& beauty = *holder().getChildren().front();
    EXPECT_EQ(beauty.getPosition(), (engine::Vec2{-40, -150}));
    // The last number is a percentage, so 60 becomes a scale of 0.6.
    EXPECT_FLOAT_EQ(beauty.getScale().x, 0.6f);
    EXPECT_EQ(holder().getPosition(), kHome);

    // A figure moves its holder, and a scale of 0 is whole.
    showcase.show(holder(), std::vector{2, 2005, 320, 250, 0});
    EXPECT_EQ(childrenOf<engine::SkeletonAnimation>(), 0);
    EXPECT_EQ(showcase.shownId(), 2005);
    EXPECT_EQ(holder().getPosition(), (engine::Vec2{320, 250}));
    EXPECT_FLOAT_EQ(holder().getScale().x, 1);

    // What follows a figure stands in the holder's own place again.
    showcase.show(holder(), std::vector{3, 121003, 0, 60, 50});
    EXPECT_EQ(holder().getPosition(), kHome);
    EXPECT_EQ(childrenOf<Effect>(), 1);
    EXPECT_FLOAT_EQ(holder().getScale().x, 1) << "an effect is not scaled";

    showcase.clear();
    EXPECT_EQ(holder().getChildrenCount(), 0u);
    EXPECT_EQ(showcase.shownId(), 0);
}

TEST_F(ShowcaseScreen, TheSameRecordKeepsWhatShowsAndTheRoleChoosesBySex) {
    setAttr("role_sex", 0);
    // Kind 4 has two ids, which moves the position and the scale one place on: sex 0 takes the
    // second id, 160, and sex 1 the first, 159.
    const std::vector bySex{4, 159, 160, 320, 250, 80};
    showcase.show(holder(), bySex);
    EXPECT_EQ(showcase.shownId(), 160);
    EXPECT_FLOAT_EQ(holder().getScale().x, 0.8f);
    const engine::Node* figure = holder().getChildren().at(0).get();
    showcase.show(holder(), bySex);
    EXPECT_EQ(holder().getChildren().at(0).get(), figure) << "not made again at a redraw";

    setAttr("role_sex", 1);
    showcase.show(holder(), bySex);
    EXPECT_EQ(showcase.shownId(), 159);

    // A record too short for its kind, an unknown kind or an unknown beauty show nothing.
    for (const std::vector<int>& record : {std::vector{2}, std::vector{9, 1, 0, 0, 0}, std::vector{1, 77, 0, 0, 0}}) {
        // The first of these also has to remove the figure left standing by the step above.
        showcase.show(holder(), record);
        EXPECT_EQ(holder().getChildrenCount(), 0u) << record[0];
    }
}

}  // namespace
}  // namespace game
