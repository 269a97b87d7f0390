// Amber: a level on each advancement line that the amber table lists, which adds flat attributes to the line. The
// server holds the levels; this keeps what it last reported, answers whether a line's amber is open and can be raised,
// and owns the amber window.
#pragma once

#include <map>
#include <utility>

#include "data/cfg/GrownGodData.h"
#include "data/proto/proto_110.h"
#include "game/base/BaseCtrl.h"

namespace game {

class AmberCtrl final : public BaseCtrl<AmberCtrl> {
public:
    void reqAmberData(int line);
    /// The client checks nothing: the window's button is the only guard.
    void reqLvUpAmber(int line);

    /// 0 before the line's first report.
    int getAmberLv(int line) const;
    /// Null when the table has no such level.
    static const config::AmberLevel* getDataByLv(int line, int lev);
    const config::AmberLevel* getCurData(int line) const { return getDataByLv(line, getAmberLv(line)); }
    const config::AmberLevel* getNextData(int line) const { return getDataByLv(line, getAmberLv(line) + 1); }
    bool isMax(int line) const { return getNextData(line) == nullptr; }

    /// True when one of the record's conditions FAILS, as the rest of the game reads it.
    bool isCondition(int line, const config::AmberLevel* record) const;
    /// The line has a first level whose conditions hold.
    bool isOpen(int line) const;
    /// Whether the next level's conditions hold, with that level; true and null at the top level.
    std::pair<bool, const config::AmberLevel*> canLvUp(int line) const;
    /// The red dot: open, the next level's conditions hold, and enough permanent copies of its first cost are held.
    bool canAmber(int line) const;

    /// Does nothing while the window is open, whatever its line.
    void openView(int line);
    void closeView();

private:
    void init() override;

    void onMainUiOpen(bool opened);
    void updateAmber(const proto::U11026& report);

    std::map<int, int> _amberInfoList;  ///< By line; every listed line from level 0.
};

}  // namespace game
