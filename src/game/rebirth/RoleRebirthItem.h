// A card of the lucky tasks' strip: the task's name, today's count against its most, the points that one completion
// earns and whether it is open, done or can be gone to. A tap leads to the task, unless the strip was being dragged.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "data/proto/proto_207.h"
#include "game/base/UITemplate.h"

namespace game {

class RoleRebirthItem final : public TemplateWith<proto::LuckyTaskProgress> {
public:
    /// `touchMoved` tells whether the touch on the strip has gone more than a little way from where it began.
    void setOwner(std::function<bool()> touchMoved) { _touchMoved = std::move(touchMoved); }
    /// The card's width and height, and the step from one card to the next along the strip.
    static constexpr float kWidth = 88;
    static constexpr float kHeight = 202;
    static constexpr float kStep = 90;

    void onClick();
    void shoesButtonOnClick();

private:
    void init() override;
    void openViewCallBack() override;
    void convertName(std::string_view desc);
    /// The layout's text of `name`, kept before anything is written into it.
    const std::string& templateOf(std::string_view name);

    std::map<std::string, std::string, std::less<>> _templates;
    std::function<bool()> _touchMoved;
};

}  // namespace game
