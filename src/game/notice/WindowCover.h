// Whether a panel of the notice layer would stand over a window's buttons. A window tells nobody when it opens or
// closes, so a panel that stands aside for windows looks each frame while it has something to show.
#pragma once

namespace engine {
class Node;
}

namespace game {

/// Whether anything shown on the layers of windows, between the main screen and the notices, would take a touch within
/// the bounds of `panel` on the design screen: a window's blocker takes them all, a small panel those on its widgets.
bool wouldCoverAWindow(const engine::Node& panel);

}  // namespace game
