/*
 * Slides a panel between a shown and a hidden place and switches its two buttons to match. `slide`
 * animates and finishes in `arrive`, while `place` goes there at once without calling `onRest`.
 * Both stop a slide under way first, so its `arrive` does not run.
 */
#include "util/tools/SlidingPanel.h"

#include "engine/action/Actions.h"

namespace util {
namespace {

/// The tag of the slide among the panel's actions.
constexpr int kSlideAction = 0x51DE;

void setPanelShown(const engine::Handle<engine::Node>& node, bool shown) {
    if (node) node->setVisible(shown);
}

}  // namespace

SlidingPanel::~SlidingPanel() {
    // The slide's end calls back into this object.
    if (_panel) _panel->stopActionByTag(kSlideAction);
}

void SlidingPanel::attach(engine::Node& panel, Options options) {
    if (_panel) _panel->stopActionByTag(kSlideAction);
    _panel = panel;
    _options = std::move(options);
    place(true);
}

// Without a hidden place of its own the panel goes its full width to the left: shown at x 0 and
// 300 wide, it hides at -300.
engine::Vec2 SlidingPanel::restingPlace(bool in) const {
    if (in) return _options.shownAt;
    if (_options.hiddenAt) return *_options.hiddenAt;
    const float width = _panel ? _panel->getContentSize().width : 0;
    return {_options.shownAt.x - width, _options.shownAt.y};
}

void SlidingPanel::slide(bool in) {
    if (!_panel) return;
    _in = in;
    _panel->stopActionByTag(kSlideAction);
    // Made visible before the move, or the panel would slide in unseen; when hiding, `arrive`
    // waits until the end to hide it.
    if (in && _options.hideAtRest) _panel->setVisible(true);
    showButtons(in, false);
    using namespace engine::action;
    _panel->runAction(sequence(moveTo(_options.seconds, restingPlace(in)), call([this, in] { arrive(in); })),
                      kSlideAction);
}

void SlidingPanel::place(bool in) {
    if (!_panel) return;
    _in = in;
    _panel->stopActionByTag(kSlideAction);
    _panel->setPosition(restingPlace(in));
    if (in && _options.hideAtRest) _panel->setVisible(true);
    showButtons(in, true);
    if (!in && _options.hideAtRest) _panel->setVisible(false);
}

void SlidingPanel::arrive(bool in) {
    showButtons(in, true);
    if (!in && _options.hideAtRest) _panel->setVisible(false);
    // Called last, so the callback finds the buttons and the panel in their final state.
    if (_options.onRest) _options.onRest(in);
}

void SlidingPanel::showButtons(bool in, bool atRest) {
    setPanelShown(_options.hideButton, in);
    // With `showButtonAtRest` the button waits until the panel has finished leaving; otherwise it
    // appears as soon as the panel starts to leave.
    setPanelShown(_options.showButton, !in && (atRest || !_options.showButtonAtRest));
}

}  // namespace util
