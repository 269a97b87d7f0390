/*
 * Checks which table row a head frame id leads to, and how the frame is placed, loaded and
 * released. The fixture loads the shipped tables, adds a row with an offset of its own and
 * registers sheets for that frame and the default one.
 */
#include <gmock/gmock.h>

#include "data/cfg/ChatData.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ImageView.h"
#include "support/EngineTest.h"
#include "support/Sheets.h"
#include "support/ShippedTables.h"
#include "sys/CSpriteManager.h"
#include "sys/Runtime.h"
#include "util/tools/HeadFrame.h"

namespace util {
namespace {

constexpr int kGilded = 6510;

std::string sheetOf(int id) {
    return fmt::format("res/model/ui/headbg/{}.csprite", id);
}

class HeadFrames : public support::EngineTest {
protected:
    HeadFrames() {
        support::loadShippedTables();
        // Added once the tables are loaded, so it stands beside the shipped rows.
        config::edit(config::ChatData).DATA3[kGilded] = {.id = kGilded, .offx = 4, .offy = -6};
        for (const int id : {config::kDefaultHeadFrame, kGilded}) {
            addContent(sheetOf(id), support::plainSheet({{.name = "default", .size = {90, 90}}}));
        }
        runtime.start();
        frame = &scene().add<engine::ImageView>();
    }

    static int held(int id) { return sys::CSpriteManager::instance->getRefCount(sheetOf(id)); }

    sys::Runtime runtime;
    engine::ImageView* frame = nullptr;
    HeadFrame head;
};

TEST_F(HeadFrames, ARoleWithoutAKnownFrameWearsTheDefaultOne) {
    // No frame, an id without a row, a negative one and one too large for 32 bits all fall back to
    // the default.
    for (const int64_t id : {int64_t{0}, int64_t{6599}, int64_t{-1}, int64_t{1} << 40}) {
        EXPECT_EQ(HeadFrame::rowOf(id).id, config::kDefaultHeadFrame) << id;
    }
    EXPECT_EQ(HeadFrame::rowOf(kGilded).id, kGilded);
}

TEST_F(HeadFrames, StandsByThePortraitMovedByItsRowAndHoldsOnlyTheLastSheet) {
    head.show(*frame, kGilded, {80, 63});
    // The row's offset is added to the portrait's place, 80 + 4 and 63 - 6, without waiting for
    // the sheet.
    EXPECT_EQ(frame->getPosition(), (engine::Vec2{84, 57}));
    tick(3);
    EXPECT_EQ(frame->getContentSize(), (engine::Size{90, 90}));
    EXPECT_EQ(held(kGilded), 1);

    head.show(*frame, 0, {80, 63});
    // The default row has no offset, and the former frame's must not linger.
    EXPECT_EQ(frame->getPosition(), (engine::Vec2{80, 63}));
    EXPECT_EQ(held(kGilded), 0);
    EXPECT_EQ(head.path(), sheetOf(config::kDefaultHeadFrame));
    head.clear();
    // Time for a load still under way to land; it must not take hold of the sheet again.
    tick(3);
    EXPECT_EQ(held(config::kDefaultHeadFrame), 0);
    EXPECT_EQ(head.path(), "");
}

}  // namespace
}  // namespace util
