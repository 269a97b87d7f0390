/*
 * Drives the sheet loader through requests, releases, purges and changes of display density, and
 * checks what it answers, keeps and reports. The fixture puts the same three frames into the
 * content twice, as one sheet and as a book of two pages, so that a test can compare both ways of
 * loading. Requests are answered at tick(), not when they are made, and each answer adds its label
 * to a shared list. Sprites need no request: they load what they show on the spot. The last tests
 * use the decoder directly, without the loader.
 */
#include <thread>

#include "engine/action/Animate.h"
#include "engine/io/Files.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "engine/sheet/SheetDecoder.h"
#include "engine/sheet/SheetFile.h"
#include "engine/sheet/SheetLoader.h"
#include "support/EngineTest.h"
#include "support/Sheets.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Holds "1.png", "2.png" and "4.png" in one picture. There is no "3.png", and the tests of absent
// frames depend on that gap.
constexpr std::string_view kPath = "res/test/walk.csprite";
/// The frames of `kPath` in two pages: "1.png", and "2.png" with "4.png".
constexpr std::string_view kBook = "res/test/book.csprite";
/// How many frames a page stays for at most once nothing shows it, and a few more.
constexpr int kPageStayFrames = 550;

class SheetLoaderTest : public support::PixelTest {
protected:
    // Both files are ready by now: `bytes` and `book` are members, made before this body runs.
    SheetLoaderTest() {
        addContent(kPath, bytes);
        addContent(kBook, book.encode());
    }

    // Records the answer as the label with "+" when a sheet came and "-" when the callback got
    // null. Without `frames`, a sheet in pages is asked for its index alone.
    SheetLoader::RequestId request(std::string_view path, const std::string& label,
                                   std::vector<std::string> frames = {}) {
        return loader.asyncLoad(
            path, [this, label](Sheet* sheet) { answers.push_back(label + (sheet ? "+" : "-")); }, 0,
            std::move(frames));
    }

    // Each frame has a width and a colour of its own, so that a size or a pixel tells which one is
    // shown. They stand before `bytes` and `book`, which are built from them in order of
    // declaration.
    const support::PlainFrame one{"1.png", {10, 4}, Color::rgb(0xc04020)};
    const support::PlainFrame two{"2.png", {20, 4}, Color::rgb(0x20c040)};
    const support::PlainFrame four{"4.png", {40, 4}, Color::rgb(0x4020c0)};
    const std::string bytes = support::plainSheet({one, two, four});
    const SheetBook book{
        {SheetFile::decode(support::plainSheet({one})), SheetFile::decode(support::plainSheet({two, four}))}};
    SheetLoader& loader = *SheetLoader::instance;
    std::vector<std::string> answers;
};

TEST_F(SheetLoaderTest, ASheetStaysUntilItsLastRequestIsReleased) {
    const auto first = request(kPath, "first");
    const Handle<Sheet> sheet = loader.getCsprite(kPath);
    EXPECT_FALSE(sheet->isDone());
    EXPECT_EQ(sheet->getSpriteFrame("1.png"), nullptr);
    tick();

    const auto second = request(kPath, "second");
    // Releasing a request twice must count once. Otherwise the second release would use up the
    // hold of the second request, and the sheet would go before that one is answered.
    loader.unLoad(first);
    loader.unLoad(first);
    EXPECT_THAT(answers, ElementsAre("first+"));
    tick();
    EXPECT_THAT(answers, ElementsAre("first+", "second+"));
    EXPECT_EQ(sheet->getSpriteFrame("2.png")->size, Size(20, 4));

    scene().add<Sprite>(kPath, "1.png");
    loader.unLoad(second);
    tick();
    EXPECT_FALSE(sheet);
    EXPECT_EQ(engine().getDrawList().getQuads().size(), 1u) << "a frame on show outlives its sheet";
}

