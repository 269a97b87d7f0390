#include "game/mail/MailCtrl.h"

#include "engine/base/Log.h"

namespace game {
namespace {

const sys::ModuleRegistration<MailCtrl> kModule("mail");

}  // namespace

int MailCtrl::getMailNum() const {
    notBuilt("MailCtrl::getMailNum");
    return 0;
}

}  // namespace game
