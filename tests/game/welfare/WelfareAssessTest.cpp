/*
 * Checks the welfare tabs that send the player out to a store page, a fan page or a share sheet
 * and then let a reward be claimed. A fake desktop kit records the outgoing calls, and the test
 * peer records the claims. Whether the claim button is enabled depends both on what the player did
 * on the open tab and on the state that the server last sent, and the tests step through these in
 * turn.
 */
#include <gmock/gmock.h>

#include "data/cfg/Lang.h"
#include "data/proto/proto_120.h"
#include "engine/ui/Button.h"
#include "game/common/CommonTexts.h"
#include "game/login/PackageName.h"
#include "game/welfare/WelfareAssessTexts.h"
#include "game/welfare/WelfareCtrl.h"
#include "native/kit/Callbacks.h"
#include "native/kit/DesktopKit.h"
#include "support/InGame.h"

namespace game {
namespace {

using namespace WelfareAssessTexts;

constexpr std::string_view kStorePage = "https://store.example/quillet";

/// An Android build of the product's edition, on a channel that the welfare tabs allow.
class AssessTabs : public support::InGame {
protected:
    // Boots and enters the world by itself instead of calling the base SetUp, because the settings
    // must be in place before boot, and the login answer after boot but before entering.
    void SetUp() override {
        for (const auto& [key, value] : std::initializer_list<std::pair<std::string_view, std::string_view>>{
                 {"WelfareChannels", "0"},
                 {"Platform", "android"},
                 {"Kit", "desktop"},
                 {"androidPackageName", PackageName::tavotw},
                 {"StorePageUrl", kStorePage},
                 {"SharePageUrl", "https://share.example/quillet"},
                 {"PackageVersion", packageVersion()}}) {
            settings.set(key, value);
        }
        boot();
        kit().answer("sdkLogin", [](const native::KitArg&) { return std::nullopt; });
        enterWorld();
        // Entering the world sends messages and calls the kit too; both records are cleared so
        // that the tests count from zero.
        peer().clearSent();
        kit().clearCalls();
    }
    // Read during SetUp, when the object is fully built, so an override in a derived fixture takes
    // effect.
    virtual std::string_view packageVersion() const { return "3"; }

    static native::DesktopKit& kit() { return dynamic_cast<native::DesktopKit&>(*native::Kit::instance); }
    void openTab(int tab) {
        WelfareCtrl::instance->openView(tab);
        settle();
    }
    // Looked up afresh on each call, so no reference is held across a change of tab.
    engine::Button& claim() { return find<engine::Button>("awardBtn"); }
};

TEST_F(AssessTabs, TheRatingClaimOpensOnlyAfterGoingOutAndNotOnceClaimed) {
    openTab(8);
    EXPECT_FALSE(claim().isEnabled());
    tap("goBtn");
    ASSERT_EQ(kit().callsOf("openWebpage").size(), 1u);
    EXPECT_EQ(kit().callsOf("openWebpage").front().text(), kStorePage);
    EXPECT_TRUE(claim().isEnabled());
    EXPECT_EQ(claim().getTitleText(), config::lang[kClaim]);
    // The button stays enabled after the first press, so holding back the second request cannot
    // rest on a disabled button.
    tap(claim());
    tap(claim());
    EXPECT_EQ(sent<proto::P12051>().id, 1);
    EXPECT_EQ(countSent<proto::P12051>(), 1) << "a double tap claims once";
    // The press itself changes nothing.
    EXPECT_TRUE(claim().isEnabled());

    // Another tab and back: the claim waits for the go button again, or a new state.
    openTab(9);
    EXPECT_FALSE(claim().isEnabled());
    // The first state belongs to the rating and marks it claimed; the second belongs to the fan
    // page and leaves it open.
    receive(proto::U12050{.state1 = 1, .state2 = 0});
    EXPECT_TRUE(claim().isEnabled()) << "a new state enables the fan page's claim";
    EXPECT_EQ(claim().getTitleText(), config::lang[kClaim]);
    tap(claim());
    EXPECT_EQ(sent<proto::P12051>().id, 2);
    openTab(8);
    EXPECT_FALSE(claim().isEnabled());
    // Going out again does not reopen a reward that the server has marked as claimed.
    tap("goBtn");
    EXPECT_FALSE(claim().isEnabled()) << "claimed";
    EXPECT_EQ(claim().getTitleText(), config::lang[CommonTexts::kClaimed]);
}

TEST_F(AssessTabs, TheShareClaimFollowsGoingOutOrAShareAndTheServersState) {
    openTab(10);
    EXPECT_FALSE(claim().isEnabled());
    // The report of a finished share arrives as a callback from the platform. It sends its own
    // message and enables the claim without the go button.
    native::Callbacks::instance->post("FaceBookShareSucc");
    settle();
    EXPECT_EQ(countSent<proto::P12058>(), 1);
    EXPECT_TRUE(claim().isEnabled());
    tap(claim());
    EXPECT_TRUE(hasSent<proto::P12053>());
    receive(proto::U12052{.state = 1});
    EXPECT_FALSE(claim().isEnabled());
    EXPECT_EQ(claim().getTitleText(), config::lang[CommonTexts::kClaimed]);
}

TEST_F(AssessTabs, GoingOutOfTheShareTabOpensTheSheetAboveVersionTwoAndEnablesTheClaim) {
    openTab(10);
    tap("goBtn");
    settle();
    EXPECT_EQ(kit().callsOf("openShareView").size(), 1u);
    EXPECT_TRUE(claim().isEnabled());
}

// Differs from the base fixture in the version alone, which puts it at the highest value that
// still gets no share sheet.
class OldPackageShare : public AssessTabs {
    std::string_view packageVersion() const override { return "2"; }
};

TEST_F(OldPackageShare, OpensNoSheetButEnablesTheClaimAllTheSame) {
    openTab(10);
    tap("goBtn");
    settle();
    EXPECT_TRUE(kit().callsOf("openShareView").empty());
    EXPECT_TRUE(claim().isEnabled());
    // Going out is not a finished share, so the share report is not sent although the claim opens.
    EXPECT_FALSE(hasSent<proto::P12058>());
}

}  // namespace
}  // namespace game
