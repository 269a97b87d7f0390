/*
 * Fills one reward row of the hall from its bound data and sends the claim when its button is
 * clicked. reset stores the row first, because the block and progress hooks of the page's subclass
 * read it back through getParam. Rows are recycled, so each pass sets visibility anew and refills
 * the rich text made earlier.
 */
#include "game/openActivity/OpenActivityItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/common/RewardCells.h"
#include "game/openActivity/OpenActivityCtrl.h"
#include "game/openActivity/OpeningModelHelpers.h"
#include "util/tools/RichTextTools.h"

namespace game {
namespace {

// Matches the numbers of Block and the length of _richTxt; a new block needs all three changed.
constexpr int kBlocks = 3;
constexpr int kCells = 5;

}  // namespace

void OpenActivityItem::init() {
    _uiPath = "src/data/ui/openActivity/OpenActivityItem";
    on("OnClick", &OpenActivityItem::OnClick);
}

void OpenActivityItem::reset(OpeningPageRow row) {
    _param = std::move(row);
    const OpeningPageRow& shown = _param;
    setVisible("already_bg", false);
    showGoal(block());

    const bool claimable = shown.state == OpeningRowState::kClaimable;
    const bool claimed = shown.state == OpeningRowState::kClaimed;
    auto& button = get<engine::Button>("Button");
    // A row short of its goal keeps the button in view but disabled; a claimed one swaps it for
    // the stamp.
    button.setVisible(!claimed);
    button.setEnabled(claimable);
    setVisible("already_img", claimed);

    // The smaller of the two sizes keeps the range inside the list: seven gains give the first
    // five, three give three.
    config::Gains cells(shown.row.gain.begin(),
                        shown.row.gain.begin() + std::min<size_t>(shown.row.gain.size(), kCells));
    showRewardCells(*this, cells, {.keepPlaces = true, .fullSizeCounts = true});
}

void OpenActivityItem::showGoal(Block shown) {
    // The block's value doubles as the suffix of its controls: Line is 3, so it uses txt_mc_3,
    // title_txt_3 and _richTxt[2].
    const int number = static_cast<int>(shown);
    for (int k = 1; k <= kBlocks; ++k) setVisible(fmt::format("txt_mc_{}", k), k == number);
    const std::string& desc = getParam().row.desc;
    if (shown == Block::Plain) return setText("title_txt_2", desc);

    engine::Handle<util::RichTextEx>& goal = _richTxt[number - 1];
    if (goal) {
        goal->reset(desc);
    } else {
        const bool wraps = shown == Block::Wrapped || wrapsLine();
        goal = util::Tools::ConvertTextToRichText(get<engine::Text>(fmt::format("title_txt_{}", number)), desc, !wraps)
                   .richText;
    }

    const std::string red = fmt::format("need_red_txt_{}", number);
    const std::string green = fmt::format("need_green_txt_{}", number);
    // Both are hidden first, since the row bound before may have left the other colour showing.
    setVisible(red, false);
    setVisible(green, false);
    const std::optional<RowProgress> counted = progress();
    if (!counted) return;
    // Reaching the number exactly is enough: 5 of 5 is green, 4 of 5 red.
    const std::string& line = counted->current >= counted->needed ? green : red;
    setText(line, util::Tools::progressText(counted->current, counted->needed));
    setVisible(line, true);
}

void OpenActivityItem::OnClick() {
    const OpeningPageRow& row = getParam();
    if (row.state != OpeningRowState::kClaimable) return;
    // Nothing changes in the row here; its state comes from the model.
    OpenActivityCtrl::sendReceive(row.realid, row.row.base);
}

std::optional<RowProgress> SurfacePeopleActivityItem::progress() const {
    return RowProgress{getParam().curPeople, opening_model::nth(getParam().row.value, 2)};
}

std::optional<RowProgress> TotalRechargeActivityItem::progress() const {
    return RowProgress{getParam().curCharge, opening_model::nth(getParam().row.value, 1)};
}

std::optional<RowProgress> PeopleRechargeActivityItem::progress() const {
    // The row's type is the number of players needed, as in the model's test of the same rows.
    return RowProgress{getParam().curPeople, getParam().row.type};
}

}  // namespace game
