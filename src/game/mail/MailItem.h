// One mail in the mailbox's list: envelope, subject, a line of its text, sender and date. A tap opens the mail and
// tells the server that it has been read.
#pragma once

#include <memory>

#include "game/base/UITemplate.h"
#include "game/mail/MailModel.h"

namespace util {
class RichTextEx;
}

namespace game {

class MailView;

/// A place in a drawn list; the list is shared by every row of one drawing.
struct MailRow {
    int itemnum = 1;
    std::shared_ptr<const MailList> itemmsg;

    const proto::MailRecord& mail() const { return itemmsg->at(static_cast<size_t>(itemnum - 1)); }
};

/// The body in one line, as the list shows it.
std::string mailPreviewMarkup(const proto::MailRecord& mail);
/// The body whole, as the opened mail shows it.
std::string mailBodyMarkup(const proto::MailRecord& mail);

class MailItem final : public TemplateWith<MailRow> {
public:
    explicit MailItem(MailView* owner);

    void init() override;
    void reset(MailRow row);
    void selected(bool flag);
    void onMailOpenStatus();
    Int64 mailId() const { return getParam().mail().id; }

private:
    void openViewCallBack() override { reset(getParam()); }
    void EnvelopeOnTouch(engine::TouchPhase phase);
    void showEnvelope(bool open);

    engine::Handle<MailView> _owner;
    engine::Handle<util::RichTextEx> _preview;
    engine::Handle<util::RichTextEx> _sender;
};

}  // namespace game
