// The seven advancement lines: mount, weapon, wings, pet, pet weapon, pet ornament and soul. The controller sends the
// lines' requests, hands the server's replies to its model and works out each line's red dots; the character window
// makes it and shows line n on its tab n + 1.
#pragma once

#include "data/cfg/Records.h"
#include "game/base/BaseCtrl.h"
#include "game/exterior/ExteriorModel.h"

namespace game {

class ExteriorCtrl final : public BaseCtrl<ExteriorCtrl> {
public:
    // What other features ask

    /// Null until the server has reported that line.
    const GrownInfo* getGrownInfo(int line) const { return _model.getGrownInfo(line); }
    /// Whether an item's "grown_step" condition is met.
    bool hasReached(const config::Condition& grownStep) const;
    /// The look of a line at a step, from the line's own table; 0 for a step that it lacks.
    static int getSkin(int line, int grade);
    /// The whole line's combat power; 0 until its grown information and worn list have arrived.
    int64_t getAllPower(int line) const { return _model.getAllPower(line); }
    /// Works out the line's dots and tells the screen, the window's tab, the main screen and its hints. Nothing for a
    /// line that is not open for the player or has not been reported.
    void checkRedPoint(int line);
    void checkAllRedPoint();

    // Requests

    void sendGetGrownInfo(int line);
    void sendGrow();
    void sendSwitchSkin(int skin);
    void sendSkillUpgrade(int skillId);
    void sendUnloadEquip(int pos);

    // The open line

    /// The line last opened, 0 before the first.
    int getType() const { return _tab; }
    ExteriorStepData& getData() { return _model.getData(); }
    const ExteriorModel& model() const { return _model; }
    int64_t getPower(bool noTemp = false) const { return _model.getPower(noTemp); }
    int64_t getNextPower() const { return _model.getNextPower(); }
    std::optional<double> getValueByAttr(std::string_view label) const { return _model.getValueByAttr(label); }
    std::optional<int> getZZUseStage() const { return _model.getZZUseStage(); }
    std::optional<int> getCZUseStage() const { return _model.getCZUseStage(); }

private:
    void init() override;

    void onLoadGrownInfo(const proto::U11001& msg);
    void onLoadBlessingInfo(const proto::U11021& msg);
    /// Offers the line's quick-use items that the bag holds, after a step-up.
    void offerQuickUse(int line);

    ExteriorModel _model;
    int _tab = 0;
};

}  // namespace game
