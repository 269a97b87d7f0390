// The rebirth: the role's rebirth through its dungeons, the experience furnace, and the beauty rebirth line with its
// milestones, lucky tasks and retrieval of missed points. The controller keeps what the server last said of each,
// sends every request of the feature, works out the dots of its two tabs of the container under "fun_open_rebirth",
// tells the tutorial when the furnace is ready, and offers the rebirth when the role reaches its level.
//
// The pages of the tabs register from their own sources:
//
//     const RebirthPageRegistration<RoleRebirthView> kPage(RebirthTab::kRole);
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/Object.h"
#include "game/base/BaseCtrl.h"
#include "game/common/TabHost.h"
#include "game/common/TabPages.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/rebirth/RebirthModel.h"

namespace engine {
class Node;
}

namespace game {

namespace RebirthTab {
inline constexpr std::string_view kRole = "RebirthRole";
inline constexpr std::string_view kBeauty = "RebirthBeauty";
}  // namespace RebirthTab

class RebirthCtrl final : public BaseCtrl<RebirthCtrl>, public TabHost {
public:
    const RebirthModel& model() const { return _model; }
    /// Null before the first role rebirth state.
    const proto::U20709* roleData() const { return _model.roleData(); }
    const RebirthBeautyInfo& beautyInfo() const { return _model.beautyInfo(); }
    /// Null before the first answer.
    const proto::U20704* findData() const { return _model.findInfo(); }
    bool noShowFind() const { return _model.noShowFind(); }

    // Requests

    /// What the feature asks for at login: the role's state, the beauty line's, the lucky tasks' and the retrieval's.
    void sendNeedMessage();
    void sendGetRoleInfo();
    /// Collects the furnace's experience.
    void sendReceieExp(int type = 1);
    void sendGetBeautyInfo();
    /// Raises the beauty line; an answer that enters a new step fires `ReincarnationEvent::STEP_UP`.
    void sendBeautyUpgrade();
    /// Claims the milestone of that target.
    void sendReceiveReward(uint32_t target);
    void sendFindInfo();
    void sendFindHandler();
    void sendLuckyInfo();

    // What the player does

    /// Offers the rebirth when the role's level is exactly what the next one needs.
    void check();
    /// Opens the retrieval: a message when nothing can be retrieved, else the price to confirm.
    void findInfo();

    // The tabs

    TabPage& getView(std::string_view tab) override;
    bool hasView(std::string_view tab) const override { return TabPages<RebirthCtrl>::has(tab); }
    /// The last dot of each tab worked out.
    const PopList& popList() const { return _popList; }
    /// The tab that the function opens: the first dotted one, else the role's.
    std::string tabToOpen() const;
    /// A widget of the open role or beauty page; null while that page is not open or has no such widget.
    engine::Node* getRoleViewNode(std::string_view name);
    engine::Node* getBeautyViewNode(std::string_view name);

protected:
    std::optional<bool> checkPop(std::string_view tab) override;

private:
    void init() override;

    void onRoleInfo(const proto::U20709& record);
    void onBeautyInfo(const proto::U20701& record);
    void onFindInfo(const proto::U20704& record);
    void onLuckyInfo(const proto::U20707& record);

    bool rolePop();
    bool beautyPop();
    engine::Node* pageNode(std::string_view tab, std::string_view name);

    RebirthModel _model;
    PopList _popList;
    bool _reqBeautyUpgrade = false;  ///< An own step-up request waits for its answer.
    std::map<std::string, engine::Handle<TabPage>, std::less<>> _view;
};

template <class View>
using RebirthPageRegistration = TabPageRegistration<RebirthCtrl, View>;

}  // namespace game
