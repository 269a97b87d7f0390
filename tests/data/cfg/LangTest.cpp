/*
 * Loads the text tables through an overlay directory, as an update would deliver them, and checks
 * what Lang finds, reports as missing or refuses. A file written with update() shows after the
 * next loadAll, not before. One test reads the shipped files line by line without Lang, and the
 * last two exercise formatText alone.
 */
#include <gmock/gmock.h>

#include "data/cfg/Lang.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"
#include "support/TempDir.h"

namespace config {
namespace {

class Texts : public testing::Test {
protected:
    Texts() { files.addOverlay(store.path()); }
    // The hook is global and may hold a reference to a local of the test body, so it has to be
    // gone before another test looks up a text.
    ~Texts() override { engine::setMissingHook({}); }

    void update(const std::string& name, std::string_view json) {
        engine::writeFileAtomically(store.path() / "src/data/cfg" / name, json);
    }

    // The constructor of files takes store.path(), so store has to stay declared above it.
    support::TempDir store;
    engine::Files files{engine::findShippedRoot(), store.path()};
    Lang texts;
};

TEST_F(Texts, OnlyStartUpTextsExistBeforeTheUpdateAndUpdatedOnesShowAfterIt) {
    std::vector<std::string> missing;
    engine::setMissingHook([&](std::string_view, std::string_view name) { missing.emplace_back(name); });
    texts.loadStartUp(files);
    EXPECT_EQ(texts[9212], "重试");
    EXPECT_EQ(texts.format(417, 30), "417");
    EXPECT_THAT(missing, testing::ElementsAre("417"));

    update("LangHotData.json", R"({"9227": "新的提示"})");
    texts.loadAll(files);
    EXPECT_EQ(texts[9227], "新的提示");
    // loadAll starts afresh: a start-up text that the new load does not bring is gone.
    EXPECT_FALSE(texts.find(9212));
    EXPECT_THAT(texts.format(417, 30), testing::HasSubstr("30"));
}

TEST_F(Texts, ABrokenFileIsNamedAndLeavesTheLoadedTexts) {
    texts.loadStartUp(files);
    for (const auto& [json, fault] :
         {std::pair{R"({"417": 5})", "0400.json: 417"},
          {"{\"417\": \"a\",\n\"417\": \"b\"}", "0400.json:2: the key \"417\" is there twice"}}) {
        update("LangData/0400.json", json);
        EXPECT_THAT([&] { texts.loadAll(files); }, testing::ThrowsMessage<engine::Error>(testing::HasSubstr(fault)));
        // The load failed, yet the start-up texts are still there: a bad update must not leave a
        // half-filled Lang.
        EXPECT_EQ(texts[9212], "重试");
    }
}

// The JSON parser lets the later of two equal keys win, which would hide two features claiming one id.
TEST_F(Texts, EveryShippedIdIsInTheFileOfItsHundredAndHasOneText) {
    for (const std::string& path : files.list("src/data/cfg/LangData", ".json")) {
        const std::string contents = files.read(path).value();
        std::map<int, std::string_view> lines;
        for (const std::string_view line : engine::split(contents, "\n")) {
            const auto quoted = engine::split(line, "\"");
            if (quoted.size() < 2 || engine::trim(line).starts_with("//")) continue;
            const int id = engine::parseNumber<int>(quoted[1]).value();
            // Id 417 gives 417 / 100 = 4 and so belongs in 0400.json.
            EXPECT_THAT(path, testing::EndsWith(fmt::format("/{:02}00.json", id / 100))) << id;
            // emplace keeps the first line seen for an id, so a second, different line for it
            // fails the comparison.
            EXPECT_EQ(lines.emplace(id, line).first->second, line) << path;
        }
    }
}

TEST(TextFormat, PlaceholdersTakeTheirArgumentsInOrder) {
    EXPECT_EQ(formatText("%s进阶基础属性增加%s%%", {"坐骑", 12.5}), "坐骑进阶基础属性增加12.5%");
    // A uint8_t of 65 must print as a number, not as the letter A. 3.0 suits %d because it is
    // whole; the next test shows 2.5 refused.
    EXPECT_EQ(formatText("%s %d %02d %d", {uint8_t{65}, uint53(uint53::kMax), 7, 3.0}), "65 9007199254740991 07 3");
    EXPECT_EQ(formatText("%.2f/%.2fM", {0.126, 5}), "0.13/5.00M");
    EXPECT_EQ(formatText("%s", {"%d"}), "%d");
}

TEST(TextFormat, AMisfitThrows) {
    for (const char* text : {"none", "%s%s", "%d", "%f", "%n", "100%", "%999999999s", "%1.2.3s", "%.-1s"}) {
        EXPECT_THROW(formatText(text, {"text"}), engine::Error) << text;
    }
    EXPECT_THROW(formatText("%d", {2.5}), engine::Error);
}

}  // namespace
}  // namespace config
