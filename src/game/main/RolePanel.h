// The head plate in the top left corner: the role's portrait, hit points, level, power and money, and its three menus.
// RolePanel.cpp draws the attributes; RolePanelMenus.cpp has the PK menu, the conceal menu and the list of buffs.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "data/fields/Int64.h"
#include "game/base/UITemplate.h"

namespace game {

class BuffDescItem;
class ConcealItem;
enum class ConcealType;
enum class PKModelType;

class RolePanel final : public UITemplate {
public:
    /// Redraws every attribute.
    void updateAttr();
    /// Enables or disables the PK button.
    void setBattleStateButtonClose(bool enabled);
    /// Sets a tick of the conceal menu. With `apply` the choice takes effect, but a tick is never taken away.
    void setConcealItems(ConcealType type, bool ticked, bool apply);
    /// Coins leave `from`, gather at `via` and fly to the bound gold.
    void flyBindGold(const engine::Node& from, const engine::Node& via);

private:
    void init() override;
    void openViewCallBack() override;

    void updateIcon();
    void updateHp();
    void updateLevel();
    void updatePower();
    void updateGold();
    void updateBindGold();
    void updateCopper();
    void updateBattleState();
    void showAmount(std::string_view name, int64_t amount);
    void hideBindGoldRise() { setVisible("number_2_add", false); }

    void nameMenuHandlers();
    void initMenus();
    void toggle(std::string_view name) { setVisible(name, !node(name).isVisible()); }
    void battleStateChoose(PKModelType mode);
    void createConcealItems();
    void onConcealChoose(ConcealType type, bool ticked);
    void onBuffChange(Int64 owner);
    void refreshBuffList() { showBuffList(node("buffNode").isVisible()); }
    void showBuffList(bool visible);
    void updateBuffTimes();

    std::map<ConcealType, engine::Handle<ConcealItem>> _concealItems;
    std::vector<engine::Handle<BuffDescItem>> _buffItemList;
    // The balances that were drawn last.
    std::optional<int64_t> _assets_gold;
    std::optional<int64_t> _old_gold_bind;
};

}  // namespace game
