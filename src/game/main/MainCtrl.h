// The controller of the main screen. It opens the screen when play begins, speaks to the server for it, and finds its
// widgets for the tutorial. To hide or show its parts, see `MainView`.
#pragma once

#include <optional>
#include <vector>

#include "game/base/BaseCtrl.h"

namespace engine {
class Node;
}

namespace game {

class EffectSlot;
enum class PKModelType;

class MainCtrl final : public BaseCtrl<MainCtrl> {
public:
    MainCtrl();
    ~MainCtrl() override;

    void openView();
    void closeView();
    bool isMainViewOpen() const;

    /// Refused with a notice on a safe map. The answer is a change of the role's `pk_mod`.
    void sendChangeModel(PKModelType mode);

    // These do nothing while the main screen is not open.

    /// Whether the button of the PK mode can be pressed.
    void setBattleStateButtonClose(bool enabled);

    // These give null while the main screen is not open, or does not show such a thing.

    engine::Node* getTanlentBtn() const;
    engine::Node* getActBtn(std::string_view atom) const;
    engine::Node* getActBtn(int activityId) const;

private:
    void init() override;
    void clean() override;

    void initView();
    void updateExp();
    void playExpEffect();

    std::vector<EffectSlot> _expEffects;
    double _lastExpEffectTime = 0;
    std::optional<int64_t> _lastDungeonExp;
};

}  // namespace game
