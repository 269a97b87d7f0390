// The declaration wall, tab 1 of the marriage hall: an input line with a sample sentence as its hint, the dice that
// draws another, the send button, the player's own declaration above the list, and the wall's rows, asked for page by
// page as the player scrolls down. Posts from the tab rest for the wall's cooldown within one opening of the hall.
#pragma once

#include "game/base/list/ScrollView.h"
#include "game/marry/MarryDeclarationItem.h"
#include "game/marry/MarryPage.h"

namespace game {

class MarryDeclarationView final : public MarryPage {
public:
    /// Rows in view at once; the list keeps one more.
    static constexpr int kVisibleRows = 6;
    /// A further page is asked when the list's lowest row in view is a multiple of this.
    static constexpr int kRowsBeforeNextPage = 9;

    void init() override;

private:
    void openViewCallBack() override;
    void setScrollView();
    void scrollCallBack(util::ScrollStep step, int bottomRow);
    void updateList();
    void setListData(std::vector<proto::U30902::Entry> rows);
    void syncSelfData();
    void onRandomClick();
    void onSendClick();

    util::ScrollView<MarryDeclarationItem> _list;
    bool _firstUpdate = true;
    /// When the tab last posted, and in which opening of the hall; a new opening forgets it.
    int64_t _lastPost = 0;
    int _postOpening = -1;
};

}  // namespace game
