// The records page: the player's grabs as the server lists them, each with its date, the packet's owner, the amount
// and the best luck's mark.
#pragma once

#include "game/hongbao/HongBaoPage.h"

namespace util {
template <class Item>
class RecyclingList;
}

namespace game {

class HongBaoHisListItem;

class HongBaoHisListView final : public HongBaoPage {
public:
    static constexpr int kVisibleRows = 9;

    void init() override;
    void onShown() override;

private:
    void openViewCallBack() override;
    void updateList();

    util::RecyclingList<HongBaoHisListItem>* _rows = nullptr;
};

}  // namespace game
