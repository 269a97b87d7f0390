/*
 * Runs the relation overview, the divorce panel and the wedding tab of the marriage hall in a test
 * client whose server messages the cases supply. Two messages matter for a couple: U30905 brings
 * the overview with type, partner id and times, and U17302 brings the partner's information; bond
 * sends both in that order. The cases then tap buttons and check windows, texts, notices and
 * requests. Two of them leave out the second message to show which actions wait for the partner.
 */
#include "data/cfg/Lang.h"
#include "data/cfg/MarryData.h"
#include "data/proto/proto_150.h"
#include "data/proto/proto_151.h"
#include "data/proto/proto_173.h"
#include "data/proto/proto_309.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextField.h"
#include "game/base/Hud.h"
#include "game/base/NoticeEvent.h"
#include "game/common/CommonTexts.h"
#include "game/marry/MarryCtrl.h"
#include "game/marry/MarryEvent.h"
#include "game/marry/MarrySuccessView.h"
#include "game/marry/MarryTokenTexts.h"
#include "game/marry/RelationTexts.h"
#include "support/InGame.h"
#include "sys/Time.h"
#include "util/tools/Levels.h"

namespace game {
namespace {

using namespace RelationTexts;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

constexpr Int64 kPartner{support::TestClient::kServerId << 6, 21};
/// The attribute of the sex among the looks that a player information answer carries.
constexpr uint16_t kSexKey = 46;
/// A name that would be markup if it were not escaped.
constexpr const char* kPartnerName = "<b>青衣</b>";
/// The attribute of the wings' look, and a pair of wings.
constexpr uint16_t kWingKey = 66;
constexpr int kWings = 4001;
/// The wings' place among a figure's parts, which stand from back to front.
constexpr int kWingSlot = 1;
// Like the other slots here, the local z-order of a part in its figure, which shownParts collects:
// the body stands behind the mount, 3, and the weapon, 4.
constexpr int kBodySlot = 2;
constexpr uint16_t kWeaponKey = 65;
constexpr int kSword = 3002;
constexpr int kWeaponSlot = 4;
constexpr uint16_t kMountKey = 64;
constexpr int kMount = 2020;
constexpr int kMountSlot = 3;
/// 5 March 2026, 08:07:09 at UTC+8, the test clock's zone.
constexpr uint32_t kWedding = 1'772'669'229;

MarryCtrl& relationScreensCtrl() {
    return *MarryCtrl::instance;
}

// Keeps the centre notices in a list, filled by a listener, so that a refused action can be
// recognised by its notice. The helpers stand in for the server (bond) and for the player
// (openHall, pickOption).
class RelationScreens : public support::InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        // The hall's gate is another test's business.
        config::edit(config::MarryData).keyvalue.guide_type.value = 0;
        scope.listen(NoticeEvent::ADD_MSG_TO_NOTICE_BY_CHANNEL,
                     [this](const ChannelNotice& notice) { notices.push_back(notice.contens); });
    }
    void TearDown() override {
        // The listener writes into notices through this, so it is ended before the rest of the
        // fixture is taken down.
        scope.end();
        InGame::TearDown();
    }

    static uint32_t now() { return static_cast<uint32_t>(sys::Time::instance->getServerTime()); }

    // Tab 2 is the overview and tab 3 the wedding tab.
    void openHall(int tab = 2) {
        relationScreensCtrl().openView(tab);
        settle();
    }
    /// The overview, and for a couple the partner's information that the controller then asks for.
    void bond(uint8_t type, uint32_t begin, uint32_t divorceTime = 0) {
        // The role's own attribute goes first, so that it already agrees with the overview when
        // that arrives: 0 is single, 1 lovers, 2 spouses.
        setAttr("marry_type", type);
        receive(proto::U30905{
            .type = type, .object_id = kPartner, .begin_time = begin, .intimacy = 520, .divorce_time = divorceTime});
        // A single player gets no partner information, although the overview still carries an
        // object_id.
        if (type != 0)
            receive(proto::U17302{
                .rid = kPartner, .name = kPartnerName, .sex = 0, .fc = 23456, .show_arg = {{kSexKey, 0}}});
        settle();
    }
    // An empty string when nothing has been shown, so a missing notice fails the comparison
    // instead of reading from an empty list.
    std::string lastNotice() const { return notices.empty() ? std::string() : notices.back(); }
    // Needs an open alert. Options count from 1, and confirming without a tick takes the first.
    void pickOption(int option) {
        tap(fmt::format("MarryAlertUI/CheckBox_{}", option));
        tap("MarryAlertUI/confirmButton");
    }

