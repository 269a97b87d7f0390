/*
 * Checks the beauties' controller without its window: ownership, announcements, red dots, power
 * and upgrade requests. The fixture logs in, keeps the ids sent during login, and then listens to
 * the controller and the main screen, turning what they fire into short strings and flags that
 * tests compare in order. The helpers list and hold play the server, giving the role beauties and
 * items, and check runs one red-dot pass. That pass clears the dot records first, whereas events
 * keeps growing until a test empties it.
 */
#include <gmock/gmock.h>

#include "data/cfg/ItemData.h"
#include "data/cfg/LevStepData.h"
#include "data/proto/proto_164.h"
#include "data/proto/proto_207.h"
#include "engine/scene/Sprite.h"
#include "game/base/GameState.h"
#include "game/base/Hud.h"
#include "game/huanxing/HuanXingCtrl.h"
#include "game/meiren/MeiRenCtrl.h"
#include "game/meiren/MeiRenEvent.h"
#include "support/InGame.h"
#include "support/Items.h"
#include "util/tools/Attributes.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The shipped beauties 1 to 5 grow on line 1, of three stages; 6 to 10 on line 2. Each has a token of her own.
constexpr int kBond = 15;           // the currency of level-ups, an item of group 0
constexpr int kLoveBean = 4010101;  // the breakthrough's cost
constexpr int kStarStone = 4010301;

// Lets tests write plain ints; proto::fit turns each into the type of its packet field.
proto::MeiRenEntry beauty(int id, int step, int lev, int star = 0) {
    return {.id = proto::fit(id), .step = proto::fit(step), .lev = proto::fit(lev), .star = proto::fit(star)};
}

class Beauties : public support::InGame {
protected:
    void SetUp() override {
        boot();
        enterWorld();
        // Saved before clearSent drops the record, since one test looks at what the login asked
        // for. The listeners below are attached after the login, so events starts empty of
        // anything fired during it.
        loginSent = peer().sentIds();
        peer().clearSent();
        scope.listen(MeiRenEvent::ACHIEVEMENT, [this](int id, int step, bool first) {
            events.push_back(fmt::format("achievement {} {}{}", id, step, first ? " first" : ""));
        });
        scope.listen(MeiRenEvent::ACTIVATE, [this](int id) { events.push_back(fmt::format("activate {}", id)); });
        scope.listen(MeiRenEvent::UPDATE_INFO,
                     [this](const MeiRenList& list) { events.push_back(fmt::format("update {}", list.list.size())); });
        // A beauty with nothing to do adds no string but is still counted. So dots names who can
        // act, as in "2:item+star", while dotEvents tells how many beauties the pass went through.
        scope.listen(MeiRenEvent::UPDATE_RED_POINT, [this](int id, bool item, bool star) {
            if (item || star) dots.push_back(fmt::format("{}:{}{}", id, item ? "item" : "", star ? "+star" : ""));
            ++dotEvents;
        });
        scope.listen(MainEvent::MAIN_BUTTON_RED_POINT, [this](const std::string& atom, bool show) {
            if (atom == "fun_open_meiRen") mainDot = show;
        });
        scope.listen(MainEvent::SET_STRONG_LIST, [this](const StrongEntry& entry) {
            if (entry.type == "fun_open_meiRen") strong = entry.showBtn;
        });
    }

    static MeiRenCtrl& ctrl() { return *MeiRenCtrl::instance; }
    void list(std::vector<proto::MeiRenEntry> entries) {
        receive(proto::U20721{.list = std::move(entries)});
        settle();
    }
    // Sends a whole bag with cells numbered from 1 in the order given. It replaces the earlier
    // bag, so hold({}) takes everything away.
    void hold(std::vector<std::pair<int, int64_t>> items) {
        std::vector<proto::ItemEntry> entries;
        int cell = 1;
        for (const auto& [baseId, count] : items) entries.push_back(support::itemEntry(cell++, baseId, count));
        receive(support::bagOf(std::move(entries)));
        settle();
    }
    // Passes through the RESTART state and logs in again, so the controller starts afresh after a
    // change to its tables. The listeners of the scope stay attached, and the login's own requests
    // are dropped from the record.
    void restart() {
        GameState::instance->changeState(GameState::State::RESTART);
        settle();
        enterWorld();
        peer().clearSent();
    }
    /// The banner in the middle of the screen; empty while none shows.
    std::string centreEffect() {
        if (!isShown("effNode")) return "";
        return find<engine::Sprite>("effImg").getPicture().getFrameName();
    }
    // Resets the records so that they describe this pass alone, not the events that list or hold
    // caused. With firstOnly the pass stops at the first beauty with something to do, and her id
    // is kept in first.
    void check(bool firstOnly = false) {
        dots.clear();
        dotEvents = 0;
        mainDot.reset();
        strong.reset();
        first = ctrl().checkRedPoint(firstOnly);
    }

