// The god-book of each advancement line: a level that adds a share of the line's step attributes. The server holds the
// levels; this keeps what it last reported, answers whether a line's god-book shows, is active and can be raised, and
// owns the god-book window.
#pragma once

#include <map>

#include "data/cfg/GrownGodData.h"
#include "data/proto/proto_110.h"
#include "game/base/BaseCtrl.h"

namespace game {

class GodBookCtrl final : public BaseCtrl<GodBookCtrl> {
public:
    /// Asks the server to raise the line's god-book by one level.
    void reqLev(int line);

    /// The level last reported for the line; 0 before a report.
    int getCurLev(int line) const;
    /// The line has a first level and the server's opening day has reached its first condition.
    bool getBtnVisible(int line) const;
    /// The line's level has been reported and is above 0.
    bool isAct(int line) const;
    /// The row of the line's level; null before a report or for a level that the table lacks.
    const config::GodBookLevel* getCurData(int line) const;
    /// The row of the level above; null at the top.
    const config::GodBookLevel* getNextData(int line) const;
    bool isMax(int line) const { return getNextData(line) == nullptr; }
    /// The line step that the next level asks for; 0 at the top or when the next level asks for none.
    int getStepLimit(int line) const;
    /// The red dot: shown, not at the top, the line's step reaches the next level's and the bag holds its cost.
    bool can(int line) const;

    /// The god-book window on a line; opened again when it shows already.
    void openView(int line);
    void closeView();

private:
    void init() override;
    void gameStart(bool opened);
    void onLevel(const proto::U11023& report);

    std::map<int, int> _levels;  ///< By line, as reported.
    /// A raise awaits its report; the next report of any line ends the wait.
    bool _isLev = false;
};

}  // namespace game
