/*
 * Checks how a picture widget gets its cover from a sheet that loads over some frames. The two
 * sheets have pictures of different widths, so the widget's size tells which one landed, and the
 * manager's reference counts tell which sheets are still held. A cover can be asked for by number,
 * by name or as none.
 */
#include <gmock/gmock.h>

#include "engine/scene/Scene.h"
#include "engine/ui/ImageView.h"
#include "support/EngineTest.h"
#include "support/Sheets.h"
#include "sys/CSpriteManager.h"
#include "sys/Runtime.h"
#include "util/tools/CoverPicture.h"

namespace util {
namespace {

constexpr std::string_view kFolder = "res/test/cover/";

class Cover : public support::EngineTest {
protected:
    Cover() {
        for (int number : {1, 2}) {
            addContent(fmt::format("{}{}.csprite", kFolder, number),
                       support::plainSheet({{.name = "default", .size = {40.f * number, 30}}}));
        }
        runtime.start();
        // Made once the runtime has started, since starting it empties the screen.
        picture = &scene().add<engine::ImageView>();
    }

    // The number of references to a cover's sheet; 0 means it has been let go.
    int held(int number) const {
        return sys::CSpriteManager::instance->getRefCount(fmt::format("{}{}.csprite", kFolder, number));
    }

    sys::Runtime runtime;
    engine::ImageView* picture = nullptr;
    // Declared after the runtime, so it gives up its sheet while the runtime still exists.
    CoverPicture cover;
};

TEST_F(Cover, ShowsOnceLoadedAndHoldsOnlyTheLastSheet) {
    cover.show(*picture, kFolder, 1);
    EXPECT_FALSE(picture->isVisible());
    tick(3);
    EXPECT_TRUE(picture->isVisible());
    EXPECT_EQ(picture->getContentSize(), (engine::Size{40, 30}));
    EXPECT_EQ(held(1), 1);

    // A cover asked for and replaced before it lands never shows.
    cover.show(*picture, kFolder, 2);
    // No cover: both the sheet on show and the one still loading must be let go.
    cover.show(*picture, kFolder, std::nullopt);
    tick(3);
    EXPECT_FALSE(picture->isVisible());
    EXPECT_EQ(held(1), 0);
    EXPECT_EQ(held(2), 0);
    EXPECT_EQ(cover.path(), "");

    cover.show(*picture, kFolder, 2);
    // Clearing before the sheet lands must keep the late load from showing the picture.
    cover.clear();
    tick(3);
    EXPECT_FALSE(picture->isVisible());
}

TEST_F(Cover, ANamedCoverShownAgainKeepsItsPictureAndItsOneSheet) {
    cover.show(*picture, kFolder, "1");
    tick(3);
    cover.show(*picture, kFolder, "1");
    EXPECT_TRUE(picture->isVisible()) << "not hidden again while it reloads";
    // Asking twice must not add a second reference, which one clear would then leave behind.
    EXPECT_EQ(held(1), 1);
    cover.show(*picture, kFolder, "2");
    // Another cover hides the old picture at once, before its own sheet is there.
    EXPECT_FALSE(picture->isVisible());
    tick(3);
    EXPECT_EQ(picture->getContentSize(), (engine::Size{80, 30}));
    EXPECT_EQ(held(1), 0);
    cover.clear();
    EXPECT_EQ(held(2), 0);
}

}  // namespace
}  // namespace util
