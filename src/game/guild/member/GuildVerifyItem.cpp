/*
 * Shows one applicant and passes a change of its checkbox to the panel under the applicant's
 * index. Drawing reads the tick back from the panel, so a row reused for another applicant shows
 * that applicant's tick.
 */
#include "game/guild/member/GuildVerifyItem.h"

#include "engine/ui/CheckBox.h"
#include "game/guild/member/GuildVerifyPanel.h"
#include "util/tools/Levels.h"

namespace game {

void GuildVerifyItem::init() {
    _uiPath = "src/data/ui/guild/VerifyItem";
    on("tickEvent", [this](engine::Widget& box) {
        _panel->setTicked(_param.index, engine::checkedCast<engine::CheckBox>(box).isSelected());
    });
}

void GuildVerifyItem::reset(VerifyRow row) {
    // The new index must be in place before draw(), which looks up the tick by it.
    _param = std::move(row);
    draw();
}

bool GuildVerifyItem::isSelected() const {
    return _panel->isTicked(_param.index);
}

void GuildVerifyItem::draw() {
    setText("Text_1", _param.applicant.name);
    setText("Text_2", util::Tools::convertStepLev(_param.applicant.lev));
    setText("Text_3", std::to_string(_param.applicant.fc));
    get<engine::CheckBox>("CheckBox_1").setSelected(isSelected());
}

}  // namespace game
