// What a list shows while it has no rows: the picture "zanwu.png" over the list's centre, or, where a line of text is
// given, the same picture without its own words above that line. The list helpers show and hide it as rows come and go:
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
    /// The picture without its "暂无内容", above a line that says what is missing.
    static constexpr std::string_view kBareFrame = "zanwu_bare.png";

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
