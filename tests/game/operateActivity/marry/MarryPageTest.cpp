/*
 * Opens an event page that shows a title picture with its power, and checks the event's red dot
 * over opening, closing and a repeated announcement. runMarry sends the event with a title id and
 * a rules text id, both replaceable so that ids without a table row can be tried. The dot is read
 * from the model, so it can be checked while the hall is closed.
 */
#include <gmock/gmock.h>

#include "data/cfg/TitleData.h"
#include "engine/ui/ImageView.h"
#include "game/common/CommonPower.h"
#include "game/operateActivity/OperateActivityCtrl.h"
#include "game/operateActivity/PageScenario.h"
#include "game/operateActivity/marry/OperateMarryView.h"
#include "util/tools/Attributes.h"
#include "util/tools/TimeText.h"

namespace game {
namespace {

constexpr uint32_t kMarryPageEvent = 100600;
constexpr int kMarryPageGroup = 3;
// The same number is the key in the title table, the text sent as res_id2 and the name of the
// picture's frame.
constexpr int kTitle = 20011;

class MarryPage : public PageScenario {
protected:
    void runMarry(std::string titleId = std::to_string(kTitle), uint32_t rules = kPeriodText) {
        runEvent({.act_id = kMarryPageEvent,
                  .group = kMarryPageGroup,
                  .name = "神仙眷侣",
                  .res_id = "12",
                  .res_id2 = std::move(titleId),
                  .lang = rules},
                 {.act_id = kMarryPageEvent});
    }
    static bool dotted() { return OperateActivityCtrl::instance->model().getRedPointData(kMarryPageEvent); }
};

TEST_F(MarryPage, ShowsThePeriodAndTheTitleWithItsPowerAndPutsTheDotOutAtTheFirstOpening) {
    runMarry();
    // Checked before the hall opens, so that the later false proves that the opening put the dot
    // out.
    EXPECT_TRUE(dotted());
    openHall(kMarryPageGroup);
    const OperateActivityModel& model = OperateActivityCtrl::instance->model();
    EXPECT_EQ(textOf("timeRuleText"), util::Tools::formatPeriod(kPeriodText, model.getActStartTime(kMarryPageEvent),
                                                                model.getActEndTime(kMarryPageEvent)));
    EXPECT_EQ(find<engine::ImageView>("titleImg").getPicture().getFrameName(), "20011.png");
    const int64_t power = util::Tools::calcPower(config::TitleData.DATA1.at(kTitle).attr);
    // Guards the next check: a title without attributes would let a page showing 0 pass.
    EXPECT_GT(power, 0);
    EXPECT_EQ(textOf("powerNumber"), std::to_string(power));
    EXPECT_FALSE(dotted());
    // The dot stays out until the event's look comes again.
    OperateActivityCtrl::instance->closeView();
    settle();
    EXPECT_FALSE(dotted());
    // The same event is announced again with the hall closed, and that alone lights the dot.
    receive(proto::U30891{
        .act_id = kMarryPageEvent, .group = kMarryPageGroup, .res_id = "12", .res_id2 = "20011", .lang = kPeriodText});
    EXPECT_TRUE(dotted());
}

TEST_F(MarryPage, TheButtonLeadsToTheWeddingsAndClosesTheHall) {
    runMarry();
    openHall(kMarryPageGroup);
    // Without this, a hall that never opened would pass the last check.
    ASSERT_TRUE(isOpen("OperateActivityHall"));
    tap("goBtn");
    settle();
    EXPECT_FALSE(isOpen("OperateActivityHall"));
}

TEST_F(MarryPage, ATitleWithoutARowAndRulesWithoutATextLeaveTheLayoutsOwn) {
    // The first id is a number without a title row and the others are no numbers at all, so
    // neither the lookup nor the conversion of the text may fail. The trace names the id in a
    // failure message.
    for (const std::string& titleId : {std::string("99999"), std::string("称号"), std::string()}) {
        SCOPED_TRACE(titleId);
        runMarry(titleId, 999999);
        openHall(kMarryPageGroup);
        // The text and the picture expected here are the layout's own, which the page must leave
        // untouched when it finds nothing to put in.
        EXPECT_EQ(textOf("timeRuleText"), "活动时间");
        EXPECT_EQ(find<engine::ImageView>("titleImg").getPicture().getFrameName(), "pixel.png");
        // Closes the hall so that the next round opens it anew for the next id.
        OperateActivityCtrl::instance->closeView();
        settle();
    }
}

}  // namespace
}  // namespace game