    sys::Scope scope;
    std::vector<std::string> events;
    std::vector<std::string> dots;
    std::vector<int> loginSent;
    int dotEvents = 0;
    // Unset means that the main screen was told nothing, which differs from being told false;
    // several tests depend on that difference.
    std::optional<bool> mainDot;
    std::optional<bool> strong;
    std::optional<int> first;
};

TEST_F(Beauties, TheListIsAskedForAtLoginAndTheFirstOneAnnouncesEveryBeautyButNoActivation) {
    EXPECT_THAT(loginSent, testing::Contains(proto::P20720::kName.id));
    // Announcements follow the server's order, 2 before 1, and give the stage after the id. The
    // star count of 4 is also handed on to the HuanXing collection.
    list({beauty(2, 1, 3, 4), beauty(1, 2, 0)});
    EXPECT_THAT(events, ElementsAre("achievement 2 1 first", "achievement 1 2 first", "update 2"));
    ASSERT_NE(ctrl().getMeiRenIsAct(2), nullptr);
    EXPECT_EQ(HuanXingCtrl::instance->getStarNumById(meiren::outlookId(2)), 4) << "the collection keeps her star";

    events.clear();
    // The same list again has no new beauty, so the update event comes alone.
    list({beauty(2, 1, 3, 4), beauty(1, 2, 0)});
    EXPECT_THAT(events, ElementsAre("update 2"));

    // Of two new beauties only the first in the list is announced.
    events.clear();
    // Beauties 5 and 7 are new. Beauty 5 gets both events, beauty 7 is stored without one, and
    // this list fires no update event at all.
    list({beauty(2, 1, 3, 4), beauty(5, 1, 0), beauty(1, 2, 0), beauty(7, 1, 0)});
    EXPECT_THAT(events, ElementsAre("activate 5", "achievement 5 1"));
    EXPECT_NE(ctrl().getMeirenData(7), nullptr);
}

TEST_F(Beauties, OneBeautyBeforeAnyListIsKeptButNotOwned) {
    // Asked for at once after the login, the window and the updates find an empty list rather than none.
    EXPECT_THAT(ctrl().getData().list, IsEmpty());
    receive(proto::U20722{.id = 3, .step = 2, .lev = 0});
    settle();
    // The two lookups differ: a single update is enough for getMeirenData to find her, while
    // getMeiRenIsAct still answers null because no full list has named her.
    ASSERT_NE(ctrl().getMeirenData(3), nullptr);
    EXPECT_EQ(ctrl().getMeiRenIsAct(3), nullptr);
    EXPECT_THAT(events, ElementsAre("achievement 3 2", "update 1"));
    EXPECT_EQ(centreEffect(), "breach_success.png");

    // The first full list after it is still the first.
    events.clear();
    list({beauty(3, 2, 0)});
    EXPECT_THAT(events, ElementsAre("achievement 3 2 first", "update 1"));
}

TEST_F(Beauties, OnlyABreakthroughPastTheFirstStageShowsItsEffect) {
    list({beauty(1, 1, 9)});
    // No step may raise the banner: 1/10 and 1/0 are still in the first stage, and 2/1 enters the
    // second at level 1. In the test above, stage 2 at level 0 did raise it.
    for (const auto& [step, lev] : {std::pair{1, 10}, {1, 0}, {2, 1}}) {
        receive(proto::U20722{.id = 1, .step = proto::fit(step), .lev = proto::fit(lev)});
    }
    settle();
    EXPECT_EQ(centreEffect(), "");
    EXPECT_EQ(ctrl().getMeirenData(1)->lev, 1);
    EXPECT_EQ(ctrl().getMeirenData(1)->star, 0) << "an update keeps the star";
}

