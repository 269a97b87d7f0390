// A page of the tower's lobby: four floors' cards from left to right.
#pragma once

#include "game/base/UITemplate.h"

namespace engine {
class Button;
}

namespace game {

class FuBenPataBossItem;

class FuBenPataListView final : public UITemplate {
public:
    void init() override;

    /// Shows the floors of page `page`, counted from 1.
    void setCell(int page);
    int getPage() const { return _page; }
    FuBenPataBossItem& card(int index) const;
    engine::Button& getFirstBtn() const;

private:
    void closeViewCallBack() override { _page = 0; }

    int _page = 0;
};

}  // namespace game
