// What the role has and may claim of the free rewards of the welfare hall: the level and online rows, today's time
// online, the sign-in and seven-day records, the find-back list and the share states. Its tests raise and clear the
// dots of the hall's tabs and of the main screen's welfare and seven-day buttons, and choose the tab the hall opens on.
#pragma once

#include <optional>
#include <span>

#include "data/proto/proto_211.h"
#include "game/welfare/WelfareRows.h"

namespace game {

class WelfareModel {
public:
    // The level and online rows.

    /// Builds line 1 or 2 from its table: a row in `his` is claimed, any other claimable or locked. Fires nothing.
    void setData(int type, std::span<const proto::U30102::Claimed> his);
    /// After a confirmed claim: lines 1 and 2 mark the row claimed, sort again and announce their rows; other lines
    /// keep their records, as the server reports them anew. Every line then runs `checkAllRed`.
    void resetData(int type, int id);
    const WelfareData& getData() const { return _data; }
    /// 0 when the level (line 1) or the whole minutes online (line 2) reach `condi`, else 1.
    int checkOpen(int type, int condi) const;
    /// How a row's condition reads: a level, or minutes online; empty for another line.
    static std::string convertCondi(int type, int condi);
    static bool checkReceive(std::span<const proto::U30102::Claimed> his, int id);

    // Time online.

    void setTotalTime(int64_t seconds);
    void addTotalTime() { setTotalTime(_data.time + 1); }
    int64_t getTotalTime() const { return _data.time; }
    /// Whether every online row is claimed; true without rows.
    bool checkCloseTimer() const;

    // Sign-in.

    void daySignInfo(const proto::U30102& record);
    void addSignInfo(const proto::U30102& record);
    bool isCommonSign() const;
    bool isPay() const;
    bool isPaySign() const;
    bool isDaySign(int day) const;
    bool isAddSign(int tier) const;

    // Seven days.

    static constexpr int kClaimedDay = 1;
    static constexpr int kClaimableDay = 2;
    static constexpr int kComingDay = 3;

    void addSevendayInfo(const proto::U30102& record);
    /// 1 claimed, 2 claimable, 3 not yet (and every day before the first record).
    int isRewardDay(int day) const;
    bool isHaveSevenRedPoint() const;
    void checkSevenDayRedPoint() const;
    bool isAllSevenSign() const;

    // Find-back.

    void updateResourceFindData(const proto::U21101& record);
    /// None before the first list.
    const std::optional<proto::U21101>& getResourceFindData() const { return _resourceFindData; }
    bool checkResourceRedPoint() const;

    // Sharing.

    void setShareRewardStatus(int state);
    int getShareRewardStatus() const { return _shareRewardStatus; }
    /// The share tab's test, which never finds anything to claim.
    bool checkShareRewardStatus() const;
    void setNowShareStatus(bool shared);
    std::optional<bool> getNowShareStatus() const { return _nowShareStatus; }

    // The tabs' tests: each raises or clears its tab's dot and answers whether it has something to claim.

    bool checkLev();
    bool checkTotalTime();
    bool updateSignRedPoint();
    /// The welfare button's dot: the tests of the online, level, sign-in, find-back and share tabs in that order, up
    /// to the first that holds. While the function is locked, none runs and the answer is no.
    bool checkAllRed();
    /// The tab to open on: the first of sign-in, online, level, find-back and share whose test holds, else sign-in.
    int checkTab();

    void clean();

private:
    bool checkRows(WelfareRows* rows, int64_t reached, int tab);

    WelfareData _data;
    std::optional<proto::U21101> _resourceFindData;
    int _shareRewardStatus = 0;
    std::optional<bool> _nowShareStatus;
};

}  // namespace game
