/*
 * Works the table editor of the GM console on the live weather table: choose a table, a sub-table
 * and a key, load a field's value as text, change it and save. Each choice depends on the one
 * before. A save parses the text by the shape of the field and either stores the whole value or
 * leaves the row as it was.
 */
#include <gmock/gmock.h>

#include "data/cfg/WeatherData.h"
#include "data/proto/proto_101.h"
#include "engine/ui/TextField.h"
#include "game/base/NoticeEvent.h"
#include "game/weather/WeatherCtrl.h"
#include "support/InGame.h"
#include "sys/Scope.h"

namespace game {
namespace {

using namespace proto;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class GMConfigEditor : public support::InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        scope.listen(NoticeEvent::ADD_MSG_TO_NOTICE_BY_CHANNEL,
                     [this](const ChannelNotice& notice) { notices.push_back(notice.contens); });
        // A command list without entries is enough to open the console, whose first button then
        // opens the editor.
        receive(U10101{});
        advance(0.3);
        tap("GMPanelUI/Button_1");
        advance(0.3);
        ASSERT_TRUE(isOpen("GMConfigDebugPanel"));
    }
    engine::TextField& field(std::string_view name) {
        return find<engine::TextField>(fmt::format("GMConfigDebugPanel/{}", name));
    }
    void press(std::string_view button) { tap(fmt::format("GMConfigDebugPanel/{}", button)); }
    /// Table 1 is WeatherData; its first sub-table is the rain, whose first row is its first id.
    void chooseFirstRain() {
        press("configList1");
        press("tableList1");
        press("keyList1");
    }
    std::string lastNotice() { return notices.empty() ? "" : notices.back(); }
    // Reads the row from the live table at each call, so a check sees what a save has just stored.
    const config::ParticleWeatherRow& firstRain() { return config::WeatherData.rain.begin()->second; }

    sys::Scope scope;
    std::vector<std::string> notices;
};

// Presses the search after each step, so each notice names the next thing missing: the table, then
// the key, then the field.
TEST_F(GMConfigEditor, TheSearchSaysWhatIsMissingInTheOrderOfTheChoices) {
    press("Button_2_0");
    EXPECT_EQ(lastNotice(), "请选择一个表");
    press("configList1");
    EXPECT_EQ(textOf("GMConfigDebugPanel/tableList1"), "rain");
    press("tableList1");
    press("Button_2_0");
    EXPECT_EQ(lastNotice(), "请选择一个Key");
    press("keyList1");
    EXPECT_THAT(textOf("GMConfigDebugPanel/fixConfigData"), HasSubstr("frame_interval="));
    press("Button_2_0");
    EXPECT_EQ(lastNotice(), "请输入你要修改的id");
    // A name that the row lacks gives a notice on searching, but the save that follows must stay
    // silent. The notices are cleared in between to tell the two apart.
    field("fastInput").setString("没有的字段");
    press("Button_2_0");
    EXPECT_EQ(lastNotice(), "你要查找的数据不存在");
    notices.clear();
    field("inputText").setString("5");
    press("Button_2");
    EXPECT_THAT(notices, IsEmpty()) << "a save into a field the row lacks does nothing";

    field("fastInput").setString("frame_interval");
    press("Button_2_0");
    EXPECT_EQ(field("inputText").getString(), std::to_string(firstRain().frame_interval));
    shot("gm-config-editor");
}

TEST_F(GMConfigEditor, ASaveStoresAValueOfTheFieldsShapeAndRefusesAnyOtherSilently) {
    chooseFirstRain();
    field("fastInput").setString("frame_interval");
    press("Button_2_0");
    field("inputText").setString("7");
    // A timed weather that only a rebuild of the map's weather takes away.
    WeatherCtrl::instance->ceckWeather({{.kind = config::Weather::Kind::Rain, .id = 1, .seconds = 600}});
    const auto timed = [] {
        return std::ranges::count_if(WeatherCtrl::instance->getSchedule(),
                                     [](const auto& entry) { return !entry.isDaily; });
    };
    // Confirms that the timed entry exists before the save, otherwise the later count of 0 would
    // prove nothing.
    ASSERT_EQ(timed(), 1);
    press("Button_2");
    EXPECT_EQ(firstRain().frame_interval, 7);
    EXPECT_EQ(lastNotice(), "修改配置表WeatherData成功");
    EXPECT_EQ(timed(), 0) << "the current map's weather is built again";

    notices.clear();
    // For an int field these are a fraction, a word, a table and a hexadecimal number beyond the
    // range of int. The 7 saved before must survive each of them.
    for (const char* refused : {"2.5", "七", "{7}", "0x7fffffffff"}) {
        field("inputText").setString(refused);
        press("Button_2");
        EXPECT_EQ(firstRain().frame_interval, 7) << refused;
    }
    EXPECT_THAT(notices, IsEmpty());

    press("valueList5");  // random_density, a struct
    // A struct is shown as a literal with bracketed, quoted keys, one to a line. The input below
    // shows that plain keys are read as well.
    EXPECT_EQ(field("inputText").getString(), "{[\"least\"]=" + std::to_string(firstRain().random_density.least) +
                                                  ",\n[\"most\"]=" + std::to_string(firstRain().random_density.most) +
                                                  ",\n}");
    field("inputText").setString("{ least = 2, most = 9 }");
    press("Button_2");
    EXPECT_EQ(firstRain().random_density.most, 9);
    // The first member is valid and the second is not, so this tells a refusal of the whole from a
    // partial store.
    field("inputText").setString("{ least = 2, most = 'x' }");
    press("Button_2");
    EXPECT_EQ(firstRain().random_density.most, 9) << "nothing of a refused literal is stored";

    press("valueList6");  // eff_id, a list
    // The repeated 20005 must be kept: the list is stored in the given order with its duplicates.
    field("inputText").setString("{20005, 20006, 20005}");
    press("Button_2");
    EXPECT_EQ(firstRain().eff_id, std::vector<int>({20005, 20006, 20005}));
    field("inputText").setString("{1, 2.5}");
    press("Button_2");
    EXPECT_EQ(firstRain().eff_id, std::vector<int>({20005, 20006, 20005}));
}

// Closing the editor drops its choices. After reopening, the first list is back, the second is
// gone, and a save has no row to write to and stays quiet.
TEST_F(GMConfigEditor, ReopeningShowsTheTableNamesAgainWithNothingChosen) {
    chooseFirstRain();
    press("Button_1");
    advance(0.3);
    tap("GMPanelUI/Button_1");
    advance(0.3);
    EXPECT_TRUE(isShown("GMConfigDebugPanel/configList1"));
    EXPECT_FALSE(findNode("GMConfigDebugPanel/tableList1"));
    field("inputText").setString("3");
    notices.clear();
    press("Button_2");
    EXPECT_THAT(notices, IsEmpty());
}

}  // namespace
}  // namespace game
