// The members tab of the guild window: every member in the server's order, a menu of actions on a tapped member, and
// the buttons to leave the guild and to verify the applicants. It shows the controller's records and sends through
// it; whether a request is allowed is the server's to say.
#pragma once

#include <optional>

#include "game/base/BaseView.h"
#include "game/base/list/RecyclingList.h"
#include "game/guild/GuildModel.h"
#include "game/guild/member/MemberMenu.h"

namespace game {

class GuildMemberListItem;

class GuildMemberListView final : public BaseView {
public:
    /// A row has been tapped.
    void selectedMember(GuildMemberListItem& row);

private:
    void init() override;
    void openViewCallBack() override;

    void readPowers();
    void refreshVerifyButton();
    void recount();
    void dropSelection();
    void openMenu(member::Menu menu, const GuildMember& member);
    void onUpdateMember(const proto::U15417& changes);
    void onRemoveMember(const proto::U15422& removed);

    void leaveButtonOnClick();
    void verifyButtonOnClick();
    void appointButtonOnClick(engine::Widget& button);

    engine::Handle<util::RecyclingList<GuildMemberListItem>> _rows;
    member::PostCounts _counts;
    config::GuildJobRow _powers;
    engine::Handle<GuildMemberListItem> _selectedRow;
    std::optional<GuildMember> _selected;
    engine::Vec2 _lastTouch;
};

}  // namespace game
