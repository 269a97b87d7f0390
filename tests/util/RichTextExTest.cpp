/*
 * Shows marked-up text in a scene and checks its layout, links, sprites and item cells, and how it
 * replaces a plain text widget. The fixture registers a small sheet before the runtime starts, and
 * `show` places a text at a known corner in a font of known measures, so the expected sizes and
 * touch points can be worked out by hand. Sprites are borrowed from the shared pool, which is why
 * some tests count its free entries before and after a change.
 */
#include "engine/scene/Sprite.h"
#include "support/EngineTest.h"
#include "support/Finger.h"
#include "support/Sheets.h"
#include "sys/CSpriteManager.h"
#include "sys/PoolManager.h"
#include "sys/Runtime.h"
#include "util/RichTextEx.h"
#include "util/tools/RichTextTools.h"

namespace util {
namespace {

using namespace engine;

// The picture's markup gives only the file name and the face's the full path; both lead to this
// sheet.
constexpr const char* kSheet = "res/newui/test.csprite";
constexpr const char* kPicture = "<image csprite='test.csprite' name='1.png'/>";

std::string face(int delay) {
    return fmt::format("<animation csprite='{}' name='f' startFrame=1 endFrame=2 delay={} width=40 height=40/>", kSheet,
                       delay);
}

class RichTextExTest : public support::EngineTest {
protected:
    RichTextExTest() {
        // The two pictures differ in size, so a sprite's content size tells which frame it shows.
        addContent(kSheet,
                   support::plainSheet({{.name = "1.png", .size = {30, 30}}, {.name = "2.png", .size = {32, 32}}}));
        runtime.start();
    }

    /// With its bottom left corner at (100, 300), in a font whose ideographs are 20 wide and whose lines are 25 high.
    RichTextEx& show(std::string_view markup) {
        auto& text = scene().add<RichTextEx>(markup, MarkupStyle{.fontSize = 20});
        // A zero anchor makes the position the bottom left corner rather than the middle.
        text.setAnchorPoint({});
        text.setPosition(100, 300);
        return text;
    }

    static Sprite& firstSprite(const RichTextEx& text) { return checkedCast<Sprite>(*text.getChildren().at(0)); }
    static auto& spritePool() { return sys::PoolManager::instance->spritePool; }

