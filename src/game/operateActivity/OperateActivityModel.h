// What the client knows of the events that the operator schedules: the open list with each event's window, how each
// event shows and what its rows are, each event's data with the states of its rows, and one red dot per event. The
// server's row texts hold literals, which are read as data and never run.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "data/cfg/Records.h"
#include "data/fields/Value.h"
#include "data/proto/proto_308.h"

namespace game {

/// A row of an event's description, its literals read, with what the client works out for it.
struct OperateRow {
    uint32_t lib_id = 0;
    Value type;   ///< Absent when its text holds no literal.
    Value value;  ///< The same.
    std::vector<proto::ActItem> loss;
    std::vector<proto::ActItem> gain;
    std::string desc;
    uint16_t day = 0;
    uint16_t sale_img = 0;                     ///< Timed gift bags only.
    std::vector<proto::ActItem> before_price;  ///< Timed gift bags only.

    bool his = false;            ///< Claimed; for a timed gift bag, sold out.
    bool canGet = false;         ///< Claimable, or buyable, now.
    std::optional<int64_t> num;  ///< Timed gift bags: purchases left, once any purchase is known.

    /// `type` or `value` as a whole number; none for anything else, so that comparisons with it fail.
    std::optional<int64_t> typeNumber() const;
    std::optional<int64_t> valueNumber() const;
};

/// An event's description of the generic kinds, and the items of a recharge or consume gift.
struct OperateConfig {
    uint32_t act_id = 0;
    std::vector<OperateRow> libs;
    /// Recharge and consume gifts: the items of the rows' `desc`; the last row's stands.
    std::vector<proto::ActItem> gain;
};

/// The data of a recharge or consume gift, with what its list says.
struct RechargeGiftRecord {
    proto::U30804 record;
    int64_t maxCount = 0;  ///< Claims allowed.
    int64_t getNum = 0;    ///< Claims made.
    int64_t charge = 0;    ///< Amount recharged or spent.
};

/// A purchase group of the cross-server group buy: its purchase row and its milestones of buyers, fewest first.
struct TuanGouGroup {
    struct Milestone {
        int64_t buyers = 0;
        std::optional<proto::ActItem> gain;
        uint32_t lib_id = 0;
    };

    uint32_t act_id = 0;
    int64_t type = 0;
    uint32_t lib_id = 0;  ///< The purchase row.
    uint16_t day = 0;
    int64_t discount = 0;  ///< In tenths.
    std::optional<proto::ActItem> loss;
    std::optional<proto::ActItem> showGain;
    std::vector<Milestone> gain;
};

/// The whole number that a literal holds; none for any other value.
std::optional<int64_t> wholeNumberOf(const Value& value);
/// The first element of a literal list, or the literal itself when it is a number.
std::optional<int64_t> firstNumberOf(const Value& value);

class OperateActivityModel {
public:
    // Open list and windows ------------------------------------------------------------------------------------------
    void setOpenUpData(const std::vector<proto::ActTerm>& list) { _openUpList = list; }
    /// Appended as they come: the first entry of an id decides.
    void addOpenUpData(const std::vector<proto::ActTerm>& list);
    const std::vector<proto::ActTerm>& getOpenUpData() const { return _openUpList; }
    /// 0 for an id that is not in the list.
    int64_t getActStartTime(uint32_t actId) const;
    int64_t getActEndTime(uint32_t actId) const;
    std::optional<proto::ActTerm> getOpenAcTimeData(uint32_t actId) const;
    /// Whether the event's end is still to come by the server's clock.
    bool getActOpenState(uint32_t actId) const;

    // How events show, and what their rows are -----------------------------------------------------------------------
    void setCfgData(const proto::U30891& config);
    const proto::U30891* getCfgData(uint32_t actId) const;
    const std::map<uint32_t, proto::U30891>& getAllCfgData() const { return _cfgData; }
    void cleanCfgData() { _cfgData.clear(); }
    /// Reads the rows' literals and works out their states for the event's kind.
    void setActCfgData(uint32_t actId, const proto::U30851& config);
    void setActCfgData(uint32_t actId, const proto::U30855& config);
    const OperateConfig* getActCfgData(uint32_t actId) const;

