// The page of a login gift event: a reward for logging in while the event runs, and one for recharging at least an
// amount, each with its claim button or the stamp of its claim. A player who has not recharged enough is led to the
// recharge screen. It shows the event's period, not a countdown.
#pragma once

#include <cstdint>
#include <optional>

#include "game/operateActivity/OperatePage.h"

namespace game {

class LoginGiftView final : public OperatePage {
public:
    /// What the recharge reward's button does.
    enum class ChargeButton { Recharge = 1, Claim = 2 };

    void init() override;
    /// Draws the whole page from the model; the reward panels keep what they showed until the event's rows have come.
    void setData();

private:
    void openViewCallBack() override;
    void getLoginGift();
    void getChargeGift();

    std::optional<uint32_t> _login_lib_id;
    std::optional<uint32_t> _charge_lib_id;
    std::optional<ChargeButton> _btn_status;  ///< Unset until the recharge reward has been drawn unclaimed.
};

}  // namespace game
