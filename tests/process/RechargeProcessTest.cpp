#include "engine/ui/ScrollView.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "support/LiveScenario.h"

namespace game {
namespace {

/// A build without a channel's kit, as `./play` starts it: the server credits a tier at the game master's command.
class ProcessRecharge : public support::LiveScenario {
protected:
    ProcessRecharge() : LiveScenario({"--gm"}) {}
};

TEST_F(ProcessRecharge, ATierBoughtOnTheRechargeScreenCreditsItsGoldAndTheVipLine) {
    playAsNewcomer();
    finishLoading();
    clearTheScreen();
    tap("fun_open_charge");
    auto& tiers = find<engine::ScrollView>("ChargeUI/scrollList").getContainer();
    runUntil([&] { return tiers.getChildren().size() == 8; });
    const int64_t gold = MainRoleVo::instance->assets_gold;

    tap(*tiers.getChildren().at(1)->findChild("Image_1"));
    runUntil([&] { return MainRoleVo::instance->assets_gold == gold + 300; });
    runUntil([&] { return textOf("ChargeUI/textProgress") == "300/1000"; });
    runUntil([&] { return !tiers.getChildren().at(1)->findChild("Image_8")->isVisible(); });
}

/// The Android store edition on the desktop: its kit is the desktop's stand-in, which pays and tells the development
/// server as a channel would; the client reports the store purchase and the server credits it once. As `./play` starts
/// it, the server takes the kit's word that it was paid.
class ProcessStoreRecharge : public support::LiveScenario {
protected:
    ProcessStoreRecharge() : LiveScenario({"--gm"}) {
        const std::string root = settings.get("RootURL");
        const std::string host =
            root.substr(root.find("//") + 2, root.find('/', root.find("//") + 2) - root.find("//") - 2);
        for (const auto& [key, value] :
             std::initializer_list<std::pair<const char*, std::string>>{{"HasSDK", "true"},
                                                                        {"ShowSDKLoginView", "2"},
                                                                        {"Platform", "android"},
                                                                        {"Kit", "desktop"},
                                                                        {"chargeFlag", "1"},
                                                                        {"RootIp", host},
                                                                        {"PayPhp", "pay_status.php"}}) {
            settings.set(key, value);
        }
    }
};

TEST_F(ProcessStoreRecharge, ATierBoughtThroughTheKitIsCreditedByTheServer) {
    startClient();
    // The store edition signs in only when asked, also after a registration.
    waitFor("AccountUI");
    tap("registerBtn");
    type("nameInput", kAccount);
    type("pwdInput", kPassword);
    tap("registerBtn");
    waitFor("AccountUI/loginBtn");
    tap("AccountUI/loginBtn");
    enterServer();
    createRole();
    finishLoading();
    clearTheScreen();
    tap("fun_open_charge");
    auto& tiers = find<engine::ScrollView>("ChargeUI/scrollList").getContainer();
    runUntil([&] { return tiers.getChildren().size() == 8; });
    const int64_t gold = MainRoleVo::instance->assets_gold;

    tap(*tiers.getChildren().at(0)->findChild("Image_1"));
    runUntil([&] { return MainRoleVo::instance->assets_gold == gold + 60; });
    runUntil([&] { return !tiers.getChildren().at(0)->findChild("Image_8")->isVisible(); });
}

}  // namespace
}  // namespace game
