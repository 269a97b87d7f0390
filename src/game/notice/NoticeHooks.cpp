/*
 * Keeps the holds on the notice layer in one map by kind, and looks up prompt actions and gift
 * openers in their registries. The result screen's hold is registered here, and
 * hideWhileResultShows ties a view's visibility to it.
 */
#include "game/notice/NoticeHooks.h"

#include <map>

#include "game/base/LayoutOwner.h"
#include "game/common/SettlementCtrl.h"
#include "game/common/SettlementEvent.h"

namespace game {
namespace {

std::map<NoticeHoldKind, NoticeHold>& noticeHolds() {
    // Built on first use, so a registration made during static initialisation finds the map
    // whatever the order of the source files. It is then complete before that registration is, and
    // so outlives it for the erase in its destructor.
    static std::map<NoticeHoldKind, NoticeHold> holds;
    return holds;
}

/// The result screens stand below the notices, which read their showing from here.
const NoticeHoldRegistration kResultScreenHold(NoticeHoldKind::ResultScreen,
                                               {.isHolding = &SettlementCtrl::isShowing,
                                                .changed = &SettlementEvent::SHOWING_CHANGE});

}  // namespace

GiftOpenerRegistration::Open NoticeHooks::giftOpenerOf(GiftType type) {
    const GiftOpener* found = sys::Registry<GiftOpener>::findLatest(type);
    return found ? found->open : nullptr;
}

void hideWhileResultShows(LayoutOwner& view) {
    const auto follow = [&view] { view.root().setVisible(!NoticeHooks::isHolding(NoticeHoldKind::ResultScreen)); };
    if (const auto* result = NoticeHooks::changeOf(NoticeHoldKind::ResultScreen)) view.scope().listen(*result, follow);
    // The event reports only later changes, so the state that holds now is applied once by hand.
    follow();
}

NoticeHoldRegistration::NoticeHoldRegistration(NoticeHoldKind kind, NoticeHold hold) : _kind(kind) {
    noticeHolds().insert_or_assign(kind, hold);
}

NoticeHoldRegistration::~NoticeHoldRegistration() {
    noticeHolds().erase(_kind);
}

const NoticeTipAction* NoticeHooks::actionOf(PromptType type) {
    const NoticeTipActionEntry* found = sys::Registry<NoticeTipActionEntry>::findLatest(type);
    // Points into the registered entry, so it must not be kept beyond the registration's life.
    return found ? &found->action : nullptr;
}

bool NoticeHooks::isHolding(NoticeHoldKind kind) {
    const auto found = noticeHolds().find(kind);
    // A hold registered without a function counts as not holding.
    return found != noticeHolds().end() && found->second.isHolding && found->second.isHolding();
}

const sys::Event<>* NoticeHooks::changeOf(NoticeHoldKind kind) {
    const auto found = noticeHolds().find(kind);
    return found == noticeHolds().end() ? nullptr : found->second.changed;
}

}  // namespace game