TEST_F(SheetLoaderTest, CallbacksMayThrowReleaseAndRequest) {
    // The callback below is made before this number is known, so it captures the variable by
    // reference and reads it only when it runs.
    SheetLoader::RequestId cancelled = 0;
    loader.asyncLoad(kPath, [&](Sheet*) {
        loader.unLoad(cancelled);
        request(kPath, "nested");
        fail("broken view");
    });
    cancelled = request(kPath, "cancelled");
    request(kPath, "kept");

    // All three requests fall due in this one update. The first callback withdraws the second
    // request in time, and its throw does not keep the third from its answer. The request made
    // inside it waits for the next update.
    tick();
    EXPECT_THAT(answers, ElementsAre("kept+"));
    EXPECT_THAT(takeErrors(), ElementsAre("broken view"));
    tick();
    EXPECT_THAT(answers, ElementsAre("kept+", "nested+"));
}

TEST_F(SheetLoaderTest, ABadSheetFailsItsRequestsIsReportedOnceAndShowsNothing) {
    SheetFile garbled = SheetFile::decode(bytes);
    // The size stays the same, so only the picture is unreadable and the rest of the file still
    // holds together.
    garbled.picture.assign(garbled.picture.size(), 'x');
    SheetFile resized = SheetFile::decode(bytes);
    // The sheet now claims a picture one pixel wider than the one it carries.
    ++resized.width;
    addContent("res/cut.csprite", bytes.substr(0, 30));
    addContent("res/garbled.csprite", garbled.encode());
    addContent("res/resized.csprite", resized.encode());
    addContent("res/empty.png", "");

    for (const char* path : {"res/absent.csprite", "res/cut.csprite", "res/garbled.csprite", "res/resized.csprite",
                             "res/empty.png", "../outside.csprite"}) {
        SCOPED_TRACE(path);
        answers.clear();
        request(path, "a");
        request(path, "b");
        // Two requests and a sprite want the same bad file, yet the list of missing things must
        // name it once.
        scene().add<Sprite>(path, "1.png");
        tick();
        EXPECT_THAT(answers, ElementsAre("a-", "b-"));
        EXPECT_EQ(loader.getCsprite(path), nullptr);
        EXPECT_THAT(takeMissing(), ElementsAre(HasSubstr(path)));
    }
    EXPECT_TRUE(engine().getDrawList().getQuads().empty());
}

TEST_F(SheetLoaderTest, ReleasingAFailedRequestLeavesALaterOneAlone) {
    const auto failed = request("res/late.csprite", "early");
    tick();
    takeMissing();
    addContent("res/late.csprite", bytes);
    request("res/late.csprite", "late");
    // The failed request had the same path as the one now waiting. Its release must go by the
    // request and not by the path, or it would drop the later one.
    loader.unLoad(failed);
    tick();
    EXPECT_THAT(answers, ElementsAre("early-", "late+"));
}

TEST_F(SheetLoaderTest, ThePurgeKeepsWhatIsRequestedOrOnShow) {
    addContent("res/held.csprite", bytes);
    request("res/held.csprite", "held");
    Sprite& sprite = scene().add<Sprite>(kPath, "4.png");
    EXPECT_EQ(sprite.getContentSize(), Size(40, 4));
    tick();
    loader.removeUnusedTextures();
    EXPECT_NE(loader.getCsprite(kPath), nullptr);

    // Asking for an absent frame leaves the sprite showing nothing of this sheet, so the next
    // purge may take it. The other sheet was never shown, but its request holds it.
    sprite.loadCSprite(kPath, "3.png");
    EXPECT_THAT(takeMissing(), ElementsAre(HasSubstr("3.png")));
    loader.removeUnusedTextures();
    EXPECT_EQ(loader.getCsprite(kPath), nullptr);
    EXPECT_NE(loader.getCsprite("res/held.csprite"), nullptr);
}

TEST_F(SheetLoaderTest, WhatStopsShowingInTheFrameOfAPurgeGoesAfterTheFrame) {
    Sprite& sprite = scene().add<Sprite>(kPath, "4.png");
    tick();
    loader.removeUnusedTextures();
    // The sprite goes after the purge was asked for but within the same frame, so the sheet is
    // looked at once more when the frame is over.
    sprite.removeFromParent();
    EXPECT_NE(loader.getCsprite(kPath), nullptr);
    tick();
    EXPECT_EQ(loader.getCsprite(kPath), nullptr);

    // Only once: what is held after that stays until the next purge.
    EXPECT_NE(loader.require(kPath), nullptr);
    tick();
    EXPECT_NE(loader.getCsprite(kPath), nullptr);
}

