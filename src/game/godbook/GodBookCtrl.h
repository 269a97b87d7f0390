// The god-book of each advancement line: a level that adds a share of the line's step attributes. The server holds the
// levels; this keeps what it last reported and answers whether a line's god-book shows, is active and can be raised.
#pragma once

#include <map>

#include "data/cfg/GrownGodData.h"
#include "data/proto/proto_110.h"
#include "game/base/BaseCtrl.h"

namespace game {

class GodBookCtrl final : public BaseCtrl<GodBookCtrl> {
public:
    void sendGetLevel(int line);
    void sendLevelUp(int line);

    /// The line has a first level and the server's opening day has reached its first condition.
    bool getBtnVisible(int line) const;
    /// The line's level has been reported and is above 0.
    bool isAct(int line) const;
    /// The row of the line's level; null before a report or for a level that the table lacks.
    const config::GodBookLevel* getCurData(int line) const;
    /// The red dot: shown, not at the top, the line's step reaches the next level's and the bag holds its cost.
    bool can(int line) const;

    /// The god-book window on a line.
    void openView(int line);

private:
    void init() override;
    void onLevel(const proto::U11023& report);

    std::map<int, int> _levels;    ///< By line, as reported.
    std::map<int, bool> _raising;  ///< The lines whose raise awaits its report.
};

}  // namespace game
