/*
 * Checks how two players share one mount. One of the pair is hidden and kept at the other's place,
 * while the visible one is drawn with a second figure for the hidden rider. The fixture builds a
 * partner for the seat the role leaves free, pairs the two through attributes and clears the sent
 * messages, so that a test sees just what its own actions send. Glides are measured in frames,
 * which makes speeds comparable.
 */
#include "data/cfg/MountData.h"
#include "data/proto/proto_130.h"
#include "game/scene/livething/MainRole.h"
#include "support/FakeAudio.h"
#include "support/InGame.h"

namespace game {
namespace {

using enum LtStateType;

class TwoRiders : public support::InGame {
protected:
    static constexpr int kTwoSeater = 2021;

    proto::PlayerInfo rider(int seat, Vec2 offset) {
        proto::PlayerInfo player = playerInfo(offset);
        player.ride_double_status = proto::fit(seat);
        // The driver gets sex 1 and the passenger 0, so the two figures can be told apart.
        player.sex = seat == DoubleSeat::DRIVER;
        if (seat == DoubleSeat::DRIVER) {
            player.skin_steed = kTwoSeater;
            player.status_steed = SteedStatus::MOUNT;
        }
        return player;
    }

    /// Seats another player with the role, which takes `ownSeat`.
    Role& rideWithRole(int ownSeat) {
        // The mount's attributes belong to the driver. They go to the role if it drives; otherwise
        // rider() has already put them on the partner.
        const bool drives = ownSeat == DoubleSeat::DRIVER;
        proto::PlayerInfo player = rider(drives ? DoubleSeat::PASSENGER : DoubleSeat::DRIVER, {-200, 0});
        player.ride_double_tid = kRoleId;
        Role& partner = addPlayer(player);
        if (drives) setAttrs({{"skin_steed", kTwoSeater}, {"status_steed", SteedStatus::MOUNT}});
        setAttr("ride_double_tid", player.id);
        setAttr("ride_double_status", ownSeat);
        // The pairing gets time to settle first, so that messages it causes are cleared too and
        // don't count as the test's own.
        advance(1);
        peer().clearSent();
        return partner;
    }

    static Vec2 seatOf(Role& figure) { return figure.getBody().getLayer().getPosition(); }
    static bool showsMount(const Role& figure) {
        const AnimContainer* mount = figure.getExAnim(AnimType::MOUNT);
        // A mount animation that exists but is invisible counts as not shown.
        return mount && mount->getLayer().isVisible();
    }

