// The couple dungeon's part of the marriage: the question that the pair answers inside, the offer to buy more entries,
// the partner's entries left, the dungeon's result and the way out without one, and the dungeon's red flag
// ("MARRY_FUBEN") in the marriage's list. The dungeon framework knows the kind by its registration here.
#pragma once

#include "data/proto/proto_135.h"
#include "game/base/BaseCtrl.h"
#include "game/fuben/FuBenRecords.h"

namespace game {

class MarryFubenCtrl final : public BaseCtrl<MarryFubenCtrl> {
public:
    /// The couple dungeon's entries that the partner can still buy today, as the server last said; asked for by
    /// `getPartnerFubenTimes`.
    int partnerFubenTimesLeft() const { return _partenerFubenTimes; }

    /// The couple dungeon's question, with one choice for each of the record's answers.
    void openMarrySubjectView(const proto::U13523& subject);
    void closeMarrySubjectView();

    /// Back on the field after a couple run: the question closes, and a run that the player left before its result
    /// shows the failure screen when it was entered from the tab.
    void leaveDungeon(const FubenRecord& run);

    /// Sets the flag while a married role has an entry left.
    void checkRedPoint();

    // Requests
    void ansterMarrySubject(int id);
    void requestMarryFuBenBuy();
    void getPartnerFubenTimes();

private:
    void init() override;

    void syncMarrySubject(const proto::U13523& record);
    void showMarryFubenBuyBtn();
    void syncPartnerFubenTimes(const proto::U13528& record);
    void marryFubenSettlementInfo(const proto::U13530& result);

    int _partenerFubenTimes = 0;
    /// The run being played has had its result.
    bool _marryFubenIsSettlement = false;
};

}  // namespace game
