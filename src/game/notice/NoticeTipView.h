// The panel that shows the newest quick-action prompt. It stays open, hidden while there is none. Its layout has seven
// groups, and each type of prompt fills one; that part is in NoticeTipViewGroups.cpp.
#pragma once

#include "game/base/BaseView.h"
#include "game/notice/NoticeTipCommand.h"
#include "util/tools/Countdown.h"

namespace util {
class RichTextEx;
}

namespace game {

class NoticeTipView final : public BaseView {
public:
    /// Before the layout is built, the prompt waits for it.
    void show(const NoticeTipCommand& command);
    void hide();
    /// The copy that a use of the offered item takes from: the one offered, else the earliest bound as it is.
    static const ItemRecord* copyToUse(const ItemInfo& item);
    /// An item's prompt whose copy has run out of time, or has left the bag (used from the bag or elsewhere while the
    /// prompt waited), so that the server would refuse it.
    static bool offersSpentItem(const NoticeTipCommand& command);

private:
    /// Numbered as in the layout.
    enum class Group { Forge = 1, Boss, Hint, Item, Dungeons, SharedBoss, Rune };
    static constexpr int kMuteMinutes = 10;
    static constexpr int kLinkCount = 6;

    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override { _command.reset(); }
    void checkShowView();
    bool isHeldBack() const;
    void onResultShowing();
    void showFrame(bool isSmall);
    bool isTicked(std::string_view box) const;

    Group fillGroup(const NoticeTipCommand& command);
    Group fillForge(const NoticeTipCommand& command);
    Group fillBoss(PromptBoss boss);
    Group fillHint(const NoticeTipCommand& command);
    Group fillItem(const ItemInfo& item);
    Group fillDungeons(const PromptLinks& links);
    Group fillRune(const PromptRune& rune);
    void showItem(std::string_view cell, std::string_view label, const ItemInfo& item);

    void btnClickOne();
    /// A rune offered that no longer improves its slot, as after another rune went in, goes.
    void dropStaleRune();
    bool isStaleRune() const;
    void useButtonOnClick();
    void openFuben(engine::Widget& label);
    /// Applies the mute boxes, and makes way for the next prompt.
    void dismiss(const NoticeTipCommand& command);

    std::optional<NoticeTipCommand> _command;
    engine::Rect _fullFrame;
    engine::Vec2 _fullClosePos;
    engine::Handle<util::RichTextEx> _propRichText;
    engine::Handle<util::RichTextEx> _lapseRichText;
    util::Countdown _runeCountdown{scope()};
};

}  // namespace game
