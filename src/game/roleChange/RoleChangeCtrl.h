// Changes of the role's portrait, name and sex. Opening asks the server which portraits the role has unlocked; its
// answer opens the screen once the function's unlock condition holds. A change that the server makes comes back as an
// ordinary change of the role's attributes.
#pragma once

#include <string>

#include "game/base/BaseCtrl.h"

namespace proto {
struct U12035;
}

namespace game {

class RoleChangeCtrl final : public BaseCtrl<RoleChangeCtrl> {
public:
    /// Asks the server first.
    void openView();
    /// Asks for the change of one attribute, named by its key: 92 the portrait, 55 the name, 46 the sex.
    void sendRoleChangeData(int key, int value = 0, std::string str = {});

private:
    void init() override;
    void onGetActivationList(const proto::U12035& answer);
};

}  // namespace game
