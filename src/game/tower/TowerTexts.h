// The texts of the two towers' screens.
#pragma once

namespace game::TowerTexts {

// The in-scene panel of the tower of the player's own server.
/// What the next layer needs, with the layer's numeral.
inline constexpr int kNextLayer = 1704;
/// The first-arrival line, with the layer's numeral.
inline constexpr int kFirstArrival = 1706;
/// The present layer, with its numeral.
inline constexpr int kLayerName = 1711;
/// The next-layer line once the player stands on the top layer.
inline constexpr int kOnTop = 1716;

// The same lines of the cross-server tower's panel.
inline constexpr int kCrossLayerName = 1725;
inline constexpr int kCrossNextLayer = 1726;
inline constexpr int kCrossOnTop = 1727;
inline constexpr int kCrossFirstArrival = 1728;
inline constexpr int kCrossClimbHeading = 1729;
inline constexpr int kCrossFirstArrivalHeading = 1730;

/// The gold honour's countdown, with the time left.
inline constexpr int kGoldSettles = 1715;

// The lobbies and the score rank.
inline constexpr int kRulesTitle = 1718;
inline constexpr int kRules = 1719;
inline constexpr int kCrossRules = 1723;
inline constexpr int kCrossTitle = 1724;

}  // namespace game::TowerTexts
