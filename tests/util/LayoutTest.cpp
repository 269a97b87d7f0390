/*
 * Builds screen layouts from JSON descriptions and checks the nodes that come out. Some tests walk
 * every layout that Layouts::listAll() names and look for faults a player would see, such as
 * missing files, stray dividers or names that run out of their window. The others add a small
 * description of their own through build() and check positions or error messages. In both,
 * create() returns the root node and records named nodes in roots, where they can be found
 * afterwards.
 */
#include "engine/sheet/SheetLoader.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "support/Scenario.h"
#include "util/layout/Layout.h"
#include "util/layout/Placement.h"
#include "util/tools/RichTextTools.h"

namespace util {
namespace {

using engine::Rect;
using testing::HasSubstr;

// Gives each test a booted engine, a way to build a layout from a text, and the roots that the
// last create() filled.
struct LayoutFiles : support::Booted {
    void build(std::string_view description) {
        // The counter gives each description a path of its own, so a test that builds several
        // never asks for an earlier one again. It rises before anything can throw, so a refused
        // description uses up its path too.
        const std::string path = fmt::format("test/Layout{}", ++count);
        addContent(path + ".json", description);
        scene().addChild(Layouts::instance->get(path).create({}, roots));
    }
    // The box is in the coordinates of the node's parent, not of the screen. The name must exist,
    // because the result of find() is used without a check; a test for an absent node asks roots
    // directly.
    Rect boundsOf(std::string_view name) const { return roots.find(name)->getBoundingBox(); }

