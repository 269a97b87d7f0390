#include <gmock/gmock.h>

#include "engine/ui/TextField.h"
#include "game/welfare/WelfareCtrl.h"
#include "support/FakeDevice.h"
#include "support/InGame.h"

namespace game {
namespace {

/// A desktop build of a package that pastes: the paste button asks the platform, and the machine's clipboard
/// answers at once.
class GiftCodePaste : public support::InGame {
protected:
    void SetUp() override {
        settings.set("PackageVersion", "2");
        InGame::SetUp();
    }
};

TEST_F(GiftCodePaste, ThePasteButtonPutsTheClipboardIntoTheField) {
    WelfareCtrl::instance->openView(3);
    settle();
    ASSERT_TRUE(isShown("pasteBtn"));
    device().clipboard = "QUILLET-2026";
    tap("pasteBtn");
    EXPECT_EQ(find<engine::TextField>("input_txt").getString(), "QUILLET-2026");
    // A clipboard that the machine does not give reads as empty.
    device().clipboard.reset();
    tap("pasteBtn");
    EXPECT_EQ(find<engine::TextField>("input_txt").getString(), "");
}

}  // namespace
}  // namespace game
