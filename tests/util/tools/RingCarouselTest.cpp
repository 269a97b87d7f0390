/*
 * Checks the swipe rule by itself and then a carousel that shows a list of entries on five reused
 * cards. The fixture records each fill the carousel asks for, so the tests can compare which card
 * got which entry, and in what order. Moves start from direct calls or from simulated fingers. A
 * move locks the carousel for longer than its glide, so a test must let about 0.85 seconds pass
 * before it expects the next move to work.
 */
#include <gmock/gmock.h>

#include "engine/scene/Scene.h"
#include "support/EngineTest.h"
#include "support/Finger.h"
#include "util/tools/RingCarousel.h"

namespace util {
namespace {

using engine::Vec2;
using testing::ElementsAre;

TEST(SwipeRule, TravelBeyondThirtyTurnsAndTheLeftEdgeIsLeftAlone) {
    const SwipeRule across;
    const SwipeRule straight{.straightLine = true};
    struct Case {
        Vec2 start, end;
        Turn across, straight;
    };
    // The straight rule measures the whole distance: 22 left and 22 down make about 31.1, which is
    // beyond 30, while the sideways travel alone is only 22. The direction still comes from x, and
    // a drag with no leftward travel, such as the vertical one, counts as Prev.
    const Case cases[] = {
        {{500, 300}, {469, 300}, Turn::Next, Turn::Next},  // 31 leftwards
        {{500, 300}, {470, 300}, Turn::Tap, Turn::Tap},    // exactly 30
        {{500, 300}, {531, 300}, Turn::Prev, Turn::Prev},
        {{500, 300}, {500, 340}, Turn::Tap, Turn::Prev},  // a vertical drag turns back only in a straight line
        {{500, 300}, {478, 278}, Turn::Tap, Turn::Next},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(across.turnOf(c.start, c.end), c.across) << c.end.x << "," << c.end.y;
        EXPECT_EQ(straight.turnOf(c.start, c.end), c.straight) << c.end.x << "," << c.end.y;
    }
    // The rule looks at where the finger starts: x = 119 is refused and 120 is the first that is
    // taken.
    EXPECT_FALSE(across.takes({119, 300}));
    EXPECT_TRUE(across.takes({120, 300}));
}

/// The advancement lobby's strip, whose cards write down what they were filled with.
class Carousel : public support::EngineTest {
protected:
    Carousel() {
        strip.setContentSize({1100, 514});
        strip.setPosition(147, 127);
        // Slot 2 lies in the middle of the strip, 1100 / 2 = 550. The first and last slots lie
        // outside its width of 1100, so cards can change sides there unseen.
        constexpr float kSlotX[] = {-181, 183, 550, 904, 1261};
        std::array<engine::Node*, RingCarousel::kSlots> ring{};
        for (size_t slot = 0; slot < ring.size(); ++slot) {
            engine::Node& card = strip.add<engine::Node>();
            card.setPosition(kSlotX[slot], 261);
            ring[slot] = &card;
        }
        cards = ring;
        carousel.attach(strip, ring,
                        [this](engine::Node& card, std::optional<size_t> index, bool centre) {
                            fills.push_back({slotOf(card), index ? static_cast<int>(*index) : -1, centre});
                        },
                        {.prevButton = prevButton, .nextButton = nextButton});
    }

    struct Filled {
        size_t slot;
        int index;  ///< -1 for an emptied card
        bool centre;
        bool operator==(const Filled&) const = default;
    };

    // Cards are known by address, so a card keeps the number of the slot it started in wherever it
    // has moved since.
    size_t slotOf(const engine::Node& card) const {
        return static_cast<size_t>(std::ranges::find(cards, &card) - cards.begin());
    }
    // Hands over the fills so far and empties the record, so the next check sees just what came
    // after.
    std::vector<Filled> takeFills() { return std::exchange(fills, {}); }