    sys::Scope scope;
    std::vector<std::string> notices;
};

TEST_F(RelationScreens, ASinglePlayerSeesTheSingleCertificateAndOnlyNotices) {
    openHall();
    EXPECT_EQ(countSent<proto::P30904>(), 1) << "the tab asks the overview as it shows";
    EXPECT_FALSE(isShown("mc_0")) << "nothing of the relation before the overview";
    // Exactly three whole days ago reads as day 3, since the count turns after a day is complete.
    bond(0, now() - 3 * 86400);
    EXPECT_TRUE(isShown("mc_0"));
    EXPECT_FALSE(isShown("mc_1"));
    EXPECT_FALSE(isShown("mc_2"));
    EXPECT_EQ(textOf("type_txt"), config::lang[kSingleTitle]);
    EXPECT_EQ(textOf("single_name_txt"), kRoleName);
    EXPECT_EQ(textOf("single_time_txt"), config::lang.format(kDays, 3));
    EXPECT_TRUE(isShown("jieShao_btn"));
    EXPECT_FALSE(isShown("intimate_mc"));
    EXPECT_FALSE(isShown("other_power"));

    tap("flower_btn");
    EXPECT_EQ(lastNotice(), config::lang[MarryTokenTexts::kNoPartnerForFlowers]);
    tap("lover_btn");
    EXPECT_EQ(lastNotice(), config::lang[kNoPartnerForActivities]);
    tap("dinner_btn");
    EXPECT_EQ(lastNotice(), config::lang[kNoDinner]);
    EXPECT_FALSE(hasSent<proto::P30950>()) << "no flowers for nobody";

    tap("marry_btn");
    settle();
    EXPECT_TRUE(isOpen("MarryWeddingUI")) << "the wedding button goes to the wedding tab";
}

TEST_F(RelationScreens, LoversSeeTheirCertificateAndBreakUpByTheTickedOption) {
    openHall();
    bond(1, kWedding);
    EXPECT_TRUE(isShown("mc_1"));
    EXPECT_EQ(textOf("type_txt"), config::lang[kLoversTitle]);
    EXPECT_EQ(textOf("lover_name_txt"), kPartnerName) << "a plain text, as written";
    EXPECT_EQ(textOf("lover_time_txt_1"), "2026-03-05");
    EXPECT_TRUE(isShown("intimate_mc"));
    EXPECT_EQ(textOf("intimate_num"), "520");
    EXPECT_TRUE(isShown("other_power"));
    EXPECT_FALSE(isShown("jieShao_btn"));

    tap("breakup_btn");
    settle();
    ASSERT_TRUE(isOpen("MarryAlertUI"));
    shot("breakup");
    // The name enters the body's markup escaped: it shows as written.
    EXPECT_THAT(textOf("MarryAlertUI"), HasSubstr(kPartnerName));
    EXPECT_THAT(textOf("MarryAlertUI"), HasSubstr(config::lang.format(kGoldOption, 20)));
    pickOption(2);
    EXPECT_EQ(sent<proto::P30909>().tar_id, kPartner);
    EXPECT_EQ(sent<proto::P30909>().type, 2);

    // The alert is opened anew: the earlier tick on option 2 does not carry over.
    tap("breakup_btn");
    settle();
    tap("MarryAlertUI/confirmButton");
    EXPECT_EQ(sent<proto::P30909>().type, 1) << "the first option unless another is ticked";
}

