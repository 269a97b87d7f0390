#include "engine/sheet/SheetLoader.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "game/base/UITemplate.h"
#include "game/common/BossHeadIcon.h"
#include "support/InGame.h"
#include "sys/LayerManager.h"
#include "sys/Time.h"

namespace game {
namespace {

constexpr int kMonsterWithHead = 40001;  // its portrait is frame 9236

/// A head as the lobbies lay theirs out: the time and its caption beside the portrait, an hp bar under it.
class HeadCell : public UITemplate {
public:
    BossHeadIcon head{*this, {.whileDead = {"caption"}, .whileAlive = {"bar"}}};

private:
    void init() override { _uiPath = "test/BossHead"; }
};

class BossHead : public support::InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        addContent("test/BossHead.json", R"({"kind": "node", "size": [120, 130], "children": [
            {"name": "roleHeadImg", "kind": "image", "frame": "npcHead/9122.png", "at": [60, 75]},
            {"name": "flushTimeText", "style": "value", "text": "00:00", "at": [50, 20]},
            {"name": "caption", "style": "label", "text": "后刷新", "at": [95, 20]},
            {"name": "bar", "kind": "node", "size": [100, 12], "at": [10, 4]}]})");
        engine::SheetLoader::instance->require("res/newui/npcHead.csprite");
        cell = &addTemplate<HeadCell>(sys::LayerManager::instance->getUILayer());
    }

    /// Past the second, as a frame's timers run just before the clock moves on.
    void wait(double seconds) { advance(seconds + 0.05); }
    static int64_t now() { return sys::Time::instance->getServerTime(); }
    bool portraitGrey() const { return cell->image("roleHeadImg").isGrey(); }
    std::string time() const { return cell->text("flushTimeText").getString(); }
    bool dead() const { return cell->node("caption").isVisible() && cell->node("flushTimeText").isVisible(); }
    void bind(int64_t rebornTs, int monId = kMonsterWithHead) {
        cell->head.show(monId, rebornTs, [this] { ++returns; });
    }

    HeadCell* cell = nullptr;
    int returns = 0;
};

TEST_F(BossHead, CountsDownFromTheSecondsLeftAtBindingAndReturnsOneTickAfterZero) {
    bind(now() + 3);
    EXPECT_EQ(cell->image("roleHeadImg").getPicture().getFrameName(), "9236.png");
    EXPECT_TRUE(portraitGrey());
    EXPECT_TRUE(dead());
    EXPECT_FALSE(cell->node("bar").isVisible());

    std::vector<std::string> shown{time()};
    for (int second = 1; second <= 3; ++second) {
        wait(1);
        shown.push_back(time());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"00:03", "00:03", "00:02", "00:01"}));
    EXPECT_TRUE(portraitGrey());
    EXPECT_EQ(returns, 0);

    wait(1);
    EXPECT_EQ(returns, 1);
    EXPECT_FALSE(portraitGrey());
    EXPECT_FALSE(dead());
    EXPECT_TRUE(cell->node("bar").isVisible());
    wait(5);
    EXPECT_EQ(returns, 1);
}

TEST_F(BossHead, TheCountIsLocalAndABindingReplacesIt) {
    bind(now() + 100);
    // A server clock that jumps does not move a count under way.
    sys::Time::instance->setServerTime(now() + 50);
    wait(2);
    EXPECT_EQ(time(), "01:39");

    // Bound again with a boss that lives: alive at once, and the old count never returns.
    bind(now() - 1);
    EXPECT_FALSE(portraitGrey());
    EXPECT_FALSE(dead());
    wait(120);
    EXPECT_EQ(returns, 0);

    // Bound again with another boss's time: only the new count runs.
    bind(now() + 2);
    bind(now() + 5);
    wait(3);
    EXPECT_EQ(returns, 0);
    EXPECT_EQ(time(), "00:03");
    wait(3);
    EXPECT_EQ(returns, 1);
}

TEST_F(BossHead, AHeadThatClosesStopsCounting) {
    bind(now() + 2);
    cell->close();
    wait(5);
    EXPECT_EQ(returns, 0);
}

TEST_F(BossHead, AMonsterWithoutARowShowsNoPortraitButStillCounts) {
    bind(now() + 1, 999'999);
    EXPECT_FALSE(cell->node("roleHeadImg").isVisible());
    wait(2);
    EXPECT_EQ(returns, 1);
    bind(now(), kMonsterWithHead);
    EXPECT_TRUE(cell->node("roleHeadImg").isVisible());
}

}  // namespace
}  // namespace game
