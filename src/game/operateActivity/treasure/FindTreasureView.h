// The page of a find-treasure event in the events' hall: the sixteen prizes, the event's picture and time left, every
// player's draws, and a single and a ten draw with their prices, each marked while the key items pay for it. The
// result shows on the draw result screen, which the controller opens; the page neither locks its buttons nor waits.
#pragma once

#include <optional>

#include "data/proto/proto_308.h"
#include "engine/base/Object.h"
#include "game/operateActivity/OperatePage.h"
#include "game/operateActivity/treasure/OperateTreasureHisItem.h"

namespace util {
template <class Item>
class RecyclingList;
}

namespace game {

class FindTreasureView final : public OperatePage {
public:
    /// The prize cells: "small_item_1" to "small_item_16". A prize goes into the cell of its lib id.
    static constexpr int kPrizeCells = 16;

    void init() override;

private:
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void setData();
    void setHisData();
    void setNumData();
    /// The price line and the button's dot of a single (true) or a ten draw.
    void showPrice(bool once);

    void showRule();
    void oneBtnClick();
    void tenBtnClick();
    void showShop();

    std::optional<proto::U30853> _cfg;  ///< As it stood at the opening; none before the event's description came.
    engine::Handle<util::RecyclingList<OperateTreasureHisItem>> _hisList;
};

}  // namespace game
