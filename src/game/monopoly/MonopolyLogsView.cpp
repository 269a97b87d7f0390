/*
 * Builds the whole log as one block of marked-up text from the model's stored throws and puts it
 * in the scroll area. The drawing happens in the opening callback, so the log must already be in
 * the model by then.
 */
#include "game/monopoly/MonopolyLogsView.h"

#include <algorithm>

#include "engine/ui/ScrollView.h"
#include "game/monopoly/MonopolyCtrl.h"
#include "game/monopoly/MonopolyRules.h"
#include "util/RichTextEx.h"

namespace game {
namespace {

constexpr float kFontSize = 18;

}  // namespace

void MonopolyLogsView::init() {
    _uiPath = "src/data/ui/monopoly/MonopolyLogsUI";
    on("onClickClose", [this] { close(); });
}

void MonopolyLogsView::openViewCallBack() {
    const std::vector<proto::U16508::Log>& logs = MonopolyCtrl::instance->getModel().getLogData();
    setVisible("nothing_img", logs.empty());
    std::string lines;
    for (const proto::U16508::Log& log : logs) {
        for (const proto::MonopolyReward& reward : log.rewards) {
            // A reward's first gain alone makes a line; an unknown reward or an item without a row
            // is left out.
            const config::ItemAmount* gain = monopoly::firstGain(reward.rew_id);
            const std::optional<std::string> line = gain ? monopoly::gainLine(*gain) : std::nullopt;
            if (line) lines += *line + "\n";
        }
    }
    auto& scroll = get<engine::ScrollView>("scroll");
    scroll.getContainer().removeAllChildren();
    const engine::Size area = scroll.getContentSize();
    auto& text = scroll.getContainer().add<util::RichTextEx>(lines, util::MarkupStyle{.fontSize = kFontSize});
    const float height = text.autoSizeWithWidth(area.width);
    // Never lower than the visible area, so a short log hangs from the top: area 400 and text 150
    // give 400, with the text's upper edge there.
    const float inner = std::max(area.height, height);
    scroll.setInnerContainerSize({area.width, inner});
    text.setAnchorPoint({0, 1});
    text.setPosition(0, inner);
}

}  // namespace game
