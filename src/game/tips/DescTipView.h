// A scrolling rule text. A link in it, `url=mode,map,x,y[,jump kind,jump id]`, sends the role to that point, on foot
// for mode 1 and by fly shoes for mode 2, and makes the jump on arrival.
#pragma once

#include "data/cfg/Records.h"
#include "game/base/BaseView.h"

namespace game {

/// Unless it has both, the popup shows neither.
struct DescParam {
    std::optional<std::string> title;
    std::optional<std::string> content;
};

class DescTipView final : public ViewWith<DescParam> {
    void init() override;
    void openViewCallBack() override;
    void urlClick(const std::string& url);
    void travel(std::string_view url);
    void closeView();

    std::optional<config::Jump> _deply;  ///< Of the last link followed.
};

}  // namespace game
