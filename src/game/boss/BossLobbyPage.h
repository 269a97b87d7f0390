// A boss lobby's page of the boss window. It stays hidden from each opening until the first list arrives, asks for the
// list every 10 s while its tab shows and not while another tab does, drops the lists that come while it is put
// aside, and builds its list once an opening, only binding the later lists to what it built.
//
//     void RankBossView::openViewCallBack() {
//         ...listeners...
//         beginOpening();
//     }
//     void RankBossView::setData(const proto::U20401& record) {
//         if (!takeList()) return;
//         if (!isListBuilt()) { ...build...; markListBuilt(); } else { ...rebind... }
//     }
#pragma once

#include "game/common/TabPage.h"
#include "sys/TimerOptions.h"

namespace game {

class BossLobbyPage : public TabPage {
public:
    /// The poll's period.
    static constexpr double kPollMs = 10000;

    /// The tab is chosen again: the poll starts over, so the next list comes at the latest one period later.
    void showCallback() override;
    /// Another tab is chosen: no poll, and lists are dropped until the tab shows again.
    void hideCallback() override;

    bool waitsForData() const override { return !_hasList; }

    bool isListBuilt() const { return _setList; }

protected:
    /// Asks for what the page shows; at the opening and at each poll.
    virtual void requestList() = 0;

    /// Opens the page hidden, with no list built: asks once and starts the poll. Call it last in `openViewCallBack`.
    void beginOpening();
    /// Whether a list that has come is for the page: not while put aside. The first one shows the page.
    bool takeList();
    void markListBuilt() { _setList = true; }
    /// Ends the poll and forgets the list built; the page does it itself when it closes.
    void endOpening();

    void closeViewCallBack() override;

private:
    void startPoll();
    void stopPoll();
    void poll();

    sys::TimerId _timerId = 0;
    bool _hasList = false;  ///< A list has come since the opening.
    bool _setList = false;
    bool _isHide = false;
};

}  // namespace game
