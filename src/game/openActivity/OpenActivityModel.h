// What the client knows of the opening events: which run and until when, the last data of every event, and for each
// page of the opening hall and each charge window the rows of the event's day with their states and red dots.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "data/cfg/ActSrvData.h"
#include "data/proto/proto_308.h"
#include "game/activity/EventTerm.h"

namespace game {

/// The states of a reward row.
namespace OpeningRowState {
inline constexpr int kNever = -1;  ///< A row that ranks rather than rewards: it is never claimed.
inline constexpr int kClaimable = 0;
inline constexpr int kShort = 1;  ///< Its target is not met yet.
inline constexpr int kClaimed = 2;
}  // namespace OpeningRowState

/// A row of a hall page for the day that the server has sent.
struct OpeningPageRow {
    config::OpeningTargetRow row;
    int64_t realid = 0;  ///< Sent to claim it.
    int state = OpeningRowState::kShort;
    int64_t curPeople = 0;  ///< The everybody-advances and group first-charge pages' progress.
    int64_t curCharge = 0;  ///< The total recharge page's progress.
    /// The group first-charge record that the row was first worked out from.
    std::optional<proto::U30804> serverData;
};

/// A row of a flash sale, for the day that the server has sent.
struct FlashSaleRow {
    int id = 0;
    int realid = 0;      ///< Sent to buy it.
    int base = 0;        ///< The event.
    int quick_type = 0;  ///< 0 for rows that quick purchase does not offer.
    config::Gains gain;  ///< The first is the goods.
    int sale_img = 0;
    config::Losses before_price;  ///< The first one's count is the former price.
    config::Losses loss;          ///< The first one's count is the sale price in gold.
    int state = 0;                ///< 2 once bought.
};

/// A tier of a first charge.
struct FirstChargeTier {
    config::FirstChargeRow row;
    int64_t realid = 0;
    int state = OpeningRowState::kShort;
    std::optional<int64_t> leftNum;  ///< What is still to recharge, while the tier is short.
};

struct InvestPlanState {
    std::set<int64_t> claimed;
    bool isBuy = false;
    std::optional<int> now;
};

struct CurrencyReturnState {
    std::set<int64_t> bought;
    int now = 0;
};

/// An event and one of its days. The events that share a page (100 and 101, 400 to 402, 600 and 601) each count
/// their days from 1 and claim their own rows, so each keeps its own list of a day.
struct EventDay {
    int id = 0;
    int day = 0;
    auto operator<=>(const EventDay&) const = default;
};
template <class Row>
using EventDayRows = std::map<EventDay, std::vector<Row>>;
using OpeningDayRows = EventDayRows<OpeningPageRow>;

class OpenActivityModel {
public:
    // The open list and the records.

    void setOpenUpData(const proto::U30802& msg);
    void addOpenUpData(const proto::U30807& msg);
    /// The first entry of the event, if it is listed.
    std::optional<EventTerm> getOpenAcTimeData(int64_t activityId) const;
    /// Whether the event's first entry has not yet ended.
    bool getActOpenState(int64_t activityId) const;
    /// True when the event had no record before.
    bool setServerData(const proto::U30804& msg);
    const proto::U30804* getServerData(int64_t activityId) const;
    std::optional<int> getNowDay(int64_t activityId) const;

    // The hall's pages. A getter gives the rows of its event's day, null before its record.

    void setAdvanceActivityData(const proto::U30804& msg);
    const std::vector<OpeningPageRow>* getAdvanceActivityData(int id = 100) const;
    void changeAdvanceState(int id = 100);
    void changeAdvanceRewardState(int64_t lib, int id = 100);

    void setSurfaceSprintData(const proto::U30804& msg);
    const std::vector<OpeningPageRow>* getSurfaceSprintData() const;
    void changeSurfaceSprintState();
    void changeSurfaceRewardState(int64_t lib);

    void setSurfacePeopleData(const proto::U30804& msg);
    const std::vector<OpeningPageRow>* getSurfacePeopleData() const;
    void changeSurfacePeopleRewardState(int64_t lib);

    void setTotalRechargeData(const proto::U30804& msg);
    const std::vector<OpeningPageRow>* getTotalRechargeData(int id = 400) const;
    void changeTotalChargeRewardState(int64_t lib, int id = 400);

    void setPeopleRechargeData(const proto::U30804& msg);
    const std::vector<OpeningPageRow>* getPeopleRechargeData() const;
    void changePeopleChargeRewardState(int64_t lib);

    void setFlashScaleData(const proto::U30804& msg);
    /// Empty before the event's record.
    std::vector<FlashSaleRow> getFSInfo(int activityId = 600) const;
    void changeFlashScaleRewardState(int64_t lib, int id = 600);

    void setEquipUpgradeData(const proto::U30804& msg);
    const std::vector<OpeningPageRow>& getEquipUpgradeInfo() const { return _equipUpgradeInfo; }
    void changeEquipUpgrade();
    void changeEquipUpgradeRewardState(int64_t lib);

