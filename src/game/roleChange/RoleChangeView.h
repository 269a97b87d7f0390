// The change of the role's portrait, name and sex: the role's card above three tabs. The portrait page shows a grid
// of the portraits, owned first and locked after, with the confirm button or the unlock hint of the chosen one; the
// name page an input and the rename card's cost; the sex page the question and the sex change card's cost. The client
// checks nothing but an empty name: the server holds to the costs, the interval and the name rules.
#pragma once

#include "data/proto/proto_120.h"
#include "game/base/BaseView.h"
#include "game/base/list/BaseGrid.h"
#include "game/roleChange/RoleHeadItem.h"
#include "game/tools/CostLine.h"

namespace game {

class RoleChangeView final : public ViewWith<proto::U12035> {
public:
    /// The role's card, the costs and the grid's pictures and in-use mark, after a change of the role.
    void updateRoleAttr();
    /// The page shown: "head", "name" or "sex".
    const std::string& page() const { return _page; }

private:
    void init() override;
    void openViewCallBack() override;

    void setFixedTexts();
    void buildGrid();
    void updateCard();
    void updateScroll();
    void updateHeadBtn();
    void updateNameTxt();
    void updateSexTxt();
    void showCost(CostLine& line, const config::ItemAmount& cost, std::string_view shortText,
                  std::string_view heldText);
    void showPage(std::string_view page);

    void onSelect();
    void onHeadSureTouch();
    void onNameSureTouch();
    void onSexSureTouch();
    void tagTouch(engine::Widget& sender);

    util::BaseGrid<RoleHeadItem> _grid;
    CostLine _renameCost{scope()};
    CostLine _sexCost{scope()};
    std::string _page;
};

}  // namespace game