    /// Stores an event's data; true when the event had none before.
    bool setServerData(const proto::U30804& record);
    const proto::U30804* getServerData(uint32_t actId) const;
    std::optional<uint16_t> getNowDay(uint32_t actId) const;

    // Red dots -------------------------------------------------------------------------------------------------------
    void setRedPointData(uint32_t actId, bool flag) { _redPointData[actId] = flag; }
    /// False for an event without a flag.
    bool getRedPointData(uint32_t actId) const;
    /// Folds the flags by the groups of the events that show, and announces each group that has any.
    void checkOpenAcPanelRedPoint() const;

    // Login gift -----------------------------------------------------------------------------------------------------
    void setLoginGiftData(const proto::U30804& record);
    const proto::U30804* getLoginGiftData(uint32_t actId) const { return getServerData(actId); }
    void setLoginGiftStatus(uint32_t actId, const proto::U30806& claim);
    void checkLoginGiftCanGet(uint32_t actId);
    bool checkLoginGiftGetStatus(uint32_t actId, uint32_t lib) const;
    /// Whether some entry of the data reaches the recharge `value`.
    bool checkLoginGiftCharge(uint32_t actId, const Value& value) const;

    // Item exchange --------------------------------------------------------------------------------------------------
    void setItemExchangeData(const proto::U30804& record);
    const proto::U30804* getItemExchangeData(uint32_t actId) const { return getServerData(actId); }
    void setItemExchangeStatus(uint32_t actId, const proto::U30806& claim);
    void checkAllItemCanExchange(uint32_t actId);
    /// Whether an exchange is left and every cost of the row is held.
    bool checkItemCanExchange(uint32_t actId, uint32_t lib) const;
    int64_t getItemExchangeNum(uint32_t actId, uint32_t lib) const;

    // Timed gift bags ------------------------------------------------------------------------------------------------
    void setTimedBagData(const proto::U30824& bought);
    void getTimeBagAwardResult(uint32_t actId, const proto::U30806& claim);
    const std::vector<OperateRow>* getTimedBagDatas(uint32_t actId) const { return rowsOf(actId); }

    // Total charge ---------------------------------------------------------------------------------------------------
    void setTotalChargeData(const proto::U30804& record);
    void getTotalChargeAwardResult(uint32_t actId, const proto::U30806& claim);
    const std::vector<OperateRow>* getTotalChargeDatas(uint32_t actId) const { return rowsOf(actId); }
    int64_t getTotalChargeValue(uint32_t actId) const;

    // Daily recharge -------------------------------------------------------------------------------------------------
    void setRechargeData(const proto::U30804& record);
    void getRechargeAwardResult(uint32_t actId, const proto::U30806& claim);
    const std::vector<OperateRow>* getRechargeData(uint32_t actId) const { return rowsOf(actId); }
    int64_t getHisDay(uint32_t actId) const;
    int64_t getChargeValue(uint32_t actId) const;

    // Task gift ------------------------------------------------------------------------------------------------------
    void setTaskGiftServerData(uint32_t actId, const proto::U30804& record);
    void getTaskGiftAwardResult(uint32_t actId, const proto::U30806& claim);
    const std::vector<OperateRow>* getTaskGiftCfg(uint32_t actId) const { return rowsOf(actId); }
    const proto::U30804* getTaskGiftData(uint32_t actId) const { return getServerData(actId); }
    /// The progress of a row's task: for a `type` {kind, day} the entry of that kind and day, else of that kind.
    std::optional<int64_t> getCfgTypeByValue(uint32_t actId, const Value& type) const;

