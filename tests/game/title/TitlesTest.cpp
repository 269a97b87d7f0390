/*
 * Plays the server's title messages into the game and checks where they land: in TitleCtrl's own
 * store, in the HuanXingCtrl collection and in the two title windows. The two stores are asserted
 * apart, because a title can be owned without being listed in the collection, and a removal
 * reaches the first store alone. The fixture writes the events it hears into one vector, so a test
 * can check both which events came and in what order. Requests are read back from the sent
 * messages, and the tests supply the answers themselves.
 */
#include "data/cfg/OutlookData.h"
#include "data/cfg/TitleData.h"
#include "data/proto/proto_163.h"
#include "data/proto/proto_164.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/huanxing/FashionEvent.h"
#include "game/huanxing/HuanXingCtrl.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/title/TitleCtrl.h"
#include "game/title/TitleEvent.h"
#include "game/title/TitleTips.h"
#include "game/title/TitleView.h"
#include "support/InGame.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Titles with a row in the collection; the first is a rank title (type 2), the last a deed (type 1).
constexpr int kEmperor = 20000;
constexpr int kWarGod = 20002;
constexpr int kDeed = 21001;
// Can be owned and announced, but the collection, the effect lookup and the tips have to pass it
// over.
constexpr int kNoRow = 31000;

class Titles : public support::InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        // The listeners are added after InGame::SetUp(), so events fired during the start are not
        // in heard.
        scope.listen(FashionEvent::UPDATE_FASHION_SUCCESS,
                     [this](int id) { heard.push_back(fmt::format("update {}", id)); });
        scope.listen(TitleEvent::GET_THE_TITLE, [this](int id) { heard.push_back(fmt::format("got {}", id)); });
        scope.listen(TitleEvent::SYNC_TITLE_LIST, [this] { heard.push_back("sync"); });
    }

    static HuanXingCtrl& collection() { return *HuanXingCtrl::instance; }
    static TitleCtrl& titles() { return *TitleCtrl::instance; }

    /// The window's cells in reading order.
    TitleItem& cell(size_t index) {
        std::vector<engine::Node*> shown;
        for (const auto& each : find<engine::ScrollView>("scrollTitle").getContainer().getChildren()) {
            if (each->isVisible()) shown.push_back(each.get());
        }
        // Child order need not be screen order, so positions decide: the larger y comes first,
        // then the smaller x. Cells at (0, 100), (200, 100) and (0, 0) get the indexes 0, 1 and 2.
        // Asking for an index past the visible cells throws from at().
        std::ranges::sort(shown, [](const engine::Node* a, const engine::Node* b) {
            const engine::Vec2 pa = a->getPosition(), pb = b->getPosition();
            return pa.y != pb.y ? pa.y > pb.y : pa.x < pb.x;
        });
        return getClass<TitleItem>(*shown.at(index));
    }
    bool cellShows(size_t index, std::string_view name) {
        const engine::Node& node = cell(index).node(name);
        return node.isVisible();
    }

    static proto::U16301 list(std::vector<proto::TitleOwned> owned) { return {.list = std::move(owned)}; }

    sys::Scope scope;
    std::vector<std::string> heard;
};

