// What the tower's screens show of the tower across servers: its events, texts, picture and shop, and the screens made
// over it.
#pragma once

#include <optional>
#include <string_view>

#include "data/cfg/ActivityConst.h"
#include "game/asura/AsuraCtrl.h"
#include "game/tower/TowerLobby.h"
#include "game/tower/TowerRankView.h"
#include "game/tower/TowerScenePanel.h"
#include "game/tower/TowerTexts.h"

namespace game {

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

using AsuraView = TowerLobby<AsuraKind>;
using AsuraSceneView = TowerScenePanel<AsuraKind>;
using AsuraRankView = TowerRankWindow<AsuraKind>;

}  // namespace game
