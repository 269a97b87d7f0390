// The skill screen: fighting, token and passive skills in three tabs, with the details of the chosen one. It only
// shows; skills are learned elsewhere.
#pragma once

#include "game/base/BaseView.h"
#include "game/common/CommonTabList.h"

namespace util {
class RichTextEx;
}

namespace game {

class SkillView final : public BaseView {
    void init() override;
    void openViewCallBack() override;

    /// A tab's number is the kind of its skills.
    void showTab(int kind);
    void showRow(int kind, float pitch);
    void showPassiveGroups();
    void onIconChosen(int place, TabItem& icon);
    void showSkill();
    void onActClick();

    CommonTabList _tabs;
    CommonTabList _icons;
    int _curId = 0;
    engine::Handle<util::RichTextEx> _skillDesc;
    engine::Handle<util::RichTextEx> _lvDesc;
    engine::Handle<util::RichTextEx> _actDesc;
};

}  // namespace game
