/*
 * Checks the boss panel that the three realms share, with its owners, health, respawn line, slide
 * and fight button. Each realm has its own table of bosses and its own info record, while one
 * health record serves them all. Most tests make the panel through the boss panel registry and
 * play the HUD's part: a record is received first, and then the panel is told to read it with
 * setBossInfo or setBossHp. The last test enters a real floor instead and leaves that work to the
 * scene's HUD. Time matters throughout, since a record starts both a slide and a countdown by the
 * server's clock.
 */
#include "data/cfg/BelongBossData.h"
#include "data/cfg/Lang.h"
#include "data/cfg/MonData.h"
#include "data/proto/proto_310.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "game/boss/BossInfoPanel.h"
#include "game/boss/info/RealmInfoTexts.h"
#include "game/boss/info/RealmInfoView.h"
#include "game/common/GameItem.h"
#include "game/operate/OperateCtl.h"
#include "support/InGame.h"
#include "sys/LayerManager.h"
#include "sys/Time.h"

namespace game {
namespace {

using testing::ElementsAre;

/// Longer than a slide.
constexpr double kSlideDone = 0.2;
// How far the panel moves to the left when it slides out, so its x ends at -286.
constexpr float kPanelWidth = 286;

std::vector<proto::RealmBossOwner> owners(std::initializer_list<std::string_view> names) {
    std::vector<proto::RealmBossOwner> list;
    for (const std::string_view name : names)
        list.push_back({.rid = Int64::of(list.size() + 1), .name = std::string(name)});
    return list;
}

/// A realm, by the record that names its floor's boss and the rows that describe it.
struct Realm {
    BossType kind;
    // A function and not a reference, so the constants below touch no config table while they are
    // being initialised.
    const config::BelongBossTables::Realm& (*rows)();
    proto::MessageRef (*info)(uint32_t floor, uint32_t id, uint32_t time, std::vector<proto::RealmBossOwner> list);
};

template <class Record>
proto::MessageRef infoRecord(uint32_t floor, uint32_t id, uint32_t time, std::vector<proto::RealmBossOwner> list) {
    // Static, so that it outlives the return of the MessageRef made from it. There is one for each
    // record type, and the next call overwrites it, so a result has to be received before another
    // is made.
    static Record record;
    record = {.floor = proto::fit(floor), .id = proto::fit(id), .time = time, .list = std::move(list)};
    return record;
}

// Mijing goes with DATA1 and U31005, Mojing with DATA2 and U31055, Huanjing with DATA3 and U31065.
// A wrong pairing would show another realm's boss or none.
const Realm kMijing{BossType::Mijing, []() -> const auto& {return config::BelongBossData.DATA1;
}  // namespace
, &infoRecord<proto::U31005>
};  // namespace game
const Realm kMojing{BossType::Mojing, []() -> const auto& {return config::BelongBossData.DATA2;
}
, &infoRecord<proto::U31055>
}
;
const Realm kHuanjing{BossType::Huanjing, []() -> const auto& {return config::BelongBossData.DATA3;
}
, &infoRecord<proto::U31065>
}
;

// Holds one panel at a time. open() has to come first, because info() takes the record type from
// the realm that was opened and both info() and health() call the panel.
class RealmPanel : public support::InGame {
protected:
    void TearDown() override {
        // The panel is closed while the game still runs, and released before InGame goes down. The
        // last test opens none, hence the check.
        if (panel) panel->close();
        panel = {};
        InGame::TearDown();
    }

