// The texts headers (`LoginTexts.h` and the like) are the only place where code names a text id. These tests read
// them as files, so that a new feature's header is checked without being listed anywhere.
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>

#include <gmock/gmock.h>

#include "data/cfg/Lang.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"

namespace config {
namespace {

namespace fs = std::filesystem;

struct NamedText {
    std::string where;  ///< As in "src/game/login/LoginTexts.h:12 kNoServerChosen".
    int id = 0;
};

bool isTextsHeader(const fs::path& path) {
    return path.extension() == ".h" && path.stem().string().ends_with("Texts");
}

std::vector<fs::path> sourceFiles() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(engine::findShippedRoot() / "src")) {
        const fs::path& path = entry.path();
        if (entry.is_regular_file() && (path.extension() == ".h" || path.extension() == ".cpp")) files.push_back(path);
    }
    std::ranges::sort(files);
    return files;
}

std::string shortPath(const fs::path& path) {
    return path.lexically_relative(engine::findShippedRoot()).string();
}

std::vector<std::string> readLines(const fs::path& path) {
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

std::vector<int> readIds(std::string_view type, std::string_view values) {
    std::vector<int> ids;
    for (const std::string_view value : engine::split(values, ",")) ids.push_back(std::stoi(std::string(value)));
    if (type != "config::TextRange") return ids;
    if (ids.size() != 2) return {};
    std::vector<int> range;
    for (int index = 0; index < ids[1]; ++index) range.push_back(ids[0] + index);
    return range;
}

/// Every id that the header names; a line that is neither a name nor a comment, an include or a namespace fails.
std::vector<NamedText> readHeader(const fs::path& path) {
    static const std::regex declaration(
        R"(inline constexpr (int|std::array|config::TextRange) (k\w+)(?: = (\d+)|\{([\d, ]+)\});(?: *//.*)?)");
    std::vector<NamedText> named;
    const std::vector<std::string> lines = readLines(path);
    for (size_t number = 1; number <= lines.size(); ++number) {
        const std::string line(engine::trim(lines[number - 1]));
        if (line.empty() || line.starts_with("//") || line.starts_with("#") || line.starts_with("namespace ") ||
            line.starts_with("}")) {
            continue;
        }
        const std::string where = fmt::format("{}:{}", shortPath(path), number);
        std::smatch match;
        if (!std::regex_match(line, match, declaration)) {
            ADD_FAILURE() << where << " names no text in the form of the other texts headers: " << line;
            continue;
        }
        const std::vector<int> ids = readIds(match[1].str(), match[3].matched ? match[3].str() : match[4].str());
        if (ids.empty()) ADD_FAILURE() << where << " names no id";
        for (const int id : ids) named.push_back({fmt::format("{} {}", where, match[2].str()), id});
    }
    return named;
}

TEST(NamedTexts, EveryNamedIdHasAShippedTextAndIsNamedOnce) {
    Lang texts;
    texts.loadAll(engine::Files(engine::findShippedRoot(), {}));
    Lang startUpTexts;
    startUpTexts.loadStartUp(engine::Files(engine::findShippedRoot(), {}));

    std::map<int, std::string> namers;
    size_t headers = 0;
    for (const fs::path& path : sourceFiles()) {
        if (!isTextsHeader(path)) continue;
        ++headers;
        // The updater runs before the full tables exist.
        const bool isUpdater = shortPath(path).starts_with("src/hotupdate/");
        for (const auto& [where, id] : readHeader(path)) {
            EXPECT_TRUE((isUpdater ? startUpTexts : texts).find(id))
                << where << ": there is no text " << id << (isUpdater ? " among the start-up texts" : "");
            const auto [first, isFirst] = namers.emplace(id, where);
            EXPECT_TRUE(isFirst) << where << ": text " << id << " is already named at " << first->second
                                 << "; a text that two features use goes into a header that both can include";
        }
    }
    EXPECT_GT(headers, 1u);
}

// A guard for newcomers: a number written where a text is read, or a text constant outside a texts header, is
// exactly what the headers replace.
TEST(NamedTexts, NoOtherSourceNamesATextId) {
    static const std::regex stray(
        R"((lang(\[|\.format\(|\.find\()\s*\d)|(constexpr\s+int\s+k\w*Texts?\s*=\s*\d)|(enum\s+Texts?\b))");
    for (const fs::path& path : sourceFiles()) {
        if (isTextsHeader(path)) continue;
        const std::vector<std::string> lines = readLines(path);
        for (size_t number = 1; number <= lines.size(); ++number) {
            const std::string_view line = lines[number - 1];
            // Most lines are skipped before the slow search.
            if (engine::trim(line).starts_with("//") ||
                (line.find("lang") == line.npos && line.find("Text") == line.npos))
                continue;
            EXPECT_FALSE(std::regex_search(lines[number - 1], stray))
                << shortPath(path) << ":" << number << " names a text outside a texts header: " << lines[number - 1];
        }
    }
}

}  // namespace
}  // namespace config