TEST_F(SheetLoaderTest, HeldSheetsDenserThanTheDisplayDecodeAgainWhereTheirFramesStand) {
    SheetFile dense = SheetFile::decode(bytes);
    dense.density = 2;
    addContent("res/dense.csprite", dense.encode());
    request("res/dense.csprite", "dense");
    request(kPath, "plain");
    tick();
    const SpriteFrame* frame = loader.getCsprite("res/dense.csprite")->getSpriteFrame("4.png");
    const Size plainSize = loader.getCsprite(kPath)->getSpriteFrame("4.png")->texture->getSize();
    // A weak pointer, so that the test itself does not keep the old texture alive.
    const std::weak_ptr<Texture> old = frame->texture;
    Sprite& shown = scene().add<Sprite>("res/dense.csprite", "4.png");
    ASSERT_EQ(old.lock()->getSize(), Size(76, 4));

    loader.setMostPixelsPerUnit(1);
    tick();
    // The frame is rewritten in place, so pointers to it stay good. At half the density its 40 x 4
    // pixels become 20 x 2, in a picture gone from 76 x 4 to 38 x 2, while the size it is drawn at
    // stays 40 x 4.
    EXPECT_EQ(loader.getCsprite("res/dense.csprite")->getSpriteFrame("4.png"), frame);
    EXPECT_EQ(frame->texture->getSize(), Size(38, 2));
    EXPECT_EQ(frame->source, Rect({17, 0}, {20, 2}));
    EXPECT_EQ(frame->size, Size(40, 4));
    EXPECT_EQ(loader.getCsprite(kPath)->getSpriteFrame("4.png")->texture->getSize(), plainSize);
    EXPECT_FALSE(old.expired()) << "what shows the old frame keeps it";

    shown.removeFromParent();
    tick();
    EXPECT_TRUE(old.expired());
    EXPECT_EQ(scene().add<Sprite>("res/dense.csprite", "4.png").getContentSize(), Size(40, 4));
}

TEST_F(SheetLoaderTest, AWindowThatCanShowMoreThanTheDisplayWasThoughtToGivesTheHeldSheetsTheirPixelsBack) {
    SheetFile dense = SheetFile::decode(bytes);
    dense.density = 2;
    addContent("res/dense.csprite", dense.encode());
    loader.setMostPixelsPerUnit(1);  // the display's own size, before the window opens
    request("res/dense.csprite", "dense");
    tick();
    const SpriteFrame* frame = loader.getCsprite("res/dense.csprite")->getSpriteFrame("4.png");
    ASSERT_EQ(frame->texture->getSize(), Size(38, 2));

    // Setting the value it already has must leave the textures as they are.
    loader.setMostPixelsPerUnit(1);
    tick();
    EXPECT_EQ(frame->texture->getSize(), Size(38, 2));

    loader.setMostPixelsPerUnit(2);  // the window on a HiDPI display has two pixels a point
    tick();
    EXPECT_EQ(loader.getCsprite("res/dense.csprite")->getSpriteFrame("4.png"), frame);
    EXPECT_EQ(frame->texture->getSize(), Size(76, 4));
    EXPECT_EQ(frame->size, Size(40, 4));
}