/// The slots of the parts that the figure in `holder` shows.
std::vector<int> shownParts(const engine::Node& holder) {
    std::vector<int> slots;
    // Goes two levels down, from the holder to its figures and from a figure to its parts. Hidden
    // parts are left out, so a part that exists but is not drawn does not count.
    for (const auto& figure : holder.getChildren()) {
        for (const auto& part : figure->getChildren()) {
            if (part->isVisible()) slots.push_back(part->getLocalZOrder());
        }
    }
    return slots;
}

TEST_F(RelationScreens, TheCoupleStandsWithTheirWingsAndWeaponsButWithoutTheirMounts) {
    // The role's figure takes its looks from these attributes, the partner's from the show_arg
    // pairs below. Both include a mount, so its absence from the figures is not a lack of data.
    setAttr("skin_wing", kWings);
    setAttr("skin_weapon", kSword);
    setAttr("skin_steed", kMount);
    openHall();
    setAttr("marry_type", 1);
    receive(proto::U30905{.type = 1, .object_id = kPartner, .begin_time = kWedding, .intimacy = 520});
    receive(proto::U17302{.rid = kPartner,
                          .name = kPartnerName,
                          .sex = 0,
                          .fc = 1,
                          .show_arg = {{kSexKey, 0}, {kWingKey, kWings}, {kWeaponKey, kSword}, {kMountKey, kMount}}});
    settle();
    shot("couple");
    for (const char* holder : {"my_container", "other_container"}) {
        // The parts that must be there also prove that a figure was drawn; an empty holder would
        // satisfy the missing mount by itself.
        EXPECT_THAT(shownParts(find(holder)),
                    AllOf(Contains(kBodySlot), Contains(kWingSlot), Contains(kWeaponSlot), Not(Contains(kMountSlot))))
            << holder;
    }
}

TEST_F(RelationScreens, WithoutThePartnersInformationTheCouplesActionsDoNothing) {
    openHall();
    setAttr("marry_type", 2);
    receive(proto::U30905{.type = 2, .object_id = kPartner, .begin_time = kWedding, .intimacy = 9});
    settle();
    EXPECT_FALSE(isShown("mc_2")) << "the overview waits for the partner's information";
    // An intimacy change draws it before that information has come.
    receive(proto::U15115{.rid = kPartner, .intimacy = 10});
    settle();
    // Requests of this kind may have gone out before the taps, so the count is compared instead of
    // asking whether one was sent.
    const int asked = countSent<proto::P17300>();
    EXPECT_TRUE(isShown("mc_2"));
    EXPECT_EQ(textOf("marry_name_txt"), "");
    EXPECT_FALSE(isShown("other_power"));
    for (const char* button : {"see_btn", "flower_btn"}) tap(button);
    EXPECT_EQ(countSent<proto::P17300>(), asked) << "no window of nobody";
    EXPECT_FALSE(hasSent<proto::P30950>());
    // The divorce button still works, but consult and force have no partner to name and open
    // neither of their windows.
    tap("divorce_btn");
    settle();
    tap("consultBtn");
    tap("forceBtn");
    settle();
    EXPECT_FALSE(isOpen("DiscardPanelUI"));
    EXPECT_FALSE(isOpen("MarryAlertUI"));
}

TEST_F(RelationScreens, AnIntimacyChangeRedrawsTheCouple) {
    openHall();
    bond(1, kWedding);
    // The rid matches the partner of the overview; the new value replaces 520 without another
    // overview.
    receive(proto::U15115{.rid = kPartner, .intimacy = 999});
    settle();
    EXPECT_EQ(textOf("intimate_num"), "999");
}

