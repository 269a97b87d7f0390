/*
 * Checks how long sheets and pooled nodes live, on a booted engine. A sheet request returns an
 * object to release with `unLoad`, and its callback adds to `notes`; the tests let frames pass
 * with `settle` or `advance` before they read the answers. The pool tests count what is handed
 * out, kept and dropped.
 */
#include "engine/sheet/Sheet.h"
#include "support/Scenario.h"
#include "support/Sheets.h"
#include "sys/CSpriteManager.h"
#include "sys/PoolManager.h"

namespace sys {
namespace {

using testing::ElementsAre;

constexpr std::string_view kPath = "res/test/a.csprite";

struct Caches : support::Booted {
    static CSpriteManager& sheets() { return *CSpriteManager::instance; }
    // A failed load calls back with null, which is noted as "first failed" for the name "first".
    SheetCallback note(std::string name) {
        return [this, name](engine::Sheet* sheet) { notes.push_back(sheet ? name : name + " failed"); };
    }

    std::vector<std::string> notes;
};

TEST_F(Caches, RequestsShareOneLoadAreAnsweredLaterAndReviveASheetWithinItsCacheTime) {
    addContent(kPath, support::plainSheet({{"default"}}));
    auto first = sheets().loadAsset(kPath, note("first"));
    auto second = sheets().loadAsset(kPath, note("second"), {.cacheTime = 5});
    EXPECT_TRUE(notes.empty());
    settle();
    EXPECT_THAT(notes, ElementsAre("first", "second"));

    // The handle does not keep the sheet alive; it turns false when the sheet goes, which the end
    // of the test relies on.
    const engine::Handle sheet = *sheets().getCsprite(kPath);
    first.unLoad();
    second.unLoad();
    // Four seconds are within the cache time of 5 that the second request gave, so the sheet is
    // still there to revive.
    advance(4);
    auto revived = sheets().loadAsset(kPath, note("revived"), {.cacheTime = 2});
    // Even a sheet in the cache is not answered inside the call.
    EXPECT_EQ(notes.size(), 2u);
    advance(4);
    EXPECT_EQ(notes.back(), "revived");
    EXPECT_TRUE(sheet);

    revived.unLoad();
    // Longer than the revived request's 2 s but shorter than the earlier 5 s, which no longer
    // holds.
    advance(3.1);
    EXPECT_FALSE(sheet);
}

TEST_F(Caches, ReleasingAFailedLoadDoesNotDisturbALaterOne) {
    auto failed = sheets().loadAsset(kPath, note("first"));
    settle();
    EXPECT_EQ(takeMissing().size(), 1u);

    addContent(kPath, support::plainSheet({{"default"}}));
    const auto later = sheets().loadAsset(kPath, note("second"));
    // Releases the failed request while the later one for the same path is still loading. The
    // later one must still be answered and keep its count of 1.
    failed.unLoad();
    settle();
    EXPECT_THAT(notes, ElementsAre("first failed", "second"));
    EXPECT_EQ(sheets().getRefCount(kPath), 1);
}

TEST_F(Caches, APooledImageNeverShowsAnEarlierPictureAndReleasesItsSheet) {
    addContent(kPath, support::plainSheet({{"3.png"}}));
    addContent("res/test/b.csprite", support::plainSheet({{"3.png"}}));
    auto& pool = PoolManager::instance->imagePool;
    engine::Handle image = scene().addChild(pool.create());
    image->loadImg("res/test/b.csprite", 3, 0, [&] { notes.push_back("earlier"); });
    // Replaces the first request before it is answered, so the first callback must never run.
    image->loadImg(kPath, 3, 0, [&] { notes.push_back("later"); });
    settle();
    EXPECT_THAT(notes, ElementsAre("later"));
    EXPECT_EQ(image->getSprite().getPicture().getSheetPath(), kPath);

    pool.free(image);
    EXPECT_FALSE(image);
    EXPECT_FALSE(sheets().hasLoaded(kPath));
}

TEST_F(Caches, APoolHandsOutTheLastFreedAndKeepsNoMoreThanItsLimit) {
    Pool<engine::Node> pool(
        engine::make<engine::Node>, [](engine::Node&) {}, 5);
    pool.fill();
    // One `fill` makes two nodes ready, not as many as the limit of 5.
    EXPECT_EQ(pool.getFreeNum(), 2u);

    std::vector<engine::Owned<engine::Node>> items;
    for (int i = 0; i < 7; ++i) items.push_back(pool.create());
    const engine::Node* last = items.back().get();
    items.front().reset();
    tick();
    // Nodes in use count too: seven were handed out and one was destroyed, which leaves six.
    EXPECT_EQ(pool.getTotalNum(), 6u);

    // The first item is already empty, so six nodes come back for five places. The last one
    // arrives when the pool is full and is still the next handed out, so an older one makes way.
    for (auto& item : items) pool.free(std::move(item));
    EXPECT_EQ(pool.getFreeNum(), 5u);
    EXPECT_EQ(pool.create().get(), last);
}

TEST_F(Caches, APoolCountsTheNodesThatItKeepsReadyWithWhatHangsUnderThem) {
    Pool<engine::Node> pool(
        [] {
            auto node = engine::make<engine::Node>();
            node->add();
            return node;
        },
        [](engine::Node&) {}, 3);
    std::vector<engine::Owned<engine::Node>> items;
    for (int i = 0; i < 4; ++i) items.push_back(pool.create());
    EXPECT_EQ(pool.getFreeNodeCount(), 0u);

    for (auto& item : items) pool.free(std::move(item));
    // Three of the four are kept, each with one child: 3 x 2 = 6.
    EXPECT_EQ(pool.getFreeNodeCount(), 6u);
}

}  // namespace
}  // namespace sys
