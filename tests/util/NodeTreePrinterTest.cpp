/*
 * Prints a small node tree to a file and compares the whole text, then checks that a path which
 * can't be written is reported.
 */
#include <gmock/gmock.h>

#include "engine/io/Files.h"
#include "engine/scene/Node.h"
#include "support/TempDir.h"
#include "util/NodeTreePrinter.h"

namespace util {
namespace {

TEST(NodeTreePrinter, EachNodeIsALineIndentedByItsDepthAndMarkedByWhetherItHasChildren) {
    support::TempDir folder;
    const std::string path = (folder.path() / "NodeTree.txt").string();
    auto root = engine::make<engine::Node>();
    auto& panel = root->add<engine::Node>();
    panel.setName("panel");
    panel.add<engine::Node>().setName("button");
    root->add<engine::Node>();  // a nameless leaf
    // The root gets no line of its own; its children start at depth 1. A plus marks a node with
    // children and a minus a leaf, and a nameless node still gets its line.
    ASSERT_TRUE(NodeTreePrinter::printTree(*root, path));
    EXPECT_EQ(engine::readFile(path),
              "\n======================= Render Node Tree Begin =======================\n"
              "    +[1]panel\n"
              "        -[2]button\n"
              "    -[1]\n"
              "\n======================= Render Node Tree End =========================\n");
    // NodeTree.txt is now a file, so nothing can be created below it and the call must return
    // false.
    EXPECT_FALSE(NodeTreePrinter::printTree(*root, (folder.path() / "NodeTree.txt/x").string()));
}

}  // namespace
}  // namespace util
