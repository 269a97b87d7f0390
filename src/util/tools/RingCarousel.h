// The lobbies' ring of five cards, and the swipe that turns it. The chosen entry sits large in the middle slot with
// its neighbours small at either side; the two outer slots lie outside the strip's clip and wait there to come into
// view. A move sends every card one slot along the ring, so five cards serve a list of any length: a move fills only
// the new centre and its two neighbours. A second move waits until the first has settled.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace util {

/// Which way a finger turned a list of pages or cards.
enum class Turn { Next, Prev, Tap };

/// When a touch on a lobby's pages counts as a swipe. The container's tabs run down the screen's left edge, so a
/// touch that begins there is theirs.
struct SwipeRule {
    float leftEdge = 120;  ///< A touch that begins left of this is left alone.
    float travel = 30;  ///< A touch that ends further than this from its start is a swipe; one that ends there, a tap.
    bool straightLine = false;  ///< Measure the straight distance rather than the horizontal one.

    /// Whether to follow a touch that begins here.
    bool takes(engine::Vec2 start) const { return start.x >= leftEdge; }
    /// A swipe whose end lies left of its start turns to the next; any other swipe to the previous one.
    Turn turnOf(engine::Vec2 start, engine::Vec2 end) const;
};

/// Follows touches on a node, in its turn, and hands each that ends to `onTurn` with the point where it ended. The
/// touches are not swallowed, so that the buttons under them still work.
void listenForSwipes(engine::Node& node, SwipeRule rule, std::function<void(Turn, engine::Vec2 end)> onTurn);

struct CarouselOptions {
    double moveSeconds = 0.3;
    /// Longer than a move, so that the cards have settled before another starts.
    double lockSeconds = 0.8;
    float sideScale = 0.7f;
    int centreZ = 100;
    int sideZ = 10;
    /// A tap on the strip left of this x of the screen turns to the previous entry, right of the other to the
    /// next; one between them does nothing.
    float tapPrevBelow = 500;
    float tapNextAbove = 900;
    SwipeRule swipe;
    /// Shown only where there is an entry to turn to.
    engine::Handle<engine::Node> prevButton;
    engine::Handle<engine::Node> nextButton;
};

class RingCarousel {
public:
    static constexpr size_t kSlots = 5;

    using Options = CarouselOptions;

    /// Shows entry `index` of the list in `card`, or empties the card for none. The centre card shows its details.
    using Fill = std::function<void(engine::Node& card, std::optional<size_t> index, bool centre)>;

    RingCarousel() = default;
    RingCarousel(const RingCarousel&) = delete;
    RingCarousel& operator=(const RingCarousel&) = delete;
    ~RingCarousel();

    /// Takes the cards of a freshly built strip, in the order of the ring from left to right, with the middle one at
    /// the centre, and follows touches on the strip. The list is empty until `show`.
    void attach(engine::Node& strip, const std::array<engine::Node*, kSlots>& ring, Fill fill, Options options = {});

    /// Puts entry `index` of a list of `count` at the centre at once, in the card that is there now.
    void show(size_t count, size_t index);
    /// Each starts a move, unless one is under way or there is nothing that way, and says whether it did.
    bool next() { return move(true); }
    bool prev() { return move(false); }

    size_t count() const { return _count; }
    /// The entry at the centre; meaningless while the list is empty.
    size_t index() const { return _curSelectIdx; }
    bool empty() const { return _count == 0; }
    /// The card at the centre; null before `attach` or once the strip has gone.
    engine::Node* centre() const { return _ring[_curSelectPoint].get(); }
    bool canChange() const { return _canChange; }

private:
    bool move(bool toNext);
    void fillRing();
    void fillSide(size_t slot, std::optional<size_t> index, const engine::Handle<engine::Node>& button);
    void glide(size_t slot, float x);
    void settle();
    void onTurn(Turn turn, engine::Vec2 end);

    engine::Handle<engine::Node> _strip;
    std::array<engine::Handle<engine::Node>, kSlots> _ring;
    std::array<float, kSlots> _prevX{};  ///< Where each card goes on a move to the next entry.
    std::array<float, kSlots> _nextX{};  ///< And on a move to the previous one.
    Fill _fill;
    Options _options;
    float _centerX = 0;
    size_t _count = 0;
    size_t _curSelectIdx = 0;
    size_t _curSelectPoint = kSlots / 2;  ///< The slot of the ring at the centre.
    bool _canChange = true;
};

}  // namespace util
