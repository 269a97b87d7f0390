// Writes the tree of nodes under the game layer to "NodeTree.txt" in the store folder, one node a line, indented by
// depth: "+" for a node with children, "-" for a leaf, then "[depth]" and its name.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

namespace engine {
class Node;
}

namespace util {

class NodeTreePrinter {
public:
    static constexpr const char* kFileName = "NodeTree.txt";

    static NodeTreePrinter& instance();

    /// Dumps the game layer's tree; gives the file's path, none when the file cannot be made (it says so).
    std::optional<std::string> printNodeTree();
    /// The same for any root, into any file; the root itself is not written.
    static bool printTree(const engine::Node& root, const std::string& path);

private:
    static void searchNodeTree(const engine::Node& node, int depth, std::FILE* file);
    static void writeNode(int depth, const std::string& name, std::FILE* file, bool hasChildren);
};

}  // namespace util