TEST_F(Titles, EveryListIsMirroredIntoTheCollectionOnceWithItsStar) {
    // The worn title comes from this attribute and not from the list: kWarGod is missing below,
    // yet the collection must name it as worn.
    setAttr("title", kWarGod);
    receive(list({{.id = kEmperor, .type = 2, .ts = 0, .star = 3}, {.id = kNoRow, .type = 1}}));
    // The repeated list must not add kEmperor twice, so the count of titles stays 1. kNoRow is
    // left out this time and still stays owned.
    receive(list({{.id = kEmperor, .type = 2, .ts = 0, .star = 3}}));
    EXPECT_THAT(heard, ElementsAre("sync", "sync")) << "a list is pushed silently";
    EXPECT_TRUE(collection().isActFashion(kEmperor));
    EXPECT_EQ(collection().getStarNumById(kEmperor), 3);
    EXPECT_EQ(collection().getOutlookNum(config::OUTLOOK::TITLE).first, 1);
    EXPECT_EQ(collection().hasOnId(config::OUTLOOK::TITLE), kWarGod);
    EXPECT_NE(titles().GetTitleInfoById(kNoRow), nullptr) << "owned, though the collection cannot list it";
    EXPECT_FALSE(collection().isActFashion(kNoRow));

    // A later list changes the star; a title that it leaves out stays owned.
    setAttr("title", 0);
    receive(list({{.id = kDeed, .type = 1, .star = 4}}));
    EXPECT_EQ(collection().getStarNumById(kDeed), 4);
    EXPECT_NE(titles().GetTitleInfoById(kEmperor), nullptr);
    EXPECT_EQ(collection().hasOnId(config::OUTLOOK::TITLE), 0);

    receive(proto::U16307{.id = kEmperor});
    EXPECT_EQ(titles().GetTitleInfoById(kEmperor), nullptr);
    EXPECT_TRUE(collection().isActFashion(kEmperor)) << "the collection changes by its own messages only";
}

TEST_F(Titles, TheListIsAskedForOnceByTheRolePanel) {
    // Three openings may send one list request between them.
    for (int calls = 0; calls < 3; ++calls) titles().openView();
    EXPECT_EQ(countSent<proto::P16300>(), 1);
    titles().sendPutOnReq(kDeed);
    titles().sendUnloadReq(kDeed);
    EXPECT_EQ(sent<proto::P16302>().id, kDeed);
    EXPECT_EQ(sent<proto::P16304>().id, kDeed);
}

TEST_F(Titles, OnlyAWornAnswerMovesTheWornTitle) {
    // An answer with res 0 changes neither the worn title nor the record of events; the same
    // answer with res 1 does both.
    receive(proto::U16303{.id = kDeed, .res = 0});
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_NE(collection().hasOnId(config::OUTLOOK::TITLE), kDeed);
    receive(proto::U16303{.id = kDeed, .res = 1});
    EXPECT_EQ(collection().hasOnId(config::OUTLOOK::TITLE), kDeed);
    EXPECT_THAT(heard, ElementsAre(fmt::format("update {}", kDeed)));
}

