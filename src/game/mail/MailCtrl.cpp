#include "game/mail/MailCtrl.h"

#include "engine/base/Log.h"
#include "game/funcOpen/FuncOpenConfig.h"

namespace game {
namespace {

const sys::ModuleRegistration<MailCtrl> kModule("mail");
const FuncOpenRegistration kEntry("fun_open_mail", {.button = FuncButton::Fixed});

}  // namespace

int MailCtrl::getMailNum() const {
    notBuilt("MailCtrl::getMailNum");
    return 0;
}

}  // namespace game
