/*
 * Opens the "HuanHua" container in a running game and checks what HuanhuaView shows and sends for
 * mounts. The own and hold helpers feed the collection and the bag as server messages, taps on the
 * page send requests, and the page is expected to change when the answer arrives, not at the tap.
 * Fixed widgets are found by their path under HuanHuaUI, while the mount entries are reached
 * through the page's button tree. The helpers settle after each message, so assertions see the
 * updated page.
 */
#include <gmock/gmock.h>

#include "data/cfg/FunOpenData.h"
#include "data/cfg/Lang.h"
#include "data/cfg/OutlookData.h"
#include "data/cfg/SkillData.h"
#include "data/proto/proto_164.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "game/base/Hud.h"
#include "game/base/NoticeEvent.h"
#include "game/common/CommonCtrl.h"
#include "game/effect/AnimBase.h"
#include "game/guide/GuideTargetCtrl.h"
#include "game/huanxing/FashionPageTexts.h"
#include "game/huanxing/HuanXingCtrl.h"
#include "game/huanxing/HuanhuaView.h"
#include "support/InGame.h"
#include "support/Items.h"
#include "support/Unlocks.h"
#include "sys/CSpriteManager.h"
#include "sys/Time.h"
#include "util/BtnTree.h"
#include "util/tools/NameText.h"
#include "util/tools/TimeText.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Mount skins of the shipped catalogue: category 2 holds four bought with an item, category 3 two obtained elsewhere.
constexpr int kFirst = 201;
constexpr int kHuanhuaViewThird = 203;
constexpr int kHuanhuaViewObtained = 205;
// The guide target number under which the page registers its wear button.
constexpr int kWearTarget = 26;

class Transformation : public support::InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        support::unlockEveryTabOf("fun_open_huanxing");
        scope.listen(NoticeEvent::ADD_MSG_TO_NOTICE_BY_CHANNEL, [this](const ChannelNotice& notice) {
            notices.push_back(notice.contens);
            // A notice can come without a button, so the pointer is tested first. Only the name is
            // kept, which stays usable after the view is gone.
            if (notice.btnNode) risenOver = notice.btnNode->getName();
        });
        scope.listen(MainEvent::OPEN_VIEW,
                     [this](const OpenedView& opened) { announced.emplace_back(opened.kind, opened.id.asInt()); });
    }

    void open(const Value& param = {}) {
        CommonCtrl::instance->openContainer("HuanHua", param);
        settle();
    }
    // The worn list always has one entry, for the page's own group; the default of 0 says that no
    // mount is worn.
    void own(std::vector<proto::OutlookOwned> list, int worn = 0) {
        receive(proto::U16401{.use_list = {{.type = HuanhuaView::kGroup, .value = proto::fit(worn)}},
                              .list = std::move(list)});
        settle();
    }
    void hold(int baseId, int64_t count) {
        receive(support::bagOf({support::itemEntry(1, baseId, count)}));
        settle();
    }
    /// Until the mount has loaded, for a picture that shows it.
    void awaitModel() {
        // The first child of Panel_1 holds the model and stays hidden until that has loaded. The
        // page must be open before this is called, or there is no holder to wait for.
        const engine::Node& holder = *find("HuanHuaUI/Panel_1").getChildren().at(0);
        runUntil([&] { return holder.isVisible(); });
    }
    // Call this only while the page is open, since the pointer is dereferenced directly.
    static HuanhuaView& page() { return *HuanXingCtrl::instance->shown<HuanhuaView>(); }
    static const config::OutlookRow& row(int id) { return config::OutlookData.DATA1.at(id); }
    /// The window models of the two looks that the page holds.
    static std::vector<int> heldModels() {
        std::vector<int> held;
        for (const int model : {2002, 2003}) {
            // A count above 0 means that something still holds the model. Only the two models that
            // the test of the looks assigns are asked for, so others in memory do not disturb the
            // result.
            if (sys::CSpriteManager::instance->getRefCount(fmt::format("res/model/ui/mount/{}.csprite", model)) > 0)
                held.push_back(model);
        }
        return held;
    }
    // For mounts that are bought with an item: at(0) needs a first cost entry.
    static int costOf(int id) { return row(id).loss.at(0).base_id; }
    std::string frameOf(std::string_view path) { return find<engine::ImageView>(path).getPicture().getFrameName(); }
    // Positions count from 1, so entry(1) is index 0, and they refer to the category that is
    // unfolded. Fetch the button again after folding, because the buttons are then made anew.
    static engine::Button& entry(int position) { return *page().getBtnTree()->getDetailBtnList().at(position - 1); }
    static engine::Color captionOf(int position) { return entry(position).getTitleRenderer().getTextColor(); }
    /// Whether the entry button carries the worn flag.
    static bool isFlagged(int position) {
        for (const auto& child : entry(position).getChildren()) {
            // Children that are not images give null here and are passed over. The flag is
            // recognised by its frame name.
            const auto* image = dynamic_cast<const engine::ImageView*>(child.get());
            if (image && image->getPicture().getFrameName() == "hasOnIcon.png") return true;
        }
        return false;
    }

    sys::Scope scope;
    std::vector<std::string> notices;
    std::string risenOver;
    std::vector<std::pair<int, int64_t>> announced;
};

