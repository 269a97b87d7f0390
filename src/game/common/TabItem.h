// Something to choose from a group of which one is selected: a tab, a skill's icon, a boss's head.
#pragma once

#include "game/base/UITemplate.h"

namespace game {

class TabItem : public UITemplate {
public:
    /// Gets the item's place in its group, from 1.
    using Callback = std::function<void(int index, TabItem& item)>;

    void initData(int index, Callback callback);
    /// Selects it and tells the callback, unless it is selected already.
    void onClickIcon();

    bool isSelected() const { return _isSelected; }
    void setSelected(bool selected);
    void selectItem() { setSelected(true); }
    void resetItem() { setSelected(false); }

protected:
    virtual void showSelected(bool selected) = 0;

private:
    Callback _callback;
    bool _isSelected = false;
};

}  // namespace game
