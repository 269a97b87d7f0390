/*
 * Shows the held mails as recycled rows and keeps track of the highlighted one. Opening draws the
 * sorted list once and then listens: a changed list redraws everything from a fresh copy, while a
 * read or deleted mail touches only its row or the selection. Closing the window closes the opened
 * mail too.
 */
#include "game/mail/MailView.h"

#include "engine/ui/Button.h"
#include "game/mail/ItemMsg.h"
#include "game/mail/MailCtrl.h"
#include "game/mail/MailEvent.h"

namespace game {

void MailView::init() {
    _uiPath = "src/data/ui/mail/MailUI";
    addResource("res/newui/mail.csprite");
    on("btnCloseOnClick", [this] { close(); });
    on("btnGetandDelOnClick", [] { MailCtrl::instance->sendAllDelMailData(); });
}

void MailView::openViewCallBack() {
    // Must come before the first receveMailMessage, which fills these rows.
    _rows = util::Tools::listViewOptimize<MailItem>(get<engine::ListView>("mailListItem"), kRowLimit, this);
    _rows->setEmptyHint();
    tintForReview("mailPanel");
    receveMailMessage(MailCtrl::instance->onLoadSuccessUI());
    listen(MailEvent::MAILS_CHANGED, [this](bool sort) {
        MailCtrl& ctrl = *MailCtrl::instance;
        receveMailMessage(sort ? ctrl.onLoadSuccessUI() : ctrl.model().mails());
    });
    listen(MailEvent::MAIL_DELETED, &MailView::onDeleteMail);
    listen(MailEvent::MAIL_READ, &MailView::onOpenMail);
}

void MailView::closeViewCallBack() {
    _rows = {};
    _selected = {};
    MailCtrl::instance->closeMail();
}

void MailView::receveMailMessage(const MailList& mails) {
    button("btnGetandDel").setEnabled(!mails.empty());
    _selected = {};
    // All rows share one copy, so later changes in the model cannot shift the mail under a row.
    // Places count from 1: three mails get 1 to 3, and MailRow::mail subtracts one.
    auto shared = std::make_shared<const MailList>(mails);
    std::vector<MailRow> rows;
    rows.reserve(mails.size());
    for (int i = 1; i <= static_cast<int>(mails.size()); ++i) rows.push_back({i, shared});
    _rows->initItems(std::move(rows));
}

void MailView::selectItem(MailItem& row) {
    if (_selected && _selected.get() != &row) _selected->selected(false);
    _selected = engine::Handle<MailItem>(&row);
    row.selected(true);
}

// The row still shows the deleted mail here, as the redraw follows this event; that is why its id
// can be compared.
void MailView::onDeleteMail(Int64 id) {
    if (_selected && _selected->mailId() == id) _selected = {};
}

// Mails without a row at the moment need nothing: MailItem::reset asks the model when they are
// drawn.
void MailView::onOpenMail(Int64 id) {
    for (MailItem* row : _rows->getItems()) {
        if (row->mailId() == id) row->onMailOpenStatus();
    }
}

void MailView::selectedTouchItem(const MailRow& row) {
    MailCtrl::instance->openMail(row.mail());
}

}  // namespace game
