// The divorce panel, which takes the overview's place in the hall's second tab: the rules, a consulted divorce that
// the spouse must accept (open only from the overview's `divorce_time` on) and a forced divorce that costs currency.
#pragma once

#include <optional>

#include "data/proto/proto_173.h"
#include "game/marry/MarryPage.h"

namespace game {

class MarryDivorceView final : public MarryPage {
public:
    /// Shown again: works the consult button out anew.
    void showPage() override;

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override { _partner.reset(); }

    void refreshConsult();
    void onConsultClick();
    void onForceClick();

    /// As it was when the panel was built.
    std::optional<proto::U17302> _partner;
};

}  // namespace game
