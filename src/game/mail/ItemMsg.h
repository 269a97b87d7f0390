// One mail opened over the mailbox: its whole text, what it carries, and the button that claims that and deletes the
// mail.
#pragma once

#include "data/proto/proto_152.h"
#include "game/base/BaseView.h"

namespace game {

class ItemMsg final : public ViewWith<proto::MailRecord> {
private:
    void init() override;
    void openViewCallBack() override;
    void btngetANDdelOnClick();
    void showBody();
    void showItems();
};

}  // namespace game