TEST_F(Transformation, OpensOnThePreselectedMountOrTheFirstAndAnnouncesItself) {
    open(Value(kHuanhuaViewThird));
    EXPECT_EQ(page().selectionKey(), 203);
    EXPECT_EQ(page().selectedRow()->id, kHuanhuaViewThird);
    EXPECT_THAT(announced, ElementsAre(std::pair{1, 13}));
    EXPECT_EQ(textOf("HuanHuaUI/nameText"), util::Tools::getVerticalName(row(kHuanhuaViewThird).samll_name));
    awaitModel();
    shot("third mount");

    // An id that is no mount skin, or none, opens on the first mount: the overview node holds none.
    for (const Value& param : {Value(), Value(1), Value(99999)}) {
        // Closes the page of the round before, so that each parameter is applied by a new opening
        // and not to a page that already has a selection.
        CommonCtrl::instance->cleanView();
        settle();
        open(param);
        EXPECT_EQ(page().selectionKey(), 201);
    }
}

TEST_F(Transformation, TheMountStandsAloneInTheLookOfTheRolesSex) {
    // Two different models make the look visible in the reference counts: sex 0 must load res_xx,
    // 2002, and sex 1 must load res_xy, 2003.
    auto& skins = config::edit(config::OutlookData).DATA1[kFirst];
    skins.res_xx = 2002;
    skins.res_xy = 2003;
    for (const auto& [sex, model] : {std::pair{0, 2002}, std::pair{1, 2003}}) {
        setAttr("role_sex", sex);
        open();
        settle();
        // One part, in the mount's slot: no body stands on it.
        awaitModel();
        EXPECT_EQ(find("HuanHuaUI/Panel_1").getChildren().at(0)->getChildren().size(), 1U);
        EXPECT_EQ(heldModels(), std::vector{model}) << sex;
        // Closing the page releases its model. Otherwise 2002 would still be held in the second
        // round and the list would contain both.
        CommonCtrl::instance->cleanView();
        settle();
    }
}

TEST_F(Transformation, AMountObtainedElsewhereShowsHowAndNoCost) {
    open(Value(kHuanhuaViewObtained));
    EXPECT_EQ(textOf("HuanHuaUI/activateDesc"), row(kHuanhuaViewObtained).desc);
    EXPECT_FALSE(isShown("HuanHuaUI/Panel_2"));
    EXPECT_FALSE(isShown("HuanHuaUI/btnActive"));
    EXPECT_EQ(frameOf("HuanHuaUI/Image_17"), "notActive.png");
    EXPECT_FALSE(isShown("HuanHuaUI/wearBtn"));
    EXPECT_FALSE(isShown("HuanHuaUI/hasActIcon"));
    // The skill is described at its first level.
    const int skill = row(kHuanhuaViewObtained).ext->skill;
    EXPECT_EQ(frameOf("HuanHuaUI/skillIcon"), fmt::format("skill_{}.png", skill));
    EXPECT_THAT(textOf("HuanHuaUI/skillPanel"),
                HasSubstr(config::SkillData.skillpassive.at(fmt::format("{}_1", skill)).desc));

    // The activation arrives while the page is open, so the badge and the wear button must appear
    // without reopening it. An empty extra list is enough to count as activated.
    receive(proto::U16403{.id = kHuanhuaViewObtained, .extra = {}});
    settle();
    EXPECT_FALSE(isShown("HuanHuaUI/Panel_2")) << "activated or not";
    EXPECT_TRUE(isShown("HuanHuaUI/hasActIcon"));
    EXPECT_TRUE(isShown("HuanHuaUI/wearBtn"));
}

