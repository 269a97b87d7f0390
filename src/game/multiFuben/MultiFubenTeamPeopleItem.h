// A member slot of the team dungeon's own-team view: the member's figure on its pedestal, name, combat power and
// marks, with the captain's remove button; or an empty place, where the captain has the invite button and the world
// recruit button with its rest counted down.
#pragma once

#include <optional>

#include "game/base/UITemplate.h"
#include "game/common/ShowTemplate.h"
#include "game/multiFuben/MultiFubenModel.h"

namespace game {

class MultiFubenTeamPeopleItem final : public UITemplate {
public:
    void showRole(const MultiTeamSlot& member);
    /// `withButtons` for the captain's view.
    void showEmpty(bool withButtons);
    /// Whether the slot holds a figure now.
    bool hasModel() const { return _model != nullptr; }

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;
    /// Shows the recruit button's rest, and counts it down while it lasts.
    void setBtnCD();
    void tickCD();
    void removeCDTimer();
    void disposeModel();
    void speakToWorld();
    void leaveClick();
    void invitePlayer();

    std::optional<MultiTeamSlot> _member;
    engine::Owned<ShowTemplate> _model;
    int64_t _cd = 0;
    sys::TimerId _cdTimer = 0;
};

}  // namespace game
