/*
 * Stands between the server, the held mails and the mail windows. When the main screen opens, the
 * model is emptied and the list requested; answers and pushes go into the model first, then to the
 * main screen's button, and most also fire an event for the open window. Requests change nothing
 * locally: a mail becomes read or disappears only once a reply names it.
 */
#include "game/mail/MailCtrl.h"

#include "game/GameEvent.h"
#include "game/base/Hud.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/mail/ItemMsg.h"
#include "game/mail/MailEvent.h"
#include "game/mail/MailView.h"

namespace game {
namespace {

const sys::ModuleRegistration<MailCtrl> kModule("mail");
const FuncOpenRegistration kEntry("fun_open_mail", {.button = FuncButton::Fixed,
                                                    .openView = [](const Value&) { MailCtrl::instance->openView(); }});

std::vector<proto::MailId> oneId(Int64 id) {
    return {proto::MailId{id}};
}

}  // namespace

void MailCtrl::init() {
    listen(GameEvent::MAIN_UI_IS_OPEN, &MailCtrl::sendMailProto);
    // Uses the last list's count rather than the held mails, which sendMailProto may just have
    // emptied.
    listen(MainEvent::BUTTONS_MADE, [this] { Hud::setIsVisibleMailButton(getMailNum().num); });
    registerGameNetCallback(&MailCtrl::onMailDataList);
    registerGameNetCallback(&MailCtrl::onPushMailDataList);
    registerGameNetCallback(&MailCtrl::onReceMailDel);
    registerGameNetCallback(&MailCtrl::onViewMailSuccess);
    registerGameNetCallback(&MailCtrl::onReceMailReward);
}

void MailCtrl::openView() {
    view<MailView>().open();
}

// Returns the live list, not a copy; a caller that keeps it past the next change must copy it.
const MailList& MailCtrl::onLoadSuccessUI() {
    _model.sort();
    return _model.mails();
}

void MailCtrl::onViewMailData(Int64 id) {
    sendGameNetProto(proto::P15205{oneId(id)});
}

void MailCtrl::onGetMailReward(Int64 id) {
    sendGameNetProto(proto::P15208{id});
}

void MailCtrl::sendDelOneMailData(Int64 id) {
    sendGameNetProto(proto::P15203{oneId(id)});
}

void MailCtrl::sendAllDelMailData() {
    sendGameNetProto(proto::P15210{});
}

void MailCtrl::openMail(const proto::MailRecord& mail) {
    view<ItemMsg>().open(mail);
}

void MailCtrl::closeMail() {
    view<ItemMsg>().close();
}

void MailCtrl::sendMailProto(bool opened) {
    if (!opened) return;
    // addListed only adds, so without this a mail that the server no longer has would stay in the
    // list.
    _model.forgetMails();
    sendGameNetProto(proto::P15200{});
}

// A large box comes in several answers, each added to the rest.
void MailCtrl::onMailDataList(const proto::U15201& list) {
    _model.addListed(list.mails);
    updateMailButton();
    redrawWindow(true);
}

void MailCtrl::onPushMailDataList(const proto::U15202& push) {
    if (push.mails.empty()) return;
    _model.push(push.mails.front());
    updateMailButton();
    // Unsorted, because push has already put the mail in front and a sort could move it down.
    redrawWindow(false);
}

void MailCtrl::onReceMailDel(const proto::U15204& deleted) {
    for (const proto::MailId& mail : deleted.ids) {
        // Fired before the redraw, while the rows still show the old list, so that the window can
        // let go of the deleted mail's row. Ids that were not held fire nothing.
        if (_model.remove(mail.id)) sys::fire(MailEvent::MAIL_DELETED, mail.id);
    }
    updateMailButton();
    redrawWindow(true);
}

// Asks for no redraw: the row just changes its envelope and keeps its place, and the mail moves
// below the unread ones at the next sort.
void MailCtrl::onViewMailSuccess(const proto::U15206& read) {
    for (const proto::MailId& mail : read.ids) {
        if (_model.markRead(mail.id)) sys::fire(MailEvent::MAIL_READ, mail.id);
    }
    updateMailButton();
}

// Second step of a claim: onGetMailReward asks for the items, this reply sends the deletion, and
// onReceMailDel finally removes the mail.
void MailCtrl::onReceMailReward(const proto::U15209& claimed) {
    // The reply names the mail whose claim was done; with two claims on the way, the latest one may have failed.
    if (_model.has(claimed.id)) sendDelOneMailData(claimed.id);
}

void MailCtrl::updateMailButton() const {
    Hud::setIsVisibleMailButton(static_cast<int>(_model.mails().size()));
}

void MailCtrl::redrawWindow(bool sort) {
    sys::fire(MailEvent::MAILS_CHANGED, sort);
}

}  // namespace game
