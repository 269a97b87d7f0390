// The board: the route's coloured cells, the monsters ahead of the piece and the player's own figure as the piece.
// A roll throws the dice on screen and walks the piece cell by cell to the cell that the server reports, then tells
// what the landing gave; at the last cell the lap's reward goes to the result screen and the reset shows. It also
// leads to the rules, the log and the reward preview.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "data/proto/proto_165.h"
#include "game/base/BaseView.h"
#include "game/effect/EffectSlot.h"
#include "sys/FrameRunner.h"

namespace game {

class Role;
class ShowTemplate;

class MonopolyView final : public BaseView, private sys::Looper {
public:
    MonopolyView();
    ~MonopolyView() override;

    /// The piece is walking, or the dice are being thrown.
    bool isRolling() const { return _diceRewardData.has_value(); }
    /// Whether a monster's figure stands on the cell.
    bool hasMonsterAt(int cell) const;

private:
    /// True redraws with the piece jumping to its cell.
    void initPanel(bool isReset = false);
    /// A throw's result: the dice and then the walk.
    void diceCallBack(const proto::U16505& record);
    void setBeginButton(bool enabled);
    struct MonsterFigure {
        int cell = 0;
        engine::Owned<ShowTemplate> figure;
    };

    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;
    void loop(float dt, double ct) override;

    void updatePanel();
    void showRewardList();
    void showRoute();
    void createRoleModel(int cell);
    void showIsOverOrReset(int cell);
    void killMonster(int cell);

    int64_t getItemNum() const;
    void updateItemNum(std::optional<int> used = {});

    void beginButtonOnClick();
    void rollTheDiceHandler();
    void showDiceFace();
    void gotoCurPosHandler();
    void walkOn();
    void arrive();
    void showGetGoodsTips(const std::vector<proto::MonopolyReward>& rewards);

    std::vector<engine::Handle<engine::Node>> _cellArr;
    std::vector<engine::Vec2> _cellPosArr;
    std::vector<MonsterFigure> _monsterModelArr;
    engine::Owned<Role> _roleModel;
    EffectSlot _effect;
    sys::TimerId _timeDiceId = 0;
    std::optional<proto::U16505> _diceRewardData;
    bool _isReset = false;
    bool _inFrameRunner = false;
    /// The cells still to walk to, and the goal.
    std::deque<int> _legs;
    int _goal = 0;
};

}  // namespace game
