// The couple dungeon's part of the marriage: the question that the pair answers inside, the offer to buy more entries,
// the partner's entries left, the dungeon's result, and the dungeon's red flag ("MARRY_FUBEN") in the marriage's list.
#pragma once

#include "data/proto/proto_135.h"
#include "game/base/BaseCtrl.h"

namespace game {

class MarryFubenCtrl final : public BaseCtrl<MarryFubenCtrl> {
public:
    int getPartenerFubenTimes() const { return _partenerFubenTimes; }

    /// The couple dungeon's question, with one choice for each of the record's answers.
    void openMarrySubjectView(const proto::U13523& subject);
    void closeMarrySubjectView();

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
};

}  // namespace game
