// The one door to the server's rank boards: it asks pages, the player's own place and whom the player has worshipped,
// sends worships, and keeps the answers in the rank model. The rank window is its page of the container; the flower
// ranking, the ladder and the consumption ranking ask their boards through it too.
#pragma once

#include "game/base/BaseCtrl.h"
#include "game/common/TabHost.h"
#include "game/rank/RankModel.h"

namespace game {

class RankCtrl final : public BaseCtrl<RankCtrl>, public TabHost {
public:
    RankModelModel& getModel() { return _model; }

    TabPage& getView(std::string_view tab) override;

    static void send16700(int type, int page);
    static void send16702(int type);
    static void send16704(Int64 rid, int type);
    static void send16706(int type);

private:
    void init() override;

    void P16701return(const proto::U16701& page);
    void P16703return(const proto::U16703& own);
    void P16705return(const proto::U16705& worshipped);
    void P16707return(const proto::U16707& list);

    RankModelModel _model;
};

}  // namespace game
