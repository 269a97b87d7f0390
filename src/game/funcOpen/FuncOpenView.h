// The pop-ups that announce what the player has gained, one after another, over the main screen. A new button or icon
// shows in a frame for a few seconds and then flies to its place; a new look shows on a pedestal until the player
// answers it (FuncOpenShowcases.cpp).
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "data/cfg/FunOpenData.h"
#include "game/base/BaseView.h"
#include "game/effect/EffectSlot.h"
#include "util/tools/Countdown.h"

namespace config {
struct UiModelRow;
}
namespace util {
class RichTextEx;
}

namespace game {

class AnimBase;
class ShowTemplate;

struct FuncOpenRecord : config::UnlockPopUp {
    /// What a pop-up shows; `target` is its subject.
    enum Model {
        kButtonAtOnce = 0,  ///< Nothing: the button just appears.
        kButton = 1,
        kSkill = 2,  ///< `target` is the skill.
        kNothing = 3,
        kLine = 4,     ///< The first look of an advancement line, 1 to 7.
        kFashion = 5,  ///< An appearance.
        kTotem = 6,    ///< A totem's skin.
        kTab = 7,      ///< A tab of the container, by name.
        kTitle = 8,
        kBeauty = 9,
        kActivity = 10,  ///< The icon of an opening activity.
    };

    std::optional<int> id = {};  ///< Of the unlock, or of the opening activity.
};

class FuncOpenView final : public BaseView {
public:
    FuncOpenView();
    ~FuncOpenView() override;

    /// The pop-up starts once the main screen is open.
    void addToList(FuncOpenRecord record);
    /// Starts the next pop-up a few frames from now, unless one is showing.
    void showFrame();

    /// Those that have not started yet.
    const std::deque<FuncOpenRecord>& getQueue() const { return _queue; }
    /// The one that shows; null between pop-ups.
    const FuncOpenRecord* getCurrent() const { return _current ? &*_current : nullptr; }

private:
    /// Where a button that the frame borrows goes back to.
    struct Home {
        engine::Handle<engine::Node> parent;
        engine::Vec2 position;
        engine::Vec2 scale;
        engine::Vec2 anchor;
    };
    /// A figure that a showcase puts on its pedestal.
    struct Showcase {
        std::string name;
        std::string kind;  ///< The picture that says what was gained.
        engine::Color nameColor = engine::kWhite;
        config::Attrs attrs;
        std::optional<std::string> desc;
        bool bigPedestal = false;
        bool pedestal = true;
        bool sparkles = true;
        std::vector<std::string> buttons;
    };

    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void startFirst();
    void start(FuncOpenRecord record);
    /// False when nothing shows: the record was of the plain kind, or is skipped.
    bool showModel();
    void endUnshown();
    void reveal(std::string_view name);

    bool showButtonAtOnce();
    bool showButton();
    bool showSkill();
    bool showTab();
    bool showActivityIcon();
    void hold(engine::Node& button);
    void startCountdown(engine::Node& holder);
    void blockTouch(engine::Widget& sender, engine::TouchPhase phase);

    void closePopUp();
    void runCloseStep();
    void unfoldHud() const;
    void flyHeld(engine::Node* target);
    void flyIcon(engine::Node* target, bool shrinks);
    void complete();
    void releaseTasks();

    // The showcases
    bool showLine();
    bool showFashion();
    bool showTotem();
    bool showTitle();
    bool showBeauty();
    void fillShowcase(const Showcase& showcase);
    void playStanding(const std::string& sheet, const config::UiModelRow& row, engine::Vec2 offset);
    void receiveButtonOnClick();
    void dressButtonOnClick();
    void noDressButtonOnClick();
    void checkButtonOnClick();

    std::deque<FuncOpenRecord> _queue;
    bool _isShowing = false;
    std::optional<FuncOpenRecord> _current;
    std::vector<engine::Handle<engine::Node>> _shownNodes;
    /// A button or icon that the frame holds, or a sprite of its own.
    engine::Handle<engine::Node> _shown;
    std::optional<Home> _home;
    bool _isFlying = false;
    bool _holdsTasks = false;  ///< This pop-up holds the automatic tasks.
    engine::Owned<AnimBase> _anim;
    engine::Owned<ShowTemplate> _figure;
    util::Countdown _countdown{scope()};
    engine::Handle<util::RichTextEx> _richText;
    EffectSlot _centreEffect;
    EffectSlot _leftEffect;
    EffectSlot _rightEffect;
};

}  // namespace game
