/*
 * Draws on a fresh stage node under the caller's holder, either a text bubble or the role's head
 * inside a frame. Each show clears first, so one stage exists at most, and removing that node
 * takes along what was drawn on it. The head frame is kept in a helper of its own, which is
 * cleared together with the stage.
 */
#include "game/huanxing/LookPreview.h"

#include <algorithm>
#include <string>

#include "data/cfg/ChatData.h"
#include "engine/scene/Node.h"
#include "engine/sheet/Sheet.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "sys/PathDefine.h"
#include "util/tools/HeadIcon.h"

namespace game {
namespace {

constexpr float kLineFontSize = 24;
constexpr engine::Color kParchment{243, 233, 207, 255};
/// The chat's bubbles stand in a list at this scale of their sheet; the stage shows them larger.
constexpr float kBubbleScale = 1.6f;
constexpr float kHeadScale = 1.6f;

// An id without a row borrows the default bubble's measures, while its sheet is still looked up by
// the id itself. The default row has to exist in the table.
const config::ChatFrameRow& bubbleRow(int id) {
    const config::ChatFrameRow* row = config::ChatData.DATA3.find(id);
    return row ? *row : config::ChatData.DATA3.at(config::kDefaultBubble);
}

float pointX(const std::optional<config::Point>& point) {
    return point ? static_cast<float>(point->x) : 0;
}
float pointY(const std::optional<config::Point>& point) {
    return point ? static_cast<float>(point->y) : 0;
}

}  // namespace

void LookPreview::show(engine::Node& holder, Kind kind, int id, std::string_view line) {
    clear();
    engine::Node& stage = holder.add<engine::Node>();
    _stage = stage;
    if (kind == Kind::Bubble) {
        showBubble(stage, id, line);
    } else {
        showHeadFrame(stage, id);
    }
}

void LookPreview::clear() {
    _headFrame.clear();
    if (_stage) _stage->removeFromParent();
    _stage = {};
}

void LookPreview::showBubble(engine::Node& stage, int id, std::string_view line) {
    // An id without a sheet leaves an empty stage, which the next clear removes.
    const std::optional<std::string> sheet = sys::PathDefine::getUiAnimPath(id);
    if (!sheet) return;
    const config::ChatFrameRow& row = bubbleRow(id);
    auto& frame = stage.add<engine::ImageView>(*sheet, engine::Sheet::kDefaultFrame);
    auto& words = frame.add<engine::Text>(line, engine::TextStyle{.fontSize = kLineFontSize, .color = kParchment});
    const engine::Size text = words.getContentSize();
    // Margins are totals for both sides. With a margin of 40 and a minimum of 120, a text 100 wide
    // gives 140, and one 50 wide gives 120.
    const engine::Size size{std::max(text.width + pointX(row.margin), static_cast<float>(row.minWidth)),
                            std::max(text.height + pointY(row.margin), static_cast<float>(row.minHeight))};
    if (row.scale9.size() == 4) {
        frame.setScale9Enabled(true);
        frame.setCapInsets({static_cast<float>(row.scale9[0]), static_cast<float>(row.scale9[1]),
                            static_cast<float>(row.scale9[2]), static_cast<float>(row.scale9[3])});
    }
    frame.setContentSize(size);
    // The scale also enlarges the words, a child of the frame, so the size and the centre are in
    // unscaled units.
    frame.setScale(kBubbleScale);
    words.setPosition({size.width / 2, size.height / 2});
}

void LookPreview::showHeadFrame(engine::Node& stage, int id) {
    const MainRoleVo& role = *MainRoleVo::instance;
    stage.setScale(kHeadScale);
    auto& head = stage.add<engine::ImageView>();
    util::Tools::setHeadIcon(role.role_sex, role.icon, head);
    auto& frame = stage.add<engine::ImageView>();
    _headFrame.show(frame, id, head.getPosition());
}

}  // namespace game
