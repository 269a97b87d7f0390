/*
 * Puts a showcase on a small page built from an inline layout, fills it with the two text values
 * an event carries, and reads the result back from the page's nodes. The first text decides
 * between the picture in adImg and the model panel, and the second gives offset and scale. The
 * fixture opens the page before a test body runs, so a test starts with an attached showcase.
 * Picture sheets are checked through the sprite manager's reference counts, which shows when the
 * showcase takes a sheet and when it gives it back. The last test parses records directly and
 * needs no page.
 */
#include "data/cfg/OutlookData.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/ImageView.h"
#include "game/base/UITemplate.h"
#include "game/effect/Effect.h"
#include "game/operateActivity/OperateShowcase.h"
#include "support/InGame.h"
#include "sys/CSpriteManager.h"
#include "sys/LayerManager.h"

namespace game {
namespace {

// Repeats the "at" of effect_container in the layout below. Expected positions are computed from
// it, so the two must change together.
constexpr engine::Vec2 kContainerAt{140, 230};
// Ids for kinds 1, 2 and 3 of the first list, in that order. They have to exist in the
// configuration, since a beauty that is not there leaves the container empty.
constexpr int kBeauty = 2;
constexpr int kFigure = 2005;
constexpr int kEffect = 121003;

/// A page with the showcase's widgets, as the event pages have them.
class ShowcasePage final : public UITemplate {
public:
    OperateShowcase showcase;

    void close() override {
        // The showcase lets go of its picture before the base class closes the page. The sheet's
        // count is expected to be 0 as soon as close() returns.
        showcase.clear();
        UITemplate::close();
    }

private:
    // Has to match the name under which SetUp adds the layout, without the ".json".
    void init() override { _uiPath = "test/ShowcasePage"; }
    void openViewCallBack() override { showcase.attach(*this); }
};

class EventShowcase : public support::InGame {
protected:
    void SetUp() override {
        // The layout has to be there before open() looks for it. Its starting state matters too:
        // the panel is hidden, and adImg carries pixel.png, the frame expected again when a name
        // is refused.
        addContent("test/ShowcasePage.json", R"({"style": "screen", "children": [
            {"name": "adImg", "kind": "image", "frame": "pixel.png", "anchor": "bottom-left", "at": [110, 42]},
            {"name": "panelModel", "kind": "panel", "touchable": true, "size": [281, 461], "anchor": "bottom-left",
             "at": [160, 90], "visible": false, "children": [
              {"name": "di_effect_container", "kind": "panel", "size": [200, 200], "at": [40, 130]},
              {"name": "effect_container", "kind": "panel", "size": [200, 200], "at": [140, 230]}]}]})");
        InGame::SetUp();
        page = create<ShowcasePage>();
        open();
    }
    void TearDown() override {
        // A member would otherwise outlive TearDown, so the page is released by hand while the
        // game set up by the base fixture still stands.
        page.reset();
        InGame::TearDown();
    }

    void open() {
        page->open();
        page->setParent(&sys::LayerManager::instance->getUILayer());
    }
    engine::Node& container() const { return page->node("effect_container"); }
    bool adShown() const { return page->node("adImg").isVisible(); }
    bool panelShown() const { return page->node("panelModel").isVisible(); }
    // Reference count of one advertisement sheet, looked up by the same path the showcase loads:
    // folder, plain name, then ".csprite".
    static int held(std::string_view name) {
        return sys::CSpriteManager::instance->getRefCount(
            fmt::format("{}{}.csprite", OperateShowcase::kAdFolder, name));
    }
    // Counts direct children by their dynamic type, so a node nested deeper is not found.
    template <class T>
    int childrenOf() const {
        return static_cast<int>(std::ranges::count_if(container().getChildren(), [](const auto& child) {
            return dynamic_cast<const T*>(child.get()) != nullptr;
        }));
    }

    engine::Owned<ShowcasePage> page;
};

TEST_F(EventShowcase, APlainValueNamesTheAdvertisementAndListsAShowcase) {
    page->showcase.fill("1003", "{0, 0, 100}");
    settle();
    EXPECT_TRUE(adShown());
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(held("1003"), 1);

    // A skeleton stands at its offset from the container's place, and is scaled by itself and by the container; a
    // scale of 0 is whole, the container's too.
    page->showcase.fill(fmt::format("{{1, {}}}", kBeauty), "{-40, 20, 50}");
    // No settle() stands between the fill and these checks, so the showcase has to switch the
    // panel and build the skeleton within the call itself.
    EXPECT_FALSE(adShown());
    EXPECT_TRUE(panelShown());
    EXPECT_EQ(held("1003"), 0) << "the picture is given back while the showcase shows";
    ASSERT_EQ(childrenOf<engine::SkeletonAnimation>(), 1);
    const engine::Node& skeleton = *container().getChildren().front();
    // (140, 230) plus (-40, 20) gives (100, 250). The container keeps its own place for this kind,
    // as checked below.
    EXPECT_EQ(skeleton.getPosition(), (kContainerAt + engine::Vec2{-40, 20}));
    EXPECT_FLOAT_EQ(skeleton.getScale().x, 0.5f);
    EXPECT_FLOAT_EQ(container().getScale().x, 0.5f);
    EXPECT_EQ(container().getPosition(), kContainerAt);
    shot("showcase");
    // The doubled braces are fmt's escapes, so the text passed is "{1, 2}".
    page->showcase.fill(fmt::format("{{1, {}}}", kBeauty), "{0, 0, 0}");
    EXPECT_EQ(childrenOf<engine::SkeletonAnimation>(), 1) << "a fill replaces what showed";
    EXPECT_FLOAT_EQ(container().getScale().x, 1);

    // A figure moves the container itself; an effect stands in the container, which is back in its place.
    page->showcase.fill(fmt::format("{{2, {}}}", kFigure), "{30, -10, 80}");
    EXPECT_EQ(page->showcase.shownId(), kFigure);
    // The same sum lands on the container here: (140, 230) plus (30, -10) is (170, 220), and 80
    // becomes a scale of 0.8.
    EXPECT_EQ(container().getPosition(), (kContainerAt + engine::Vec2{30, -10}));
    EXPECT_FLOAT_EQ(container().getScale().x, 0.8f);
    page->showcase.fill(fmt::format("{{3, {}}}", kEffect), "{0, 60, 100}");
    EXPECT_EQ(childrenOf<Effect>(), 1);
    EXPECT_EQ(container().getPosition(), kContainerAt);

    // Beauty 0 shows an empty panel, the picture hidden all the same.
    page->showcase.fill("{1, 0}", "{0, 0, 100}");
    EXPECT_TRUE(panelShown());
    EXPECT_FALSE(adShown());
    EXPECT_EQ(container().getChildrenCount(), 0u);
}

