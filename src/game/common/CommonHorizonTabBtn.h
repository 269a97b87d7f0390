// A tall, narrow tab of a `CommonHorizonTab`. Its origin is its middle.
#pragma once

#include "game/common/TabItem.h"

namespace game {

class CommonHorizonTabBtn final : public TabItem {
public:
    void setTitle(std::string_view title) { setText("title", title); }
    void setBackgrounds(std::string_view sheet, std::string_view normal, std::string_view selected);
    /// The arrow points right, or left when flipped.
    void setArrowFlipped(bool flipped) { node("arrow").setScaleY(flipped ? -1 : 1); }
    /// As it stands on the screen.
    engine::Size getContentSize() const;

private:
    void init() override;
    void showSelected(bool selected) override;
};

}  // namespace game
