// Hours of automatic battle in a few seconds. The client plays against the development server, held in this process on
// the same virtual clock, so that monsters fight back, die, come again and drop loot by the server's own rules. Each
// round enters the first map, opens the windows (every container tab, function and result screen that a feature has
// registered among them, so that a new one joins by itself) and closes them through their own buttons, fights there,
// walks through the door to the second map and fights there, plays a dungeon to its result and out, stands on a map of
// every other kind of scene, flies back, and is thrown out by the server, which restarts the client. After a warm-up
// round, what the client holds at each point of a round must be what it held at that point of the first measured round.
// With the sheet cache emptied of what nobody holds, the heap at the server choice of a late round and that of the last
// round must be the same but for a little.
//
// QUILLET_SOAK="MINUTES/RESTARTS" sets the minutes of battle and the number of restarts; "full" is 120 and 100.
//
// The fixture is `Soak.h`; the windows that each round opens and closes are in the files beside this one.

#include <chrono>

#include "data/cfg/MapData.h"
#include "data/proto/proto_130.h"
#include "data/proto/proto_140.h"
#include "data/proto/proto_160.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/soak/Soak.h"

namespace game::soak {
namespace {

TEST_F(Soak, HoursOfBattleScenesAndRestartsLeaveNothingBehind) {
    const Length length = soakLength();
    const double fightSeconds = std::max(10.0, length.minutes * 60 / (2 * (length.restarts + 1)));
    const auto realStart = std::chrono::steady_clock::now();
    const double virtualStart = clock().monotonicSeconds();

    const Vec2 firstRevive = config::MapData.scene.at(kFirstMap).revive;
    const Vec2 secondRevive = config::MapData.scene.at(kSecondMap).revive;
    registerAccount();
    // Two late rounds, the later the last, whose settled heaps are compared.
    const int firstSettled = std::max(kWarmUpRounds, length.restarts / 2);
    const bool judgesMemory = length.restarts > firstSettled;
    size_t heapAtFirst = 0, residentAtFirst = 0;
    std::string sheetsAtFirst;
    int startLevel = 0;
    for (int round = 0; round <= length.restarts; ++round) {
        forgetRecords();
        if (round > 0) {
            clearOutMailbox();
            restart();
            quieten();
            check(kServerChoice, round);
        }
        if (judgesMemory && round == firstSettled) {
            sheetsAtFirst = sheetsAfterPurge();
            heapAtFirst = heapInUse();
            residentAtFirst = residentBytes();
        }
        if (judgesMemory && round == length.restarts) {
            EXPECT_EQ(sheetsAfterPurge(), sheetsAtFirst);
            const size_t heapAtLast = heapInUse();
            fmt::print(
                "settled heap in use {} bytes in round {}, {} bytes in round {}; resident {:.1f} MiB, then "
                "{:.1f} MiB\n",
                heapAtFirst, firstSettled, heapAtLast, round, megabytes(residentAtFirst), megabytes(residentBytes()));
            EXPECT_LE(heapAtLast, heapAtFirst + kHeapSlack) << "the heap grew from round " << firstSettled;
        }
        if (round > 0) {
            fmt::print("round {}: heap in use {:.2f} MiB, resident {:.1f} MiB\n", round, megabytes(heapInUse()),
                       megabytes(residentBytes()));
        }

        enterGame();
        if (round == 0) {
            startLevel = MainRoleVo::instance->role_lev;
            fillMailbox();
        }
        quieten(firstRevive);
        browseMailAndFriends();
        browseChat();
        browseShop();
        browseRanksAndMarket();
        browseArena();
        browseMaps();
        browseSceneExtras();
        browseAdvancement();
        browseRoleChange();
        browseForgeTip();
        browseTimeMap();
        browseGameMasterConsole();
        browseTokenAwakening();
        browseChooseOneGift();
        browseLadderWindows();
        browseEventHalls();
        browseOpeningHall();
        browseWelfareHall();
        browseDailyFirstCharge();
        browseReturnWindows();
        browseCourtship();
        browseMarryActivities();
        browseShowLoveGrabs();
        browseBoardGame();
        browseDigWindow();
        browseStrongerGuide();
        browseContainerTabs();
        browseFunctions();
        browseResultScreens();
        quieten(firstRevive);
        check(kOnFirstMap, round);
        travel(kFirstMap, kFirstMonsters, false);
        levelUp();
        fight(fightSeconds);

        travel(kSecondMap, secondRevive, false);
        quieten(secondRevive);
        check(kOnSecondMap, round);
        browseEscortWindow();
        travel(kSecondMap, kSecondMonsters, false);
        fight(fightSeconds);
        // Its rewards, which fall by chance, show in the chat's system lines, which are full by the last point.
        playDungeon();
        browseSceneKinds();

        buyFlyShoes();
        travel(kFirstMap, firstRevive, true);
        EXPECT_EQ(_flights, round + 1) << "round " << round << " came back without flying";
        quieten(firstRevive);
        check(kBackOnFirstMap, round);
        if (HasFailure()) break;
    }

    const double realSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - realStart).count();
    fmt::print(
        "{:.0f} virtual minutes, {:.0f} of them in battle, in {:.0f} s: {} restarts, {} scene loads, "
        "{} monsters killed, {} casts answered, {} drops, level {} to {}\n",
        (clock().monotonicSeconds() - virtualStart) / 60, 2 * (length.restarts + 1) * fightSeconds / 60, realSeconds,
        length.restarts, server.countSent<proto::U13001>() + length.restarts + 1, _kills,
        server.countSent<proto::U14001>(), server.countSent<proto::U16099>(), startLevel,
        MainRoleVo::instance->role_lev);
    if (!judgesMemory) fmt::print("too few restarts to judge memory after {} rounds of warm-up\n", kWarmUpRounds);
    EXPECT_LT(clock().wallSeconds(), kServerOpenTime + kFirstActivityNear);
    EXPECT_GT(_kills, length.restarts);
    EXPECT_GE(server.countSent<proto::U13001>(), 2 * (length.restarts + 1));
    EXPECT_EQ(MainRoleVo::instance->role_lev, startLevel + length.restarts + 1);
}

}  // namespace
}  // namespace game::soak
