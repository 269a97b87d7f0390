// A row of the head panel's menu of things to hide.
#pragma once

#include "game/base/UITemplate.h"
#include "game/conceal/ConcealCtrl.h"

namespace game {

struct ConcealItemParam {
    ConcealType id{};
    std::string text;
    std::function<void(ConcealType, bool selected)> callback;  ///< Hears of each tap.
};

class ConcealItem final : public TemplateWith<ConcealItemParam> {
public:
    void setSelected(bool selected) { setVisible("check", selected); }
    bool isSelected() const { return node("check").isVisible(); }
    ConcealType getId() const { return _param.id; }

private:
    void init() override;
    void openViewCallBack() override { setText("txt", _param.text); }
    void onConcealChoose();
};

}  // namespace game
