// The shop window: a tab for each shop whose list has arrived, the chosen shop's goods in a recycling list, and the
// buying panel of the chosen row, with its count, total and the player's own amount of the shop's currency.
#pragma once

#include <map>

#include "data/proto/proto_121.h"
#include "game/base/BaseView.h"
#include "game/base/list/ListView.h"
#include "game/base/list/RecyclingList.h"
#include "game/shop/ShopItems.h"
#include "game/shop/ShopTab.h"
#include "util/tools/HoldRepeat.h"

namespace game {

class ShopView final : public ViewWith<std::optional<int>> {
public:
    static constexpr int64_t _MIN_NUM = 1;
    static constexpr int64_t _MAX_NUM = 999;

    /// The shown shop type.
    int getTabIndex() const { return _tabChangeNum; }
    /// The chosen row, from 1; 0 for none.
    int selectedNum() const { return _selectItemNum; }
    /// The held entry of the shown shop at that row; null for none.
    const proto::ShopGoodsEntry* recordAt(int position) const;
    void selectItem(int position, bool redraw);
    /// The player's amount of a shop's currency, read afresh.
    static int64_t getChangeRoleAttr(int type);

private:
    /// A shop currency changed: the count starts again at 1 and the own amount is redrawn.
    void getRoleAttr();
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;
    void initTabs();
    void selectedTag(ShopTab& tab);
    void resetTabMsg(int type);
    void touchGiftMessage();
    void updateList(bool whole);
    void updateRedpoint(int type, bool show);
    void drawRoleHave();

    void addStep();
    void subStep();
    void maxButtonOnClick();
    void btnBuyOnClick();
    /// The typed count, digits only; 1 when there are none.
    int64_t readCount() const;
    void writeCount(int64_t count);
    /// How many units the own amount pays for; a free row allows the most.
    int64_t capacity() const;
    const proto::ShopGoodsEntry* chosen() const { return recordAt(_selectItemNum); }

    util::ListView<ShopTab> _tabs;
    engine::Handle<util::RecyclingList<ShopItems>> _rows;
    std::optional<int> _openTab;
    int _tabChangeNum = 1;
    int _selectItemNum = 0;
    int64_t _recParamPrice = 0;
    std::map<int, std::string> _tabBuyMsg;
    util::HoldRepeat _addRepeat{scope(), [this] { addStep(); }};
    util::HoldRepeat _subRepeat{scope(), [this] { subStep(); }};
};

}  // namespace game
