// One member of the members tab: name, level, power, contribution, post and how long ago the member was online. A
// tap highlights the row and tells the page.
#pragma once

#include "game/base/UITemplate.h"
#include "game/guild/GuildModel.h"

namespace game {

class GuildMemberListView;

class GuildMemberListItem final : public TemplateWith<GuildMember> {
public:
    explicit GuildMemberListItem(GuildMemberListView* page) : _page(page) {}

    void reset(GuildMember record);
    /// Shows the row's own background again.
    void resetSelected();

    Int64 getRid() const { return _param.rid; }
    const std::string& getName() const { return _param.name; }
    int getJob() const { return _param.job; }
    int getSex() const { return _param.sex; }
    const GuildMember& getRecord() const { return _param; }

    /// The post as the list names it; empty for a post that the game does not know.
    static std::string postName(int job);
    /// "在线", or the largest unit of the time since `logout_ts`.
    static std::string stateText(const GuildMember& member, int64_t now);

private:
    void init() override;
    void openViewCallBack() override { draw(); }
    void draw();
    void chooseOnClick(engine::Widget& background);

    GuildMemberListView* _page;
};

}  // namespace game
