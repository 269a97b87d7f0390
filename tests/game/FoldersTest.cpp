// The rules of the game's folders: the table of rows that docs/architecture.md gives the features, the script that
// tells which rule an include breaks, and the configuration's account of a cycle of uses.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include <sys/wait.h>

#include "engine/io/Files.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The root is looked up at the first call and kept until the program ends, so the reference stays
// valid for every caller.
const fs::path& sourceRoot() {
    static const fs::path root = engine::findShippedRoot();
    return root;
}

// A file that cannot be opened reads as an empty string, the same as an empty file, so a caller
// that needs the contents has to check what it found in them.
std::string readFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const fs::path& path, const std::string& text) {
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // a script is run on the tree. A file already there is replaced.
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// Splits at any white space, line breaks included, after dropping each comment from its # to the
// end of the line: "shop # sells\nbag" gives shop and bag, and "# none" gives an empty list.
std::vector<std::string> words(const std::string& text) {
    std::istringstream in(std::regex_replace(text, std::regex("#[^\n]*"), ""));
    std::vector<std::string> found;
    for (std::string word; in >> word;) found.push_back(word);
    return found;
}

// What a command left behind: its exit code, or 128 if it did not exit by itself, and the lines of
// both its output streams without their line breaks.
struct Output {
    int status;
    std::vector<std::string> lines;
};

/// Puts the include check into a tree of its own, and gives the way to run it.
fs::path copyIncludeCheck(const fs::path& tree) {
    fs::create_directories(tree / "scripts");
    // The script is later run by its path alone, without a folder to look at, so it is this copy's
    // place that ties it to the small tree. The copy keeps the file's permissions, which it needs
    // to be run directly.
    fs::copy_file(sourceRoot() / "scripts/check-includes", tree / "scripts/check-includes");
    return tree / "scripts/check-includes";
}

Output run(const std::string& command) {
    // A pipe carries only the standard output, so the errors are sent into it too; CMake's
    // messages about a failure come that way.
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot run " + command);
    Output result;
    std::string line;
    // An int, as EOF has to differ from every byte that can be read.
    for (int c; (c = fgetc(pipe)) != EOF;) {
        if (c != '\n') {
            line += static_cast<char>(c);
        } else {
            result.lines.push_back(line);
            line.clear();
        }
    }
    // Closed only once the output has been read to its end: a command still writing would
    // otherwise lose its reader. The call waits for the command and gives its status.
    const int status = pclose(pipe);
    // A command killed by a signal has no exit code. 128 stands for that, which is neither success
    // nor the 1 that the include check gives for broken rules.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    return result;
}

// A feature's row is one past the highest row of the features it uses, so that the table says where a new one
// stands and no arrow points along a row or down it.
TEST(Folders, ArchitectureTableGivesEachFeatureTheRowAfterThoseItUses) {
    const std::string doc = readFile(sourceRoot() / "docs/architecture.md");
    // A match takes the line break before its row but not the one after, which is left for the
    // next row to begin with. From "| 2 | `shop`, `bag` |" the groups are 2 and the cell with both
    // names, and each name then gets row 2.
    const std::regex row(R"(\n\| (\d+) \| ([^\n]*) \|)");
    std::map<std::string, int> rows;
    for (std::sregex_iterator match(doc.begin(), doc.end(), row), end; match != end; ++match) {
        // A named copy, since the inner iterator points into the string for as long as it runs.
        const std::string names = (*match)[2];
        const std::regex name("`([^`]+)`");
        for (std::sregex_iterator each(names.begin(), names.end(), name); each != end; ++each) {
            // A name that is already there keeps its first row, and the failed insertion reports
            // it.
            EXPECT_TRUE(rows.emplace((*each)[1], std::stoi((*match)[1])).second) << (*each)[1] << " stands twice";
        }
    }
    // A missing document or a changed table layout matches no row; stopping here tells that apart
    // from features that are merely unlisted.
    ASSERT_THAT(rows, Not(IsEmpty()));

    std::vector<std::string> unlisted;
    // Starts with every name of the table and loses each one that turns up as a feature folder, so
    // what is left over has a row but no feature.
    std::map<std::string, int> unmatched = rows;
    for (const fs::directory_entry& entry : fs::directory_iterator(sourceRoot() / "src/game")) {
        const fs::path uses = entry.path() / "USES";
        // A USES file is what makes a folder a feature. Core folders, and the files directly in
        // src/game, have none and are passed over.
        if (!fs::exists(uses)) continue;
        const std::string feature = entry.path().filename();
        if (!rows.contains(feature)) {
            unlisted.push_back(feature);
            continue;
        }
        // A feature that uses no other belongs in row 0. One that uses features of rows 0 and 2
        // belongs in row 3.
        int expected = 0;
        for (const std::string& used : words(readFile(uses))) {
            // A used name without a row cannot be counted; if it is a feature, the unlisted names
            // report it.
            if (rows.contains(used)) expected = std::max(expected, rows.at(used) + 1);
        }
        // Equality, so a feature that stands higher than its uses ask for fails just as one that
        // stands too low.
        EXPECT_EQ(rows.at(feature), expected) << feature << " uses " << readFile(uses);
        unmatched.erase(feature);
    }
    EXPECT_THAT(unlisted, IsEmpty()) << "features that the table leaves out";
    EXPECT_THAT(unmatched, IsEmpty()) << "names in the table that are no feature";
}

// The include check takes the layers from the calls that build them, so those calls stand in the order of the table of
// docs/architecture.md: each row's folders make one layer, which stands above the row before it.
TEST(Folders, LayersAreBuiltInTheOrderOfTheArchitectureTable) {
    const std::string doc = readFile(sourceRoot() / "docs/architecture.md");
    std::vector<std::vector<std::string>> table;
    // Takes only rows whose first cell begins with a folder below src/, which leaves out the table
    // of features with its row numbers.
    const std::regex row(R"(\n\| (`src/[^|]*) \|)");
    // The closing slash stays outside the group, because CMakeLists.txt writes the same folder
    // without one: `src/sys/` becomes src/sys.
    const std::regex folder("`(src/[^`]+)/`");
    for (std::sregex_iterator match(doc.begin(), doc.end(), row), end; match != end; ++match) {
        const std::string cells = (*match)[1];
        std::vector<std::string>& folders = table.emplace_back();
        for (std::sregex_iterator each(cells.begin(), cells.end(), folder); each != end; ++each)
            folders.push_back((*each)[1]);
    }

    struct Layer {
        std::string name;
        std::vector<std::string> folders;
        std::string above;
    };
    std::vector<Layer> built;
    // Comments go first, so that a call that is commented out does not count as a layer.
    const std::string lists = std::regex_replace(readFile(sourceRoot() / "CMakeLists.txt"), std::regex("#[^\n]*"), "");
    // The arguments run to the first closing parenthesis, over line breaks too, so a call may be
    // spread over several lines but may hold no parentheses of its own.
    const std::regex call(R"(quillet_(layer|game)\(([^)]*)\))");
    for (std::sregex_iterator match(lists.begin(), lists.end(), call), end; match != end; ++match) {
        const std::vector<std::string> arguments = words((*match)[2]);
        // quillet_game takes no name and begins with a keyword at once, so its layer is called
        // game here; any other call has its name as the first argument.
        Layer layer{.name = (*match)[1] == "game" ? "game" : arguments.at(0)};
        std::string_view list;
        for (const std::string& word : arguments) {
            // A word of capitals and underscores opens a new list, and the words after it belong
            // to that list. "sys FOLDERS src/sys src/util ABOVE data" gives two folders and data
            // as the layer below. The name comes before any keyword and falls into no list, as do
            // the words after keywords like CORE.
            if (std::ranges::all_of(word, [](char c) { return std::isupper(c) || c == '_'; })) {
                list = word;
            } else if (list == "FOLDERS" || list == "FOLDER") {
                layer.folders.push_back(word);
            } else if (list == "ABOVE") {
                layer.above = word;
            }
        }
        // The table covers src/ only, so layers of the tools and the tests, which are built by the
        // same calls, are left out.
        if (!layer.folders.empty() && layer.folders.front().starts_with("src/")) built.push_back(layer);
    }
    // Stops the test on a difference, since the loop below reads both lists by one index.
    ASSERT_EQ(built.size(), table.size());
    for (size_t i = 0; i < built.size(); ++i) {
        EXPECT_EQ(built[i].folders, table[i]) << built[i].name;
        // The lowest layer names none below it; each later one has to name the layer built just
        // before it, which makes the layers a single chain.
        EXPECT_EQ(built[i].above, i == 0 ? "" : built[i - 1].name) << built[i].name;
    }
}

// A small game of three core folders and four features, each include breaking one rule, one header that reaches a
// feature through another's header, and two includes found beside their includer.
TEST(Folders, IncludeCheckSaysWhichRuleEachIncludeBreaks) {
    const support::TempDir tree;
    const fs::path game = tree.path() / "src/game";
    const fs::path script = copyIncludeCheck(tree.path());
    // CORE lists its folders from the lowest up: network, then base, then common. GAME names the
    // files that put the game together.
    writeFile(tree.path() / "CMakeLists.txt",
              "quillet_game(FOLDER src/game ABOVE hotupdate\n"
              "             CORE network base common\n"
              "             GAME Startup.cpp Startup.h)\n");
    // Startup.h is listed under GAME and so may include a feature: no line is expected for it.
    writeFile(game / "Startup.h", "#include \"game/shop/Shop.h\"\n");
    writeFile(game / "GameEvent.h", "#pragma once\n#include \"game/base/Base.h\"\n");
    writeFile(game / "network/Net.cpp", "#include \"game/GameEvent.h\"\n#include \"game/common/Tabs.h\"\n");
    writeFile(game / "base/Base.h", "#include \"sys/Event.h\"\n#include \"game/Startup.h\"\n");
    writeFile(game / "common/Tabs.h", "#include \"game/base/Base.h\"\n#include \"game/marry/Marry.h\"\n");
    writeFile(game / "shop/USES", "# none\n");
    writeFile(game / "shop/Shop.h", "#include \"game/common/Tabs.h\"\n");
    writeFile(game / "shop/Shop.cpp", "#include \"game/shop/Shop.h\"\n\n#include \"game/marry/Marry.h\"\n");
    writeFile(game / "marry/USES", "shop\n");
    writeFile(game / "marry/Marry.h", "#include \"game/shop/Shop.h\"\n");
    writeFile(game / "sit/USES", "marry\n");
    // The first include is allowed by sit/USES, yet Marry.h brings in Shop.h, which sit does not
    // name, so the check has to follow headers. The second breaks two rules at once, the climb and
    // the missing use, and gets a line for each.
    writeFile(game / "sit/Sit.cpp", "#include \"game/marry/Marry.h\"\n#include \"../mail/Mail.h\"\n");
    writeFile(game / "mail/USES", "");
    writeFile(game / "mail/Mail.h", "#include \"game/network/Net.h\"\n#include \"../../sys/Event.h\"\n");

    const Output check = run(script);
    EXPECT_EQ(check.status, 1);
    // The lines have to come in exactly this order: by path, with capitals before small letters
    // (GameEvent.h before base/), then by line number. The closing count is of findings, so the
    // include that breaks two rules counts twice.
    EXPECT_THAT(
        check.lines,
        ElementsAre("src/game/GameEvent.h:2 includes base; the files directly in src/game stand below every folder "
                    "of the core, which all see them, so they include no folder: move what is needed into those "
                    "files, or the include into a folder",
                    "src/game/base/Base.h:2 includes game/Startup.h; only the files that put the game together "
                    "include those: move what is needed into the core",
                    "src/game/common/Tabs.h:2 includes marry; the core includes no feature: declare a registration "
                    "or an event in common that marry fills or hears, or move what both need into the core",
                    "src/game/mail/Mail.h:2 includes \"../../sys/Event.h\", which climbs out of its folder with "
                    "../; name it from the include root, as \"sys/Event.h\"",
                    "src/game/network/Net.cpp:2 includes common; common stands above network in the core's order "
                    "(CMakeLists.txt): declare a registration or an event in network that common fills or hears, "
                    "or move what both need down to network or below",
                    "src/game/shop/Shop.cpp:3 includes marry; shop/USES does not name it, and marry uses shop: go "
                    "through a registration or an event",
                    "src/game/sit/Sit.cpp:1 includes shop through its headers (marry/Marry.h:1 -> shop/Shop.h); "
                    "sit/USES does not name it: add shop to sit/USES",
                    "src/game/sit/Sit.cpp:2 includes \"../mail/Mail.h\", which climbs out of its folder with ../; "
                    "name it from the include root, as \"game/mail/Mail.h\"",
                    "src/game/sit/Sit.cpp:2 includes mail; sit/USES does not name it: add mail to sit/USES",
                    "9 includes break the rules above (docs/architecture.md)"));
}

// A small tree of layers, tools, tests and benchmarks, each line of them that the check refuses breaking one rule,
// beside includes that look alike and are allowed: a system header named like a layer, SDL in the engine, its tests and
// the benchmarks, a test's own helpers by their path below tests/ and beside them, a benchmark's beside it.
TEST(Folders, IncludeCheckHoldsTheLayersOfTheWholeTree) {
    const support::TempDir tree;
    const fs::path& root = tree.path();
    const fs::path script = copyIncludeCheck(root);
    // engine, data, sys, game and support form one chain, while devserver branches off above data.
    // It therefore shares data and engine with sys and game, but neither sees it nor is seen by
    // it. The commented call must add no layer.
    writeFile(root / "CMakeLists.txt",
              "quillet_layer(engine FOLDERS src/engine USES PkgConfig::sdl)\n"
              "quillet_layer(data FOLDERS src/data ABOVE engine)\n"
              "# quillet_layer(old FOLDERS src/old)\n"
              "quillet_layer(sys FOLDERS src/sys src/util ABOVE data)\n"
              "quillet_game(FOLDER src/game ABOVE sys\n"
              "             CORE base\n"
              "             GAME Startup.h)\n"
              "quillet_layer(devserver FOLDERS tools/devserver ABOVE data)\n"
              "quillet_program(quillet src/main.cpp game)\n"
              "quillet_layer(support FOLDERS tests/support ABOVE game)\n"
              "target_link_libraries(quillet-bench PRIVATE support PkgConfig::sdl)\n");
    // Ties the fuzzers in the folder data to the layer data, which sets what
    // tests/data/Table.fuzz.cpp may include.
    writeFile(root / "cmake/Tests.cmake", "if(QUILLET_SANITIZE)\n    set(fuzz_layer_data data)\nendif()\n");
    writeFile(root / "src/engine/ui/Button.h", "#include <SDL.h>\n");
    // Climbing from src/engine/ui leads to src/util, a folder of the layer sys, so this one line
    // is refused both for its layer and for its path.
    writeFile(root / "src/engine/ui/Button.cpp", "#include \"engine/ui/Button.h\"\n#include \"../../util/Colors.h\"\n");
    writeFile(root / "src/data/Table.h", "#include \"engine/ui/Button.h\"\n#include \"game/base/Base.h\"\n");
    // The angle brackets make the first include a system header, although a layer is called sys
    // too.
    writeFile(root / "src/util/Colors.h", "#include <sys/wait.h>\n#include \"data/Table.h\"\n");
    writeFile(root / "src/game/Startup.h", "#include \"game/base/Base.h\"\n");
    writeFile(root / "src/game/base/Base.h",
              "#include \"util/Colors.h\"\n#include <SDL.h>\n#include \"support/InGame.h\"\n#include "
              "\"game/HostedServer.h\"\n");
    writeFile(root / "src/main.cpp", "#include \"game/Startup.h\"\n#include \"devserver/Server.h\"\n");
    writeFile(root / "tools/devserver/Server.h", "#include \"data/Table.h\"\n");
    writeFile(root / "tools/devserver/world/Role.cpp", "#include \"../Server.h\"\n#include \"util/Colors.h\"\n");
    writeFile(root / "tests/support/InGame.h",
              "#include \"game/base/Base.h\"\n#include \"game/HostedServer.h\"\n#include \"devserver/Server.h\"\n");
    writeFile(root / "tests/game/HostedServer.h", "#include \"devserver/Server.h\"\n#include \"support/InGame.h\"\n");
    // Empty, but it has to exist: BagTest.cpp includes it by its bare name, found in its own
    // folder.
    writeFile(root / "tests/game/bag/BagScenario.h", "");
    writeFile(root / "tests/tools/devserver/WorldTest.h", "#include \"../../game/HostedServer.h\"\n");
    // The first three includes are allowed: a header beside the test and two by their path below
    // tests/. The fourth reaches an allowed header by a climbing path, and the last takes SDL
    // outside the engine's tests.
    writeFile(root / "tests/game/bag/BagTest.cpp",
              "#include \"BagScenario.h\"\n#include \"game/HostedServer.h\"\n#include \"tools/devserver/WorldTest.h\"\n"
              "#include \"../../support/InGame.h\"\n#include <SDL.h>\n");
    writeFile(root / "tests/engine/WindowTest.cpp", "#include <SDL.h>\n");
    writeFile(root / "bench/Frames.h", "#include \"support/InGame.h\"\n#include <SDL.h>\n");
    writeFile(root / "bench/BagBench.cpp",
              "#include \"Frames.h\"\n#include \"../tests/support/InGame.h\"\n#include \"devserver/Server.h\"\n"
              "#include \"game/HostedServer.h\"\n");
    writeFile(root / "tests/data/Table.fuzz.cpp",
              "#include \"data/Table.h\"\n#include \"util/Colors.h\"\n#include \"game/HostedServer.h\"\n");

    // Ends before the name to use, which the expected lines add where the check gives one.
    const std::string climbs = ", which climbs out of its folder with ../; name it from the include root";
    const std::string sdl =
        "; only the engine, its tests and the benchmarks include SDL: use what the engine offers, or add what is "
        "needed to it";
    // The first argument is the layer of the included file, the second that of the file including
    // it: stands("game", "data") is for a data file that includes a game header.
    const auto stands = [](const std::string& upper, const std::string& lower) {
        return ", of the layer " + upper + ", which stands above " + lower +
               " (CMakeLists.txt), and a layer includes only those it stands above: move what is needed down to " +
               lower + " or below, or declare a table in " + lower + " that " + upper +
               " fills from its own source file";
    };
    // For two layers on separate branches, such as sys and devserver, which both stand on data.
    // Moving the code down to the includer's layer or to a shared one is then the advice.
    const auto apart = [](const std::string& other, const std::string& layer) {
        return ", of the layer " + other + ", which " + layer + " does not stand on (CMakeLists.txt): move what is " +
               "needed into " + layer + " or into a layer that both stand on";
    };
    // Only the beginning of the message: the advice after it depends on who includes the file, be
    // it game, tests/support, a benchmark or a fuzzer.
    const std::string testsFile = ", a file of the tests (tests/game/HostedServer.h), which only the tests see";
    const Output check = run(script);
    EXPECT_EQ(check.status, 1);
    EXPECT_THAT(
        check.lines,
        ElementsAre(
            "bench/BagBench.cpp:2 includes \"../tests/support/InGame.h\"" + climbs + ", as \"support/InGame.h\"",
            "bench/BagBench.cpp:3 includes \"devserver/Server.h\", of the layer devserver; the benchmarks link only "
            "support (quillet-bench in CMakeLists.txt), which do not see devserver: include what they see, or link "
            "devserver",
            "bench/BagBench.cpp:4 includes \"game/HostedServer.h\"" + testsFile +
                ": move what is needed into tests/support, which the benchmarks link, or into the benchmarks",
            "src/data/Table.h:2 includes \"game/base/Base.h\"" + stands("game", "data"),
            "src/engine/ui/Button.cpp:2 includes \"../../util/Colors.h\"" + stands("sys", "engine"),
            "src/engine/ui/Button.cpp:2 includes \"../../util/Colors.h\"" + climbs,
            "src/game/base/Base.h:2 includes <SDL.h>" + sdl,
            "src/game/base/Base.h:3 includes \"support/InGame.h\"" + stands("support", "game"),
            "src/game/base/Base.h:4 includes \"game/HostedServer.h\"" + testsFile + ": move what is needed into game",
            "src/main.cpp:2 includes \"devserver/Server.h\", of the layer devserver; the program src/main.cpp links "
            "only the layers that its quillet_program names (CMakeLists.txt), which do not see devserver: include "
            "what they see, or link devserver",
            "tests/data/Table.fuzz.cpp:2 includes \"util/Colors.h\", of the layer sys; a fuzzer links only the layer "
            "of its folder, data (cmake/Tests.cmake), which does not see sys: fuzz what data sees, or move the fuzzer "
            "to the tests of the layer it reaches",
            "tests/data/Table.fuzz.cpp:3 includes \"game/HostedServer.h\"" + testsFile +
                ": move what is needed into the fuzzer, or into what it links",
            "tests/game/bag/BagTest.cpp:4 includes \"../../support/InGame.h\"" + climbs + ", as \"support/InGame.h\"",
            "tests/game/bag/BagTest.cpp:5 includes <SDL.h>" + sdl,
            "tests/support/InGame.h:2 includes \"game/HostedServer.h\"" + testsFile +
                ", and the benchmarks and the fuzzers link support too: move what is needed into tests/support",
            "tests/support/InGame.h:3 includes \"devserver/Server.h\"" + apart("devserver", "support"),
            "tests/tools/devserver/WorldTest.h:1 includes \"../../game/HostedServer.h\"" + climbs +
                ", as \"game/HostedServer.h\"",
            "tools/devserver/world/Role.cpp:1 includes \"../Server.h\"" + climbs + ", as \"devserver/Server.h\"",
            "tools/devserver/world/Role.cpp:2 includes \"util/Colors.h\"" + apart("sys", "devserver"),
            "19 includes break the rules above (docs/architecture.md)"));
}

TEST(Folders, CycleOfUsesIsNamedWithoutTheRoadIntoIt) {
    const support::TempDir tree;
    // a leads into the cycle b -> c -> d -> b.
    writeFile(tree.path() / "cycle.cmake", "cmake_minimum_required(VERSION 3.25)\ninclude(" +
                                               (sourceRoot() / "cmake/Features.cmake").string() +
                                               ")\n"
                                               "set_property(GLOBAL PROPERTY quillet_feature_uses_a b)\n"
                                               "set_property(GLOBAL PROPERTY quillet_feature_uses_b c)\n"
                                               "set_property(GLOBAL PROPERTY quillet_feature_uses_c d)\n"
                                               "set_property(GLOBAL PROPERTY quillet_feature_uses_d b)\n"
                                               "quillet_feature_visit(a \"\")\n");
    // With -P, CMake runs the file as a script, with no project to configure and no build folder.
    const Output configure = run("cmake -P " + (tree.path() / "cycle.cmake").string());
    EXPECT_NE(configure.status, 0);
    std::string output;
    for (const std::string& line : configure.lines) output += line + "\n";
    // The text before b shows that a is not named, and the line break after the last b that
    // nothing follows the closed cycle. CMake puts words of its own around the message, hence the
    // search within the output.
    EXPECT_THAT(output, HasSubstr("The features' uses form a cycle: b -> c -> d -> b\n"));
}

}  // namespace
