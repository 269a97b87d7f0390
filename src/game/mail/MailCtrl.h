// The mailbox: fetches the whole box each time the main screen opens, hears of new, read and deleted mails, and asks
// the server to mark a mail read, to claim what it carries and then delete it, or to claim and delete every mail. The
// main screen's mail button stands while the box holds any mail.
#pragma once

#include "game/base/BaseCtrl.h"
#include "game/mail/MailModel.h"

namespace game {

class MailCtrl final : public BaseCtrl<MailCtrl> {
public:
    struct MailCount {
        int num = 0;
        int status = 0;  ///< 1 when any mail is unread.
    };

    void openView();
    /// What the last full list held; the main screen shows its button by it before the fresh list arrives.
    MailCount getMailNum() const { return {_model.lastListCount(), _model.lastListStatus()}; }
    const MailModel& model() const { return _model; }

    /// Sorts the held mails for the window that has opened, or that redraws after a change.
    const MailList& onLoadSuccessUI();
    void onViewMailData(Int64 id);
    void onGetMailReward(Int64 id);
    void sendDelOneMailData(Int64 id);
    void sendAllDelMailData();

    /// The opened mail over the window; one at a time, and it closes with the window.
    void openMail(const proto::MailRecord& mail);
    void closeMail();

private:
    void init() override;
    void clean() override { _model.clean(); }

    void sendMailProto(bool opened);
    void onMailDataList(const proto::U15201& list);
    void onPushMailDataList(const proto::U15202& push);
    void onReceMailDel(const proto::U15204& deleted);
    void onViewMailSuccess(const proto::U15206& read);
    void onReceMailReward(const proto::U15209& claimed);

    /// The main screen's button, by the mails held.
    void updateMailButton() const;
    /// Tells the open window to draw afresh from the held list, sorted first when asked.
    void redrawWindow(bool sort);

    MailModel _model;
};

}  // namespace game
