#include <gmock/gmock.h>

#include "game/common/WordTree.h"

namespace game {
namespace {

struct Case {
    std::string text, masked;
};

TEST(WordTree, MasksTheLongestWordAtEachPlaceAndGoesOnAfterIt) {
    const WordTree tree =
        WordTree::of({"\xEF\xBB\xBF外挂", "外挂群", "笨蛋", "ab", "cd", "abcd", "x", "badwordss", "color", "url", ""});
    for (const auto& [text, masked] : std::vector<Case>{
             {"", ""},
             {"你好", "你好"},
             {"外挂", "**"},  // the first word, although the list was saved with a byte-order mark
             {"外挂群笨蛋好", "*****好"},
             {"abcdcd", "*"},  // four letters make one star; the scan goes on at once after them
             {"abcab", "c"},   // words of one or two letters go without a star
             {"axb", "ab"},
             {"badwordss!", "***!"},
             {"<font color='#fff' url=x>", "<font color='#fff' url=>"},
         }) {
        const auto result = tree.mask(text);
        EXPECT_EQ(result.text, masked) << text;
        EXPECT_EQ(result.changed, masked != text) << text;
    }
}

TEST(WordTree, AWordThatIsTheBeginningOfAnotherStaysMatchable) {
    const WordTree tree = WordTree::of({"外挂群", "外挂"});
    EXPECT_EQ(tree.detect("外挂群聊"), 9u);
    EXPECT_EQ(tree.detect("外挂了"), 6u);
    EXPECT_EQ(tree.detect("外"), 0u);
}

}  // namespace
}  // namespace game