TEST_F(Transformation, ActivationAsksOnlyWithTheWholeCostAsTheBagHoldsItAtTheTap) {
    const int64_t needed = row(kFirst).loss.at(0).num;
    // One item short of the cost. The panel shows held/needed, so a cost of 10 would read 9/10,
    // and the tap must raise a notice over the button instead of sending a request.
    hold(costOf(kFirst), needed - 1);
    open();
    EXPECT_THAT(textOf("HuanHuaUI/Panel_2"), HasSubstr(fmt::format("{}/{}", needed - 1, needed)));
    tap("HuanHuaUI/btnActive");
    EXPECT_FALSE(hasSent<proto::P16402>());
    EXPECT_THAT(notices, ElementsAre(config::lang[FashionPageTexts::kNotEnough]));
    EXPECT_EQ(risenOver, "btnActive");

    // The bag gains the item while the mount is shown: the next tap asks.
    hold(costOf(kFirst), needed);
    EXPECT_THAT(textOf("HuanHuaUI/Panel_2"), HasSubstr(fmt::format("{}/{}", needed, needed)));
    tap("HuanHuaUI/btnActive");
    EXPECT_EQ(sent<proto::P16402>().id, kFirst);
    EXPECT_TRUE(isShown("HuanHuaUI/btnActive")) << "nothing changes before the answer";
}

TEST_F(Transformation, AnActivatedMountIsRiddenAndTheFlagFollowsTheWornOne) {
    // Lies ahead of the server's time, so the first mount has not run out yet. The 64-bit time is
    // narrowed because the extra's value is an int32_t.
    const int64_t expiry = sys::Time::instance->getServerTime() + 86400;
    own({{.id = kFirst, .extra = {{.type = 1, .value = static_cast<int32_t>(expiry)}}},
         {.id = kHuanhuaViewThird, .extra = {}}},
        kFirst);
    open(Value(kHuanhuaViewThird));
    EXPECT_TRUE(isShown("HuanHuaUI/wearBtn"));
    EXPECT_FALSE(isShown("HuanHuaUI/Image_17"));
    EXPECT_FALSE(isShown("HuanHuaUI/btnActive"));
    EXPECT_FALSE(isShown("HuanHuaUI/Image_1")) << "the third lasts";
    // The caption's colour tells activated from not activated: entry 1 is owned and light, entry 2
    // is not and grey.
    EXPECT_EQ(captionOf(1), engine::Color::rgb(0xfef9e2));
    EXPECT_EQ(captionOf(2), engine::Color::rgb(0xa3a3a3));
    EXPECT_TRUE(isFlagged(1));
    EXPECT_FALSE(isFlagged(3));
    awaitModel();
    shot("activated, not worn");

    // Compares addresses: the guide must point at this very button, not at one that looks the
    // same.
    EXPECT_EQ(GuideTargetCtrl::instance->getTar(kWearTarget), &find("HuanHuaUI/wearBtn"));
    tap("HuanHuaUI/wearBtn");
    EXPECT_EQ(sent<proto::P16404>().id, kHuanhuaViewThird);
    // The tap has only asked. The worn mount changes with this message, which hides the wear
    // button and moves the flag from entry 1 to entry 3.
    receive(proto::U16405{.group = HuanhuaView::kGroup, .id = kHuanhuaViewThird});
    settle();
    EXPECT_FALSE(isShown("HuanHuaUI/wearBtn"));
    EXPECT_EQ(frameOf("HuanHuaUI/Image_17"), "illusion.png");

    EXPECT_TRUE(isFlagged(3));
    EXPECT_FALSE(isFlagged(1));

    // The first mount's line tells when it runs out.
    tap(entry(1));
    EXPECT_EQ(page().selectionKey(), 201);
    EXPECT_TRUE(isShown("HuanHuaUI/Image_1"));
    EXPECT_EQ(textOf("HuanHuaUI/textRemain"), util::Tools::formatExpiry(expiry));

    // Folded and unfolded, the category's buttons are made anew in the same colours.
    tap(page().getBtnTree()->getBigButton(2));
    tap(page().getBtnTree()->getBigButton(2));
    EXPECT_EQ(captionOf(1), engine::Color::rgb(0xfef9e2));
    EXPECT_EQ(captionOf(2), engine::Color::rgb(0xa3a3a3));

    // With the worn mount's category closed, no entry carries the flag.
    tap(page().getBtnTree()->getBigButton(3));
    // Positions 1 and 2 now mean the two mounts of category 3. The worn one is in category 2, so a
    // flag here would have been set by position and not by id.
    EXPECT_FALSE(isFlagged(1));
    EXPECT_FALSE(isFlagged(2));
}

}  // namespace
}  // namespace game
