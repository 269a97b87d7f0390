// One applicant of the applicants window, with the tick that chooses it. The tick is the window's, by applicant, so
// that it stays with its applicant while the list moves its rows.
#pragma once

#include "game/base/UITemplate.h"
#include "game/guild/GuildModel.h"

namespace game {

class GuildVerifyPanel;

struct VerifyRow {
    proto::GuildApplicant applicant;
    int index = 0;  ///< The applicant's place in the list, from 0.
};

class GuildVerifyItem final : public TemplateWith<VerifyRow> {
public:
    explicit GuildVerifyItem(GuildVerifyPanel* panel) : _panel(panel) {}

    void reset(VerifyRow row);
    bool isSelected() const;
    Int64 getID() const { return _param.applicant.rid; }

private:
    void init() override;
    void openViewCallBack() override { draw(); }
    void draw();

    GuildVerifyPanel* _panel;
};

}  // namespace game