    // Points exchange ------------------------------------------------------------------------------------------------
    void setJifenData(const proto::U30804& record);
    void getJifenAwardResult(uint32_t actId, const proto::U30806& claim);
    const std::vector<OperateRow>* getJifenCfgData(uint32_t actId) const { return rowsOf(actId); }
    int64_t getJifenHisNum(uint32_t actId, uint32_t lib) const;
    int64_t getJifenValue(uint32_t actId) const;

    // Red packets ----------------------------------------------------------------------------------------------------
    void setHongBaoServerData(const proto::U30804& record) { setServerData(record); }
    const proto::U30804* getHongBaoServerData(uint32_t actId) const { return getServerData(actId); }
    int64_t getRechargeNum(uint32_t actId) const;
    void setHongBaoCfgData(const proto::U30860& config) { _hongbaoCfgData.insert_or_assign(config.act_id, config); }
    const proto::U30860* getHongBaoCfgData(uint32_t actId) const;
    void checkHongBaoRedPoint();

    // Lovers' purchase -----------------------------------------------------------------------------------------------
    void setLoverServerData(const proto::U30804& record) { setServerData(record); }
    const proto::U30804* getLoverServerData(uint32_t actId) const { return getServerData(actId); }
    const OperateConfig* getLoverCfgData(uint32_t actId) const { return getActCfgData(actId); }
    int64_t getBuyCount(uint32_t actId, uint32_t lib) const;

    // Recharge and consume gifts -------------------------------------------------------------------------------------
    void setRechargeGiftServerData(const proto::U30804& record);
    const RechargeGiftRecord* getRechargeGiftServerData(uint32_t actId) const;
    const OperateConfig* getRechargeGiftCfgData(uint32_t actId) const { return getActCfgData(actId); }
    /// The amount of one claim: the first row's `value`.
    std::optional<int64_t> getBaseNum(uint32_t actId) const;
    const std::vector<proto::ActItem>* getRechargeGiftItemData(uint32_t actId) const;
    void checkChargeGiftRedPoint(uint32_t actId);
    /// The libs claimable now, in row order; the page takes them out as it claims.
    std::vector<uint32_t>* getRechargeAwardData(uint32_t actId);
    void getResultAwardCallback(uint32_t actId, uint32_t lib);

    // Limited-time maps ----------------------------------------------------------------------------------------------
    void setShenShouValleyData(const proto::U30804& record) { setServerData(record); }
    const proto::U30804* getShenShowValleyData(uint32_t actId) const { return getServerData(actId); }
    void setShenShouCfgData(const proto::U30852& config) { _shenshouCfgData.insert_or_assign(config.act_id, config); }
    const proto::U30852* getShenShouCfgData(uint32_t actId) const;
    void setShenShouCountDownData(const proto::U30810& countdown);
    const proto::U30810* getShenShouCountDownData(uint32_t actId) const;
    const std::map<uint32_t, proto::U30810>& getMapCountTimeData() const { return _mapCountTimeData; }
    /// The state of the limited-time map that the player is in; none on another map.
    void setMapViewInfoData(const std::optional<proto::U30813>& state) { _mapViewInfoData = state; }
    const std::optional<proto::U30813>& getMapViewInfoData() const { return _mapViewInfoData; }
    void setSnowBossCfgData(const proto::U30857& config) { _sonwBossCfgData.insert_or_assign(config.act_id, config); }
    const proto::U30857* getSnowBossCfgData(uint32_t actId) const;

    // Find treasure --------------------------------------------------------------------------------------------------
    void setTreasureCfg(const proto::U30853& config);
    /// Null until the event's description has come.
    const proto::U30853* getTreasureCfg(uint32_t actId) const;
    /// Dots each draw event whose single draw's key item is held.
    void checkTreasureRed();
    void setTreasureHis(const proto::U30817& history) { _treasureHisData.insert_or_assign(history.act_id, history); }
    const proto::U30817* getTreasureHis(uint32_t actId) const;
    /// The turntable's history, with each line's rank.
    void setTurnTableHis(const proto::U30826& history) { _turnTableHisData = history; }
    const std::optional<proto::U30826>& getTurnTableHis() const { return _turnTableHisData; }