    Roots roots;
    int count = 0;
};

TEST_F(LayoutFiles, EveryShippedLayoutBuildsWithAllItsFramesTextsAndTemplates) {
    for (const std::string& path : Layouts::listAll()) {
        SCOPED_TRACE(path);
        // A throw is recorded as a failure of this path and the loop goes on, so one run reports
        // every broken layout.
        EXPECT_NO_THROW({
            const Layout& layout = Layouts::instance->get(path);
            for (const std::string& sheet : layout.getTextures()) engine::SheetLoader::instance->require(sheet);
            layout.create([](std::string_view, const LayoutEvent&) {}, roots);
        });
        // Taken after each layout, so a missing file is reported under the path that asked for it.
        EXPECT_THAT(takeMissing(), testing::IsEmpty());
    }
}

TEST_F(LayoutFiles, NoShippedDividerIsSqueezedAcrossItsLength) {
    // The line fades out towards its ends, so one made narrower than it is tall shows as a stray mark; a line that
    // stands up is turned instead.
    const auto squeezed = [](const engine::Node& node) {
        // Nodes that are no images give null here, and the test on image below comes first so that
        // getPicture() is never called on null.
        const auto* image = dynamic_cast<const engine::ImageView*>(&node);
        const engine::Size size = node.getContentSize();
        return image && image->getPicture().getFrameName() == "line.png" && size.width < size.height &&
               node.getRotation() == 0;
    };
    for (const std::string& path : Layouts::listAll()) {
        const engine::Owned<engine::Node> root =
            Layouts::instance->get(path).create([](std::string_view, const LayoutEvent&) {}, roots);
        // Walks the tree with a list of nodes still to visit in place of recursion. The pointers
        // own nothing, so root must stay alive until the list is empty.
        std::vector<const engine::Node*> waiting{root.get()};
        while (!waiting.empty()) {
            const engine::Node& node = *waiting.back();
            waiting.pop_back();
            EXPECT_FALSE(squeezed(node)) << path << ": " << node.getName();
            for (const auto& child : node.getChildren()) waiting.push_back(child.get());
        }
    }
}

TEST_F(LayoutFiles, AWindowTitlePlateOnAScreenStaysWhollyOnTheScreen) {
    // The plate straddles its window's top edge, so a window nearly as tall as the screen pushes it off the top.
    std::vector<std::string> plates;
    for (const std::string& path : Layouts::listAll()) {
        const engine::Owned<engine::Node> root =
            Layouts::instance->get(path).create([](std::string_view, const LayoutEvent&) {}, roots);
        const Rect screen{{}, root->getContentSize()};
        // Only layouts of the full 1280 by 720 screen size are judged. A smaller one is placed
        // inside something else, and its own bounds say nothing about the screen.
        if (screen.size.width != 1280 || screen.size.height != 720) continue;
        std::vector<const engine::Node*> waiting{root.get()};
        while (!waiting.empty()) {
            const engine::Node& node = *waiting.back();
            waiting.pop_back();
            for (const auto& child : node.getChildren()) waiting.push_back(child.get());
            // The children were queued before this line, so skipping a node doesn't skip what lies
            // below it.
            if (node.getName() != "titlePlate" || !node.isVisible()) continue;
            plates.push_back(path);
            const engine::Size size = node.getContentSize();
            // Two opposite corners are enough for a plate that isn't turned: if both are inside
            // the screen, so is everything between them.
            for (const engine::Vec2 corner : {engine::Vec2{}, engine::Vec2(size.width, size.height)}) {
                // The plate may lie several nodes deep, so its corner goes through world space
                // into the root's own coordinates, where the screen rectangle is given.
                const engine::Vec2 onScreen = root->convertToNodeSpace(node.convertToWorldSpace(corner));
                EXPECT_TRUE(screen.contains(onScreen)) << path << " at " << onScreen.x << "," << onScreen.y;
            }
        }
    }
    // Makes sure the walk did meet title plates. Without it the test would also pass if the node
    // name changed and nothing was checked.
    EXPECT_THAT(plates, testing::Contains("src/data/ui/chat/GMConfigDebugPanel"));
}

TEST_F(LayoutFiles, ANameFieldKeepsAnOverLongNameFromTheServerInsideItsWindowOrRow) {
    std::string name;
    for (int i = 0; i < 40; ++i) name += "名";
    std::vector<std::string> fields;
    for (const std::string& path : Layouts::listAll()) {
        const engine::Owned<engine::Node> root =
            Layouts::instance->get(path).create([](std::string_view, const LayoutEvent&) {}, roots);
        const Rect window{{}, root->getContentSize()};
        std::vector<engine::Node*> waiting{root.get()};
        while (!waiting.empty()) {
            engine::Node& node = *waiting.back();
            waiting.pop_back();
            for (const auto& child : node.getChildren()) waiting.push_back(child.get());
            auto* text = dynamic_cast<engine::Text*>(&node);
            // A field width of 0 means that the layout sets no limit for this text, so it isn't
            // treated as a name field.
            if (!text || text->getFieldWidth() == 0) continue;
            fields.push_back(fmt::format("{} {}", path, node.getName()));
            // As a plain text, and as the rich text that a screen may show in its place.
            text->setString(name);
            // The name is escaped so that the markup parser shows it as written. The result is
            // held in rich for the whole check, because the loop below only borrows its node.
            const auto rich = Tools::ConvertTextToRichText(*text, escapeMarkup(name), true).richText;
            for (const engine::Node* shown :
                 {static_cast<engine::Node*>(text), static_cast<engine::Node*>(rich.get())}) {
                const float width = shown->getContentSize().width;
                // Only the left and right ends are tested, since an overlong name spreads
                // sideways; the height plays no part.
                for (const engine::Vec2 corner : {engine::Vec2{}, engine::Vec2(width, 0)}) {
                    const engine::Vec2 inRoot = root->convertToNodeSpace(shown->convertToWorldSpace(corner));
                    EXPECT_TRUE(inRoot.x >= window.minX() && inRoot.x <= window.maxX()) << fields.back();
                }
            }
        }
    }
    // These fields must be among those found, so a layout that loses its field width fails here
    // and doesn't just drop out of the loop. Further fields are welcome.
    EXPECT_THAT(fields, testing::IsSupersetOf({
                            "src/data/ui/common/RankRowUI nameText",
                            "src/data/ui/mail/MailItem mailName",
                            "src/data/ui/mail/MailItem sender",
                            "src/data/ui/chat/ChatOtherItem RoleName",
                            "src/data/ui/team/InfoItemUI name",
                            "src/data/ui/team/TeamPlayerItem Text_2",
                            "src/data/ui/friend/RelationItemUI name",
                            "src/data/ui/guild/GuildMemberItem Text_1",
                            "src/data/ui/guild/VerifyItem Text_1",
                            "src/data/ui/marry/MarryDeclarationItem nameText",
                            "src/data/ui/marry/ExpressPromiseUI name_txt_2",
                            "src/data/ui/arena/ArenaRankItemUI nameText",
                            "src/data/ui/ladder/LadderRankItem name",
                            "src/data/ui/hongbao/HongBaoHisListItem name",
                            "src/data/ui/boss/WorldBossMaxHurtInfoUI role_name_text",
                            "src/data/ui/boss/RankBossSceneInfoUI name1",
                            "src/data/ui/marry/MarryOverUI lover_name_txt",
                        }));
}

TEST_F(LayoutFiles, AnchorsSharesAndFlowsBecomePlainPositions) {
    // In a parent of 400 by 300, corner puts its own top right at 10 and 5 inside the parent's, so
    // x is 400 - 10 - 30 = 360 and y is 300 - 5 - 20 = 275. The share is 200 by 300 - 40 = 260,
    // centred at 100, 20. The grid has columns as wide as their widest cell, 30 and 50, so it is
    // 30 + 10 + 50 = 90 wide and 20 + 4 + 20 = 44 high.
    build(R"({"size": [400, 300], "styles": {"box": {"size": ["$side", 20], "$side": 30}}, "children": [
        {"name": "exact", "style": "box", "at": [12.5, 7]},
        {"name": "corner", "style": "box", "at": ["top-right", -10, -5]},
        {"name": "share", "size": ["50%", "100%-40"], "at": "center"},
        {"name": "grid", "flow": 2, "gap": [10, 4], "pack": "left", "children": [
          {"name": "cell${i}", "style": "box", "each": [{}, {"$side": 50}, {"$side": 20}]},
          {"name": "dropped", "style": "box", "if": false}]}]})");

