// The seven advancement lines: mount, weapon, wings, pet, pet weapon, pet ornament and soul. The controller sends the
// lines' requests, hands the server's replies to its model and works out each line's red dots; the character window
// makes it and shows line n on its tab n + 1.
#pragma once

#include <unordered_set>

#include "data/cfg/Records.h"
#include "game/base/BaseCtrl.h"
#include "game/base/BaseView.h"
#include "game/exterior/ExteriorModel.h"

namespace engine {
class Node;
}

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

    // The advancement screen, which fills the character window's line tabs

    /// Opens the screen on a line in the character window.
    void openView(int line);
    /// The screen calls this when it closes: whatever the advance was doing stops.
    void closeView();
    /// Leaving a line's tab: a warning while its blessing expires, else the window hides.
    void showExitPanel();
    /// Null while the screen has not been built.
    engine::Node* getNode(std::string_view name) const;

    // Advancing

    /// `manual` for the advance button, which the automatic advance ignores while it runs.
    void grow(bool manual = false);
    /// Switches the automatic advance, which sends one advance at a time spaced by `kAutoGrowSpacing`; gives the new
    /// state.
    bool autoGrow();
    bool isAutoGrow() const { return _autoGrow; }
    /// Seconds between two advances that the automatic advance sends, on the wall clock.
    static constexpr double kAutoGrowSpacing = 0.6;
    /// What the spacing may fall short by, for the rounding of frame lengths.
    static constexpr double kSpacingTolerance = 1e-4;

    /// Moves the skin preview by -1, 0 or 1 steps.
    void switchSkin(int delta) { _model.getSkin(delta); }
    /// The feeding panels of the growth and the qualification items.
    void grownDan();
    void qualifiedDan();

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
    void clean() override;

    void onLoadGrownInfo(const proto::U11001& msg);
    void onLoadBlessingInfo(const proto::U11021& msg);
    void onSwitchSkin(const proto::U11006& msg);
    void onSkillUpgrade(const proto::U11008& msg);
    void updateEquipInfo(const proto::U16019& record);
    void updateSkill();
    void updateFurnace();
    /// A stack that some dot counts arrived, changed or went.
    void onBagChange(const ItemInfo& change);
    void checkDotsSoon();
    /// Offers the line's quick-use items that the bag holds, after a step-up.
    void offerQuickUse(int line);
    void showSuccess(const AdvanceSuccessData& success);

    // The automatic advance
    void autoBuySuccess();
    void resetAutoButton();
    /// Every stop: back to idle, and nothing that is pending may advance any more.
    void stopAutoGrow();
    void cancelSpacing();
    void onGrowDelay();

    bool isScreenOpen() const;
    bool isScreenShown() const;
    bool isAutoBuyTicked() const;

    ExteriorModel _model;
    engine::Handle<BaseView> _screen;  ///< The advancement screen, once it has been opened.
    int _tab = 0;
    bool _isGrow = false;  ///< An advance, or the purchase before it, awaits its reply.
    bool _autoGrow = false;
    std::optional<QuickPurchaseRequest> _buyItem;  ///< What an automatic purchase is buying.
    std::optional<double> _debugTime;              ///< When the automatic advance last sent, on the monotonic clock.
    sys::TimerId _delayTime = 0;                   ///< The pending spacing before the next automatic advance.
    std::unordered_set<int> _dotItems;             ///< Whose counts the dots weigh, besides appearance pieces.
    sys::TimerId _dotsPending = 0;                 ///< The red-dot check that bag changes have asked for.
};

}  // namespace game
