/*
 * Exercises sprite-sheet playback, in a container and in a free-standing effect: which frame
 * shows, when the end callback comes and how many holders a sheet has. SetUp registers two sheets
 * and two model rows, and the tests tell frames apart by width alone. A request resolves its key
 * to a row and then steps through frames by that row's delays, so tests let time pass before they
 * read a frame.
 */
#include "data/cfg/ModelData.h"
#include "game/effect/AnimBase.h"
#include "game/scene/livething/anim/AnimContainer.h"
#include "support/Scenario.h"
#include "support/Sheets.h"
#include "sys/PoolManager.h"

namespace game {
namespace {

constexpr std::string_view kSheet = "res/model/test/1.csprite";
constexpr std::string_view kOtherSheet = "res/model/test/2.csprite";

/// Frame n of the first sheet is n wide, and of the other 100 + n.
class Anim : public support::Booted {
protected:
    void SetUp() override {
        Booted::SetUp();
        addContent(kSheet, support::plainSheet({{"1.png", {1, 9}}, {"2.png", {2, 9}}, {"3.png", {3, 9}}}));
        addContent(kOtherSheet, support::plainSheet({{"1.png", {101, 9}}, {"2.png", {102, 9}}}));
        auto& rows = config::edit(config::ModelData).model;
        // Both frames share the single delay, and scalex counts in percent: 150 shows as a scale
        // of 1.5.
        rows["1_stand_2"] = {.startFrame = 1, .endFrame = 2, .delay = {110}, .offx = 7, .offy = 30, .scalex = 150};
        rows["1_atk7_2"] = {.delay = {220, 110, 110}, .list = {0, 3, 1}};
        body = engine::make<AnimContainer>(util::AnimType::BODY);
        body->addTo(scene(), 0);
    }
    void TearDown() override {
        body.reset();
        Booted::TearDown();
    }

    static ModelKey key(std::string_view action, std::string suffix = {}) {
        // There is no row for resource 5, so the lookup falls back to 1: key("atk", "7") ends at
        // "1_atk7_2", joined from fallback, action, suffix and direction.
        return {.resId = 5, .action = action, .suffix = std::move(suffix), .dir = 2, .fallback = 1};
    }
    AnimOptions once() {
        return {.isLoop = false, .callback = [this] { ++ends; }};
    }
    int shown() const { return static_cast<int>(body->getCurFrame().size.width); }
    static int holders(std::string_view sheet) { return sys::CSpriteManager::instance->getRefCount(sheet); }

    engine::Owned<AnimContainer> body;
    int ends = 0;
};

TEST_F(Anim, AModelLoopsWhereItsRowSaysAndARepeatedRequestOnlyMirrorsIt) {
    body->playAnim(kSheet, key("stand"));
    runUntil([&] { return shown() == 2; });
    EXPECT_EQ(body->getAnim().getPosition(), engine::Vec2(7, 30));
    EXPECT_EQ(body->getAnim().getScale(), engine::Vec2(1.5, 1));

    body->setFlippedX(true);
    body->playAnim(kSheet, key("stand"));
    EXPECT_EQ(body->getAnim().getPosition(), engine::Vec2(-7, 30));
    // The repeated request does not restart playback: frame 2 is still up after two ticks, and the
    // loop returns to frame 1 in its own time.
    tick(2);
    EXPECT_EQ(shown(), 2);
    tick(5);
    EXPECT_EQ(shown(), 1);
    EXPECT_EQ(holders(kSheet), 1);
}

TEST_F(Anim, AListStartsWithItsEmptyFrameAndEndsOnce) {
    body->playAnim(kSheet, key("stand"));
    runUntil([&] { return shown() == 1; });
    body->playAnim(kSheet, key("atk", "7"), once());
    // Entry 0 of the list is an empty frame of width 0, held for the first delay of 220; frame 3
    // follows for 110.
    tick(8);
    EXPECT_EQ(shown(), 0);
    tick(5);
    EXPECT_EQ(shown(), 3);
    EXPECT_EQ(ends, 0);
    advance(2);
    EXPECT_EQ(shown(), 1);
    EXPECT_EQ(ends, 1);

    body->setConceal(true);
    body->setConceal(false);
    advance(2);
    EXPECT_EQ(ends, 1);
}

TEST_F(Anim, TheEndComesWhateverIsMissingOrAlreadyPlayed) {
    // In turn: no such row, no such sheet, a normal run, and the same request again after it has
    // finished. A caller waiting for the callback gets exactly one each time.
    const std::pair<std::string_view, ModelKey> requests[] = {
        {kSheet, key("dance")},
        {"res/model/test/absent.csprite", key("stand")},
        {kSheet, key("stand")},
        {kSheet, key("stand")},
    };
    for (const auto& [sheet, wanted] : requests) {
        ends = 0;
        body->playAnim(sheet, wanted, once());
        advance(1);
        EXPECT_EQ(ends, 1) << sheet << ' ' << wanted.action;
    }
    takeMissing();
}

TEST_F(Anim, OnlyTheLatestRequestIsAnsweredAndHoldsASheet) {
    body->playAnim(kSheet, key("stand"), once());
    body->playAnim(kOtherSheet, key("stand"));
    advance(1);
    EXPECT_GT(shown(), 100);
    EXPECT_EQ(ends, 0);
    // The replaced request gives up its sheet and its callback is dropped, not called early.
    EXPECT_EQ(holders(kSheet), 0);
    EXPECT_EQ(holders(kOtherSheet), 1);
}

TEST_F(Anim, ConcealingEndsWhatPlaysOnceAndLetsGoOfTheSheet) {
    body->playAnim(kSheet, key("stand"), once());
    body->setConceal(true);
    // The callback runs inside setConceal, with no tick in between, so callers must expect it
    // there.
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(holders(kSheet), 0);
    EXPECT_FALSE(body->getCurFrame().empty());

    body->setConceal(false);
    runUntil([&] { return shown() == 1; });
}

TEST_F(Anim, AnEffectOnALoadedSheetStartsAtOnceAndMayEndItself) {
    body->playAnim(kSheet, key("stand"));
    runUntil([&] { return shown() == 1; });
    auto& sprites = sys::PoolManager::instance->spritePool;
    const size_t freeSprites = sprites.getFreeNum();

    auto effect = engine::make<AnimBase>();
    effect->addTo(scene());
    // The body has already loaded this sheet, so frame 2 shows without waiting. The callback
    // destroys the effect that is calling it, and its sprite must still get back to the pool.
    effect->playEff(kSheet, 0, {.first = 2, .last = 3}, {.isLoop = false, .callback = [&] { effect.reset(); }});
    EXPECT_EQ(effect->getCurFrame().size.width, 2);
    EXPECT_EQ(holders(kSheet), 2);

    runUntil([&] { return !effect; });
    EXPECT_EQ(holders(kSheet), 1);
    EXPECT_EQ(sprites.getFreeNum(), freeSprites);
}

}  // namespace
}  // namespace game