    EXPECT_EQ(boundsOf("exact"), (Rect{{12.5, 7}, {30, 20}}));
    EXPECT_EQ(boundsOf("corner"), (Rect{{360, 275}, {30, 20}}));
    EXPECT_EQ(boundsOf("share"), (Rect{{100, 20}, {200, 260}}));
    EXPECT_EQ(boundsOf("grid"), (Rect{{0, 0}, {90, 44}}));
    // The first row is the upper one and y grows upwards, so the second cell starts at 20 + 4 =
    // 24. Its x is the first column's 30 plus the gap of 10.
    EXPECT_EQ(boundsOf("cell2"), (Rect{{40, 24}, {50, 20}}));
    EXPECT_EQ(boundsOf("cell3"), (Rect{{0, 0}, {20, 20}}));
    // A child whose condition is false is never made, and it takes no cell in the grid either.
    EXPECT_EQ(roots.find("dropped"), nullptr);
}

TEST_F(LayoutFiles, ARowSetsItsChildrenOutAgainAfterATextGrows) {
    build(R"({"size": [400, 300], "children": [
        {"name": "line", "flow": "row", "gap": 4, "at": [200, 60], "anchor": "center", "children": [
          {"name": "before", "kind": "text", "text": "再充值"}, {"name": "amount", "kind": "text", "text": "6"},
          {"name": "after", "kind": "text", "text": "元宝"}]}]})");
    // Read before the text changes, because the row is anchored by its centre and must grow evenly
    // to both sides.
    const float centre = boundsOf("line").center().x;

    engine::checkedCast<engine::Text>(*roots.find("amount")).setString("24000");
    // A longer text doesn't move its neighbours by itself; the row is set out again only when
    // reflow() is called on it.
    reflow(*roots.find("line"));

    EXPECT_FLOAT_EQ(boundsOf("amount").minX(), boundsOf("before").maxX() + 4);
    EXPECT_FLOAT_EQ(boundsOf("after").minX(), boundsOf("amount").maxX() + 4);
    EXPECT_FLOAT_EQ(boundsOf("line").center().x, centre);
}

TEST_F(LayoutFiles, AFaultIsRefusedWithItsPlace) {
    // The expected messages name the way to the fault, node by node, as in "a: b:". A style that
    // contains itself must be refused as well, or building it would never end.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"name": "a", "children": [{"name": "b", "kind": "image", "title": "x"}]})", "a: b: this kind has no"},
        {R"({"name": "a", "kind": "text", "textColor": "red"})", "a: textColor: \"red\" is no colour"},
        {R"({"style": "nope"})", "no style \"nope\""},
        {R"({"style": "s", "styles": {"s": {"children": [{"style": "s"}]}}})", "uses itself"},
        {R"({"template": "game/Nope"})", "no template"},
        {R"({"name": "$nope"})", "$nope"},
    };
    for (const auto& [description, message] : cases) {
        EXPECT_THAT([&] { build(description); }, testing::ThrowsMessage<engine::Error>(HasSubstr(message)));
    }
}

}  // namespace
}  // namespace util
