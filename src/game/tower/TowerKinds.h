// What tells the two towers' screens apart. Every screen of the towers is one template over a kind, so that the twins
// differ only there; the tower of the player's own server is this one, the tower across servers has its own.
#pragma once

#include <optional>
#include <string_view>

#include "data/cfg/ActivityConst.h"
#include "game/tower/TowerCtrl.h"
#include "game/tower/TowerTexts.h"

namespace game {

/// The tower of the player's own server.
struct TowerKind {
    using Ctrl = TowerCtrl;
    static constexpr const sys::Event<>& kChampionUpdate = TowerEvent::LAST_FIRST_ROLE_UPDATE;
    static constexpr const sys::Event<>& kLayerUpdate = TowerEvent::TOWER_INFO_UPDATE;
    static constexpr const sys::Event<>& kHonoursUpdate = TowerEvent::HONOR_INFO_UPDATE;
    static constexpr const sys::Event<>& kRankUpdate = TowerEvent::SCORE_RANK_UPDATE;

    // The in-scene panel. The headings and the first honour's caption stay the layout's.
    static constexpr int kActivity = config::ACTIVITY::ACT_ID_TOWER;
    static constexpr std::optional<int> kClimbHeading{};
    static constexpr std::optional<int> kFirstArrivalHeading{};
    static constexpr std::string_view kFirstHonourCaption{};
    static constexpr int kNextLayer = TowerTexts::kNextLayer;
    static constexpr int kOnTop = TowerTexts::kOnTop;
    static constexpr int kFirstArrival = TowerTexts::kFirstArrival;
    static constexpr int kLayerName = TowerTexts::kLayerName;
    /// The first honour's holder is the honours record's, with the time the climb took.
    static constexpr bool kFirstHonourByRank = false;

    // The lobby.
    static constexpr bool kAsksForChampion = true;
    static constexpr std::optional<int> kTitle{};
    static constexpr std::string_view kPictureSheet{};
    static constexpr std::string_view kPicture{};
    static constexpr config::ACT_HALL_TYPE kOpeningTimes = config::ACT_HALL_TYPE::TOWER;
    static constexpr int kRules = TowerTexts::kRules;
    static constexpr int kShop = 5;
};

}  // namespace game