    /// Opens the realm's panel where the boss scene HUD holds it, over the main screen as the HUD stands.
    void open(const Realm& realm) {
        _realm = &realm;
        const boss_panels::Maker make = boss_panels::find(realm.kind, BossPanelSlot::Info);
        ASSERT_NE(make, nullptr);
        panel = make();
        panel->open();
        // Made once and kept, so a test that opens several realms hangs each panel on the same
        // node.
        if (!holderNode) {
            holderNode = &sys::LayerManager::instance->getLayer(sys::Layer::UI).addChild(engine::make<engine::Node>());
            holderNode->setPosition({0, 360});
        }
        panel->setParent(holderNode);
        settle();
    }
    /// The record comes, and the HUD hands it on.
    void info(uint32_t floor, uint32_t id, int64_t respawnIn, std::vector<proto::RealmBossOwner> list = {}) {
        // The record carries the moment of the respawn and not the time left, so the wait is added
        // to the server's clock. A negative wait gives a moment that has passed.
        receive(_realm->info(floor, id, static_cast<uint32_t>(now() + respawnIn), std::move(list)));
        panel->setBossInfo();
        settle();
        // A record slides the panel in. Waiting here uses up 0.2 seconds of the countdown, which
        // the tests that count seconds take off again with 1 - kSlideDone.
        advance(kSlideDone);
    }
    void health(uint32_t hp, uint32_t hpMax) {
        receive(proto::U31007{.hp_max = hpMax, .hp = hp});
        panel->setBossHp();
        settle();
    }

    /// The boss scene's HUD hides most of the main screen, which would show through the panel's glass.
    void shotWithoutMainScreen(std::string_view name) {
        engine::Node& mainScreen = sys::LayerManager::instance->getLayer(sys::Layer::MAINUI);
        mainScreen.setVisible(false);
        shot(name);
        // Shown again after the picture, as the same game goes on to the next realm.
        mainScreen.setVisible(true);
    }
    static int64_t now() { return sys::Time::instance->getServerTime(); }
    engine::Node& panelRoot() { return *panel->getRoot(); }
    std::vector<int> shownCells() {
        std::vector<int> ids;
        for (int i = 1; i <= 8; ++i) {
            engine::Node& cell = find(fmt::format("MijingSceneUI/item_{}", i));
            // Hidden cells are passed over. A visible one is expected to hold an item, since its
            // data is read without a check.
            if (cell.isVisible()) ids.push_back(getClass<GameItem>(cell).getData()->base_id);
        }
        return ids;
    }
    static std::string respawnLine(int64_t left) {
        return util::Tools::formatTime2(left) + config::lang[RealmInfoTexts::kRespawnAfter];
    }

