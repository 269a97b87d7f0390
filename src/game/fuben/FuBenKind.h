// What a kind of dungeon brings to the framework, declared once in the kind's own folder: the bar's title, dress, side
// panel and exit, what entering changes, what the end of a phase closes, the screen of a won run, the failure
// screen's image and what the way back to the field opens; and a kind with a lobby of the dungeons' container brings
// that lobby too: its tab and page, its red dot, its place in the choice of a lobby and its tutorial target. The
// framework asks the kind of the dungeon being played, and the lobbies in their order, and switches on none.
//
//     const FuBenKindWithLobby<FuBenPataView, SettlementPataView> kTower(
//         SettlementType::pata,
//         {.key = config::kTowerDungeon,
//          .title = FuBenPataTexts::kTitle,
//          .openPanel = [](engine::Node& holder) -> FuBenInfoPanel& { ... },
//          .wonScreen = FuBenKind::kItsScreen,
//          .lobby = FuBenTab::kPata},
//         {.order = 30, .redDot = [] { ... }, .offer = [] { ... }, .redrawOn = {.level = true}},
//         {PATAFUBRN_FIRST_BTN, [](const FuBenPataView& lobby) { return &lobby.getFirstBtn(); }});
#pragma once

#include <functional>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/common/SettlementCtrl.h"
#include "game/fuben/FuBenInfoPanel.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/fuben/FuBenRecords.h"
#include "game/guide/GuideTargetCtrl.h"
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
    /// The result screen that the dungeons' result opens for a won run: `kItsScreen` for the one that the kind's
    /// registration brings, the view type of another kind's, or -1 where it opens none.
    int wonScreen = -1;
    /// The view type of the result screen that the kind's registration brings, which it sets; -1 for none.
    int screen = -1;
    /// The lobby tab that opens again on the field when the run was entered with its lobby; empty for none. A kind
    /// whose lobby is a page of the dungeons' container registers it with `FuBenKindWithLobby`.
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

    /// For `wonScreen`: the screen that the kind's registration brings, so that its view type is given once.
    static constexpr int kItsScreen = -2;

    /// The kind of a dungeon type; null for a type that none registers.
    static const FuBenKind* find(int dungeonType);
    /// The kind of a dungeon; null for an id without a row or a kind.
    static const FuBenKind* ofDungeon(int dungeonId);
};

struct FuBenKindRegistration : sys::Registration<FuBenKind> {
    explicit FuBenKindRegistration(const FuBenKind& kind, std::source_location where = std::source_location::current())
        : FuBenKindRegistration(kind, -1, where) {}

protected:
    /// A kind that brings the result screen of `viewType`, or none for -1.
    FuBenKindRegistration(const FuBenKind& kind, int viewType, std::source_location where)
        : Registration(withScreen(kind, viewType), where) {}

private:
    /// A kind without a screen of its own keeps `kItsScreen`, which names none, so that the check of the won screens
    /// finds it.
    static FuBenKind withScreen(FuBenKind kind, int viewType) {
        kind.screen = viewType;
        if (viewType >= 0 && kind.wonScreen == FuBenKind::kItsScreen) kind.wonScreen = viewType;
        return kind;
    }
};

/// A kind that brings a result screen, which it registers under `viewType` with the screens' dispatcher.
template <class Screen>
struct FuBenKindWithScreen : FuBenKindRegistration {
    FuBenKindWithScreen(int viewType, const FuBenKind& kind,
                        std::source_location where = std::source_location::current())
        : FuBenKindRegistration(kind, viewType, where), _screen(viewType, where) {}

private:
    SettlementViewRegistration<Screen> _screen;
};

/// What a lobby has to offer when the dungeons open without a tab.
struct FuBenLobbyOffer {
    std::optional<int> dungeon;  ///< The dungeon that the lobby shows first; none for its own choice.

