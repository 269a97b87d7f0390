// A row of the guild list: rank, name, level, fight power, members against the level's cap, and the apply button for a
// player without a guild.
#pragma once

#include "data/proto/proto_154.h"
#include "game/base/UITemplate.h"

namespace game {

class GuildListView;

class GuildListItem final : public TemplateWith<proto::GuildEntry> {
public:
    explicit GuildListItem(GuildListView* owner) : _owner(owner) {}

    void reset(proto::GuildEntry entry);

private:
    void init() override;
    void openViewCallBack() override;
    void buttonOnClick(engine::Widget& button);

    GuildListView* _owner;
    std::string _levelFormat;
    std::string _memberFormat;
};

}  // namespace game
