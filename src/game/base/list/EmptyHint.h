// What a list shows while it has no rows: the picture "zanwu.png" and, where given, a line of text below it, over the
// list's centre. The list helpers show and hide it as rows come and go:
//
//     _rows.setEmptyHint("暂无申请");            // made over the list
//     _rows.setEmptyHint(node("nothing_img"));  // or a node of the layout
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace util {

class EmptyHint {
public:
    static constexpr std::string_view kFrame = "zanwu.png";  ///< Of the common sheet.

    /// Makes the hint as a sibling of `list`, over its centre.
    void make(engine::Node& list, std::string_view text);
    void use(engine::Node& hint) { _hint = hint; }
    /// Such as the column heads, which a list hides while it is empty.
    EmptyHint& hideWhileEmpty(engine::Node& node);
    void update(bool isEmpty);
    /// Null until made or given.
    engine::Node* node() const { return _hint.get(); }

private:
    engine::Handle<engine::Node> _hint;
    std::vector<engine::Handle<engine::Node>> _withRows;
    bool _isEmpty = false;
};

}  // namespace util
