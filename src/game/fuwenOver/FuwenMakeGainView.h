// What a successful rune making gave: the first rune made and its name, over the window, until its button closes it.
// It shows on the result screens' layout of a single prize.
#pragma once

#include "data/proto/proto_161.h"
#include "game/base/BaseView.h"

namespace game {

class FuwenMakeGainView final : public ViewWith<proto::U16121> {
public:
    void init() override;
    void onEnterClick() { close(); }

private:
    void openViewCallBack() override;
};

}  // namespace game