TEST_F(SheetLoaderTest, ASheetInPagesHandsOverThePagesAskedForAndDrawsThemAsOneSheetWould) {
    request(kBook, "index");
    tick();
    const Handle<Sheet> sheet = loader.getCsprite(kBook);
    ASSERT_TRUE(sheet->isInPages());
    EXPECT_EQ(sheet->getSpriteFrame("2.png"), nullptr);
    EXPECT_FALSE(sheet->hasPagesOf(std::vector<std::string>{"2.png"}));

    // One frame is asked for, but the unit of loading is the page: "2.png" comes along with
    // "4.png", on the same texture.
    request(kBook, "walk", {"4.png"});
    EXPECT_THAT(answers, ElementsAre("index+")) << "answered at an update, as any request";
    tick();
    EXPECT_THAT(answers, ElementsAre("index+", "walk+"));
    EXPECT_EQ(sheet->getSpriteFrame("1.png"), nullptr) << "a page that nobody asked for";
    ASSERT_NE(sheet->getSpriteFrame("2.png"), nullptr);
    EXPECT_EQ(sheet->getSpriteFrame("2.png")->texture, sheet->getSpriteFrame("4.png")->texture);

    // A frame that must show now brings its page on the spot; each draws as from the sheet of one picture.
    for (const auto& [x, frame] : {std::pair{100, "1.png"}, {200, "2.png"}, {300, "4.png"}}) {
        scene().add<Sprite>(kBook, frame).setPosition(x, 100);
        scene().add<Sprite>(kPath, frame).setPosition(x, 300);
        const SpriteFrame& paged = *sheet->getSpriteFrame(frame);
        const SpriteFrame& whole = *loader.getCsprite(kPath)->getSpriteFrame(frame);
        EXPECT_EQ(std::pair(paged.size, paged.content), std::pair(whole.size, whole.content)) << frame;
    }
    const Image shot = screenshot();
    // Makes sure that something was drawn, as two empty rows would also compare equal. Rows of the
    // image count from the top, so y = 101 is row 619.
    ASSERT_EQ(shot.pixels[static_cast<size_t>((720 - 101) * 1280 + 300)], Color::rgb(0x4020c0));
    // Compares the paged sprites at y = 100 with those of the whole sheet 200 higher, at the same
    // x, a little to each side of their middle.
    for (int x = 90; x < 350; ++x) {
        for (const int y : {99, 101}) {
            ASSERT_EQ(shot.pixels[static_cast<size_t>((720 - y) * 1280 + x)],
                      shot.pixels[static_cast<size_t>((720 - y - 200) * 1280 + x)])
                << x << ", " << y;
        }
    }
}

TEST_F(SheetLoaderTest, APageGoesOnceNothingHasShownItForAWhileAndComesBackWhenAskedFor) {
    request(kBook, "index");
    Sprite& sprite = scene().add<Sprite>(kBook, "1.png");
    request(kBook, "walk", {"2.png"});
    tick();
    const Handle<Sheet> sheet = loader.getCsprite(kBook);
    const std::weak_ptr<Texture> walking = sheet->getSpriteFrame("2.png")->texture;

    // The "walk" request is never released, but it holds only the sheet. A page stays for what
    // shows it, and nothing shows "2.png".
    tick(kPageStayFrames);
    EXPECT_TRUE(walking.expired());
    EXPECT_EQ(sheet->getSpriteFrame("2.png"), nullptr);
    EXPECT_NE(sheet->getSpriteFrame("1.png"), nullptr) << "on show";

    sprite.removeFromParent();
    tick(kPageStayFrames / 2);
    EXPECT_NE(sheet->getSpriteFrame("1.png"), nullptr) << "not for long enough";
    // Counted from the sprite's removal this makes 275 + 275 = 550 frames, enough for the page to
    // go.
    tick(kPageStayFrames / 2);
    EXPECT_EQ(sheet->getSpriteFrame("1.png"), nullptr);
    ASSERT_TRUE(sheet) << "the sheet itself is still asked for";

    request(kBook, "again", {"2.png", "1.png"});
    tick();
    EXPECT_THAT(answers, ElementsAre("index+", "walk+", "again+"));
    EXPECT_NE(sheet->getSpriteFrame("1.png"), nullptr);
    EXPECT_NE(sheet->getSpriteFrame("4.png"), nullptr);
}

TEST_F(SheetLoaderTest, ABadPageIsReportedOnceAndLeavesTheOthersAndTheRequestsAlone) {
    SheetBook spoilt = book;
    spoilt.pages[1].picture.assign(spoilt.pages[1].picture.size(), 'x');
    addContent("res/spoilt.csprite", spoilt.encode());
    SheetBook renamed = book;
    // The detour over "5.png" gives the search a name that occurs nowhere else. Its first
    // occurrence is in the index, and since both names have five letters no offset moves. The
    // index then says "4.png" where the page says "5.png".
    renamed.pages[1].frames[1].name = "5.png";
    std::string lying = renamed.encode();
    lying.replace(lying.find("5.png"), 5, "4.png");  // the index names a frame that its page lacks
    addContent("res/lying.csprite", lying);

    for (const char* path : {"res/spoilt.csprite", "res/lying.csprite"}) {
        SCOPED_TRACE(path);
        answers.clear();
        request(path, "walk", {"2.png"});
        tick();
        request(path, "again", {"4.png", "1.png"});
        tick();
        // A request succeeds once the sheet is there, even if a page it named is bad. The second
        // request wants the bad page again, and still there is one report.
        EXPECT_THAT(answers, ElementsAre("walk+", "again+"));
        EXPECT_THAT(takeMissing(), ElementsAre(HasSubstr(path)));
        EXPECT_EQ(loader.getCsprite(path)->getSpriteFrame("2.png"), nullptr);
        EXPECT_NE(loader.getCsprite(path)->getSpriteFrame("1.png"), nullptr);
    }
}

