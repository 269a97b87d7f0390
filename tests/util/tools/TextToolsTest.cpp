/*
 * Checks the functions that turn times, numbers, names and progress into the texts shown to
 * players. The fixture loads the language table first, and most tests then list calls beside their
 * expected texts. The inputs sit on the borders where the wording changes, such as one second
 * below an hour. The last test reads the clock, so it sets the time zone and the server time
 * itself.
 */
#include "data/cfg/Lang.h"
#include "engine/io/Files.h"
#include "support/EngineTest.h"
#include "sys/Runtime.h"
#include "sys/Time.h"
#include "util/tools/NameText.h"
#include "util/tools/NumberText.h"
#include "util/tools/RichTextTools.h"
#include "util/tools/TimeText.h"

namespace util::Tools {
namespace {

constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;

class TextTools : public support::EngineTest {
protected:
    TextTools() { config::lang.loadAll(*engine::Files::instance); }

    // The texts are all made before the call, as its arguments. A mismatch does not stop the loop,
    // so one run shows every wrong text.
    static void expectTexts(std::initializer_list<std::pair<std::string, const char*>> cases) {
        for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
    }
};

TEST_F(TextTools, DurationsInWords) {
    // Compact drops the zero units in front but keeps those after the first that counts, so a full
    // day still shows its zeros. Clock leaves the days out. The flag of formatTime3 keeps just the
    // largest unit: 3700 seconds are 1 hour, 1 minute and 40 seconds, shown as 1 hour.
    expectTexts({
        {formatTime(61), "0天0时1分1秒"},
        {formatTime(-5, TimeForm::Compact), "0秒"},
        {formatTime(kHour + 61, TimeForm::Compact), "1时1分1秒"},
        {formatTime(kDay, TimeForm::Compact), "1天0时0分0秒"},
        {formatTime(kDay + 61, TimeForm::Clock), "0时1分1秒"},
        {formatTime3(3700), "0天1小时1分钟40秒"},
        {formatTime3(3700, true), "1小时"},
        {formatTime3(0, true), "0秒"},
        {getOutLineTimeStr(kHour - 1), "刚刚离线"},
        {getOutLineTimeStr(kHour), "离线1小时"},
        {getOutLineTimeStr(kDay + 2 * kHour), "离线1天"},
    });
}

TEST_F(TextTools, Countdowns) {
    // The long case is 1 day, 1 hour, 5 minutes and 5 seconds. Padded text changes to days and
    // hours once a day is reached, while wrap drops the whole day and leaves 1:05:05.
    expectTexts({
        {formatTime2(5), "00:05"},
        {formatTime2(kHour + 65), "01:01:05"},
        {formatTime2(65, {.padded = true}), "00:01:05"},
        {formatTime2(kHour + 65, {.padded = true, .hoursAndMinutes = true}), "01:01"},
        {formatTime2(kDay + kHour + 305, {.padded = true}), "1天1时"},
        {formatTime2(kDay + kHour + 305, {.wrap = true}), "1:05:05"},
    });
}

TEST_F(TextTools, DatesAndPeriodsInTheDevicesTimeZone) {
    // At UTC+8: a start half an hour into 15 August, and an end a second before 18 August.
    constexpr int64_t kStart = 1'786'725'000;
    constexpr int64_t kEnd = 1'786'982'399;
    constexpr int kPeriodText = 3601;
    // The start is 00:30:00, so 1801 seconds earlier is 23:59:59 of the day before. In a pattern
    // %% gives one percent sign, and an unknown %q or a single % at the end stays as written.
    expectTexts({
        {formatDate(kStart), "2026年8月15日"},
        {formatDate(kStart - 1801), "2026年8月14日"},
        {formatPeriod(kPeriodText, kStart, kEnd), "活动时间：2026年8月15日至2026年8月17日"},
        {formatDate("%Y年%m月%d日%H:%M:%S", kEnd), "2026年08月17日23:59:59"},
        {formatDate("%m月%d日 %H:%M 100%% %q %", kStart), "08月15日 00:30 100% %q %"},
        {formatExpiry(kStart), "有效时间：截止2026年08月15日00:30:00"},
    });
}

TEST_F(TextTools, NumeralsAndNames) {
    // A Chinese character here takes 3 bytes in UTF-8, so 6 bytes are cut in two, 9 in three, and
    // 12 are left whole. A cut that would fall inside a character moves to its end: in "A攻BC" it
    // moves from byte 3 to byte 4.
    expectTexts({
        {ConvertNumberToText(0), "零"},
        {ConvertNumberToText(9), "九"},
        {ConvertNumberToText(10), "十"},
        {ConvertNumberToText(11), "十一"},
        {ConvertNumberToText(20), "二十"},
        {ConvertNumberToText(35), "三十五"},
        {ConvertNumberToText(100), ""},
        {getVerticalName("剑2·心"), "剑\n2\n·\n心"},
        {getSpaceName("攻击"), "攻    击："},
        {getSpaceName("暴击率"), "暴  击  率："},
        {getSpaceName("移动速度"), "移动速度："},
        // Bytes are counted, not characters: any other length gives the colon alone, and a Latin name of the bytes
        // of two or three characters is cut as they would be, never inside a character.
        {getSpaceName("伤害加深率"), "："},
        {getSpaceName("攻"), "："},
        {getSpaceName("PK值"), "："},
        {getSpaceName("HPMAX"), "："},
        {getSpaceName("ABCDEF"), "ABC    DEF："},
        {getSpaceName("攻ABC"), "攻    ABC："},
        {getSpaceName("A攻BC"), "A攻    BC："},
        {getSpaceName("a攻b击c"), "a攻  b击  c："},
        {getSpaceName(""), "："},
    });
}

TEST_F(TextTools, ProgressIsGreenFromTheNeedOnAndRedBelowIt) {
    // Reaching the need counts as covered, and a surplus such as 1000/980 is shown uncapped. The
    // covered option replaces the green alone, so 1/2 stays red.
    expectTexts({
        {progressText(480, 501), "(480/501)"},
        {coveredProgress(480, 501), "<font color='#ff3600'>(480/501)</font>"},
        {coveredProgress(501, 501), "<font color='#72df42'>(501/501)</font>"},
        {coveredProgress(1000, 980), "<font color='#72df42'>(1000/980)</font>"},
        {coveredProgress(60, 60, {.covered = ColorData::ITEM_NUM_COLOR}), "<font color='#97ff69'>(60/60)</font>"},
        {coveredProgress(1, 2, {.covered = "#216204"}), "<font color='#ff3600'>(1/2)</font>"},
    });
}

TEST_F(TextTools, TimesOfDay) {
    sys::Runtime runtime;
    clock().setUtcOffset(-2 * kHour);
    sys::Time::instance->setServerTime(100 * kDay + 65);
    // Two hours behind UTC, 65 seconds past midnight is 22:01:05 of the day before, which gives 22
    // hours and 65 seconds.
    EXPECT_EQ(getTodayPassedTime(), 22 * kHour + 65);

    const std::vector<config::TimeOfDay> times{{20, 30}, {21, 0, 5}};
    // Times become seconds since midnight, with the seconds field optional: 20:30 is 73800 and
    // 21:00:05 is 75605.
    EXPECT_EQ(translateTime(times).start, 20 * kHour + 1800);
    EXPECT_EQ(translateTime(times).end, 21 * kHour + 5);
    // A list of one time has a start but no end.
    EXPECT_EQ(translateTime(std::span(times).first(1)).end, std::nullopt);
}

}  // namespace
}  // namespace util::Tools
