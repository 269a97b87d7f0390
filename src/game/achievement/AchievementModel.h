// What the client knows of the role's achievements: the claimed list, the points it adds up to, and the progress of
// each type, whether the server counted it or the client did.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "data/proto/proto_166.h"

namespace config {
struct AchievementRow;
}

namespace game {

/// Progress of some types, as the server or a local source reports it.
struct AchievementProgressRecord {
    struct Entry {
        int type = 0;
        int64_t num = 0;                 ///< Tested against the thresholds.
        std::optional<int64_t> showNum;  ///< Stored in its place, where the two differ.
    };
    std::vector<Entry> progress;
};

class AchievementModelModel {
public:
    /// Claims confirmed since the list arrived come first, newest first.
    const std::vector<int>& achievementInfo() const { return _achievementInfo; }
    /// By group, the points of the claimed achievements.
    const std::map<int, int64_t>& totalPoint() const { return _totalPoint; }
    /// None until the first claimed list or claim.
    std::optional<int64_t> totalnum() const { return _totalnum; }
    const std::map<int, int64_t>& progressList() const { return _progressList; }

    bool isHasGot(int id) const;
    /// Of the type; for types 9, 10 and 36 with a slot, of the piece worn there. With `need`, type 10 answers 1 when
    /// the piece's colour reaches it and else 0.
    int64_t getProgress(int type, int pos = 0, int need = 0) const;

    void updateAchievementInfo(const proto::U16601& list);
    void newGotAchievement(int id);
    /// Stores the values; an empty record changes nothing.
    void updateAchievementPercent(const AchievementProgressRecord& record);
    /// Sums the points again, and tells the player when the level has changed.
    void updateAchievementPoint();
    /// The key of the level row that the total has reached.
    static int getLevel(int64_t total);
    void clean();

private:
    std::vector<int> _achievementInfo;
    std::map<int, int64_t> _totalPoint;
    std::optional<int64_t> _totalnum;
    std::map<int, int64_t> _progressList;
};

/// How far a row of the catalogue has come, as its row and the pop-up show it.
struct RowProgress {
    int64_t value = 0;
    int64_t target = 0;

    bool isReached() const { return value >= target; }
    /// Capped at 100; a row without a target is full.
    double percent() const;
};

/// Rows that count worn pieces of a tier or colour show how many of the ten reach the threshold.
RowProgress progressOf(const config::AchievementRow& row, const AchievementModelModel& model);

}  // namespace game
