// An appearance in the collection's tree: its cost item, its name, its stars and a mark while it is worn. It redraws
// itself whenever the collection reports a change.
#pragma once

#include "game/common/FashionBtnTree.h"

namespace game {

class FashionBtnTreeItem final : public FashionTreeEntry {
public:
    void updateData(int id) override;
    void setStateChangedToPressed() override;
    void setStateChangedToNormal() override;
    void setRedPoint(bool shown) override { setVisible("redPoint", shown); }

    /// The name in the colour of an activated appearance, or of one that is not.
    void setActive(bool active);
    /// Draws the kept appearance again.
    void setState();
    /// Onto the root.
    void addChild(engine::Owned<engine::Node> node) { root().addChild(std::move(node)); }
    int getId() const { return _id; }

private:
    void init() override;
    void openViewCallBack() override;
    void showLook(bool pressed);
    void showFlag();

    int _id = 0;
};

}  // namespace game
