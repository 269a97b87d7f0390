// Treasure-map digging: the server names a spot for the player's treasure map; this shows it in the treasure-map
// window, takes the role there on foot or by fly shoes, runs a three-second dig bar, sends the dig, and shows what came
// up on the dig result screen, or starts automatic battle when a monster came out instead. It also keeps how many
// more treasure boxes of each kind the player may open, which a box asks before it lets itself be gathered.
#pragma once

#include <map>

#include "game/base/BaseCtrl.h"
#include "game/treasuremap/TreasureMapModel.h"

namespace game {

class TreasureMapCtrl final : public BaseCtrl<TreasureMapCtrl> {
public:
    /// Kinds of box never reported may be opened this many times.
    static constexpr int kDefaultDigNum = 10;
    /// The dig bar.
    static constexpr float kDigSeconds = 3;
    /// Between a trip by fly shoes and the dig.
    static constexpr double kAfterFlightMs = 200;

    /// Asks for the spot; the window opens when it comes.
    void openView();
    /// How many more boxes of this monster row the player may open.
    int getMonDigNum(int baseId) const;
    /// Goes to the spot, by fly shoes when asked (walking when they are refused), and digs on arrival.
    void findWay(bool useFlyShoes);
    /// Starts the dig bar where the role stands, if it stands.
    void beginTreasure();

    const TreasureMapModel& model() const { return _model; }

private:
    void init() override;

    void onGetTreasurePos(const proto::U30202& spot);
    void onTreasureResult(const proto::U30204& result);
    void onDigNumUpdate(const proto::U30205& update);
    /// The dig bar is full.
    static void treasureFinishCallback();
    void sendTreasure();

    TreasureMapModel _model;
    std::map<int, int> _digNumList;
    sys::TimerId _timerId = 0;
};

}  // namespace game