    engine::Owned<BossInfoPanel> panel;
    // The UI layer owns the node; this just remembers where it is.
    engine::Node* holderNode = nullptr;

private:
    const Realm* _realm = nullptr;
};

TEST_F(RealmPanel, EachRealmShowsItsOwnBossTheOwnersInOrderAndTheHealthThatAllRealmsShare) {
    for (const Realm* realm : {&kMijing, &kMojing, &kHuanjing}) {
        SCOPED_TRACE(static_cast<int>(realm->kind));
        open(*realm);
        // Before any record the bar, the killed mark and the respawn line stay hidden.
        EXPECT_FALSE(isShown("MijingSceneUI/bar_6"));
        EXPECT_FALSE(isShown("MijingSceneUI/killedImg"));
        EXPECT_FALSE(isShown("MijingSceneUI/flushTime"));
        EXPECT_EQ(textOf("MijingSceneUI/bossName"), "");
        EXPECT_EQ(textOf("MijingSceneUI/roleNameText"), "");
        EXPECT_TRUE(shownCells().empty());

        info(1, 2, 0, owners({"青丘", "白泽", "玄武"}));
        // Rows are keyed by floor and boss, so floor 1 and boss 2 give "1_2".
        const config::BelongBossRow& row = realm->rows().at("1_2");
        const config::MonsterRow& monster = config::MonData.monster.at(row.mon_id);
        EXPECT_EQ(textOf("MijingSceneUI/bossName"), monster.name);
        EXPECT_EQ(find<engine::ImageView>("MijingSceneUI/bossHead").getPicture().getFrameName(),
                  fmt::format("{}.png", monster.cid));
        // Each name is followed by a line break, the last one too.
        EXPECT_EQ(textOf("MijingSceneUI/roleNameText"), "青丘\n白泽\n玄武\n");
        EXPECT_EQ(shownCells().size(), row.show_gain.size());
        EXPECT_EQ(shownCells().front(), row.show_gain.front().base_id);

        // 1 of 1000 is below a whole percent: 0%, and the boss still stands.
        health(1, 1000);
        EXPECT_EQ(textOf("MijingSceneUI/Text_18"), "0%");
        EXPECT_TRUE(isShown("MijingSceneUI/bar_6"));
        EXPECT_FALSE(isShown("MijingSceneUI/killedImg"));
        shotWithoutMainScreen(fmt::format("MijingSceneUI-{}", static_cast<int>(realm->kind)));
        // Health 0 is what marks the boss as killed: the mark and the respawn line take the place
        // of the bar.
        health(0, 1000);
        EXPECT_TRUE(isShown("MijingSceneUI/killedImg"));
        EXPECT_TRUE(isShown("MijingSceneUI/flushTime"));
        EXPECT_FALSE(isShown("MijingSceneUI/bar_6"));

        // No owners leave the line empty.
        info(1, 1, 90);
        EXPECT_EQ(textOf("MijingSceneUI/roleNameText"), "");
        // The respawn line is written at the count's first second, so the picture waits for it.
        advance(1);
        shotWithoutMainScreen(fmt::format("MijingSceneUI-{}-dead", static_cast<int>(realm->kind)));
        panel->close();
        // Released before the next realm opens its own, while the holder node stays.
        panel = {};
    }
}

TEST_F(RealmPanel, TheHealthStaysAPercentWhateverTheServerSends) {
    struct Case {
        uint32_t hp, hpMax;
        int percent;
    };
    // The percent is cut, so 999 of 1000 stays at 99. A hundred times UINT32_MAX does not fit 32
    // bits, and the two large cases would come out wrong if it were worked out there. 3000 of 1000
    // would be 300% and is held at 100.
    for (const Case& c :
         {Case{500, 1000, 50}, Case{999, 1000, 99}, Case{1000, 1000, 100},
          Case{5, 0, 100},  // no maximum: full while it stands
          Case{UINT32_MAX, UINT32_MAX, 100}, Case{UINT32_MAX - 1, UINT32_MAX, 99}, Case{3000, 1000, 100}}) {
        SCOPED_TRACE(testing::Message() << c.hp << "/" << c.hpMax);
        EXPECT_EQ(RealmInfoView::hpPercent(c.hp, c.hpMax), c.percent);
    }
    open(kMijing);
    health(7, 0);
    EXPECT_EQ(textOf("MijingSceneUI/Text_18"), "100%");
    // The bar is checked beside the text, since both have to cope with a maximum of 0.
    EXPECT_EQ(find<engine::LoadingBar>("MijingSceneUI/Image_3").getPercent(), 100);
}

TEST_F(RealmPanel, TheRespawnLineCountsByTheServerClockFromTheSecondAfterTheRecord) {
    open(kMijing);
    health(0, 1000);
    // The death told before the boss shows no sample time of the layout's, nor does the record before its count's
    // first second.
    EXPECT_EQ(textOf("MijingSceneUI/flushTime"), "");
    info(1, 1, 90);
    EXPECT_EQ(textOf("MijingSceneUI/flushTime"), "");
    // info() has already waited 0.2 seconds, so 0.8 more reach the first full second. The line
    // then says 90 - 1 = 89.
    advance(1 - kSlideDone);
    EXPECT_EQ(textOf("MijingSceneUI/flushTime"), respawnLine(89));
    advance(1);
    EXPECT_EQ(textOf("MijingSceneUI/flushTime"), respawnLine(88));

    // A new record restarts the count: only one runs.
    info(1, 1, 30);
    advance(1 - kSlideDone);
    // Had the earlier count gone on, its values in the eighties would be written over this one.
    EXPECT_EQ(textOf("MijingSceneUI/flushTime"), respawnLine(29));
    advance(1);
    EXPECT_EQ(textOf("MijingSceneUI/flushTime"), respawnLine(28));

    // A time that has passed starts none, and the line keeps what it said.
    info(1, 1, -5);
    advance(3);
    // Three seconds pass and the line still says 28, so the record also stopped the count that was
    // running.
    EXPECT_EQ(textOf("MijingSceneUI/flushTime"), respawnLine(28));

    // At its end the line keeps its last second.
    info(1, 1, 2);
    advance(5);
    // The count of 2 writes 1 after its first second and ends at the second one without writing 0.
    EXPECT_EQ(textOf("MijingSceneUI/flushTime"), respawnLine(1));
}

TEST_F(RealmPanel, SlidesOutByItsTabAndBackInByTheTabOrANewRecord) {
    open(kMojing);
    info(2, 1, 0);
    EXPECT_EQ(panelRoot().getPosition().x, 0);
    tap("MijingSceneUI/hideBtn");
    advance(kSlideDone);
    EXPECT_EQ(panelRoot().getPosition().x, -kPanelWidth);
    EXPECT_TRUE(isShown("MijingSceneUI/showBtn"));
    EXPECT_FALSE(isShown("MijingSceneUI/hideBtn"));
    tap("MijingSceneUI/showBtn");
    advance(kSlideDone);
    EXPECT_EQ(panelRoot().getPosition().x, 0);

    tap("MijingSceneUI/hideBtn");
    advance(kSlideDone);
    // The panel was left slid out, and the record alone brings it back; info() has already waited
    // for the slide.
    info(2, 2, 0);
    EXPECT_EQ(panelRoot().getPosition().x, 0);
    EXPECT_TRUE(isShown("MijingSceneUI/hideBtn"));
}

TEST_F(RealmPanel, ABossThatTheTablesLackIsLeftOutAndTheButtonStartsTheFight) {
    open(kHuanjing);
    info(3, 1, 0, owners({"青丘"}));
    const std::string name = textOf("MijingSceneUI/bossName");
    info(99, 1, 60, owners({"白泽", "玄武"}));
    // Table row "99_1" does not exist, so the record is dropped whole: the name stays, and so do
    // the owners, although the record brought two new ones.
    EXPECT_EQ(textOf("MijingSceneUI/bossName"), name);
    EXPECT_EQ(textOf("MijingSceneUI/roleNameText"), "青丘\n");

    EXPECT_FALSE(OperateCtl::instance->isHang());
    tap("MijingSceneUI/gotoBtn");
    EXPECT_TRUE(OperateCtl::instance->isHang());
}

TEST_F(RealmPanel, InAFloorTheScenesHudFillsItFromEachRecord) {
    constexpr int kMijingMap = 1107;
    // This map is a Mijing floor. Entering it makes the HUD put up the panel and ask for the info
    // and the health, so open(), setBossInfo and setBossHp are not called here.
    changeScene(kMijingMap);
    settle();
    EXPECT_TRUE(hasSent<proto::P31004>());
    EXPECT_TRUE(hasSent<proto::P31006>());
    receive(proto::U31005{.floor = 2, .id = 1, .list = owners({"青丘", "白泽", "玄武"})});
    receive(proto::U31007{.hp_max = 4000, .hp = 1000});
    settle();
    EXPECT_EQ(textOf("MijingSceneUI/roleNameText"), "青丘\n白泽\n玄武\n");
    EXPECT_EQ(textOf("MijingSceneUI/bossName"),
              config::MonData.monster.at(config::BelongBossData.DATA1.at("2_1").mon_id).name);
    // 1000 of 4000. The HUD passed the health on by itself once the record came.
    EXPECT_EQ(textOf("MijingSceneUI/Text_18"), "25%");
}

}  // namespace
}  // namespace game
