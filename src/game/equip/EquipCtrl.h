// The forge, which works on the ten pieces that the role wears. It supplies the forge's tabs of the container, makes
// each once and hands it its red dots by position and its replies; it sends every forge request, works out each tab's
// dots and the power of three of them, prompts for a better rune that comes into the bag, and owns the forge's rules.
#pragma once

#include <functional>
#include <map>
#include <source_location>
#include <string>
#include <vector>

#include "data/cfg/ItemData.h"
#include "data/cfg/ShopData.h"
#include "data/proto/proto_161.h"
#include "game/base/BaseCtrl.h"
#include "game/common/TabHost.h"
#include "game/equip/EquipModel.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "sys/Registry.h"

namespace game {

struct ItemRecord;
class ForgeTab;
using ForgeDots = std::map<int, int>;

class EquipCtrl final : public BaseCtrl<EquipCtrl>, public TabHost {
public:
    using TabMaker = ForgeTab& (*)(EquipCtrl&);
    /// Shop rows by shop group, then by the exchange window's sub-tab.
    using SpecialShopList = std::map<int, std::map<int, std::vector<config::ShopExchangeRow>>>;

    /// The last red-dot result of each tab, for the main screen's forge button.
    PopList popList;
    SpecialShopList specialShopList;

    EquipModel& getModel() { return _model; }

    /// The page of a forge tab, made on its first request; throws for a tab that the forge has not.
    TabPage& getView(std::string_view tab) override;
    /// Works out a tab's dots without showing them. The gem tab's are codes 1 to 3.
    ForgeDots computePop(std::string_view tab) const;
    /// The combat power that a tab gives over the worn pieces.
    int64_t getAllPower(std::string_view tab) const;

    void sendStrengthReq(int pos);
    void sendnQualityReq(int pos);
    void sendUpgradeReq(int pos);
    void sendSyntheticReq(int id, int num);
    void sendnSmeltReq(const std::vector<uint32_t>& ids);
    void sendnStonePutOnReq(int pos, int socket, uint32_t id);
    void sendnStoneUnloadReq(int pos, int socket);
    void sendnStoneUpgradeReq(int pos, int socket);
    void sendnJingLian(int pos);
    /// Puts the bag's rune `id` into the rune slot `type` of the piece worn at `pos`.
    void sendPutFuWen(int pos, int type, uint32_t id);

    /// Whether the bag holds enough lower gems to raise this inlaid gem one stage.
    bool checkIsCanUpgrade(const config::ItemRow* gem) const;

    /// Hears of each record that comes into the bag or changes its count, and offers a rune that is an improvement.
    void onItemUpdateCallback(const ItemRecord& item);
    /// Whether the bag's copy of a rune would improve what its slot holds now, as when it was offered.
    bool isRuneStillBetter(uint32_t copyId) const;
    /// Lists the exchange shop's rows for the role's level; only on the first scene of a login, or when forced.
    void initCfg(bool firstEntry);
    /// The exchange shop of forge points: the drawings' for their item group, the other's for any other.
    void showExchangeView(int itemGroup);

    // The guide's targets.
    engine::Node* getStrengthNode(std::string_view name);
    engine::Node* getQuailtyNode(std::string_view name);
    engine::Node* getUpgradeNode(std::string_view name);

protected:
    std::optional<bool> checkPop(std::string_view tab) override;

private:
    void init() override;

    /// The tab's page while it is open, or null; it is never made for this.
    ForgeTab* openTab(std::string_view tab);
    /// The tab's page once it has been made, open or not, or null. Pages that show a result after their window has
    /// closed hear it so.
    ForgeTab* madeTab(std::string_view tab);
    engine::Node* nodeOf(std::string_view tab, std::string_view name);

    void onStrengthResult(const proto::U16101& result);
    void onQualityResult(const proto::U16103& result);
    void onUpgradeResult(const proto::U16105& result);
    void onSyntheticResult(const proto::U16107&) {}
    void onSmeltResult(const proto::U16109&);
    void onStonePutOnResult(const proto::U16111&);
    void onStoneUnloadResult(const proto::U16113&);
    void onStoneUpgradeResult(const proto::U16115&);
    void onJingLianResult(const proto::U16117& result);
    void putFuWenResult(const proto::U16119& result);

    ForgeDots gemDots() const;

    EquipModel _model;
    std::map<int, int64_t> _stoneLossList;                               ///< By gem: how many its recipe consumes.
    std::map<std::string, engine::Handle<ForgeTab>, std::less<>> _tabs;  ///< Those made so far.
};

/// Makes a view a forge tab: `const ForgeTabRegistration<EquipStrengthView> kTab("EquipStrength");`
struct ForgeTabMaker {
    std::string key;
    EquipCtrl::TabMaker make;
};

/// The newest registration of a tab counts.
template <class View>
struct ForgeTabRegistration : sys::Registration<ForgeTabMaker> {
    explicit ForgeTabRegistration(std::string_view tab, std::source_location where = std::source_location::current())
        : Registration(where, std::string(tab), &makeTab) {}

private:
    static ForgeTab& makeTab(EquipCtrl& forge) { return forge.view<View>(); }
};

/// Whether an inlaid gem of that stage can rise, with `consumed` of one stage making one of the next, when the bag
/// holds `held` gems of each stage of its type.
bool canUpgradeGem(int stage, int64_t consumed, const std::map<int, int64_t>& held);

}  // namespace game