    /// Something to do, which the lobby shows as it chooses, or nothing.
    static std::optional<FuBenLobbyOffer> when(bool somethingToDo) {
        return somethingToDo ? std::optional(FuBenLobbyOffer{}) : std::nullopt;
    }
    /// A dungeon to show first, or nothing to do.
    static std::optional<FuBenLobbyOffer> of(std::optional<int> dungeon) {
        return dungeon ? std::optional(FuBenLobbyOffer{dungeon}) : std::nullopt;
    }
};

/// The changes besides a lobby's own records after which its red dot is worked out again, once the counts have come.
struct FuBenLobbyRedraw {
    bool counts = false;  ///< Any dungeon's counters.
    bool level = false;
    bool vip = false;
    bool power = false;
};

/// A lobby of the dungeons' container, which its kind's registration brings.
struct FuBenLobby {
    std::string_view key;  ///< The container's tab: the kind's `lobby`.
    /// Its place among the lobbies that the dungeons try, from the lowest, when they open without a tab; the first
    /// one also opens for a tab that is no lobby.
    int order = 0;
    /// Whether the lobby has something to do: its tab's red dot.
    bool (*redDot)() = nullptr;
    /// Without a tab, none while the lobby has nothing to do; named by its tab, the dungeon to show first.
    std::optional<FuBenLobbyOffer> (*offer)() = nullptr;
    FuBenLobbyRedraw redrawOn;

    /// The lobby of a tab; null for a tab that is none.
    static const FuBenLobby* find(std::string_view tab);
    /// Every lobby, in their order.
    static std::vector<const FuBenLobby*> inOrder();
};

/// The control of a lobby's page at which a step of the tutorial points.
template <class Page>
struct FuBenLobbyGuide {
    GuideTarType target;
    engine::Node* (*node)(const Page& lobby) = nullptr;
};

/// A kind with a lobby of the dungeons' container: its page under the kind's `lobby` tab, the lobby's rules, the
/// tutorial's target on the page if it has one, and the result screen when `Screen` is not void, under `viewType`.
template <class Page, class Screen = void>
struct FuBenKindWithLobby : FuBenKindRegistration {
    FuBenKindWithLobby(const FuBenKind& kind, const FuBenLobby& lobby, FuBenLobbyGuide<Page> guide = {},
                       std::source_location where = std::source_location::current()) requires std::is_void_v<Screen>
        : FuBenKindRegistration(kind, -1, where), _lobby(keyed(kind, lobby), where), _page(kind.lobby, where) {
        addGuide(guide);
    }
    FuBenKindWithLobby(int viewType, const FuBenKind& kind, const FuBenLobby& lobby, FuBenLobbyGuide<Page> guide = {},
                       std::source_location where = std::source_location::current()) requires(!std::is_void_v<Screen>)
        : FuBenKindRegistration(kind, viewType, where),
          _lobby(keyed(kind, lobby), where),
          _page(kind.lobby, where),
          _screen(viewType, where) {
        addGuide(guide);
    }

private:
    struct NoScreen {};
    using ScreenRegistration = std::conditional_t<std::is_void_v<Screen>, NoScreen, SettlementViewRegistration<Screen>>;

    static FuBenLobby keyed(const FuBenKind& kind, FuBenLobby lobby) {
        lobby.key = kind.lobby;
        return lobby;
    }
    void addGuide(FuBenLobbyGuide<Page> guide) {
        if (!guide.node) return;
        guideNode = guide.node;
        _guide.emplace(guide.target, &findGuideNode);
    }
    /// A page has one lobby, so the page's type keeps the way to its control.
    static inline engine::Node* (*guideNode)(const Page&) = nullptr;
    static engine::Node* findGuideNode(const Value&) {
        const Page* lobby = FuBenMainCtrl::instance->shown<Page>();
        return lobby ? guideNode(*lobby) : nullptr;
    }

    sys::Registration<FuBenLobby> _lobby;
    FuBenPageRegistration<Page> _page;
    [[no_unique_address]] ScreenRegistration _screen;
    std::optional<GuideTargetRegistration> _guide;
};

}  // namespace game
