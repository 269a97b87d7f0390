// The game's pictures are drawn things of its own world: no recipe or template shows a pictograph of the emoji font
// as a picture, but the chat's faces, which are faces by nature, and the buttons that open them.

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "content/draw/Lettering.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

namespace content {
namespace {

namespace fs = std::filesystem;

/// The chat's faces, and the frames of the chat's own sheet that stand for them: its face button and the tabs of
/// the face groups.
const std::set<std::string, std::less<>> kFaceSheets{"art/sheets/newui/faceIcon.json"};
const std::set<std::string, std::less<>> kFaceFrames{"face_btn.png", "icon_group_1.png", "icon_group_2.png",
                                                     "icon_group_3.png"};

/// The first character of `text` that the builder would draw from the emoji font, or empty.
std::string pictographIn(std::string_view text) {
    while (!text.empty()) {
        const std::string_view at = text;
        engine::popCodePoint(text);
        if (isEmoji(at)) return std::string(at.substr(0, at.size() - text.size()));
    }
    return "";
}

/// Each text in `value` that holds a pictograph, as "where: text", leaving out the frames named in `kFaceFrames`.
void collect(const engine::Json& value, const std::string& where, std::vector<std::string>& found) {
    if (value.isString()) {
        if (!pictographIn(value.asString()).empty()) found.push_back(where + ": " + value.asString());
    } else if (value.isArray()) {
        for (size_t i = 0; i < value.asArray().size(); ++i) collect(value.at(i), where, found);
    } else if (value.isObject()) {
        for (const auto& [key, member] : value.asObject()) {
            if (kFaceFrames.contains(key)) continue;
            collect(member, where + "/" + key, found);
        }
    }
}

TEST(Pictographs, AreDrawnOnlyAsTheChatsFaces) {
    const fs::path root = engine::findShippedRoot();
    std::vector<std::string> found;
    int recipes = 0, templates = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root / "art")) {
        if (!entry.is_regular_file()) continue;
        const std::string name = entry.path().lexically_relative(root).string();
        if (entry.path().extension() == ".json") {
            if (kFaceSheets.contains(name)) continue;
            collect(engine::Json::parse(engine::readFile(entry.path()).value(), name), name, found);
            ++recipes;
        } else if (entry.path().extension() == ".svg") {
            // A template that writes one into its drawing shows it in every frame that uses it.
            const std::string text = engine::readFile(entry.path()).value();
            if (const std::string glyph = pictographIn(text); !glyph.empty()) found.push_back(name + ": " + glyph);
            ++templates;
        }
    }
    EXPECT_GT(recipes, 100);
    EXPECT_GT(templates, 100);
    for (const std::string& place : found) ADD_FAILURE() << place;
}

TEST(Pictographs, AreToldFromLettering) {
    EXPECT_EQ(pictographIn("领取"), "");
    EXPECT_EQ(pictographIn("一阶 ·"), "");
    EXPECT_EQ(pictographIn("{glyph}"), "");
    EXPECT_EQ(pictographIn("商城🛒"), "🛒");
    EXPECT_EQ(pictographIn("⚔"), "⚔");
}

}  // namespace
}  // namespace content
