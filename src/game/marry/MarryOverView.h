// The relation overview, the marriage hall's second tab: the player and the partner with their combat power and the
// intimacy between them, and the certificate of the single, lovers' or married state. From here the player confesses,
// sends the partner flowers, goes to the wedding or the activities, sees the partner, breaks up or opens the divorce
// panel. Nothing of the relation is drawn before the overview arrives.
#pragma once

#include "data/proto/proto_173.h"
#include "data/proto/proto_309.h"
#include "game/common/ShowTemplate.h"
#include "game/marry/MarryPage.h"

namespace game {

class MarryOverView final : public MarryPage {
public:
    /// Asks the overview, which the panel draws once it comes; a panel still loading asks as it opens.
    void showPage() override;

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void drawOverview();
    void drawCertificate(const proto::U30905& overview, const proto::U17302* partner);
    void drawPartner(const proto::U30905& overview, const proto::U17302* partner);

    void onFlowerClick();
    void onLoverClick();
    void onSeeClick();
    void onBreakupClick();

    engine::Owned<ShowTemplate> _myFigure;
    engine::Owned<ShowTemplate> _otherFigure;
    bool _askOnOpen = false;
};

}  // namespace game