TEST_F(Beauties, RedDotsFollowWhatTheRoleCanPayForInTheOrderOfDisplay) {
    auto& catalogue = config::edit(config::LevStepData).DATA7;
    catalogue[1].index = 2;  // beauty 2 comes first
    catalogue[2].index = 1;
    // The restart has to follow the edit, so that the order of display is built from the swapped
    // indexes.
    restart();

    list({beauty(1, 1, 10, 2), beauty(2, 3, 10, 1)});
    hold({{kLoveBean, 1}, {kStarStone, 2}, {4010203, 1}});
    check();
    // Beauty 1 can break through; beauty 2 is at the top but can raise her star; beauty 3's token is held.
    EXPECT_THAT(dots, ElementsAre("2:item+star", "1:item", "3:item+star"));
    // A full pass fires once for each of the ten beauties, including the seven with nothing to do.
    EXPECT_EQ(dotEvents, 10);
    EXPECT_EQ(mainDot, true);
    EXPECT_EQ(strong, true);

    check(true);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(mainDot, std::nullopt) << "a check that stops early tells the main screen nothing";

    hold({});
    // With nothing to stop at, the early-stopping pass runs to its end. It therefore fires all ten
    // events and does tell the main screen, this time with false.
    check(true);
    EXPECT_EQ(first, std::nullopt);
    EXPECT_EQ(mainDot, false);
    EXPECT_EQ(strong, false);
    EXPECT_EQ(dotEvents, 10);
}

TEST_F(Beauties, LevelUpsAreCountedAgainstTheBondWhateverTheCostItem) {
    list({beauty(1, 1, 3)});
    const int64_t cost = config::LevStepData.DATA8.at(1).at("1_4").loss.front().num;
    // The bond is read from this role attribute, not from the bag. One short of the price gives no
    // dot, and the exact price is enough.
    setAttr("assets_jiban", cost - 1);
    check();
    EXPECT_THAT(dots, IsEmpty());
    setAttr("assets_jiban", cost);
    check();
    EXPECT_THAT(dots, ElementsAre("1:item"));

    // Any item of group 0 is the bond's.
    auto& row = config::edit(config::LevStepData).DATA8[1]["1_4"];
    // The price now names star stones, but their item row is put in group 0, so the check still
    // compares it with the bond attribute, which was set to exactly this amount.
    row.loss = {{kStarStone, 1, cost}};
    config::edit(config::ItemData).DATA1[kStarStone].group = 0;
    check();
    EXPECT_THAT(dots, ElementsAre("1:item"));
    EXPECT_EQ(kBond, config::ItemData.DATA1.at(kBond).base_id);
}

TEST_F(Beauties, AMissingLevelRowOrAStagePastTheLineEndsTheCheckAtOnce) {
    for (const int stage : {9, 0}) {
        list({beauty(2, stage, 4)});
        check();
        EXPECT_EQ(dotEvents, 1) << stage;  // beauty 1 only, which comes before
        EXPECT_EQ(mainDot, std::nullopt);
    }
    // An id that the catalogue lacks is left out of every count.
    restart();
    list({beauty(200, 1, 0), beauty(1, 2, 3)});
    check();
    // Beauty 200 adds neither an event to the ten nor any power to the total, which is the value
    // of beauty 1's row "2_3" alone.
    EXPECT_EQ(dotEvents, 10);
    EXPECT_EQ(ctrl().getAllPower(), util::Tools::calcPower(config::LevStepData.DATA8.at(1).at("2_3").attr));
}

TEST_F(Beauties, PowerReadsEachBeautysOwnLineWithoutStars) {
    list({beauty(6, 2, 3, 5), beauty(1, 1, 0)});
    const auto power = [](int line, std::string_view key) {
        return util::Tools::calcPower(config::LevStepData.DATA8.at(line).at(key).attr);
    };
    EXPECT_EQ(ctrl().getAllPower(), power(2, "2_3") + power(1, "1_0"));
}

TEST_F(Beauties, UpgradesAreAskedForAndNothingChangesUntilTheAnswer) {
    list({beauty(4, 1, 2)});
    // The request carries just the id. The stored level still reads 2 afterwards, because it
    // changes with the server's answer and not with the asking.
    ctrl().sendUpgrade(4);
    EXPECT_EQ(sent<proto::P20723>().id, 4);
    EXPECT_EQ(ctrl().getMeirenData(4)->lev, 2);
}

}  // namespace
}  // namespace game
