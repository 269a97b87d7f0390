// A row of the hand-out pop-up: an applicant's name, level and total contribution, and the button that gives the item.
#pragma once

#include "data/proto/proto_154.h"
#include "game/base/UITemplate.h"

namespace game {

class GuildDistributionPanel;

class GuildDistributionItem final : public TemplateWith<proto::U15436::Applicant> {
public:
    explicit GuildDistributionItem(GuildDistributionPanel* owner) : _owner(owner) {}

    void reset(proto::U15436::Applicant applicant);

private:
    void init() override;
    void openViewCallBack() override { reset(_param); }

    GuildDistributionPanel* _owner;
};

}  // namespace game
