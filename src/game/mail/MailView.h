// The mailbox window: a row for each mail, and the button that claims and deletes every mail. A tapped row opens the
// mail over the window.
#pragma once

#include "game/base/BaseView.h"
#include "game/base/list/RecyclingList.h"
#include "game/mail/MailItem.h"

namespace game {

class MailView final : public BaseView {
public:
    static constexpr int kRowLimit = 5;

    void receveMailMessage(const MailList& mails);
    void selectItem(MailItem& row);
    void onDeleteMail(Int64 id);
    /// Shows the open envelope on the row of that mail, if one shows it.
    void onOpenMail(Int64 id);
    void selectedTouchItem(const MailRow& row);

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    engine::Handle<util::RecyclingList<MailItem>> _rows;
    engine::Handle<MailItem> _selected;
};

}  // namespace game
