/*
 * Checks how the arguments of a console line are cut out: the first number, three numbers parted
 * by single spaces, or the tail.
 */
#include <gmock/gmock.h>

#include "game/chat/GMClientCommands.h"

namespace game {
namespace {

namespace Commands = GMClientCommands;

TEST(GMClientCommands, ArgumentsAreTheFirstDigitsTheFirstThreeSpacedRunsOrTheTail) {
    struct Case {
        std::string_view line;
        std::optional<int> first;
        std::optional<std::array<int, 3>> three;
    };
    // In 1 2  3 4 5 6 the double space ends the first run, so the three numbers are 3, 4 and 5. A
    // number too large for int gives no first number.
    const Case cases[] = {
        {"C-复制角色 3", 3, std::nullopt},
        {"C-跳跃调整 300 500 250", 300, std::array{300, 500, 250}},
        {"1 2  3 4 5 6", 1, std::array{3, 4, 5}},
        {"a12b 7 8 9x", 12, std::array{7, 8, 9}},
        {"99999999999 1 2 3", std::nullopt, std::array{1, 2, 3}},
        {"没有数字", std::nullopt, std::nullopt},
        {"1 2 ", 1, std::nullopt},
        {"", std::nullopt, std::nullopt},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(Commands::firstNumber(each.line), each.first) << each.line;
        EXPECT_EQ(Commands::threeNumbers(each.line), each.three) << each.line;
    }
    EXPECT_EQ(Commands::tail("C-查找物品 仙品"), "仙品");
    EXPECT_EQ(Commands::tail("C-查找物品"), "") << "15 bytes or fewer leave nothing, which every name holds";
}

}  // namespace
}  // namespace game
