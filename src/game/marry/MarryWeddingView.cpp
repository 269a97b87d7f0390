/*
 * Fills a tab with the wedding grades and two dressed figures, and sends a proposal at the grade
 * picked. Opening the tab numbers the table's rows from 1, selects the first and asks the server
 * for the overview, whose answer supplies the partner. Picking a row stores its number in
 * `_grade`. A click on marry checks the role's level and opens a dialog; the dialog's answer runs
 * propose, which joins partner, grade and payment choice. Closing drops the figures and the
 * partner, so the next opening has to fetch the partner again.
 */
#include "game/marry/MarryWeddingView.h"

#include "data/cfg/ItemData.h"
#include "data/cfg/Lang.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "game/base/Notices.h"
#include "game/common/RewardCells.h"
#include "game/friend/FriendCtrl.h"
#include "game/marry/MarryCtrl.h"
#include "game/marry/MarryEvent.h"
#include "game/marry/RelationRules.h"
#include "game/marry/RelationTexts.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/tools/Costs.h"
#include "util/tools/Levels.h"

namespace game {
namespace {

using namespace RelationTexts;
namespace rules = relation_rules;

const MarryTabRegistration<MarryWeddingView> kMarryWeddingViewTab(MarryTab::kWedding);

constexpr int kMale = 1;
constexpr int kFemale = 0;
constexpr int kMarryWeddingViewSingle = 0;
constexpr const char* kMarryWeddingViewSheet = "res/newui/marry/hunli.csprite";

// An id without a row gives an empty name, so the proposal text can still be built for a grade
// without a cost.
std::string itemName(int baseId) {
    const config::ItemRow* item = config::ItemData.DATA1.find(baseId);
    return item ? item->name : std::string();
}

/// A groom and a bride in the wedding clothes, the player's own sex on the left.
Look weddingLook(int sex) {
    const auto& settings = config::MarryData.keyvalue;
    return {.role_sex = sex,
            .skin_fashion = sex == kMale ? settings.male_fashion_id.value : settings.female_fashion_id.value};
}

engine::Owned<ShowTemplate> standFigure(engine::Node& holder, int sex) {
    auto figure = engine::make<ShowTemplate>(holder);
    figure->setData(weddingLook(sex));
    figure->setmountVisible(false);
    return figure;
}

}  // namespace

void MarryWeddingItem::init() {
    _uiPath = "src/data/ui/marry/MarryWeddingItem";
}

void MarryWeddingItem::onFlush() {
    const config::MarryTables::Wedding& row = data().row;
    const rules::GradeFrames frames = rules::gradeFrames(row.type);
    image("type_img").loadCSprite(kMarryWeddingViewSheet, frames.typeImage);
    image("titleImg").loadCSprite(kMarryWeddingViewSheet, frames.titleImage);
    // Only the first cost is shown. A grade with an empty list reads "0" and leaves the currency
    // picture alone.
    const config::ItemAmount* cost = row.loss.empty() ? nullptr : &row.loss.front();
    if (cost) {
        // Another currency keeps the layout's picture.
        if (const auto frame = util::Tools::goldIconFrame(cost->base_id))
            image("gold_img").loadCSprite(util::Tools::kGoldIconSheet, *frame);
    }
    setText("gold_txt", cost ? std::to_string(cost->num) : std::string("0"));
    showRewardCells(*this, row.gain, {.keepPlaces = true});
    selectChange(isSelect());
}

void MarryWeddingItem::selectChange(bool selected) {
    get<engine::CheckBox>("checkbox").setSelected(selected);
    setVisible("select_s", selected);
    setVisible("select_n", !selected);
}

void MarryWeddingView::init() {
    _uiPath = "src/data/ui/marry/MarryWeddingUI";
    on("onMarryClick", &MarryWeddingView::onMarryClick);
}

void MarryWeddingView::openViewCallBack() {
    setText("desc_txt", config::lang[kWeddingDesc]);
    const bool male = MainRoleVo::instance->role_sex == kMale;
    _myFigure = standFigure(node("my_container"), male ? kMale : kFemale);
    _otherFigure = standFigure(node("other_container"), male ? kFemale : kMale);
    // Listening comes before the request at the end of this method, so the answer finds its
    // handler in place.
    listen(MarryEvent::GET_OVER_INFO, &MarryWeddingView::keepOverview);

    std::vector<WeddingGrade> grades;
    for (const auto& [key, row] : config::MarryData.weddingdinner) {
        // The size is read before the row is added, so the first row gets 1, the second 2. The
        // number follows the table's order and not its key, which lets onMarryClick use it as a
        // list position.
        grades.push_back({static_cast<int>(grades.size()) + 1, row});
    }
    _grades.createView(get<engine::ListView>("ListView"), {.interval = 0});
    _grades.setSelectEventListener([this](MarryWeddingItem& item) { _grade = item.getData()->grade; });
    _grades.setDataList(std::move(grades));
    _grade = 1;
    _grades.selectToIndex(1);
    MarryCtrl::instance->sentToGetOverInfo();
}

void MarryWeddingView::closeViewCallBack() {
    _myFigure.reset();
    _otherFigure.reset();
    _partner.reset();
}

void MarryWeddingView::keepOverview() {
    _partner = MarryCtrl::instance->getModel().getTargetData();
}

void MarryWeddingView::onMarryClick() {
    // The raw level is compared; convertStepLev only shapes the number for the notice.
    const int limit = config::MarryData.keyvalue.marry_lev_limit.value;
    if (MainRoleVo::instance->role_lev < limit) {
        return showNotice(config::lang.format(kProposeLevel, util::Tools::convertStepLev(limit)));
    }
    const MarryWeddingItem* item = _grades.getItem(_grade);
    if (!item || !item->getData()) return;
    const config::MarryTables::Wedding* row = &item->getData()->row;
    const config::ItemAmount cost = row->loss.empty() ? config::ItemAmount{} : row->loss.front();
    MarryCtrl::instance->openMarryAlertView({
        .title = config::lang[kProposeTitle],
        .check1 = config::lang[kIPayAll],
        .check2 = config::lang[kHalfEach],
        .desc = config::lang.format(kProposal, cost.num, itemName(cost.base_id), row->name),
        .callback = guard([this](int costType) { propose(costType); }),
    });
}

// Runs when the dialog is answered and reads `_grade` at that moment. A single player is taken to
// the friends view and nothing is sent; without a partner from the overview the answer has no
// effect.
void MarryWeddingView::propose(int costType) {
    if (MainRoleVo::instance->marry_type == kMarryWeddingViewSingle) return FriendCtrl::instance->openView(1);
    if (!_partner) return;
    MarryCtrl::instance->sendToMarry(_partner->rid, _grade, costType);
}

}  // namespace game
