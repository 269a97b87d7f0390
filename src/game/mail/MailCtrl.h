// The mailbox.
#pragma once

#include "game/base/BaseCtrl.h"

namespace game {

class MailCtrl final : public BaseCtrl<MailCtrl> {
public:
    int getMailNum() const;
};

}  // namespace game
