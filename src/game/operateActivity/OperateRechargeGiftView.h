// The hall's pages of the gifts earned again and again: every full amount recharged (or, on the consume gift, spent)
// earns one claim of the same gift, up to a limit a day. The page shows the period, the amount per claim, the gift,
// the amount so far and today's claims, and claims one gift per touch. The two pages differ only in two texts.
#pragma once

#include "game/operateActivity/OperatePage.h"

namespace game {

struct GiftPageTexts {
    int amount = 0;    ///< (amount) The amount so far.
    int perClaim = 0;  ///< (amount) The amount of one claim.
};

class GiftPage : public OperatePage {
public:
    /// The button and the two counts, again from the model.
    void updateInfo();

protected:
    explicit GiftPage(GiftPageTexts texts) : _texts(texts) {}

private:
    void init() override;
    void openViewCallBack() override;
    /// The period, the amount per claim, the picture and the gift, once an opening.
    void setData();
    /// Claims the first gift that can be claimed; the button waits for the model's next count.
    void getLoginGift();

    GiftPageTexts _texts;
};

class OperateRechargeGiftView final : public GiftPage {
public:
    OperateRechargeGiftView();
};

class OperateConsumeGiftView final : public GiftPage {
public:
    OperateConsumeGiftView();
};

}  // namespace game
