// The own-packets page: the player's general packets one at a time, those still to hand out first by their expiry,
// with arrows between them. A packet not yet handed out shows its amount, portions, title and expiry, and its send
// button; one handed out shows its grabbers' card. A refresh keeps the position, not the packet.
#pragma once

#include "game/hongbao/HongBaoPage.h"

namespace game {

class HongBaoBagView final : public HongBaoPage {
public:
    void init() override;
    void onShown() override;

    /// The position shown, counted from 1.
    int position() const { return _curIndex; }

private:
    void openViewCallBack() override;
    void closeViewCallBack() override;
    void updateList();
    void showPacket();
    void prevClick();
    void nextClick();
    void faHongBao();
    void hideAll();

    int _curIndex = 0;
    int _count = 0;
};

}  // namespace game
