// The rank window: a column of board tabs, the chosen board as a list that pages in as the player scrolls with the
// player's own row under it, and the detail of the chosen entry (figure, stage, power, worships), from which the player
// worships that entry or opens its owner's window. Its parameter is the board to show first.
#pragma once

#include "data/proto/proto_167.h"
#include "data/proto/proto_173.h"
#include "engine/base/Object.h"
#include "game/common/CommonItem.h"
#include "game/common/ShowTemplate.h"
#include "game/common/TabPage.h"
#include "game/rank/RankModel.h"

namespace game {

struct RankPlace;

class RankView final : public TabPage {
public:
    void init() override;

    /// The player's own place, drawn by the columns of the board shown now.
    void updateSelfData();

    int getType() const { return _type; }
    /// The rank whose detail shows; 0 for none.
    int getSelectedRank() const { return _cRank; }

private:
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void makeTabs();
    void selectedTag(int board);
    void setData();
    void onPage(const proto::U16701& page);
    void selectPlace(const RankPlace& place);
    void showDetail(const RankEntry& entry);
    void showStage(const RankEntry& entry);
    void showLook(const proto::U17304& info);
    void hideDetail();
    void mobaiClick();
    void btnClickOne();

    int _askedTab = 1;
    int _type = 1;
    bool _isNewList = true;
    int _cRank = 0;
    Int64 _cRid;
    std::map<int, engine::Handle<CommonItem>> _itemList;
    engine::Owned<ShowTemplate> _styleBin;
    engine::Vec2 _figureAt;  ///< Where the layout puts a person's figure.
};

}  // namespace game
