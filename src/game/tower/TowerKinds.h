// What tells the two towers' screens apart. Every screen of the towers is one template over one of these kinds, so
// that the twins differ only here.
#pragma once

#include <optional>
#include <string_view>

#include "data/cfg/ActivityConst.h"
#include "game/asura/AsuraCtrl.h"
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

/// The tower across servers.
struct AsuraKind {
    using Ctrl = AsuraCtrl;
    static constexpr const sys::Event<>& kChampionUpdate = AsuraEvent::LAST_FIRST_ROLE_UPDATE;
    static constexpr const sys::Event<>& kLayerUpdate = AsuraEvent::TOWER_INFO_UPDATE;
    static constexpr const sys::Event<>& kHonoursUpdate = AsuraEvent::HONOR_INFO_UPDATE;
    static constexpr const sys::Event<>& kRankUpdate = AsuraEvent::SCORE_RANK_UPDATE;

    static constexpr int kActivity = config::ACTIVITY::ACT_ID_CROSS_TOWER;
    static constexpr std::optional<int> kClimbHeading = TowerTexts::kCrossClimbHeading;
    static constexpr std::optional<int> kFirstArrivalHeading = TowerTexts::kCrossFirstArrivalHeading;
    static constexpr std::string_view kFirstHonourCaption = "text_desc_3.png";
    static constexpr int kNextLayer = TowerTexts::kCrossNextLayer;
    static constexpr int kOnTop = TowerTexts::kCrossOnTop;
    static constexpr int kFirstArrival = TowerTexts::kCrossFirstArrival;
    static constexpr int kLayerName = TowerTexts::kCrossLayerName;
    /// The first honour goes to the first of the score ranking, which the panel asks for every ten seconds.
    static constexpr bool kFirstHonourByRank = true;

    /// The controller asks for the champion at every entry into a scene, so the lobby shows what it holds.
    static constexpr bool kAsksForChampion = false;
    static constexpr std::optional<int> kTitle = TowerTexts::kCrossTitle;
    static constexpr std::string_view kPictureSheet = "res/newui/asurabg.csprite";
    static constexpr std::string_view kPicture = "bg.jpg";
    static constexpr config::ACT_HALL_TYPE kOpeningTimes = config::ACT_HALL_TYPE::CROSS_TOWER;
    static constexpr int kRules = TowerTexts::kCrossRules;
    static constexpr int kShop = 4;
};

}  // namespace game
