// Another player's advancement line, on the advancement screen's layout with every control that acts hidden: the
// step and the look of the line's skin with its dance, the attributes and power, the worn pieces, the skills and the
// feeding items used, each opening a read-only popup. It asks for the line each time it opens, and the answer that
// comes while it stands fills it, whichever line it was asked for.
#pragma once

#include <optional>

#include "game/base/BaseView.h"
#include "game/ohterPlayerInfo/OtherLine.h"
#include "game/tools/UIModel.h"

namespace game {

class OtherExteriorPanel final : public ViewWith<int> {
public:
    void initUI(const proto::U17303& record);
    /// The line shown; none until its answer has come.
    const std::optional<OtherLine>& line() const { return _line; }

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void showLook(const OtherLine& line);
    void showAttrs(const OtherLine& line);
    void showEquips(const OtherLine& line);
    void showSkills(const OtherLine& line);
    void SkillOnClick(engine::Widget& sender);
    void openDan(int pill, int used, int most);

    std::optional<OtherLine> _line;
    UIModel _model;
};

struct OtherSkillParam {
    OtherLine line;
    size_t index = 0;  ///< Of the record's skills, from 1.
};

/// A skill of another player's line: its description and level line at its level, or at level 1 before it is learnt.
class OtherExteriorSkillPanel final : public ViewWith<OtherSkillParam> {
private:
    void init() override;
    void openViewCallBack() override;
};

struct OtherDanParam {
    int itemId = 0;
    int line = 0;
    int used = 0;
    int most = 0;
};

/// The feeding items that another player has given a line, and what they add.
class OtherExteriorDanPanel final : public ViewWith<OtherDanParam> {
private:
    void init() override;
    void openViewCallBack() override;
};

}  // namespace game
