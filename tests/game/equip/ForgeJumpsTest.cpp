#include "data/cfg/FunOpenData.h"
#include "data/proto/proto_150.h"
#include "game/base/FuncOpenEvent.h"
#include "game/base/Hud.h"
#include "game/common/CommonCtrl.h"
#include "game/equip/ForgeTabs.h"
#include "game/guide/GuideCtrl.h"
#include "game/jump/JumpManager.h"
#include "sys/Scope.h"

namespace game {
namespace {

using testing::Contains;

constexpr int kForgeJumpsTask = 10037;
/// The unlock whose pop-up starts the forge's tutorial: it opens the forge by jump 1 and then points at strengthening.
constexpr int kForgeJumpsUnlock = 2015;
constexpr int kForgeJumpsTutorial = 6;

class ForgeJumps : public ForgeTabs {
protected:
    void SetUp() override {
        ForgeTabs::SetUp();
        receive(proto::U15004{{{kForgeJumpsTask}}});
        wearAll();
        scope.listen(MainEvent::OPEN_VIEW, [this](const OpenedView& opened) {
            if (opened.kind == 1 && opened.id.isNumber()) announced.push_back(opened.id.asInt());
        });
    }
    sys::Scope scope;
    std::vector<int> announced;
};

// A tutorial step that jumps to a forge page waits for the page to announce the same number; a table that sends the
// number to another page leaves the step waiting and the task runs held for good.
TEST_F(ForgeJumps, EachForgeJumpOpensThePageThatAnnouncesItsNumber) {
    int jumps = 0;
    for (const auto& [id, row] : config::FunOpenData.DATA6) {
        if (row.atom != "fun_open_equip") continue;
        ++jumps;
        announced.clear();
        sys::JumpManager::jumpToView({.kind = config::Jump::kTab, .id = id});
        settle();
        EXPECT_THAT(announced, Contains(id)) << "jump " << id << " opens " << row.tab;
        CommonCtrl::instance->cleanView();
        settle();
    }
    EXPECT_GE(jumps, 3);
}

TEST_F(ForgeJumps, TheForgeTutorialGoesOnOnceItsPageOpens) {
    sys::fire(FuncOpenEvent::FUNC_OPEN, kForgeJumpsUnlock);
    ASSERT_EQ(GuideCtrl::instance->curGuideId(), kForgeJumpsTutorial);
    settle();
    EXPECT_NE(GuideCtrl::instance->curGuideId(), kForgeJumpsTutorial) << "the step still waits for its page";
    EXPECT_THAT(announced, Contains(1));
}

}  // namespace
}  // namespace game