    // Points tasks ---------------------------------------------------------------------------------------------------
    void setIntegralCfg(const proto::U30854& config);
    const proto::U30854* getIntegralCfg(uint32_t actId) const;
    void setIntegralData(const proto::U30804& record);
    const proto::U30804* getIntegralData(uint32_t actId) const { return getServerData(actId); }
    void setIntegralResult(const proto::U30821& claim);
    void checkIntegralRed(uint32_t actId);
    /// 0 claimable, 1 short of points, 2 claimed.
    int checkIntegralStatus(uint32_t actId, uint32_t id) const;
    bool checkIntegralIsGot(uint32_t actId, uint32_t id) const;
    /// The points: the data's entry of type 0.
    std::optional<int64_t> getCurIntegral(uint32_t actId) const;
    const proto::ActProgress* getIntegralTargetProgress(uint32_t actId, uint32_t taskId) const;
    const proto::U30854::Tier* getIntegralCfgData(uint32_t actId, uint32_t id) const;

    // Guild targets --------------------------------------------------------------------------------------------------
    void setGuildData(const proto::U30822& targets);
    const proto::U30822* getGuildData(uint32_t actId) const;
    void setGuildHis(uint32_t actId, const proto::U30806& claim);
    void checkGuildRed(uint32_t actId);
    /// 0 claimable, 1 not (yet), 2 claimed.
    int checkGuildStaus(uint32_t actId, uint32_t lib) const;
    bool checkGuildIsGot(uint32_t actId, uint32_t lib) const;
    const proto::U30822::Target* getGuildTargetData(uint32_t actId, uint32_t lib) const;
    const OperateRow* getGuildTargetCfgData(uint32_t actId, uint32_t lib) const;

    // Palace lord ----------------------------------------------------------------------------------------------------
    void setXianGongData(const proto::U30823& targets);
    const proto::U30823* getXianGongData(uint32_t actId) const;
    void setXianGongHis(uint32_t actId, const proto::U30806& claim);
    void checkXianGongRed();
    /// 0 claimable, 1 not, 2 claimed; one claim per event.
    int checkXianGongStatus(uint32_t actId, uint32_t lib) const;
    /// The state of the event's first row of that kind; 1 without one.
    int getXianGongTypeStatus(uint32_t actId, int type) const;
    /// The lib of the event's first row; none without rows.
    std::optional<uint32_t> getXianGongFirstID(uint32_t actId) const;
    size_t getXianGongHisLen(uint32_t actId) const;
    const proto::U30823::Target* getXianGongTargetData(uint32_t actId, uint32_t lib) const;
    bool checkXianGongIsGot(uint32_t actId, uint32_t lib) const;

    // Lovers' title --------------------------------------------------------------------------------------------------
    /// Off while the player owns the event's title, else `flag`; nothing before the event shows.
    void setMarryRedStatus(uint32_t actId, bool flag);

    // Cross-server group buy -----------------------------------------------------------------------------------------
    const std::map<int64_t, TuanGouGroup>* getCrossTuanGouCfg(uint32_t actId) const;
    /// Buyers so far of a purchase group.
    int64_t getCrossTuanGouSrvData(uint32_t actId, int64_t type) const;
    /// 0 not claimable, 1 claimable, 2 claimed.
    int checkCrossTuanGouState(uint32_t actId, uint32_t milestoneLib, int64_t type, uint32_t purchaseLib) const;
    bool checkCrossTuanGouGetState(uint32_t actId, uint32_t lib) const;
    void setCrossTuanGouStatus(uint32_t actId, const proto::U30806& claim);
    void checkCrossTuanGouRed(uint32_t actId);