TEST_F(SheetLoaderTest, AnAnimationSkipsAbsentFramesAndKeepsEachStepsTime) {
    // The absent "3.png" gives no step, so the steps are "1.png", "2.png" and "4.png", and
    // position 2 lies between the last two. The empty step put there runs from 0.088 to 0.110
    // seconds and shows as width 0; the last step then ends at 0.154.
    Animation animation = loader.require(kPath)->createAnimate("walk", 1, 4, 0.044f);
    animation.steps.insert(animation.steps.begin() + 2, {{}, 0.022f});
    Sprite& sprite = scene().add<Sprite>();
    sprite.runAction(action::animate(animation));

    std::vector<float> widths;
    while (sprite.hasActions()) {
        tick();
        widths.push_back(sprite.getContentSize().width);
    }
    EXPECT_THAT(widths, ElementsAre(10, 20, 20, 0, 40, 40, 40));
}

TEST_F(SheetLoaderTest, APictureHasTheSameSizeWithAndWithoutItsPixels) {
    for (const char* path : {"res/platform/bg.jpg", "res/platform/logo.png"}) {
        const std::string file = Files::instance->read(path).value();
        const Size size = Sheet::Contents::decode(path, file, true).texture->getSize();
        EXPECT_EQ(Sheet::Contents::decode(path, file, false).texture->getSize(), size) << path;
        // Even without pixels the size must be readable. In a PNG the height takes bytes 20 to 23,
        // so a file of 21 bytes ends inside it.
        EXPECT_THROW(Sheet::Contents::decode(path, file.substr(0, 21), false), Error) << path;
    }
}

TEST_F(SheetLoaderTest, TheDecoderTakesHigherPrioritiesFirstAndEqualOnesInOrder) {
    SheetDecoder decoder(SheetDecoding::IndexOnly);
    // The jobs name no file to read, as only the order of the results matters: "b" and "d" with 10
    // come first, then "a", while "c" is cancelled.
    for (const auto& [path, priority] : {std::pair{"a", 1}, {"b", 10}, {"c", 1}, {"d", 10}})
        decoder.add({path, {}, priority});
    decoder.cancel("c");
    std::string order;
    for (const auto& result : decoder.takeResults()) order += result.path;
    EXPECT_EQ(order, "bda");
}

TEST_F(SheetLoaderTest, WorkersDecodeEveryJobAndAPageAsASheetOfItsOwn) {
    constexpr size_t kJobs = 20;
    const SheetBook::Page page = SheetBook::index(book.encode()).at(1);
    SheetDecoder decoder(SheetDecoding::Background);
    for (size_t i = 0; i < kJobs; ++i) {
        // Odd jobs ask for the second page of the book, with 2 frames, and even ones for the whole
        // sheet, with 3. Each path is queued ten times, and every job must give a result of its
        // own.
        const auto part = i % 2 ? std::optional(SheetDecoder::PagePart{1, page.offset, page.length}) : std::nullopt;
        decoder.add({std::string(i % 2 ? kBook : kPath), Files::instance->resolve(i % 2 ? kBook : kPath), 0, part});
    }
    // Workers finish in no fixed order, so the loop collects whatever is ready until all 20 have
    // come, and tells the results apart by their page.
    for (size_t done = 0; done < kJobs; std::this_thread::yield()) {
        for (const auto& result : decoder.takeResults()) {
            EXPECT_EQ(result.contents.value().frames.size(), result.page ? 2u : 3u);
            EXPECT_EQ(result.page.has_value(), result.path == kBook);
            ++done;
        }
    }
}

}  // namespace
}  // namespace engine
