// What a kind of dungeon brings to the framework, declared once in the kind's own folder: the bar's title, dress, side
// panel and exit, what entering changes, what the end of a phase closes, the screen of a won run, the failure
// screen's image and what the way back to the field opens. The framework asks the kind of the dungeon being played
// and switches on none.
//
//     const FuBenKindWithScreen<SettlementPataView> kTower(SettlementType::pata, {
//         .key = config::kTowerDungeon,
//         .title = FuBenPataTexts::kTitle,
//         .openPanel = [](engine::Node& holder) -> FuBenInfoPanel& { ... },
//         .wonScreen = SettlementType::pata,
//         .lobby = FuBenTab::kPata,
//     });
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/common/SettlementCtrl.h"
#include "game/fuben/FuBenInfoPanel.h"
#include "game/fuben/FuBenRecords.h"
#include "sys/Registry.h"

namespace engine {
class Node;
}

namespace game {

class LayoutOwner;

struct FuBenKind {
    int key = 0;    ///< The dungeon type.
    int title = 0;  ///< The bar's title text; 0 leaves it empty.
    /// A title that the run decides, in place of `title`.
    std::string (*titleOf)(const FubenRecord& run) = nullptr;
    /// What the kind shows on the bar besides its title, or hides of it.
    void (*dressBar)(const LayoutOwner& bar, const FubenRecord& run) = nullptr;
    /// Opens the side panel in the bar's holder, where it lasts while the bar stays open; empty for a kind without one.
    std::function<FuBenInfoPanel&(engine::Node& holder)> openPanel;
    /// Entering a run of the kind: what it changes of the run's record and tells the open bar.
    void (*entering)(FubenRecord& run) = nullptr;
    /// The result screen that the dungeons' result opens for a won run; -1 where it opens none.
    int wonScreen = -1;
    /// The lobby tab that opens again on the field when the run was entered with its lobby; empty for none.
    std::string_view lobby;
    /// A new phase's count has come after one of type `endedPhase`.
    void (*phaseEnded)(int endedPhase) = nullptr;
    /// The bar's exit, once confirmed, in place of leaving at once; the bar then stays until the scene changes.
    void (*exitBar)() = nullptr;
    /// Back on the field after a run of the kind, with any result screen closed; `showView` tells whether the run
    /// asked for its lobby.
    void (*leave)(const FubenRecord& run) = nullptr;
    /// The image of the failure screen that shows for a lost run's result; empty for the plain failure.
    std::string_view (*failImage)(const FubenResult& result) = nullptr;

    /// The kind of a dungeon type; null for a type that none registers.
    static const FuBenKind* find(int dungeonType);
    /// The kind of a dungeon; null for an id without a row or a kind.
    static const FuBenKind* ofDungeon(int dungeonId);
};

struct FuBenKindRegistration : sys::Registration<FuBenKind> {
    explicit FuBenKindRegistration(const FuBenKind& kind) : Registration(kind) {}
};

/// A kind that brings a result screen, which it registers under `viewType` with the screens' dispatcher.
template <class Screen>
struct FuBenKindWithScreen : FuBenKindRegistration {
    FuBenKindWithScreen(int viewType, const FuBenKind& kind) : FuBenKindRegistration(kind), _screen(viewType) {}

private:
    SettlementViewRegistration<Screen> _screen;
};

}  // namespace game
