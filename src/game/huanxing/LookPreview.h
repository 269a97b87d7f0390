// What the collection's stage shows for a look that has no figure: a chat bubble around a line, or a portrait frame
// around the role's own head, each from the sheet that the chat draws it from.
//
//     LookPreview _preview;  // a member of the page
//     _preview.show(node("Panel_1"), LookPreview::Kind::Bubble, row.res_xx, row.samll_name);
#pragma once

#include <string_view>

#include "engine/base/Object.h"
#include "util/tools/HeadFrame.h"

namespace engine {
class Node;
}

namespace game {

class LookPreview {
public:
    enum class Kind { Bubble, HeadFrame };

    /// Replaces what it showed with the bubble or the frame `id` in `holder`; a bubble holds `line`.
    void show(engine::Node& holder, Kind kind, int id, std::string_view line);
    void clear();

private:
    void showBubble(engine::Node& stage, int id, std::string_view line);
    void showHeadFrame(engine::Node& stage, int id);

    engine::Handle<engine::Node> _stage;
    util::HeadFrame _headFrame;
};

}  // namespace game
