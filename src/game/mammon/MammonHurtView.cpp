/*
 * Draws the largest damage shares into three fixed rows as the view opens: it takes the ranking
 * from the controller's model, sorts it and fills or blanks each row.
 */
#include "game/mammon/MammonHurtView.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/cfg/Lang.h"
#include "game/mammon/MammonCtrl.h"
#include "game/mammon/MammonRules.h"
#include "game/mammon/MammonTexts.h"

namespace game {
namespace {

constexpr int kRows = 3;

}  // namespace

void MammonHurtView::init() {
    _uiPath = "src/data/ui/mammon/MammonHurtUI";
    on("closeView", [this] { close(); });
    on("exitClick", [this] { close(); });
}

void MammonHurtView::openViewCallBack() {
    std::optional<proto::U30303>& ranking = MammonCtrl::instance->getModel().getHurtData();
    std::vector<proto::U30303::Hurt> none;
    // Without a ranking the rows are drawn from an empty list and go blank.
    std::vector<proto::U30303::Hurt>& rows = ranking ? ranking->hurt : none;
    // This reorders the model's own list; being stable, it keeps equal shares in their order.
    std::ranges::stable_sort(rows, std::greater{}, &proto::U30303::Hurt::value);
    for (int row = 1; row <= kRows; ++row) {
        const std::string name = fmt::format("name_txt_{}", row);
        const std::string share = fmt::format("hurt_txt_{}", row);
        setText(name, "");
        setText(share, "");
        // With two entries, row 3 stops here and keeps the blanks just set.
        if (static_cast<size_t>(row) > rows.size()) continue;
        const proto::U30303::Hurt& entry = rows[static_cast<size_t>(row - 1)];
        setText(name, entry.name);
        setText(share, config::lang.format(MammonTexts::kShare, mammon::shareText(entry.value)));
    }
}

}  // namespace game
