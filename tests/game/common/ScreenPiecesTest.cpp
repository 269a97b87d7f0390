/*
 * Drives the rank list and the player row on the UI layer of a running client, and checks the
 * ranking rules beneath them as plain functions. The rule tests pass values straight in and need
 * no client. The fixture tests load the sheets, add a widget, feed it data or taps, and read back
 * shown texts, visibility and what the handlers were told. Scrolling is noticed over frames, so
 * ticks stand between a jump and its check. The last test lays many pieces out for one picture.
 */
#include "engine/render/Picture.h"
#include "engine/scene/Sprite.h"
#include "engine/sheet/SheetLoader.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/common/PlayerRow.h"
#include "game/common/RankList.h"
#include "game/main/MainCtrl.h"
#include "support/InGame.h"
#include "support/LayoutSamples.h"
#include "sys/LayerManager.h"
#include "util/tools/QualityPlate.h"
#include "util/tools/StepNumerals.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Makes one place per rank with both ends included: board(1, 20) holds twenty places, board(2, 2)
// a single one. The last value falls by 37 per rank, 99963 for rank 1 and 99926 for rank 2, so two
// rows are not mistaken for each other when their texts are compared.
std::vector<RankPlace> board(int64_t from, int64_t to) {
    std::vector<RankPlace> places;
    for (int64_t rank = from; rank <= to; ++rank) {
        places.push_back({.rank = rank,
                          .rid = Int64::of(static_cast<uint64_t>(rank)),
                          .name = fmt::format("玩家{}", rank),
                          .values = {"青云门", std::to_string(100'000 - rank * 37)}});
    }
    return places;
}

TEST(RankRules, MedalsTextsAndRowsWithGaps) {
    EXPECT_EQ(RankRules::getRankMedal(1), "rank_1.png");
    EXPECT_EQ(RankRules::getRankMedal(3), "rank_3.png");
    EXPECT_EQ(RankRules::getRankMedal(4), std::nullopt);
    EXPECT_EQ(RankRules::getRankMedal(0), std::nullopt);

    // Unsorted on purpose, with a negative rank and one beyond 32 bits. Asked from rank 2, the
    // rules have to sort, drop -1, fill 3 and 4 with blanks and stop after 5.
    const std::vector<RankPlace> places{{.rank = 5, .name = "e"},
                                        {.rank = 2, .name = "b"},
                                        {.rank = -1, .name = "x"},
                                        {.rank = 4'000'000'000, .name = "far"}};
    std::vector<std::pair<int64_t, std::string>> rows;
    for (const RankPlace& row : RankRules::rowsFrom(places, 2)) rows.emplace_back(row.rank, row.name);
    EXPECT_THAT(rows, ElementsAre(std::pair{2, "b"}, std::pair{3, ""}, std::pair{4, ""}, std::pair{5, "e"}));
    EXPECT_THAT(RankRules::rowsFrom({}, 1), IsEmpty());
    // From rank 6 the one place left is 4'000'000'000, and it yields no rows instead of billions
    // of blanks before it.
    EXPECT_THAT(RankRules::rowsFrom(places, 6), IsEmpty());
}

TEST(RankPages, EveryNineteenthRowAsksThePageAfterIt) {
    // A positive multiple of 19 asks for page row / 19 + 1: 38 gives 3 and 171 gives 10. Zero and
    // -19 divide evenly too, but must ask nothing.
    const std::pair<int64_t, std::optional<int64_t>> cases[] = {
        {10, std::nullopt},
        {18, std::nullopt},
        {19, 2},
        {20, std::nullopt},
        {38, 3},
        {56, std::nullopt},
        {57, 4},
        {58, std::nullopt},
        {171, 10},
        {0, std::nullopt},
        {-19, std::nullopt},
    };
    for (const auto& [row, page] : cases) EXPECT_EQ(RankPages::pageToAsk(row), page) << row;
}

class ScreenPieces : public support::InGame {
protected:
    // The constructor runs before SetUp and the test body, so the sheets are requested before a
    // widget that draws from them is built.
    ScreenPieces() {
        for (const char* sheet : {"res/newui/rank.csprite", "res/newui/item.csprite", "res/newui/roleHead.csprite"})
            engine::SheetLoader::instance->require(sheet);
    }

    template <class T>
    T& add(engine::Vec2 at) {
        T& added = addTemplate<T>(sys::LayerManager::instance->getUILayer());
        added.root().setPosition(at);
        return added;
    }

    // The name carries markup that must come out as plain text, and level 305 is read as three
    // turns and five levels.
    static PlayerRowData player() {
        return {.rid = Int64::of(77), .name = "<font url=x>青丘</font>", .lev = 305, .sex = 1, .icon = 101, .vip = 6};
    }
};

TEST_F(ScreenPieces, ARankListShowsCardsRowsAndTheOwnRowAndAsksAPageAtEveryNineteenthPlace) {
    auto& list = add<RankList>({20, 60});
    std::vector<int64_t> asked;
    std::vector<int64_t> selected;
    // Both handlers are set before the first board, because binding it already reports a
    // selection. They write to locals of this test and must not be called after it returns.
    list.setPageHandler([&](int64_t page) { asked.push_back(page); });
    list.setSelectHandler([&](const RankPlace& place) { selected.push_back(place.rank); });
    // With true the board selects its first place, so the handler hears rank 1 without a tap.
    list.setBoard(board(1, 20), true);
    EXPECT_THAT(selected, ElementsAre(1));
    // Two taps on the same card add one entry: a place that is already selected is not reported
    // again.
    for (int taps = 0; taps < 2; ++taps) tap(list.nested<RankCard>("card_2").root());
    EXPECT_THAT(selected, ElementsAre(1, 2));
    EXPECT_EQ(textOf("card_2/nameText"), "玩家2");
    EXPECT_TRUE(isShown("card_3/medal"));
    // No own place has been given yet, which the row shows as not being ranked.
    EXPECT_EQ(textOf("ownRow"), "未上榜");

    auto& scroll = list.get<engine::ScrollView>("list");
    // Going down, up and down again brings row 19 into view twice. The list doesn't remember
    // having asked for page 2, so it asks both times.
    scroll.jumpToBottom();
    tick(3);
    scroll.jumpToTop();
    tick(3);
    scroll.jumpToBottom();
    tick(3);
    EXPECT_THAT(asked, ElementsAre(2, 2)) << "each time place 19 comes into view";

    // Among places 1 to 40 the multiples are 19 and 38. The jump ends near 38, which asks for 38 /
    // 19 + 1 = 3, and row 19 adds no further request.
    list.setBoard(board(1, 40), false);
    scroll.jumpToBottom();
    tick(3);
    EXPECT_THAT(asked, ElementsAre(2, 2, 3));
    list.setBoard(board(1, 47), false);
    scroll.jumpToBottom();
    tick(3);
    EXPECT_THAT(asked, ElementsAre(2, 2, 3)) << "no place from 41 to 47 is a 19th";

    // Rank 2 has a medal to show; rank 12 has none, so its number appears in the text instead.
    // Shown texts are joined with a bar.
    list.setOwn({.rank = 2, .name = "我"});
    EXPECT_TRUE(isShown("ownRow/medal"));
    list.setOwn({.rank = 12, .name = "我"});
    EXPECT_EQ(textOf("ownRow"), "12|我");
}

TEST_F(ScreenPieces, FurtherPagesAddTheirPlacesAsBindingTheWholeBoardWould) {
    auto& list = add<RankList>({20, 60});
    list.setBoard(board(1, 2), true);
    EXPECT_FALSE(isShown("card_3"));
    // Two places left the third card empty. The added ones must fill that card first and continue
    // in the rows below.
    list.addPlaces(board(3, 20));
    EXPECT_TRUE(isShown("card_3"));
    list.addPlaces(board(41, 60));  // after a gap, which blank rows fill
    EXPECT_EQ(list.lastRank(), 60);
    auto& scroll = list.get<engine::ScrollView>("list");
    scroll.jumpToBottom();
    tick(3);
    // Text and height of the list built in steps are kept for comparison with the same places
    // bound in one call. Both ways have to hold 1 to 20, blanks for 21 to 40, and 41 to 60.
    const std::string added = textOf("list");
    const float height = scroll.getInnerContainerSize().height;
    EXPECT_THAT(added, testing::HasSubstr("玩家60"));

    std::vector<RankPlace> whole = board(1, 20);
    std::ranges::copy(board(41, 60), std::back_inserter(whole));
    list.setBoard(whole, false);
    scroll.jumpToBottom();
    tick(3);
    EXPECT_EQ(textOf("list"), added);
    EXPECT_EQ(scroll.getInnerContainerSize().height, height);
}

TEST_F(ScreenPieces, AnEmptyBoardShowsItsHintAndABoardWithAGapSelectsItsFirstPlace) {
    auto& list = add<RankList>({20, 60});
    // No select handler exists at this point, so binding with true must also work without one.
    list.setBoard({}, true);
    EXPECT_TRUE(isShown("emptyHint"));
    EXPECT_FALSE(isShown("card_1"));
    std::vector<int64_t> selected;
    list.setSelectHandler([&](const RankPlace& place) { selected.push_back(place.rank); });
    // Rank 1 is missing here. The selection goes to the first real place, rank 2, and not to the
    // blank before it.
    list.setBoard(board(2, 2), true);
    EXPECT_THAT(selected, ElementsAre(2));
    list.setBoard(board(1, 2), true);
    EXPECT_FALSE(isShown("emptyHint"));
    EXPECT_TRUE(isShown("card_2"));
    EXPECT_FALSE(isShown("card_3"));
}

TEST_F(ScreenPieces, WithoutCardsTheRowsTakeTheirPlaceFromTheFirst) {
    auto& list = add<RankList>({20, 60});
    // Without cards the rows start at rank 1 rather than after the carded places, and their box
    // reaches as far as the cards' box did, hence the equal maxY.
    list.setCards(0);
    list.setBoard(board(1, 5), true);
    const engine::Rect rows = list.node("list").getBoundingBox();
    const engine::Rect cards = list.node("cards").getBoundingBox();
    EXPECT_FLOAT_EQ(rows.maxY(), cards.maxY());
    EXPECT_FALSE(isShown("card_1"));
    EXPECT_THAT(textOf("list"), testing::StartsWith("玩家1|青云门"));
}

TEST_F(ScreenPieces, APlayerRowShowsThePlayerAsWrittenAndActsOnThem) {
    auto& row = add<PlayerRow>({700, 400});
    std::vector<Int64> acted;
    row.setData(player());
    EXPECT_FALSE(isShown("actionBtn"));
    row.setAction("私聊", [&](const PlayerRowData& shown) { acted.push_back(shown.rid); });
    EXPECT_EQ(textOf("player"), "<font url=x>青丘</font>|三转5级|6");
    EXPECT_EQ(textOf("actionBtn"), "私聊");
    // The action receives the data the row shows at the time of the tap, which is how the id gets
    // from setData to the handler.
    tap("actionBtn");
    EXPECT_THAT(acted, ElementsAre(Int64::of(77)));

    const auto portrait = [&] { return row.image("head").getPicture().getFrameName(); };
    EXPECT_EQ(portrait(), "1003.png");
    // An icon of 9999 ends at the picture 2008.png, an unset vip hides its badge, and being
    // offline turns the head grey.
    row.setData(PlayerRowData{.name = "离线", .icon = 9999, .online = false});
    EXPECT_EQ(portrait(), "2008.png");
    EXPECT_FALSE(isShown("vip"));
    EXPECT_TRUE(row.image("head").isGrey());
    // Good data goes in first, so the bad values that follow have a shown vip badge and a real
    // portrait to replace. On a fresh row the checks would prove less.
    row.setData(player());
    row.setData(PlayerRowData{.lev = -5, .sex = 7, .icon = 101, .vip = -3});
    EXPECT_EQ(portrait(), "2008.png");
    EXPECT_FALSE(isShown("vip"));
    row.setActionEnabled(false);
    // No player is legal input and hides the player part, even with the button disabled just
    // before.
    row.setData(std::nullopt);
    EXPECT_FALSE(isShown("player"));
}

TEST_F(ScreenPieces, EveryPieceFilled) {
    // The main view is closed first, or it would stand in the picture with the pieces.
    MainCtrl::instance->closeView();
    auto& layer = sys::LayerManager::instance->getUILayer();
    // The layout path must have a sample registered, since the lookup's result is dereferenced at
    // once.
    const auto sample = [&](std::string_view layout, engine::Vec2 at) {
        (*support::findLayoutSample(layout))(layer).setPosition(at);
    };
    sample("src/data/ui/common/RankListUI", {30, 80});
    sample("src/data/ui/common/PlayerRowUI", {720, 560});
    auto& offline = add<PlayerRow>({720, 450});
    offline.setData(PlayerRowData{.name = "云中君", .lev = 88, .icon = 102, .online = false});
    offline.setAction("送花", [](const PlayerRowData&) {});
    offline.setActionEnabled(false);

    constexpr std::array<int64_t, 7> kSteps{1, 7, 10, 15, 20, 25, 99};
    for (size_t i = 0; i < kSteps.size(); ++i) {
        // Seven columns 64 apart run from 740 to 740 + 6 * 64 = 1124, and the badges below them
        // take the steps 0, 3, 6 and so on up to 18.
        const float x = 740 + 64.f * static_cast<float>(i);
        auto& column = layer.add<engine::Node>();
        column.setContentSize({30, 80});
        column.setPosition({x - 15, 300});
        util::Tools::showStepNumerals(column, kSteps[i]);
        util::Tools::setStepBadge(layer.add<engine::Sprite>(), static_cast<int64_t>(i) * 3);
        // The badge was created inside the call above and is reached as the layer's last child, so
        // nothing may be added to the layer between the two lines.
        layer.getChildren().back()->setPosition({x, 260});
    }
    // Qualities count from 1 and include kQualityPlates itself. The first plate sits at y = 196,
    // and each further one 34 less.
    for (int quality = 1; quality <= util::Tools::kQualityPlates; ++quality) {
        auto& plate = layer.add<engine::Sprite>();
        plate.setPosition({860, 230 - 34.f * static_cast<float>(quality)});
        util::Tools::setQualityPlate(plate, quality);
    }
    shot("pieces");
}

}  // namespace
}  // namespace game