TEST_F(RelationScreens, SpousesSeeTheCertificateNumberAndTheConsultButtonOpensAtTheDivorceTime) {
    openHall();
    // The divorce time is one second ahead, so the panel opens with the consult button disabled.
    bond(2, kWedding, now() + 1);
    EXPECT_TRUE(isShown("mc_2"));
    EXPECT_EQ(textOf("type_txt"), config::lang[kMarriedTitle]);
    EXPECT_EQ(textOf("marry_card_txt"), "J35879");
    EXPECT_EQ(textOf("marry_time_txt_1"), "2026-03-05");

    tap("divorce_btn");
    settle();
    ASSERT_TRUE(isOpen("MarryDivorceUI"));
    EXPECT_FALSE(isShown("MarryOverUI")) << "the divorce panel takes the overview's place";
    EXPECT_FALSE(find<engine::Button>("consultBtn").isEnabled()) << "a second too early";

    // A new overview reaches the panel while it is open; the limit is inclusive, so the time
    // itself is enough.
    bond(2, kWedding, now());
    EXPECT_TRUE(find<engine::Button>("consultBtn").isEnabled()) << "at the divorce time itself";
    const int asked = countSent<proto::P30904>();
    tap("consultBtn");
    settle();
    // The panel's text is plain: the name reads as written.
    EXPECT_THAT(textOf("DiscardPanelUI/discardText"), HasSubstr(kPartnerName));
    tap("DiscardPanelUI/confirmButton");
    EXPECT_EQ(sent<proto::P30913>().from_id, kPartner);
    EXPECT_EQ(sent<proto::P30913>().type, proto::P30913::kConsulted);
    // A consulted divorce carries no payment choice, so bind is 0; the forced one below puts the
    // ticked option there.
    EXPECT_EQ(sent<proto::P30913>().bind, 0);
    EXPECT_EQ(countSent<proto::P30904>(), asked + 1) << "then asks the overview again";
    // Disabled again once the request is out, although the divorce time has come.
    EXPECT_FALSE(find<engine::Button>("consultBtn").isEnabled());

    tap("forceBtn");
    settle();
    pickOption(2);
    EXPECT_EQ(sent<proto::P30913>().type, proto::P30913::kForced);
    EXPECT_EQ(sent<proto::P30913>().bind, 2);

    receive(proto::U30919{.type = 3});
    settle();
    EXPECT_TRUE(isShown("MarryOverUI")) << "a divorce done puts the overview back";
    EXPECT_FALSE(isShown("MarryDivorceUI"));
}

TEST_F(RelationScreens, TheDivorcePanelGoesBackAndIsBuiltAgainByTheNextDivorceButton) {
    openHall();
    bond(2, kWedding);
    tap("divorce_btn");
    settle();
    // Another tab and back shows the overview, which the divorce button turns into the same panel again.
    tap("MarryHallUI/tab_n_3");
    settle();
    tap("MarryHallUI/tab_n_2");
    // The returning tab gets a fresh overview, which must not bring the divorce panel back with
    // it.
    bond(2, kWedding);
    EXPECT_TRUE(isShown("MarryOverUI"));
    EXPECT_FALSE(isShown("MarryDivorceUI"));
    tap("divorce_btn");
    settle();
    EXPECT_TRUE(isShown("MarryDivorceUI"));
    tap("backBtn");
    settle();
    EXPECT_TRUE(isShown("MarryOverUI"));
    // After going back the panel no longer counts as open, so the next divorce tap has to bring it
    // up anew.
    EXPECT_FALSE(isOpen("MarryDivorceUI"));
    tap("divorce_btn");
    settle();
    EXPECT_TRUE(isShown("MarryDivorceUI"));
}

