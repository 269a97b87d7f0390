// The treasure-hunt window: a tab for each open group, the chosen group's banner and prize pool, its prices, its
// recent winners across the server, and the ways to the rules, the role's own prizes and the points shop. The draw
// buttons never lock; the controller checks when one is pressed, and the result screen shows what came.
#pragma once

#include <optional>

#include "engine/base/Object.h"
#include "game/base/BaseView.h"
#include "game/base/list/ListView.h"
#include "game/xunBao/XunBaoRows.h"
#include "util/tools/CoverPicture.h"

namespace util {
template <class Item>
class RecyclingList;
}

namespace game {

class XunBaoView final : public BaseView {
public:
    /// The prize cells: 1 to 14 small round the edge, 15 to 17 the great ones in the middle.
    static constexpr int kPoolCells = 17;

    /// The group that the window shows.
    std::optional<int> getCurTag() const;

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    /// Makes the group current and shows its pool, banner and prices, and asks for its winners.
    void chooseTab(const XunBaoBtnTagItem& tab);
    void showPool();
    void showCosts();
    void onAllRecord();
    void onMyRecord();
    void onRedPoint(const std::vector<bool>& flags);

    void onBtnGuiZe();
    void onBtnClickJiLu();
    void onBtnClickJiFen();
    void draw(int type);

    util::ListView<XunBaoBtnTagItem> _tabs;
    bool _tabsBuilt = false;
    engine::Handle<util::RecyclingList<XunBaoRecordItem>> _records;
    util::CoverPicture _banner;
};

}  // namespace game
