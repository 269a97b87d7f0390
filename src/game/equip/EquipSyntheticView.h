// The forge's synthesis tab: a number of one material makes one product, by the recipes of the crafting table. On the
// left a list of the recipe groups, of which the chosen one unfolds into its recipes (a second tap on it folds them
// away, a third unfolds them again); on the right the chosen recipe's material and product, the material held against
// what one product needs, how many products that affords, a switch that counts bound material only, and a button each
// to make one or as many as the material affords. The list is built at the first red-dot pass after opening, which
// unfolds the first group with a dot and chooses its first recipe with one.
#pragma once

#include <map>
#include <set>

#include "engine/base/Object.h"
#include "game/base/UITemplate.h"
#include "game/equip/EquipModel.h"
#include "game/equip/ForgeTab.h"
#include "game/tools/CostLine.h"

namespace util {
class RichTextEx;
}

namespace game {

class EquipSyntheticView;

struct SyntheticTabNParam {
    int item = 0;  ///< The group.
    std::string itemmsg;
    int touchMain = 0;  ///< The chosen group.
    int num = 1;        ///< 1 while the chosen group is unfolded, 0 while folded.
    engine::Handle<EquipSyntheticView> callback;
};

/// The row of one recipe group.
class EquipSyntheticTabN final : public TemplateWith<SyntheticTabNParam> {
public:
    void updatePop(bool show);

private:
    void init() override;
    void openViewCallBack() override;
    void tabOnTouch(engine::Widget& sender, engine::TouchPhase phase);

    std::optional<bool> _isShowPop;
};

struct SyntheticTabSParam {
    int itemnum = 0;  ///< Its place in its group, from 1.
    std::string itemmsg;
    config::Gains itemgain;   ///< The first is the product.
    config::Losses itemloss;  ///< The first is the material, and how many of it one product takes.
    int touchMainItem = 0;
    engine::Handle<EquipSyntheticView> callback;
};

/// The row of one recipe: its product, with the bag's count of it, its title and how many the materials afford.
class EquipSyntheticTabS final : public TemplateWith<SyntheticTabSParam> {
public:
    /// Counts the bag anew.
    void resertData();
    void updatePop(bool show);
    void selected(bool show);

private:
    void init() override;
    void openViewCallBack() override;
    void tabOnTouch(engine::Widget& sender, engine::TouchPhase phase);

    std::optional<bool> _isShowPop;
};

class EquipSyntheticView final : public ForgeTab {
public:
    /// The marks are recipe ids.
    void updatePop(const ForgeDots& dots) override;

    // From the rows.
    void touchMainItem(int item);
    void touchChildItem(int item);
    void selectItem(EquipSyntheticTabS& row);

    /// The id of the chosen recipe: the group times 100 plus its place.
    int selectedRecipeId() const { return _touchMainItem * 100 + _touchChildItem; }

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void setSmallSelect(int item);
    void setListData(int item);
    void setSyntheticAttr();
    void touchChildItemSwitch();
    void flushConsume();
    /// Frames the row of the chosen recipe while the list shows it, and no row otherwise.
    void frameChosenRecipe();
    /// The groups that the list walks: 1, 2, ... while they exist.
    int groupCount() const;
    int recipeCount(int group) const;
    /// The products that the material held affords, counting bound copies only while the switch is on.
    int64_t affordable() const;

    void setSyntheticCheck(engine::Widget& sender);
    void oneSyntheticClick();
    void btnSyntheticOnClick();
    /// Sends `amount` makings of the chosen recipe, or says that the material is too little for one.
    void synthesise(int64_t amount);

    bool _isSyntheticBind = true;
    int _touchMainItem = 1;
    int _touchChildItem = 1;
    int _syntheticGiftID = 1;
    int64_t _multiple = 1;
    int _tabRepeat = -1;
    int _touchSunNum = 1;
    int _resertChildData = -1;
    std::map<int, engine::Handle<EquipSyntheticTabN>> _main_tab;
    std::map<int, engine::Handle<EquipSyntheticTabS>> _child_tab;
    engine::Handle<EquipSyntheticTabS> _selectItem;
    bool _fristOpen = false;
    /// Whether the panel shows a recipe, which only a listed recipe can be.
    bool _showsRecipe = false;
    SyntheticTree _titleList;

    engine::Handle<util::RichTextEx> _strNumberSynthetic;
    engine::Handle<util::RichTextEx> _strNumberHave;
    CostLine _material{scope()};
};

}  // namespace game
