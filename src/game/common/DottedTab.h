// A tab of a list with a plain and a chosen face, "tab_n" with its caption "tabText_n" and "tab_s" with "tabText_s",
// and a red dot "red_point". It opens plain and undotted; the list selects it on a touch anywhere on it.
#pragma once

#include <string_view>

#include "game/base/ItemTemplate.h"

namespace game {

template <class Record>
class DottedTab : public ItemOf<Record> {
public:
    void setRedPoint(bool show) { this->setVisible("red_point", show); }
    bool hasRedPoint() const { return this->node("red_point").isVisible(); }

protected:
    void setCaption(std::string_view caption) {
        this->setText("tabText_n", caption);
        this->setText("tabText_s", caption);
    }
    void openViewCallBack() override {
        selectChange(this->isSelect());
        setRedPoint(false);
    }
    void selectChange(bool isSelected) override {
        this->setVisible("tab_s", isSelected);
        this->setVisible("tab_n", !isSelected);
    }
};

}  // namespace game