    engine::Node& strip = scene().add<engine::Node>();
    engine::Node& prevButton = scene().add<engine::Node>();
    engine::Node& nextButton = scene().add<engine::Node>();
    std::array<engine::Node*, RingCarousel::kSlots> cards{};
    std::vector<Filled> fills;
    RingCarousel carousel;
};

TEST_F(Carousel, AMoveGlidesEveryCardOneSlotAndFillsOnlyTheCentreAndItsNeighbours) {
    carousel.show(7, 0);
    // The order matters to the matcher: left neighbour, right neighbour, then the centre. Entry 0
    // has nothing before it, so card 1 is emptied and reported as -1.
    EXPECT_THAT(takeFills(), ElementsAre(Filled{1, -1, false}, Filled{3, 1, false}, Filled{2, 0, true}));
    EXPECT_FALSE(prevButton.isVisible());
    EXPECT_FALSE(cards[1]->isVisible());
    EXPECT_TRUE(nextButton.isVisible());

    EXPECT_TRUE(carousel.next());
    // The cards shift their roles, not their order: card 3, which already held entry 1 as a
    // neighbour, is filled again because it is now the centre.
    EXPECT_THAT(takeFills(), ElementsAre(Filled{2, 0, false}, Filled{4, 2, false}, Filled{3, 1, true}));
    EXPECT_EQ(carousel.centre(), cards[3]);
    // The leftmost card wraps round behind the clip at once; the others glide.
    EXPECT_EQ(cards[0]->getPosition().x, 1261);
    advance(0.35);
    EXPECT_EQ(cards[3]->getPosition(), (Vec2{550, 261}));
    EXPECT_EQ(cards[3]->getScale().x, 1);
    EXPECT_EQ(cards[3]->getLocalZOrder(), 100);
    EXPECT_EQ(cards[2]->getPosition().x, 183);
    EXPECT_FLOAT_EQ(cards[2]->getScale().x, 0.7f);
    EXPECT_EQ(cards[2]->getLocalZOrder(), 10);
    EXPECT_TRUE(prevButton.isVisible());

    // The lock outlasts the glide.
    EXPECT_FALSE(carousel.next());
    EXPECT_THAT(takeFills(), testing::IsEmpty());
    // This makes 0.85 seconds since the move, after which the lock is off.
    advance(0.5);
    EXPECT_TRUE(carousel.prev());
    EXPECT_THAT(takeFills(), ElementsAre(Filled{1, -1, false}, Filled{3, 1, false}, Filled{2, 0, true}));
    EXPECT_EQ(cards[0]->getPosition().x, -181);  // back behind the left of the clip at once
}

TEST_F(Carousel, TurningPastTheFifthEntryReusesTheCards) {
    carousel.show(8, 0);
    for (int step = 0; step < 6; ++step) {
        ASSERT_TRUE(carousel.next());
        advance(0.85);
    }
    EXPECT_EQ(carousel.index(), 6u);
    // Six moves to the left bring the slot right of the middle one round to the centre.
    EXPECT_EQ(carousel.centre(), cards[3]);
    EXPECT_EQ(cards[3]->getPosition(), (Vec2{550, 261}));
    EXPECT_EQ(cards[4]->getPosition().x, 904);
    EXPECT_EQ(cards[2]->getPosition().x, 183);
    // Fills from all six moves have piled up, three for each, so the last three belong to the move
    // to entry 6.
    const std::vector<Filled> last(fills.end() - 3, fills.end());
    EXPECT_THAT(last, ElementsAre(Filled{2, 5, false}, Filled{4, 7, false}, Filled{3, 6, true}));
    // From entry 6 of 8 two moves in a row cannot both work: the first would reach the last entry,
    // 7, and leave the lock on.
    EXPECT_FALSE(carousel.next() && carousel.next());
}

TEST_F(Carousel, WithOneEntryNothingTurnsAndBothSidesAreHidden) {
    carousel.show(1, 3);
    // The start index 3 is beyond the list of one and is brought down to 0.
    EXPECT_EQ(carousel.index(), 0u);
    EXPECT_FALSE(prevButton.isVisible());
    EXPECT_FALSE(nextButton.isVisible());
    EXPECT_FALSE(cards[1]->isVisible());
    EXPECT_FALSE(cards[3]->isVisible());
    // Drops the fills made by show, so that what follows counts the gestures alone.
    takeFills();
    support::drag({700, 300}, {400, 300});
    support::drag({400, 300}, {700, 300});
    support::tapAt({300, 300});
    support::tapAt({1000, 300});
    EXPECT_THAT(takeFills(), testing::IsEmpty());
    // A gesture that turns nothing must not start the lock.
    EXPECT_TRUE(carousel.canChange());

    carousel.show(0, 0);
    EXPECT_FALSE(cards[2]->isVisible());
}

TEST_F(Carousel, TapsTurnOnlyNearTheStripsEndsAndSwipesTurnAnywhere) {
    // Each case starts afresh at entry 2 of 5, so a result of 1 means back, 3 means on and 2 means
    // no move. The wait outlasts the lock and keeps one case from blocking the next.
    const auto centreAfter = [this](auto gesture) {
        carousel.show(5, 2);
        gesture();
        advance(0.85);
        return static_cast<int>(carousel.index());
    };
    // For taps the limits themselves do nothing: 499 turns back but 500 does not, and 901 turns on
    // but 900 does not.
    EXPECT_EQ(centreAfter([] { support::tapAt({499, 300}); }), 1);
    EXPECT_EQ(centreAfter([] { support::tapAt({500, 300}); }), 2);
    EXPECT_EQ(centreAfter([] { support::tapAt({900, 300}); }), 2);
    EXPECT_EQ(centreAfter([] { support::tapAt({901, 300}); }), 3);
    EXPECT_EQ(centreAfter([] { support::tapAt({300, 100}); }), 2);  // below the strip
    EXPECT_EQ(centreAfter([] { support::drag({700, 300}, {670, 300}); }), 2);
    // At y = 60 the finger is below the strip, whose position starts at 127, yet a swipe of 31
    // still turns.
    EXPECT_EQ(centreAfter([] { support::drag({700, 60}, {669, 60}); }), 3);
    // The travel of 181 would be ample, but the drag starts left of 120.
    EXPECT_EQ(centreAfter([] { support::drag({119, 300}, {300, 300}); }), 2);
}

}  // namespace
}  // namespace util
