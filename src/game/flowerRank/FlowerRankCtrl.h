// The ranking of flowers received: the men's and the women's boards as the rank controller pages them in, the
// player's own count, when the activity closes, its reward tiers and figures, and who may be sent flowers from it.
#pragma once

#include <map>
#include <optional>

#include "data/cfg/Records.h"
#include "data/proto/proto_167.h"
#include "game/activity/EventTerm.h"
#include "game/base/BaseCtrl.h"

namespace game {

/// An activity record of the operated-activity framework.
struct FlowerActRecord {
    int id = 0;
    int64_t start_time = 0;
    int64_t end_time = 0;
};

/// The player's own record: its first value is the flowers received.
struct FlowerMyRecord {
    int id = 0;
    int64_t end_time = 0;
    std::vector<int64_t> values;
};

struct FlowerTier {
    int type = 0;  ///< The board.
    int sr = 0;    ///< The first and the last rank that it rewards.
    int er = 0;
    config::Gains gain;
};

struct FlowerFigureConfig {
    int type = 0;
    std::string model_id;  ///< A list literal: kind, then model id.
    int pos_x = 0;
    int pos_y = 0;
    int scale = 0;  ///< Per cent.
};

struct FlowerAwardConfig {
    std::vector<FlowerFigureConfig> model;
    std::vector<FlowerTier> reword;
    int showday = 0;
};

/// The figure of a board, read from its configuration.
struct FlowerFigure {
    int kind = 0;  ///< 1 a skeletal animation, 2 a UI model, 3 an effect, 4 a role model.
    int modelId = 0;
    int pos_x = 0;
    int pos_y = 0;
    int scale = 0;
};

using FlowerBoard = std::map<int, proto::RankRecord>;  ///< By rank.

class FlowerRankCtrl final : public BaseCtrl<FlowerRankCtrl> {
public:
    static constexpr int kSecondsPerDay = 86400;

    void setActData(const std::vector<FlowerActRecord>& records);
    void setAwardData(const FlowerAwardConfig& config);
    void setMyData(const FlowerMyRecord& record);

    std::vector<EventTerm> getActData() const;
    int64_t getEndTime() const { return _endTime; }
    int getShowEndDay() const { return _showEndDay; }
    int64_t getMyFlowerNum() const { return _myFlowerNum; }
    const FlowerBoard& getManRankData() const { return _manRank; }
    const FlowerBoard& getWomanRankData() const { return _womanRank; }
    const std::vector<FlowerTier>& getAwardData(int board) const;
    const FlowerFigure* getModelData(int board) const;
    /// While the close time, `showday` days before the end, is still to come.
    bool isOpen() const;

    /// Sends flowers from a board's entry: refused with a notice for another server's player, a non-friend and an
    /// offline friend; else the flower window opens for that player. Nothing for the player's own entry.
    void sendFlowers(Int64 rid);

    /// Opens the window unless it is open.
    void openView();
    /// Opens the rules and rewards pop-up with a board's tiers unless it is open.
    void openDescView(const std::vector<FlowerTier>& tiers);

private:
    void init() override;
    void onBoardPage(const proto::U16701& page);

    std::map<int, FlowerActRecord> _actData;
    std::map<int, std::vector<FlowerTier>> _awardData;
    std::map<int, FlowerFigure> _modelData;
    FlowerBoard _manRank;
    FlowerBoard _womanRank;
    int _showEndDay = 0;
    int64_t _myFlowerNum = 0;
    int64_t _endTime = 0;
    bool _isFire = false;
    sys::TimerId _actTimeId = 0;
};

}  // namespace game