TEST_F(RelationScreens, TheWeddingTabProposesAtTheChosenGradeFromTheLevelOn) {
    const int limit = config::MarryData.keyvalue.marry_lev_limit.value;
    // The limit is inclusive: at limit - 1 the tap gives a notice, at the limit itself it opens
    // the alert.
    setAttr("role_lev", limit - 1);
    openHall(3);
    bond(1, kWedding);
    EXPECT_EQ(find<engine::ListView>("ListView").getContainer().getChildren().size(),
              config::MarryData.weddingdinner.size());
    tap("MarryWeddingUI/marry_btn");
    EXPECT_EQ(lastNotice(), config::lang.format(kProposeLevel, util::Tools::convertStepLev(limit)));
    EXPECT_FALSE(isOpen("MarryAlertUI"));

    setAttr("role_lev", limit);
    tap("MarryWeddingUI/marry_btn");
    settle();
    ASSERT_TRUE(isOpen("MarryAlertUI"));
    EXPECT_THAT(textOf("MarryAlertUI"), HasSubstr(config::MarryData.weddingdinner.begin()->second.name));
    pickOption(2);
    EXPECT_EQ(sent<proto::P30910>().tar_id, kPartner);
    EXPECT_EQ(sent<proto::P30910>().type, 1) << "grade 1 is chosen at opening";
    EXPECT_EQ(sent<proto::P30910>().cost_type, 2);

    // Rows count from 0 and grades from 1, so row 1 is grade 2. No option is ticked this time,
    // hence cost_type 1.
    tap("ListView/1");
    tap("MarryWeddingUI/marry_btn");
    settle();
    tap("MarryAlertUI/confirmButton");
    EXPECT_EQ(sent<proto::P30910>().type, 2);
    EXPECT_EQ(sent<proto::P30910>().cost_type, 1);
}

TEST_F(RelationScreens, AGradesRowShowsItsCurrencyAndOnlyTheRewardsItHas) {
    auto& grades = config::edit(config::MarryData).weddingdinner;
    const int first = grades.begin()->first;
    // Edited before the hall opens, so that the rows are built from these values. The currency
    // picture follows base_id: 2 gives bindWing.png and 1 gives icon_sycee.png.
    grades[first].loss = {{.base_id = 2, .num = 520}};
    grades[first].gain = {{.base_id = 3, .num = 100}, {.base_id = 2, .num = 5}};
    grades[std::next(grades.begin())->first].loss = {{.base_id = 1, .num = 1314}};
    openHall(3);
    // Makes a sprite from the named frame of the sheet and compares sources, so that equality
    // means the same picture.
    const auto shows = [this](std::string_view image, std::string_view frame) {
        return find<engine::ImageView>(image).getPicture().getFrame().source ==
               engine::Sprite("res/newui/common.csprite", frame).getSpriteFrame().source;
    };
    EXPECT_TRUE(shows("ListView/0/gold_img", "bindWing.png"));
    EXPECT_TRUE(shows("ListView/1/gold_img", "icon_sycee.png"));
    EXPECT_EQ(textOf("ListView/0/gold_txt"), "520");
    EXPECT_TRUE(isShown("ListView/0/item_2"));
    EXPECT_FALSE(isShown("ListView/0/item_3")) << "a cell without a reward is hidden";
    EXPECT_FALSE(isShown("ListView/0/item_4"));
}

TEST_F(RelationScreens, AProposalWaitsForThePartnersInformation) {
    setAttr("role_lev", config::MarryData.keyvalue.marry_lev_limit.value);
    setAttr("marry_type", 1);
    openHall(3);
    // No U17302 follows: the alert still opens, but confirming it sends no proposal.
    receive(proto::U30905{.type = 1, .object_id = kPartner, .begin_time = kWedding});
    settle();
    tap("MarryWeddingUI/marry_btn");
    settle();
    tap("MarryAlertUI/confirmButton");
    EXPECT_FALSE(hasSent<proto::P30910>()) << "no partner has come to the tab yet";
}

TEST_F(RelationScreens, ASingleProposerIsSentToTheFriendsInstead) {
    setAttr("role_lev", config::MarryData.keyvalue.marry_lev_limit.value);
    openHall(3);
    bond(0, now());
    tap("MarryWeddingUI/marry_btn");
    settle();
    // A single player gets an alert as well; confirming it leads to the friends instead of sending
    // P30910.
    tap("MarryAlertUI/confirmButton");
    EXPECT_FALSE(hasSent<proto::P30910>());
    EXPECT_TRUE(hasSent<proto::P15100>()) << "the friend window asks its lists as it opens";
}

}  // namespace
}  // namespace game
