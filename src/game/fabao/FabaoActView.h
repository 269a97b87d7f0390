// The popup that greets a newly claimed artefact on the message layer: its model, name, attributes and power, with the
// choice of wearing it at once.
#pragma once

#include "data/proto/proto_213.h"
#include "game/base/BaseView.h"
#include "game/tools/UIModel.h"

namespace game {

class FabaoActView final : public ViewWith<proto::FaqiRecord> {
public:
    /// Wears it, and closes.
    void onClickBtn();
    void onClickClose() { close(); }

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override { _anim.clear(); }

    UIModel _anim;
};

}  // namespace game