    /// The advancement line that today's advancement race features, or none while no race runs.
    std::optional<int> getAdvancedType() const;
    /// The advancement line whose items today's flash sale offers in quick purchase.
    std::optional<int> getFlashSaleType() const;

    // Red dots: each check tells the listeners of its event's dot, and gives it.

    bool checkAdvanceRedPoint(int id = 100) const;
    bool checkSurfaceSprintRedPoint() const;
    bool checkSurfacePeopleRedPoint() const;
    bool checkTotalChargeRedPoint(int id = 400) const;
    bool checkPeopleChargeRedPoint() const;
    bool checkEquipRedPoint() const;
    bool checkFlashScaleRedPoint() const;
    bool checkDailyWelfareRedPoint() const;
    /// Whether any page of the hall has something to claim; the checks after the first that has tell nothing.
    bool checkOpenAcPanelRedPoint() const;

    // The charge windows.

    void setOpenFirstRechargeData(const proto::U30804& msg);
    const std::vector<FirstChargeTier>& getOpenFirstRechargeData() const { return _openFirstChargeInfo; }
    void changeOpenFirstRechargeState(int64_t lib);
    bool checkOpenFirstChargeRedPoint() const;
    bool isBuyAllOpenFirst() const;

    void setEveryFirstRechargeData(const proto::U30804& msg);
    const std::vector<FirstChargeTier>* getEveryFirstRechargeData() const;
    void changeEveryFirstRechargeState(int64_t lib, int id);
    bool checkEveryFirstChargeRedPoint() const;
    bool isBuyAllEveryFirst() const;

    void setInvestPlanData(const proto::U30804& msg);
    void InvestPlanDataUpdate(const proto::U30806& msg);
    const InvestPlanState& getInvestPlanData() const { return _investPlanList; }
    bool investPlanIsBuy() const { return _investPlanList.isBuy; }
    bool isAllGetInvest() const;
    bool checkPlanPop() const;

    bool isHundredComplate() const { return _hundredComplate; }
    void setHundredComplate(bool complete) { _hundredComplate = complete; }

    void setYuanBaoReturnData(const proto::U30804& msg);
    void YuanBaoReturnDataUpdate(const proto::U30806& msg);
    const CurrencyReturnState& getYuanBaoReturnData() const { return _yuanbaoReturnInfo; }

    void setMeiRiTehuiData(const proto::U30804& msg);
    const std::vector<config::DailySpecialRow>& getMeiRiTehuiData() const { return _meiriTehuiGiftList; }
    std::optional<int64_t> getMeiRiTehuiLibId(int type) const;
    bool getMeiRiTehuiLibStatus(int id, int64_t lib) const;
    void setDailyWelfareData(int64_t lib, int id);
    /// False while some stored daily-special record has bought nothing.
    bool getDailyWelfareStatus() const;

private:
    /// The rows of the event's day in a page's day map, null without a record or a list for that day.
    const std::vector<OpeningPageRow>* dayRows(const OpeningDayRows& rows, int id) const;
    std::vector<OpeningPageRow>* dayRows(OpeningDayRows& rows, int id);

    std::vector<EventTerm> _openUpList;
    std::map<int64_t, proto::U30804> _serverData;

    OpeningDayRows _advanceInfo;
    std::set<int64_t> _advanceRewardList;
    std::map<int, bool> _advanceRedPointState;

    OpeningDayRows _surfaceSprintInfo;
    std::set<int64_t> _surfaceRewardList;
    bool _surfaceSprintRedPoint = false;

    OpeningDayRows _surfacePeopleInfo;
    std::set<int64_t> _sfPeRewardList;
    bool _surfacePeopleRedPoint = false;

    OpeningDayRows _totalRechargeInfo;
    std::set<int64_t> _toReRewardList;
    std::map<int, bool> _totalChargeRedPoint;

    OpeningDayRows _peopleRechargeInfo;
    std::set<int64_t> _peReRewardList;
    bool _peopleChargeRedPoint = false;

    EventDayRows<FlashSaleRow> _fsInfo;

    std::vector<OpeningPageRow> _equipUpgradeInfo;
    std::set<int64_t> _euqipRewardList;
    bool _equipRedPoint = false;

    std::vector<FirstChargeTier> _openFirstChargeInfo;
    /// The daily tiers, by event id and day of that event: 1100 and 1101 share day numbers but not rows.
    std::map<std::pair<uint32_t, int>, std::vector<FirstChargeTier>> _everyFirstChargeInfo;
    std::optional<std::pair<uint32_t, int>> _everyFirstReChargeDay;
    InvestPlanState _investPlanList;
    bool _hundredComplate = false;
    CurrencyReturnState _yuanbaoReturnInfo;
    std::vector<config::DailySpecialRow> _meiriTehuiGiftList;
    std::map<int, proto::U30804> _dailyChargeInfo;
};

}  // namespace game
