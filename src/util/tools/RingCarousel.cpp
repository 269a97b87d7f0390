/*
 * Turns a list of entries on five reused cards, driven by swipes, taps or direct calls. `attach`
 * records where the cards stand and starts following touches, and `show` fills the middle three.
 * `move` sends each card to its neighbour's recorded place, shifts the chosen entry and slot
 * together, and refills the middle three at once, while the cards still glide. A move locks the
 * ring until `settle` has recorded the new places.
 */
#include "util/tools/RingCarousel.h"

#include <cmath>

#include "engine/action/Actions.h"

namespace util {
namespace {

/// The tags of the carousel's actions: a card's glide, and the strip's wait for the cards to settle.
constexpr int kGlideAction = 0xCA20;
constexpr int kSettleAction = 0xCA21;

size_t after(size_t slot) {
    return (slot + 1) % RingCarousel::kSlots;
}

// `kSlots` is added before the subtraction so that slot 0 gives 4 rather than an unsigned
// underflow.
size_t before(size_t slot) {
    return (slot + RingCarousel::kSlots - 1) % RingCarousel::kSlots;
}

void setShown(const engine::Handle<engine::Node>& node, bool shown) {
    if (node) node->setVisible(shown);
}

}  // namespace

// A distance equal to `travel` is still a tap. With `straightLine`, a long drag straight down has
// equal x values and so turns to the previous entry.
Turn SwipeRule::turnOf(engine::Vec2 start, engine::Vec2 end) const {
    const float distance = straightLine ? start.distance(end) : std::abs(end.x - start.x);
    if (distance <= travel) return Turn::Tap;
    return end.x < start.x ? Turn::Next : Turn::Prev;
}

void listenForSwipes(engine::Node& node, SwipeRule rule, std::function<void(Turn, engine::Vec2 end)> onTurn) {
    node.attach(engine::TouchListener{
        .began = [rule](const engine::Touch& touch) { return rule.takes(touch.location); },
        .ended = [rule, onTurn = std::move(onTurn)](
                     const engine::Touch& touch) { onTurn(rule.turnOf(touch.start, touch.location), touch.location); },
    });
}

RingCarousel::~RingCarousel() {
    // The settling and the glides call back into this object.
    if (_strip) _strip->stopActionByTag(kSettleAction);
    for (const engine::Handle<engine::Node>& card : _ring) {
        if (card) card->stopActionByTag(kGlideAction);
    }
}

void RingCarousel::attach(engine::Node& strip, const std::array<engine::Node*, kSlots>& ring, Fill fill,
                          Options options) {
    if (_strip) _strip->stopActionByTag(kSettleAction);
    _strip = strip;
    for (size_t slot = 0; slot < kSlots; ++slot) _ring[slot] = ring[slot];
    _fill = std::move(fill);
    _options = std::move(options);
    // `glide` compares targets with this value exactly to find the centre card, so the middle card
    // must stand at half the strip's width.
    _centerX = strip.getContentSize().width / 2;
    _canChange = true;
    _count = 0;
    _curSelectIdx = 0;
    _curSelectPoint = kSlots / 2;
    // Reads the places of the cards just taken, so they must already stand in their slots. It
    // comes before the listener, whose turns rely on those places.
    settle();
    listenForSwipes(strip, _options.swipe, [this](Turn turn, engine::Vec2 end) { onTurn(turn, end); });
}

void RingCarousel::show(size_t count, size_t index) {
    _count = count;
    // An index past the end falls back to the first entry.
    _curSelectIdx = index < count ? index : 0;
    for (size_t slot = 0; slot < kSlots; ++slot) {
        engine::Node* card = _ring[slot].get();
        if (!card) continue;
        const bool centre = slot == _curSelectPoint;
        card->setScale(centre ? 1 : _options.sideScale);
        card->setLocalZOrder(centre ? _options.centreZ : _options.sideZ);
    }
    fillRing();
}

bool RingCarousel::move(bool toNext) {
    if (!_canChange || !_strip) return false;
    // An empty list stops here in both directions, as 0 + 1 >= 0 and the index is 0.
    if (toNext ? _curSelectIdx + 1 >= _count : _curSelectIdx == 0) return false;
    _canChange = false;
    const float width = _strip->getContentSize().width;
    for (size_t slot = 0; slot < kSlots; ++slot) {
        engine::Node* card = _ring[slot].get();
        if (!card) continue;
        // The card that wraps round crosses behind the clip at once.
        const float x = toNext ? _prevX[slot] : _nextX[slot];
        // With cards at -200, 100, 400, 700 and 1000 in a strip 800 wide, a move to the next entry
        // sends the first card to 1000. That lies beyond the strip, so the card jumps there
        // instead of gliding across the view; the other four glide one place left.
        if (toNext ? x > width : x < 0) {
            card->stopActionByTag(kGlideAction);
            card->setPositionX(x);
        } else {
            glide(slot, x);
        }
    }
    using namespace engine::action;
    // `settle` reads the cards' actual positions, so `lockSeconds` must outlast `moveSeconds`;
    // otherwise places in mid-glide would become the targets of the next move.
    _strip->runAction(sequence(delay(_options.lockSeconds), call([this] { settle(); })), kSettleAction);

    _curSelectIdx = toNext ? _curSelectIdx + 1 : _curSelectIdx - 1;
    // The card to the right becomes the centre on a move to the next entry, so the slot advances
    // with the index.
    _curSelectPoint = toNext ? after(_curSelectPoint) : before(_curSelectPoint);
    fillRing();
    return true;
}

void RingCarousel::glide(size_t slot, float x) {
    engine::Node& card = *_ring[slot];
    card.stopActionByTag(kGlideAction);
    const bool centre = x == _centerX;
    card.setLocalZOrder(centre ? _options.centreZ : _options.sideZ);
    using namespace engine::action;
    card.runAction(parallel(moveTo(_options.moveSeconds, {x, card.getPosition().y}),
                            scaleTo(_options.moveSeconds, centre ? 1 : _options.sideScale)),
                   kGlideAction);
}

void RingCarousel::settle() {
    _canChange = true;
    for (size_t slot = 0; slot < kSlots; ++slot) {
        const engine::Node* previous = _ring[before(slot)].get();
        const engine::Node* following = _ring[after(slot)].get();
        _prevX[slot] = previous ? previous->getPosition().x : 0;
        _nextX[slot] = following ? following->getPosition().x : 0;
    }
}

// At entry 3 of 7 the cards beside the centre get entries 2 and 4. At either end of the list, the
// side without an entry gets none.
void RingCarousel::fillRing() {
    const bool any = _count > 0;
    fillSide(before(_curSelectPoint), any && _curSelectIdx > 0 ? std::optional(_curSelectIdx - 1) : std::nullopt,
             _options.prevButton);
    fillSide(after(_curSelectPoint),
             any && _curSelectIdx + 1 < _count ? std::optional(_curSelectIdx + 1) : std::nullopt, _options.nextButton);
    if (engine::Node* card = centre()) {
        card->setVisible(any);
        if (_fill) _fill(*card, any ? std::optional(_curSelectIdx) : std::nullopt, true);
    }
}

void RingCarousel::fillSide(size_t slot, std::optional<size_t> index, const engine::Handle<engine::Node>& button) {
    // The button is set before the card is checked, so it follows the list even when the card is
    // gone.
    setShown(button, index.has_value());
    engine::Node* card = _ring[slot].get();
    if (!card) return;
    card->setVisible(index.has_value());
    // A hidden card is handed over too, with no index, so that it can be emptied.
    if (_fill) _fill(*card, index, false);
}

void RingCarousel::onTurn(Turn turn, engine::Vec2 end) {
    if (turn == Turn::Next) {
        next();
    } else if (turn == Turn::Prev) {
        prev();
    } else if (_strip) {
        // A tap must end within the strip as it stands on the screen. Swipes turn the ring
        // wherever they end.
        const engine::Rect strip = _strip->getNodeToScreen().bounds({{}, _strip->getContentSize()});
        if (!strip.contains(end)) return;
        if (end.x < _options.tapPrevBelow) {
            prev();
        } else if (end.x > _options.tapNextAbove) {
            next();
        }
    }
}

}  // namespace util