TEST_F(Titles, AGainedTitleIsAnnouncedAndARenewedOneKeepsItsStar) {
    receive(proto::U16306{.id = kWarGod, .type = 2, .ts = 0});
    // The order is part of the check: the collection's update comes before the announcement of the
    // gain.
    EXPECT_THAT(heard, ElementsAre(fmt::format("update {}", kWarGod), fmt::format("got {}", kWarGod)));
    EXPECT_TRUE(collection().isActFashion(kWarGod));
    EXPECT_EQ(collection().getStarNumById(kWarGod), 0);

    receive(list({{.id = kWarGod, .type = 2, .star = 5}}));
    // A renewal brings a new ts, 1'800'000'000 in place of 0, but no star, so the 5 from the list
    // has to survive it.
    receive(proto::U16306{.id = kWarGod, .type = 2, .ts = 1'800'000'000});
    EXPECT_EQ(collection().getStarNumById(kWarGod), 5);
    EXPECT_EQ(titles().GetTitleInfoById(kWarGod)->ts, 1'800'000'000);

    heard.clear();
    receive(proto::U16306{.id = kNoRow, .type = 1});
    EXPECT_THAT(heard, ElementsAre(fmt::format("update {}", kNoRow), fmt::format("got {}", kNoRow)));
}

TEST_F(Titles, ATitleHasAnEffectOnlyWhereItsRowNamesOne) {
    EXPECT_EQ(TitleCtrl::GetTitleEffectById(kDeed), std::nullopt);
    EXPECT_EQ(TitleCtrl::GetTitleEffectById(kNoRow), std::nullopt);
    // The same id gave no effect a moment ago, so a result kept from the first call would fail
    // here.
    config::edit(config::TitleData).DATA1[kDeed].effect_id = 121001;
    EXPECT_EQ(TitleCtrl::GetTitleEffectById(kDeed), 121001);
}

TEST_F(Titles, TheTipsOfferTheirTitlesInTurnAndPassOverOnesWithoutARow) {
    titles().openGetTips({kEmperor, kNoRow, kDeed});
    settle();
    EXPECT_EQ(titles().view<TitleTips>().getCurrent(), kEmperor);
    EXPECT_TRUE(isShown("TitleTipsUI/imgTitle"));
    EXPECT_FALSE(isShown("TitleTipsUI/effect_contianer"));
    EXPECT_THAT(textOf("TitleTipsUI/textDesc"), testing::HasSubstr("排行称号"));
    shot("offer");

    // Confirming asks to wear the current title and moves on to the next one that has a row: from
    // kEmperor past kNoRow to kDeed.
    tap("TitleTipsUI/btnConfirm");
    EXPECT_EQ(sent<proto::P16302>().id, kEmperor);
    EXPECT_EQ(titles().view<TitleTips>().getCurrent(), kDeed) << "the title without a row is never offered";
    EXPECT_THAT(textOf("TitleTipsUI/textDesc"), testing::HasSubstr("成就称号"));
    // Forgets the request that the confirm button sent, so the check below sees only what closing
    // sends.
    peer().clearSent();
    tap("TitleTipsUI/btnClose");
    EXPECT_FALSE(hasSent<proto::P16302>());
    EXPECT_FALSE(isOpen("TitleTipsUI"));
}

TEST_F(Titles, TheWindowListsATypeWornFirstThenOwned) {
    setAttr("title", kWarGod);
    // A ts of 0 means no end date, so the cell of kWarGod hides textRemain, while 20005 shows the
    // date made from its ts.
    receive(list({{.id = kWarGod, .type = 2, .ts = 0}, {.id = 20005, .type = 2, .ts = 2'000'000'000}}));
    titles().view<TitleView>().open();
    settle();
    EXPECT_EQ(titles().view<TitleView>().getSelectedType(), 2);
    // The data is checked before the cells, so the cell indexes below have a known meaning: 0 is
    // worn, 1 is owned, 2 is not owned. The size is asserted first because shown[2] is read
    // without a bounds check.
    const std::vector<TitleState> shown = titles().getTitleDataList(2);
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown[0].row->id, kWarGod);
    EXPECT_EQ(shown[1].row->id, 20005);
    EXPECT_EQ(shown[2].state, TitleState::NotOwned);
    EXPECT_EQ(cell(0).button("btnOperate").getTitleText(), "卸 下");
    EXPECT_TRUE(cellShows(0, "imgUseFlag"));
    EXPECT_FALSE(cellShows(0, "textRemain"));
    EXPECT_TRUE(cellShows(1, "textRemain"));
    EXPECT_THAT(cell(1).text("textRemain").getString(), testing::HasSubstr("有效期至"));
    EXPECT_FALSE(cellShows(2, "btnOperate"));
    EXPECT_TRUE(cellShows(2, "textCondition"));
    shot("ranks");

    // One button serves both ways: it asks to wear an owned title and to take off the worn one. No
    // answer is played between the taps, so the cells keep their places.
    tap(cell(1).node("btnOperate"));
    EXPECT_EQ(sent<proto::P16302>().id, 20005);
    tap(cell(0).node("btnOperate"));
    EXPECT_EQ(sent<proto::P16304>().id, kWarGod);
    titles().view<TitleView>().selectType(1);
    settle();
    // No title of type 1 has been received, so the first cell is an unowned one and shows the desc
    // of its row as the condition.
    EXPECT_EQ(cell(0).text("textCondition").getString(), config::TitleData.DATA1.at(kDeed).desc);
    shot("deeds");
}

}  // namespace
}  // namespace game
