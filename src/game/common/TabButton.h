// A tab with two faces: the image "tab_n" with the lettered label "text_n", and "tab_s" with "text_s" when selected.
#pragma once

#include "game/common/TabItem.h"

namespace game {

class TabButton : public TabItem {
public:
    void setLabels(std::string_view sheet, std::string_view normal, std::string_view selected);
    /// The red dot.
    void setPop(bool show);

protected:
    void showSelected(bool selected) override;
};

}  // namespace game