    sys::Runtime runtime;
};

TEST_F(RichTextExTest, AResetKeepsTheWidthAndTheDefaults) {
    RichTextEx& text = show("天地<font color='#ff0000'>玄黄</font>宇");
    EXPECT_EQ(text.getContentSize(), Size(100, 25));
    // Three ideographs of 20 fit in 60, so five take two lines of 25.
    EXPECT_EQ(text.autoSizeWithWidth(60), 50);

    text.reset("天地玄黄宇宙洪");
    EXPECT_EQ(text.getPlainText(), "天地玄黄宇宙洪");
    EXPECT_EQ(text.getVirtualRendererSize(), Size(60, 75));
    // At size 28 only two fit in the kept width of 60: 56 wide, and two lines of 35 high.
    text.reset("天地玄", {.fontSize = 28});
    EXPECT_EQ(text.getVirtualRendererSize(), Size(56, 70));
}

TEST_F(RichTextExTest, AFieldWidthCutsTheLineWithAMarkInTheStyleAndLinkOfWhatItCuts) {
    // 20 units an ideograph and the mark; a field of 100 keeps four and the mark.
    RichTextEx& text = show(fmt::format("天地<font url=role,1>玄黄宇宙</font>{}洪荒", kPicture));
    text.setFieldWidth(100);
    EXPECT_EQ(text.getPlainText(), "天地玄黄…");
    EXPECT_EQ(text.getContentSize(), Size(100, 25));
    EXPECT_TRUE(text.getChildren().empty()) << "the picture after the cut is dropped";
    // The runs are the plain start, what is left of the link, and the mark.
    ASSERT_EQ(text.getRuns().size(), 3u);
    EXPECT_TRUE(text.findLink("role,1")) << "the mark and what is left of the link keep it";

    text.reset("天地<br>玄黄");
    EXPECT_EQ(text.getPlainText(), "天地…") << "a field has one line";
    text.reset("<br>天地");
    EXPECT_EQ(text.getPlainText(), "…");
    text.reset("");
    EXPECT_EQ(text.getPlainText(), "\n") << "an empty text keeps its empty line";
    // Five ideographs are exactly 100 wide, which still counts as fitting, so no mark is added.
    text.reset("天地玄黄宇");
    EXPECT_EQ(text.getPlainText(), "天地玄黄宇") << "a text that fits is whole";
    // A width of 0 lifts the limit: eight ideographs take 160 on one line.
    text.setFieldWidth(0);
    text.reset("天地玄黄宇宙洪荒");
    EXPECT_EQ(text.getContentSize(), Size(160, 25));
}

TEST_F(RichTextExTest, AConvertedFieldKeepsTheWidthOfTheTextItStandsFor) {
    auto& field = scene().add<Text>("", TextStyle{.fontSize = 20});
    field.setFieldWidth(60);
    // The field's 60 leaves room for two ideographs and the mark.
    const auto converted = Tools::ConvertTextToRichText(field, "天地玄黄宇", true);
    EXPECT_EQ(converted.richText->getPlainText(), "天地…");
}

TEST_F(RichTextExTest, OnlyLinksTakeTouchesEvenWhenTheyWrapBelowTheOrigin) {
    RichTextEx& text = show("天地<font url=map,1>玄黄</font><image csprite='test.csprite' name='1.png' url=voice/>");
    // The first line now holds three ideographs and hangs below y 300. The link is split: its
    // first half starts at x 140, its second opens the next line, before the picture.
    text.autoSizeWithWidth(60);
    std::vector<std::string> urls;
    text.setOpenUrlHandler([&](const std::string& url) { urls.push_back(url); });

    EXPECT_TRUE(support::touches().findTargetsAt({110, 290}).empty());
    support::tapAt({150, 290});
    support::tapAt({110, 260});
    support::tapAt(text.convertToWorldSpace(text.findLink("voice").value()));
    // Starts on the map link and lets go over the picture's link, so neither opens.
    support::drag({110, 260}, {135, 260});
    EXPECT_THAT(urls, testing::ElementsAre("map,1", "map,1", "voice"));
}

TEST_F(RichTextExTest, ALinksHandlerMayReplaceTheTextAndItself) {
    RichTextEx& text = show("<font url=a-link-too-long-to-be-stored-inline>天</font>");
    // The handler replaces itself while it runs and then destroys the run its url came from. Both
    // must stay usable until it returns; the url's 35 characters lie on the heap, where a stale
    // reference would not go unnoticed.
    text.setOpenUrlHandler([&text](const std::string& url) {
        text.setOpenUrlHandler({});
        text.reset("");
        text.reset(url);
    });
    support::tapOn(text);
    EXPECT_EQ(text.getPlainText(), "a-link-too-long-to-be-stored-inline");
}

TEST_F(RichTextExTest, SpritesStandInTheLineAndGoBackToThePool) {
    // Filled first, so that the free count changes only by what the text takes and gives back.
    spritePool().fill();
    const size_t available = spritePool().getFreeNum();
    RichTextEx& text = show(std::string("天") + kPicture + face(100));
    EXPECT_EQ(firstSprite(text).getBoundingBox(), (Rect{{20, 5}, {30, 30}}));
    // One sprite for the picture and one for the face.
    EXPECT_EQ(spritePool().getFreeNum(), available - 2);

    text.reset(kPicture);
    EXPECT_EQ(spritePool().getFreeNum(), available - 1);
    text.removeFromParent();
    EXPECT_EQ(spritePool().getFreeNum(), available);
}

TEST_F(RichTextExTest, AFacePlaysForEverButOnlyFromALoadedSheetAndOnItsOwnSprite) {
    RichTextEx& early = show(face(100));
    tick(2);
    // The face was made before its sheet was loaded, so it has a sprite but no animation.
    EXPECT_FALSE(firstSprite(early).hasActions());

    const auto request = sys::CSpriteManager::instance->loadAsset(kSheet);
    tick(2);
    RichTextEx& replaced = show(face(100));
    // The picture may be given the very sprite the face has just returned, and must not inherit
    // its animation.
    replaced.reset(kPicture);
    // A face with a delay of 0 plays beside the first and must not hold up the frame.
    const RichTextEx& playing = show(face(100) + face(0));
    advance(1.15);
    EXPECT_EQ(firstSprite(playing).getContentSize(), Size(32, 32));
    EXPECT_FALSE(firstSprite(replaced).hasActions());
}

TEST_F(RichTextExTest, AnItemCellTakesItsScaledRoom) {
    const auto installed = RichTextEx::setItemCellFactory([](int64_t baseId, std::optional<int64_t> num) {
        // An empty result leaves the item out, so baseid 8 adds no child.
        if (baseId != 7) return Owned<Node>();
        auto cell = make<Node>();
        cell->setContentSize({80, 80});
        cell->setTag(static_cast<int>(num.value_or(0)));
        return cell;
    });
    RichTextEx& text = show("天<item baseid=7 num=3 scale=0.5/><item baseid=8/>");
    // The cells are made while the markup is read, so the former factory can return at once,
    // before a failed assertion could skip it.
    RichTextEx::setItemCellFactory(installed);

    ASSERT_NE(text.findChildByTag(3), nullptr);
    // The cell follows one ideograph of 20, and its 80 by 80 is halved by the scale.
    EXPECT_EQ(text.findChildByTag(3)->getBoundingBox(), (Rect{{20, 0}, {40, 40}}));
    text.reset("");
    EXPECT_EQ(text.getChildrenCount(), 0u);
}

TEST_F(RichTextExTest, TakesThePlaceOfATextWidget) {
    auto& plain = scene().add<Text>("<font bold=true>天地玄黄宇</font>");
    plain.setContentSize({60, 30});
    plain.setPosition(200, 200);

    const auto wrapped = Tools::ConvertTextToRichText(plain);
    EXPECT_FALSE(plain.isVisible());
    // Five ideographs wrap at 60 into two lines, 50 high, which is 20 more than the widget's 30.
    EXPECT_EQ(wrapped.extraHeight, 20);
    // The widget is centred on (200, 200), so its top left corner is (200 - 30, 200 + 15).
    EXPECT_EQ(wrapped.richText->convertToWorldSpace({}), Vec2(170, 215));

    const auto anchored = Tools::ConvertTextToRichText(plain, "天地玄黄", true);
    // This form ignores the widget's width and centres one line of 80 by 25 on the same point.
    EXPECT_EQ(anchored.richText->getBoundingBox(), (Rect{{160, 187.5}, {80, 25}}));
    EXPECT_FALSE(Tools::ConvertTextToRichText(nullptr).richText);
}

}  // namespace
}  // namespace util
