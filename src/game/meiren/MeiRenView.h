// The beauty window: the list of every beauty; the selected one's skeleton, name, stars and power; her attributes with
// what the next step adds, her skill, and the panel of her next step: activation with her token, a level-up or a
// breakthrough with its chance. A star panel opens over the middle. Nothing changes until the server answers.
#pragma once

#include <map>
#include <vector>

#include "game/base/BaseView.h"
#include "game/meiren/MeiRenModel.h"
#include "game/tools/BeautyFigure.h"
#include "game/tools/CostLine.h"
#include "util/RichTextEx.h"

namespace game {

class MeiRenItem;

class MeiRenView final : public ViewWith<MeiRenList> {
public:
    MeiRenView();

    /// The beauties in the order of display, shared with the controller.
    const std::vector<const config::BeautyRow*>& getMeiRenConfig() const { return _meirenConfig; }
    /// The title bar's return button; null while closed.
    engine::Node* getReturnButton() const;

    int selected() const { return _index; }

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void buildList(int wanted);
    void select(int id, bool keepStar);
    const config::BeautyRow* selectedRow() const;

    void drawModel(const config::BeautyRow& row);
    void drawSkill(const config::BeautyRow& row);
    void drawOperation();
    void drawLevelPanel(const config::GrowthLine& line, int stages);
    void drawBreakPanel(const config::GrowthLine& line);
    void drawActivation(const config::BeautyRow& row);
    void drawAttributes(const config::BeautyRow& row);
    void drawStars();
    void showStar();
    void hideStar();
    void fillStarBox(std::string_view box, const config::Attrs& attrs);

    void onUpdate();
    void onActivate();
    void onStarStep(int group, int outlookId);
    void onRedPoint(int id, bool itemDot, bool starDot);

    void goButtonOnClick();
    void upgradeButtonOnClick();
    void breakButtonOnClick();
    void onStarUp();
    void onLookout();
    void stopBreakTimer();

    std::vector<const config::BeautyRow*> _meirenConfig;
    MeiRenList _data;
    int _index = 1;
    int _step = 1;
    int _lev = 0;
    bool _isAct = false;
    std::map<int, int> _redPointPos;  ///< The catalogue's `index` of each beauty.
    std::vector<engine::Handle<MeiRenItem>> _itemList;
    BeautyFigure _spine;
    sys::TimerId _breakFrameId = 0;
    engine::Handle<util::RichTextEx> _skillRt;
    engine::Handle<util::RichTextEx> _costRt;
    engine::Handle<util::RichTextEx> _starCostRt;
    CostLine _upgradeCost{scope()};
    CostLine _breakCost{scope()};
    CostLine _activationCost{scope()};
    CostLine _starCost{scope()};
};

}  // namespace game