    // Cross-server consumption ---------------------------------------------------------------------------------------
    /// First the event's open-list entry, then its data.
    void setCrossCostData(const proto::U30804& record) { _crossCostData = record; }
    const std::optional<proto::U30804>& getCrossCostData() const { return _crossCostData; }
    void setCrossCostReward(const proto::U30859& rewards) { _crossRewardData = rewards; }
    const std::optional<proto::U30859>& getCrossCostReward() const { return _crossRewardData; }

    // Turntable ------------------------------------------------------------------------------------------------------
    /// The one turntable; a newer description replaces it.
    void setTurnTableCfgData(const proto::U30861& config);
    /// Empty (act id 0) until the first description.
    const proto::U30861& getTurnTableCfgData() const { return _turnTableCfgData; }
    void checkTurnTableRedPoint();
    void setTurnTableServerData(const proto::U30804& record);
    const std::optional<proto::U30804>& getTurnTableServerData() const { return _turnTableServerData; }

    void clean() { *this = {}; }

private:
    const std::vector<OperateRow>* rowsOf(uint32_t actId) const;
    OperateRow* rowOf(uint32_t actId, uint32_t lib);
    const OperateRow* rowOf(uint32_t actId, uint32_t lib) const;
    proto::U30804* recordOf(uint32_t actId);
    void prepare(uint32_t actId);

    void recomputeLoginGift(uint32_t actId);
    void mergeTimedBag(uint32_t actId);
    void mergeClaimed(uint32_t actId);
    void recomputeCharge(uint32_t actId, bool daily);
    void recomputeTaskGift(uint32_t actId);
    void mergeJifen(uint32_t actId);
    void recomputeJifen(uint32_t actId);
    void regroupTuanGou(uint32_t actId, const proto::U30851& config);

    std::vector<proto::ActTerm> _openUpList;
    std::map<uint32_t, proto::U30891> _cfgData;
    std::map<uint32_t, OperateConfig> _serverCfgData;
    std::map<uint32_t, proto::U30804> _serverData;
    std::map<uint32_t, bool> _redPointData;
    std::map<uint32_t, proto::U30824> _timedBagData;
    std::map<uint32_t, proto::U30860> _hongbaoCfgData;
    std::map<uint32_t, RechargeGiftRecord> _rechargeGiftServerData;
    std::map<uint32_t, std::vector<uint32_t>> _rechargeGiftAward;

    std::map<uint32_t, proto::U30852> _shenshouCfgData;
    std::map<uint32_t, proto::U30810> _mapCountTimeData;
    std::optional<proto::U30813> _mapViewInfoData;
    std::map<uint32_t, proto::U30857> _sonwBossCfgData;
    std::map<uint32_t, proto::U30853> _treasureCfgData;
    std::map<uint32_t, proto::U30817> _treasureHisData;
    std::map<uint32_t, proto::U30854> _integralCfgData;
    std::map<uint32_t, proto::U30822> _guildData;
    std::map<uint32_t, proto::U30823> _xianGongData;
    std::map<uint32_t, std::map<int64_t, TuanGouGroup>> _crossTuanGou;
    std::optional<proto::U30804> _crossCostData;
    std::optional<proto::U30859> _crossRewardData;
    proto::U30861 _turnTableCfgData;
    std::optional<proto::U30804> _turnTableServerData;
    std::optional<proto::U30826> _turnTableHisData;
};

/// How many of a price's item the role holds: a currency from its record, else the bag's copies, of which a draw
/// event's price marked bound counts the bound ones only and an unbound one every copy. `anyCopy` counts every copy,
/// as the turntable's price lines and red dots do.
int64_t heldOf(const proto::ActItem& price, bool anyCopy = false);

/// An event's items as the item cells and the reward rows take them.
config::Gains gainsOf(const std::vector<proto::ActItem>& items);

/// The first entry of a price list, which alone counts; null for an empty one.
inline const proto::ActItem* firstOf(const std::vector<proto::ActItem>& prices) {
    return prices.empty() ? nullptr : &prices.front();
}

}  // namespace game
