/*
 * Draws one player from the data held by the item base and passes a tap to the stored action.
 * `onFlush` sets its parts again on each run, grey or not, because a recycled row still carries
 * the last player's look. The button is separate: `setAction` and `setActionEnabled` change it,
 * and new data leaves it as it is.
 */
#include "game/common/PlayerRow.h"

#include "data/cfg/RoleChangeData.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "util/tools/HeadIcon.h"
#include "util/tools/Levels.h"
#include "util/tools/Nodes.h"

namespace game {
namespace {

const TemplateRegistration<PlayerRow> kTemplate("game/common/PlayerRow");

constexpr float kHeadScale = 0.8F;

}  // namespace

void PlayerRow::init() {
    _uiPath = "src/data/ui/common/PlayerRowUI";
    on("onActionClick", &PlayerRow::onActionClick);
}

void PlayerRow::setAction(std::string_view title, std::function<void(const PlayerRowData&)> action) {
    _action = std::move(action);
    button("actionBtn").setTitleText(title);
    setVisible("actionBtn", _action != nullptr);
}

void PlayerRow::setActionEnabled(bool enabled) {
    auto& action = button("actionBtn");
    action.setEnabled(enabled);
    action.setBright(enabled);
}

void PlayerRow::onFlush() {
    const PlayerRowData shown = getData().value_or(PlayerRowData{});
    setVisible("player", getData().has_value());
    setText("nameText", shown.name);
    setText("levelText", util::Tools::convertStepLev(shown.lev));
    // An unknown portrait or sex must not leave the last player's portrait in a recycled row.
    const auto* head = config::RoleChangeData.role_head_list.find(shown.icon);
    // With two entries in `img`, sex 0 and 1 pass and 2 does not; `head` is tested first because
    // it may be null.
    const bool isKnown = head && shown.sex >= 0 && shown.sex < std::ssize(head->img);
    util::Tools::setHeadIcon(isKnown ? shown.sex : 0, isKnown ? shown.icon : 0, image("head"), {.scale = kHeadScale});
    setVisible("vip", shown.vip > 0);
    setText("vipNumber", std::to_string(shown.vip));
    for (const char* part : {"head", "headBg", "vipMark"}) util::Tools::setGray(node(part), !shown.online);
}

void PlayerRow::onActionClick() {
    if (_action && getData()) _action(*getData());
}

}  // namespace game
