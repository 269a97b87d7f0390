// The events of a server's first days, and the one handler of every activity's open list, data and claims: it keeps
// the opening events' share in its model and hands the operated events' share to their controller.
#pragma once

#include <map>
#include <optional>

#include "data/cfg/ActSrvData.h"
#include "data/proto/proto_308.h"
#include "game/base/BaseCtrl.h"
#include "game/openActivity/OpenActivityModel.h"

namespace game {

struct OpenActivityPage {
    int panelType = 1;  ///< 1 the hall of the first days, 2 that of the repeatable events; only the title differs.
    int tab = 1;
};

/// A tier of the currency return, with the row of what it returns.
struct CurrencyReturnTier {
    config::CurrencyReturnRow row;
    std::optional<config::CurrencyReturnRow> otherAward;
};

class OpenActivityCtrl final : public BaseCtrl<OpenActivityCtrl> {
public:
    /// Asks for the opening events' open list.
    void sendActivityIsOpen();
    /// Asks for one event's data, of either family.
    static void sendActivityByID(int64_t activityId);
    /// Claims or buys one reward row of an event of either family; only the lib is sent.
    static void sendReceive(int64_t lib, int64_t activityId);
    static void sendRank(int type, int start, int len);

    /// Opens the hall.
    void openView(OpenActivityPage page);
    void openInvestPlanView();
    void openHundredReturnView();
    void openYuanBaoReturnView();
    void openOpenFirstView();
    void openEveryFirstView();

    OpenActivityModel& getModel() { return _model; }
    /// Announces the main screen's list of the last full open list again.
    void fireOpenActivityListEvent();
    /// Whether the currency-return tier `type` of event `base` has been bought.
    bool isBuyYuanBaoReturn(int base, int type) const;
    bool isBuyAllYBReturn() const;
    /// By tier, once the currency return's window has first been opened.
    const std::map<int, CurrencyReturnTier>& getYuanbaoCfg() const { return _yuanbaoCfg; }

private:
    void init() override;

    void onLoadActivityIsOpenInfo(const proto::U30802& msg);
    void onLoadAddActivityIsOpen(const proto::U30807& msg);
    void onLoadActivityInfo(const proto::U30804& msg);
    void onLoadActivityResultCallBack(const proto::U30806& msg);
    void onLoadRankList(const proto::U30809& msg);

    void advancedSuccess();
    void setEquipInfo();
    void crossDay();

    OpenActivityModel _model;
    std::map<int, CurrencyReturnTier> _yuanbaoCfg;
    std::vector<EventTerm> _newList;
};

}  // namespace game
