/*
 * Fills a row's widgets from one member's record and handles its highlight. A row can be given
 * another member through reset(), so draw() first takes the highlight off, or it would pass to the
 * next member shown.
 */
#include "game/guild/member/GuildMemberListItem.h"

#include "data/cfg/Lang.h"
#include "game/guild/member/GuildMemberListView.h"
#include "game/guild/member/GuildMemberTexts.h"
#include "sys/Time.h"
#include "util/tools/Levels.h"
#include "util/tools/TimeText.h"

namespace game {

void GuildMemberListItem::init() {
    _uiPath = "src/data/ui/guild/GuildMemberItem";
    on("chooseOnClick", &GuildMemberListItem::chooseOnClick);
}

void GuildMemberListItem::reset(GuildMember record) {
    _param = std::move(record);
    draw();
}

std::string GuildMemberListItem::postName(int job) {
    const auto& names = GuildMemberTexts::kPostNames;
    // Posts count from 1 and the array from 0, so post 2 reads names[1]; numbers outside the array
    // are turned away before the lookup.
    if (job < 1 || job > static_cast<int>(names.size())) return {};
    return config::lang[names[job - 1]];
}

std::string GuildMemberListItem::stateText(const GuildMember& member, int64_t now) {
    if (member.is_online == 1) return config::lang[GuildMemberTexts::kOnline];
    return util::Tools::formatTime3(now - member.logout_ts, true);
}

void GuildMemberListItem::draw() {
    resetSelected();
    setText("Text_1", _param.name);
    setText("Text_2", util::Tools::convertStepLev(_param.lev));
    setText("Text_3", std::to_string(_param.fc));
    setText("Text_4", std::to_string(_param.total_fund));
    setText("Text_5", postName(_param.job));
    setText("Text_6", stateText(_param, sys::Time::instance->getServerTime()));
}

void GuildMemberListItem::resetSelected() {
    const bool online = _param.is_online == 1;
    setVisible("Image_1", online);
    setVisible("Image_2", !online);
    // Image_3 is the highlight, drawn in place of the online or offline background.
    setVisible("Image_3", false);
}

void GuildMemberListItem::chooseOnClick(engine::Widget& background) {
    background.setVisible(false);
    setVisible("Image_3", true);
    // The page comes last: it takes the highlight off the row chosen before, leaving this one lit.
    _page->selectedMember(*this);
}

}  // namespace game
