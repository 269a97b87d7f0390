#include "game/notice/NoticeHooks.h"

#include <map>

#include "game/base/LayoutOwner.h"

namespace game {
namespace {

std::map<PromptType, NoticeTipAction>& noticeTipActions() {
    static std::map<PromptType, NoticeTipAction> actions;
    return actions;
}

std::map<NoticeHoldKind, NoticeHold>& noticeHolds() {
    static std::map<NoticeHoldKind, NoticeHold> holds;
    return holds;
}

std::map<GiftType, GiftOpenerRegistration::Open>& giftOpeners() {
    static std::map<GiftType, GiftOpenerRegistration::Open> openers;
    return openers;
}

}  // namespace

GiftOpenerRegistration::GiftOpenerRegistration(GiftType type, Open open) : _type(type) {
    giftOpeners().insert_or_assign(type, open);
}

GiftOpenerRegistration::~GiftOpenerRegistration() {
    giftOpeners().erase(_type);
}

GiftOpenerRegistration::Open NoticeHooks::giftOpenerOf(GiftType type) {
    const auto found = giftOpeners().find(type);
    return found == giftOpeners().end() ? nullptr : found->second;
}

void hideWhileResultShows(LayoutOwner& view) {
    const auto follow = [&view] { view.root().setVisible(!NoticeHooks::isHolding(NoticeHoldKind::ResultScreen)); };
    if (const auto* result = NoticeHooks::changeOf(NoticeHoldKind::ResultScreen)) view.scope().listen(*result, follow);
    follow();
}

NoticeTipActionRegistration::NoticeTipActionRegistration(std::initializer_list<PromptType> types,
                                                         NoticeTipAction action)
    : _types(types) {
    for (const PromptType type : types) noticeTipActions().insert_or_assign(type, action);
}

NoticeTipActionRegistration::~NoticeTipActionRegistration() {
    for (const PromptType type : _types) noticeTipActions().erase(type);
}

NoticeHoldRegistration::NoticeHoldRegistration(NoticeHoldKind kind, NoticeHold hold) : _kind(kind) {
    noticeHolds().insert_or_assign(kind, hold);
}

NoticeHoldRegistration::~NoticeHoldRegistration() {
    noticeHolds().erase(_kind);
}

const NoticeTipAction* NoticeHooks::actionOf(PromptType type) {
    const auto found = noticeTipActions().find(type);
    return found == noticeTipActions().end() ? nullptr : &found->second;
}

bool NoticeHooks::isHolding(NoticeHoldKind kind) {
    const auto found = noticeHolds().find(kind);
    return found != noticeHolds().end() && found->second.isHolding && found->second.isHolding();
}

const sys::Event<>* NoticeHooks::changeOf(NoticeHoldKind kind) {
    const auto found = noticeHolds().find(kind);
    return found == noticeHolds().end() ? nullptr : found->second.changed;
}

}  // namespace game
