/*
 * Dumps a tree of nodes as indented text. The path is logged before the write is tried, then the
 * tree is walked depth first, with a parent's line written ahead of those of its children. The
 * file is opened once and handed down through the recursion.
 */
#include "util/NodeTreePrinter.h"

#include <filesystem>
#include <memory>

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "sys/LayerManager.h"
#include "util/tools/StorePath.h"

namespace util {

NodeTreePrinter& NodeTreePrinter::instance() {
    static NodeTreePrinter printer;
    return printer;
}

std::optional<std::string> NodeTreePrinter::printNodeTree() {
    const std::string path = (std::filesystem::path(Tools::getFullStorePath()) / kFileName).string();
    engine::logInfo("{}", path);
    if (!printTree(sys::LayerManager::instance->getLayer(sys::Layer::MAIN), path)) return std::nullopt;
    return path;
}

bool NodeTreePrinter::printTree(const engine::Node& root, const std::string& path) {
    // A failure here is not reported by itself: if the folder is really missing, opening the file
    // fails and that is logged.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    // The pointer closes the file on return. An earlier dump at the same path is overwritten.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) {
        engine::logWarning("cannot write the node tree to {}", path);
        return false;
    }
    std::fputs("\n======================= Render Node Tree Begin =======================\n", file.get());
    // The root's children start at depth 1, so even they are indented by four spaces.
    for (const auto& child : root.getChildren()) searchNodeTree(*child, 1, file.get());
    std::fputs("\n======================= Render Node Tree End =========================\n", file.get());
    return true;
}

void NodeTreePrinter::searchNodeTree(const engine::Node& node, int depth, std::FILE* file) {
    const bool hasChildren = !node.getChildren().empty();
    writeNode(depth, node.getName(), file, hasChildren);
    for (const auto& child : node.getChildren()) searchNodeTree(*child, depth + 1, file);
}

void NodeTreePrinter::writeNode(int depth, const std::string& name, std::FILE* file, bool hasChildren) {
    // The empty string is padded to four spaces a level: a leaf named "icon" at depth 2 gives
    // eight spaces and "-[2]icon".
    const std::string line = fmt::format("{:{}}{}[{}]{}\n", "", depth * 4, hasChildren ? "+" : "-", depth, name);
    std::fputs(line.c_str(), file);
}

}  // namespace util
