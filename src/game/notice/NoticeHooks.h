// What the features whose state the notice layer follows give it, from their own source files: what the buttons of a
// kind of quick-action prompt do, what holds the notices back while it lasts, and what opens a kind of gift that the
// gift panel does not open itself.
//
//     const NoticeTipActionRegistration kRunePrompt({PromptType::FUWEN}, {
//         .go = [](const NoticeTipCommand& command, std::string_view) { ... },
//         .isStale = [](const NoticeTipCommand& command) { ... }});
//     const NoticeHoldRegistration kResultHold(NoticeHoldKind::ResultScreen,
//                                              {.isHolding = &SettlementCtrl::isShowing,
//                                               .changed = &SettlementEvent::SHOWING_CHANGE});
//
// A registration counts for as long as it lives.
#pragma once

#include <initializer_list>
#include <source_location>
#include <string_view>
#include <vector>

#include "game/base/Gift.h"
#include "game/notice/NoticeTipCommand.h"
#include "sys/Event.h"
#include "sys/Registry.h"

namespace game {

class LayoutOwner;

struct NoticeTipAction {
    /// The prompt's go button; `tab` is the one of its links that was picked, empty for the button itself.
    void (*go)(const NoticeTipCommand& command, std::string_view tab) = nullptr;
    /// Whether the prompt no longer holds, so that it goes without being acted on.
    bool (*isStale)(const NoticeTipCommand& command) = nullptr;
    /// Its "not again" box was ticked as it was acted on.
    void (*forget)(const NoticeTipCommand& command) = nullptr;
};

struct NoticeTipActionEntry {
    std::vector<PromptType> keys;
    NoticeTipAction action;
};

struct NoticeTipActionRegistration : sys::Registration<NoticeTipActionEntry> {
    NoticeTipActionRegistration(std::initializer_list<PromptType> types, NoticeTipAction action,
                                std::source_location where = std::source_location::current())
        : Registration(where, std::vector<PromptType>(types), action) {}
};

enum class NoticeHoldKind {
    /// A result screen: the centre's notices and the prompt would stand over its buttons.
    ResultScreen,
};

struct NoticeHold {
    bool (*isHolding)() = nullptr;
    /// Fired whenever the hold may have begun or ended.
    const sys::Event<>* changed = nullptr;
};

struct NoticeHoldRegistration {
    NoticeHoldRegistration(NoticeHoldKind kind, NoticeHold hold);
    ~NoticeHoldRegistration();
    NoticeHoldRegistration(const NoticeHoldRegistration&) = delete;
    NoticeHoldRegistration& operator=(const NoticeHoldRegistration&) = delete;

private:
    NoticeHoldKind _kind;
};

/// Opens the window in which a gift of a kind is opened, such as the choice of one of its items.
struct GiftOpener {
    GiftType key;
    void (*open)(int64_t baseId);
};

struct GiftOpenerRegistration : sys::Registration<GiftOpener> {
    using Open = void (*)(int64_t baseId);

    GiftOpenerRegistration(GiftType type, Open open, std::source_location where = std::source_location::current())
        : Registration(where, type, open) {}
};

namespace NoticeHooks {

/// Null for a kind of prompt that no feature acts on.
const NoticeTipAction* actionOf(PromptType type);
/// False while nothing of the kind is registered.
bool isHolding(NoticeHoldKind kind);
/// Null while nothing of the kind is registered.
const sys::Event<>* changeOf(NoticeHoldKind kind);

/// Null for a kind of gift that the gift panel opens itself.
GiftOpenerRegistration::Open giftOpenerOf(GiftType type);

}  // namespace NoticeHooks

/// Keeps an open view of the notice layer hidden while a result screen shows, as it would stand over the result's
/// buttons, and shows it again once the result has closed. Called as the view opens; its closing ends it.
void hideWhileResultShows(LayoutOwner& view);
}  // namespace game