    int framesToGlide(Vec2 way) {
        role().doJump(role().getPixelPos() + way);
        int frames = 0;
        // The cap turns a glide that never ends into a result of 100 instead of a hang.
        for (; role().isIn(DOUBLE_JUMP) && frames < 100; ++frames) tick(1);
        return frames;
    }
};

TEST_F(TwoRiders, OfTwoOthersTheOwnerIsDrawnWithACopyOfThePassengerAndCarriesIt) {
    proto::PlayerInfo ownerInfo = rider(DoubleSeat::DRIVER, {-200, 0});
    proto::PlayerInfo passengerInfo = rider(DoubleSeat::PASSENGER, {300, 100});
    ownerInfo.ride_double_tid = passengerInfo.id;
    passengerInfo.ride_double_tid = ownerInfo.id;
    Role& owner = addPlayer(ownerInfo);
    Role& passenger = addPlayer(passengerInfo);
    tick(70);
    EXPECT_TRUE(passenger.isHide());
    // The passenger entered at (300, 100) from the start, so being at (-200, 0) shows that it was
    // brought to the owner.
    EXPECT_EQ(passenger.getPixelPos(), kStartPos + Vec2(-200, 0));
    ASSERT_TRUE(owner.getOtherSteed());
    EXPECT_EQ(seatOf(owner), Vec2(0, 110));
    EXPECT_EQ(seatOf(*owner.getOtherSteed()), Vec2(-85, 170));
    shot("down");

    const Vec2 goal = kStartPos + Vec2{-400, 100};
    owner.doMove({.target = goal});
    tick(10);
    EXPECT_EQ(passenger.getPixelPos(), owner.getPixelPos());
    // The way leads left and up, from (-200, 0) to (-400, 100), so the passenger's seat changes
    // sides, from x -85 to 85, and its height drops from 170 to 82.
    EXPECT_EQ(seatOf(*owner.getOtherSteed()), Vec2(85, 82));
    shot("up");
    runUntil([&] { return owner.isIn(DOUBLE_STAND); });
    EXPECT_EQ(passenger.getPixelPos(), goal);

    for (const Role* figure : {&owner, &passenger}) setAttrs(figure->getRid(), {{"ride_double_status", 0}});
    EXPECT_FALSE(owner.getOtherSteed());
    EXPECT_FALSE(passenger.isHide());
    EXPECT_EQ(seatOf(passenger), Vec2{});
    // Once parted, the owner walks away alone and the former passenger stays at the goal.
    owner.doMove({.target = kStartPos});
    tick(10);
    EXPECT_EQ(passenger.getPixelPos(), goal);
}

TEST_F(TwoRiders, AsAPassengerThePlayerIsDrawnWithTheOwnersMountAndReportsNothing) {
    Role& owner = rideWithRole(DoubleSeat::PASSENGER);
    EXPECT_TRUE(owner.isHide());
    EXPECT_TRUE(showsMount(role()));
    // The seats are swapped against the first test: the visible role has the passenger's seat, and
    // the extra figure the driver's.
    EXPECT_EQ(seatOf(role()), Vec2(-85, 170));
    EXPECT_EQ(seatOf(*role().getOtherSteed()), Vec2(0, 110));
    EXPECT_FALSE(role().canDoAttack());
    shot("passenger");

    framesToGlide({400, 0});
    EXPECT_EQ(owner.getPixelPos(), kStartPos + Vec2(400, 0));
    EXPECT_FALSE(hasSent<proto::P13010>());
    EXPECT_FALSE(hasSent<proto::P13011>());
}

TEST_F(TwoRiders, AGlideIsFasterWithAPartnerAndIsReportedByTheDriver) {
    Role& passenger = rideWithRole(DoubleSeat::DRIVER);
    setAttr("speed", 200);
    // With speed fixed at 200, 400 pixels take 19 frames, about 21 a frame; alone, below, they
    // take 37, about 11 a frame.
    EXPECT_EQ(framesToGlide({400, 0}), 19);
    EXPECT_EQ(sent<proto::P13010>().move_type, MoveType::JUMP);
    EXPECT_EQ(peer().allSent<proto::P13011>().back().x, kStartPos.x + 400);
    EXPECT_EQ(passenger.getCurStateID(), DOUBLE_STAND);
    EXPECT_THAT(audio().loopingEffects, testing::IsEmpty());

    setAttr("ride_double_status", DoubleSeat::NONE);
    EXPECT_EQ(framesToGlide({-400, 0}), 37);
}

TEST_F(TwoRiders, ALoneRiderEndsAFlyShoeTripOnLanding) {
    setAttrs({{"skin_steed", kTwoSeater}, {"status_steed", SteedStatus::MOUNT}});
    advance(1);
    EXPECT_EQ(role().getCurPlayStateId(), DOUBLE_STAND);
    // The trip is the flight whose last argument is true, and P12026 tells its end just once.
    role().doJump(kStartPos + Vec2{900, 0}, JumpAction::ToFly, {}, true);
    runUntil([] { return role().isStand(); });
    EXPECT_EQ(countSent<proto::P12026>(), 1);
}

TEST_F(TwoRiders, ARiderWhoIsItsOwnPartnerRidesAlone) {
    proto::PlayerInfo player = rider(DoubleSeat::DRIVER, {-200, 0});
    // Looking up this partner leads back to the rider itself, which must neither keep the jump
    // from ending nor add a second figure.
    player.ride_double_tid = player.id;
    Role& figure = addPlayer(player);
    figure.doJump(kStartPos);
    runUntil([&] { return figure.isStand(); });
    EXPECT_FALSE(figure.getOtherSteed());
}

}  // namespace
}  // namespace game
