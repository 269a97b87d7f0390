// The couple dungeon's question: up to three choices shown as items, each with its button. A choice answers and closes
// the window; the close button closes it without an answer, and a tap beside the dialog does nothing.
#pragma once

#include "data/proto/proto_135.h"
#include "game/base/BaseView.h"

namespace game {

class MarryFubenSelectView final : public ViewWith<proto::U13523> {
public:
    static constexpr int kChoices = 3;

    /// Answers with the choice at place `place`, from 1; nothing for a place the question has no choice for.
    void choose(int place);

protected:
    void init() override;
    void openViewCallBack() override;
};

}  // namespace game