TEST_F(EventShowcase, AFillWithoutKindOrIdKeepsWhatShowsAndAnUnknownBeautyShowsNothing) {
    page->showcase.fill(fmt::format("{{2, {}}}", kFigure), "{0, 0, 100}");
    for (const char* broken : {"{2}", "{\"x\", 5}", "{}"}) {
        // The first text lacks an id, the second has a word for its kind and the third has
        // neither. Each is ignored as a whole, so the figure stays.
        page->showcase.fill(broken, "{0, 0, 100}");
        EXPECT_EQ(page->showcase.shownId(), kFigure) << broken;
    }
    // This text parses, so it does replace the figure. With no beauty 77 to build, the container
    // ends up empty.
    page->showcase.fill("{1, 77}", "{0, 0, 100}");
    EXPECT_EQ(container().getChildrenCount(), 0u);
}

TEST_F(EventShowcase, OnlyAPlainPictureNameLoadsAndThePageHoldsOneSheetUntilItCloses) {
    for (int i = 0; i < 3; ++i) page->showcase.showAd("5");
    settle();
    // Three requests for one name still hold a single reference, so one release is enough to free
    // the sheet.
    EXPECT_EQ(held("5"), 1);
    EXPECT_TRUE(adShown());

    // A name that would leave the folder, or name anything but a sheet of it, loads nothing: the placeholder shows.
    for (const char* unsafe : {"../login/LoginUI", "5.csprite", "a/b", "", "%s%s"}) {
        page->showcase.showAd(unsafe);
        settle();
        EXPECT_EQ(page->image("adImg").getPicture().getFrameName(), "pixel.png") << unsafe;
        EXPECT_EQ(page->showcase.adPath(), "") << unsafe;
    }
    // The refused names also gave back sheet 5; a refusal does not leave the former picture
    // loaded.
    EXPECT_EQ(held("5"), 0);

    page->showcase.fill("6", "");
    settle();
    EXPECT_EQ(held("6"), 1);
    // Goes through ShowcasePage::close(), which clears the showcase and with it the last
    // reference.
    page->close();
    EXPECT_EQ(held("6"), 0);
}

TEST(EventShowcaseRecords, ReadBothListsAsDataAndTakeChildArtWhereThePageAllowsIt) {
    const engine::Vec2 home{100, 50};
    // Child art stays off unless a case asks for it.
    const auto record = [&](std::string_view what, std::string_view where, bool childArt = false) {
        return OperateShowcase::recordOf(what, where, home, {.childArt = childArt});
    };
    const auto child = fmt::format("{{2, 8501, {}}}", int{config::OUTLOOK::CHILD});
    // Two things are needed together: a third entry equal to the child outlook, and a page that
    // allows child art. The next two checks take away one of them at a time.
    EXPECT_TRUE(record(child, "{0, 0, 100}", true)->childArt);
    EXPECT_FALSE(record(child, "{0, 0, 100}")->childArt) << "only the pages that ask for it";
    EXPECT_FALSE(record("{2, 8501, 3}", "{0, 0, 100}", true)->childArt);

    const OperateShowcase::Record bySex = record("{4, 159, 160}", "{-5.5, 12, 0}").value();
    EXPECT_EQ(bySex.kind, 4);
    EXPECT_EQ(bySex.id, 159);
    EXPECT_EQ(bySex.third, 160);
    // Offsets are added to the home position: 100 - 5.5 is 94.5, and 50 + 12 is 62. Fractions are
    // kept.
    EXPECT_FLOAT_EQ(bySex.x, 94.5f);
    EXPECT_FLOAT_EQ(bySex.y, 62);

    // Only two lists make a showcase; a text that is no literal is never run, only refused.
    for (const auto& [what, where] : std::initializer_list<std::pair<const char*, const char*>>{
             {"1003", "{0, 0, 100}"}, {"{1, 2}", "0"}, {"{1, 2}", ""}, {"os.exit()", "{0, 0, 0}"}}) {
        EXPECT_FALSE(record(what, where).has_value()) << what << " " << where;
    }
}

}  // namespace
}  // namespace game
