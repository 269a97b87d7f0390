// Giving gold or donation tokens to the guild: a column for each kind of the donation table, each with what one piece
// costs and brings and how many to give. What the server makes of it comes back as the guild's information, which
// refills the window.
#pragma once

#include "game/base/BaseView.h"

namespace game {

class GuildDonationPanel final : public BaseView {
public:
    /// The donation kinds, as their columns stand from left to right.
    static constexpr std::array kColumns{2, 3, 1};
    static constexpr int kGold = 1;

private:
    void init() override;
    void openViewCallBack() override;

    void fill();
    void fillColumn(int kind);
    void donationButtonOnClick(engine::Widget& button);
    /// What the player holds of the kind's price.
    static int64_t held(int kind);
};

}  // namespace game
