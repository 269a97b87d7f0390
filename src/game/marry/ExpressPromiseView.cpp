/*
 * Shows a received marriage proposal and sends the player's answer. Opening takes the proposal
 * from the marriage model, draws both players and has drawCostLine word who pays. An answer goes
 * out first, then the proposal is cleared from the model and the change announced, and the view
 * closes. Without a proposal the view closes itself.
 */
#include "game/marry/ExpressPromiseView.h"

#include "data/cfg/ItemData.h"
#include "data/cfg/Lang.h"
#include "data/cfg/MarryData.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "game/marry/MarryCtrl.h"
#include "game/marry/MarryEvent.h"
#include "game/marry/RelationRules.h"
#include "game/marry/RelationTexts.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "util/Markup.h"
#include "util/tools/HeadIcon.h"
#include "util/tools/RichTextTools.h"

namespace game {
namespace {

using namespace RelationTexts;

constexpr int kProposerPaysAll = 1;
constexpr int kHalfEachPays = 2;
constexpr int kAccept = 1;
constexpr int kRefuse = 2;

std::string gradeName(int grade) {
    // Grades count from 1; one outside the table gives an empty name instead of a read past its
    // end.
    if (grade < 1 || grade > kGradeNames.count) return {};
    return config::lang[kGradeNames[grade - 1]];
}

/// The first cost of the grade's row, the grade being its place in the table.
std::optional<config::ItemAmount> gradeCost(int grade) {
    int place = 0;
    for (const auto& [key, row] : config::MarryData.weddingdinner) {
        // Grade 2 takes the second row whatever its key. A row without costs gives none, as does a
        // grade beyond the table.
        if (++place == grade) return row.loss.empty() ? std::nullopt : std::optional(row.loss.front());
    }
    return std::nullopt;
}

}  // namespace

void ExpressPromiseView::init() {
    _uiPath = "src/data/ui/marry/ExpressPromiseUI";
    on("onAcceptClick", [this] { answer(kAccept); });
    on("onCancelClick", [this] { answer(kRefuse); });
    // Closing this way sends no answer and leaves the proposal in the model.
    on("closeView", [this] { close(); });
    ignore("onSureClick");
}

void ExpressPromiseView::openViewCallBack() {
    setVisible("sure_btn", false);
    setVisible("cancle_btn", true);
    setVisible("express_btn", true);
    const MainRoleVo& me = *MainRoleVo::instance;
    util::Tools::setHeadIcon(me.role_sex, me.icon, image("head_img_1"));
    setText("name_txt_1", me.name);

    _proposal = MarryCtrl::instance->getModel().getMarryReceiveInfo();
    if (!_proposal) return close();
    util::Tools::setHeadIcon(_proposal->sex, _proposal->icon, image("head_img_2"));
    setText("name_txt_2", _proposal->name);
    // The cost parts all start hidden, and drawCostLine shows those that fit the proposal.
    for (const char* name : {"costImg_1", "costImg_2", "costImg_3", "costText"}) setVisible(name, false);
    drawCostLine(*_proposal);
}

void ExpressPromiseView::drawCostLine(const proto::U30911& proposal) {
    // The name goes into a markup line, so any markup signs in it are escaped first.
    const std::string proposer = util::escapeMarkup(proposal.name);
    const std::string grade = util::escapeMarkup(gradeName(proposal.type));
    std::string line;
    // Any other cost type leaves the line empty and the cost parts hidden.
    if (proposal.cost_type == kProposerPaysAll) {
        line = config::lang.format(kProposerPays, proposer, grade);
        setVisible("costImg_3", true);
    } else if (proposal.cost_type == kHalfEachPays) {
        const std::optional<config::ItemAmount> cost = gradeCost(proposal.type);
        // Without a known cost the half is worked out from 0 and the item's name is left out.
        const std::string half = relation_rules::halfCost(cost ? cost->num : 0);
        const config::ItemRow* item = cost ? config::ItemData.DATA1.find(cost->base_id) : nullptr;
        line = config::lang.format(kHalfPaid, proposer, grade, half + (item ? item->name : std::string()));
        setVisible(proposal.type == 1 ? "costImg_1" : "costImg_2", true);
        setVisible("costText", true);
        setText("costText", half);
    }
    util::Tools::ConvertTextToRichText(text("desc_txt"), line);
}

void ExpressPromiseView::answer(int result) {
    if (!_proposal) return close();
    MarryCtrl::instance->toAnswerMarry(_proposal->from_id, result);
    // Cleared before the event fires, so that listeners reading the model find no proposal.
    MarryCtrl::instance->getModel().setMarryReceiveInfo(std::nullopt);
    sys::fire(MarryEvent::MARRY_RECEIVE_INFO);
    close();
}

}  // namespace game
