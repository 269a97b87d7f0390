/*
 * Opening the page asks for the first page of the wall and for the player's own declaration; both
 * replies land in the model, and their events redraw the list and the row above it. Scrolling down
 * asks for further pages, which come back through the same event and the same redraw. Posting
 * takes the typed words or the sample shown in the empty field, held back by a cooldown that lasts
 * within one opening of the hall.
 */
#include "game/marry/MarryDeclarationView.h"

#include "data/cfg/Lang.h"
#include "data/cfg/MarryData.h"
#include "engine/base/Random.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"
#include "game/base/Notices.h"
#include "game/marry/MarryCtrl.h"
#include "game/marry/MarryDeclarationTexts.h"
#include "game/marry/MarryEvent.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "sys/Time.h"

namespace game {
namespace {

const MarryTabRegistration<MarryDeclarationView> kTab(MarryTab::kDeclaration);
const TemplateRegistration<MarryDeclarationItem> kRow("game/marry/MarryDeclarationItem");

const engine::Size kRowSize{909, 94};
constexpr float kRowGap = 5;
/// The list's height, and its height below the player's own row.
constexpr float kFullHeight = 483;
// The difference, 483 - 381 = 102, makes room for the player's own row, which is 94 high, with 8
// left over.
constexpr float kBelowOwnRow = 381;

/// One of the sample sentences for the player's sex, each as likely; empty when the table has none.
std::string sampleSentence() {
    // Pointers into the table, so that only the chosen sentence is copied.
    std::vector<const std::string*> sentences;
    if (MainRoleVo::instance->role_sex == 0) {
        for (const auto& [index, row] : config::MarryData.declaration_female_random)
            sentences.push_back(&row.declaration_female_desc);
    } else {
        for (const auto& [index, row] : config::MarryData.declaration_male_random)
            sentences.push_back(&row.declaration_male_desc);
    }
    // Without this return an empty table would give an upper bound of -1 and an index outside the
    // list.
    if (sentences.empty()) return {};
    return *sentences[static_cast<size_t>(
        engine::Random::instance->between(0, static_cast<int>(sentences.size()) - 1))];
}

}  // namespace

void MarryDeclarationView::init() {
    _uiPath = "src/data/ui/marry/MarryDeclarationUI";
    on("onRandomClick", &MarryDeclarationView::onRandomClick);
    on("onSendClick", &MarryDeclarationView::onSendClick);
}

void MarryDeclarationView::openViewCallBack() {
    // Switching tabs within one opening of the hall keeps the cooldown; a new opening starts
    // without one, as a last post at 0 lies far in the past.
    if (_postOpening != MarryCtrl::instance->hallOpenings()) _lastPost = 0;
    get<engine::TextField>("InputText")
        .setMaxLength(static_cast<size_t>(config::MarryData.keyvalue.words_len_limit.value));
    // Hidden until `syncSelfData` finds a declaration to show.
    setVisible("FileNode_1", false);
    setScrollView();
    _firstUpdate = true;
    // Listening comes before the two requests, so no reply can slip by unheard.
    listen(MarryEvent::GET_DECLARATION_INFO, &MarryDeclarationView::updateList);
    listen(MarryEvent::SYNC_SELF_DECLARATION, &MarryDeclarationView::syncSelfData);
    MarryCtrl::instance->sendToGetDeclarationInfo(1);
    MarryCtrl::instance->getSelfDeclaration();
    onRandomClick();
}

void MarryDeclarationView::setScrollView() {
    auto& scroll = get<engine::ScrollView>("scrollTitle");
    scroll.setContentSize({kRowSize.width, kFullHeight});
    _list.createView(scroll, {.maxNum = kVisibleRows, .margin = kRowGap, .size = kRowSize});
    _list.setScrollCallBack(guard(&MarryDeclarationView::scrollCallBack));
}

// Pages are of ten rows, so the next is asked for a row before the loaded ones run out.
void MarryDeclarationView::scrollCallBack(util::ScrollStep step, int bottomRow) {
    // Only a downward step to a full multiple of `kRowsBeforeNextPage` goes on; row 0 is a
    // multiple too and is ruled out separately.
    if (step != util::ScrollStep::SCROLLVIEW_DOWN || bottomRow <= 0 || bottomRow % kRowsBeforeNextPage != 0) return;
    _list.stopScrollIng();
    // At `kRowsBeforeNextPage` rows this asks for page 2, at twice as many for page 3.
    MarryCtrl::instance->sendToGetDeclarationInfo(bottomRow / kRowsBeforeNextPage + 1);
}

void MarryDeclarationView::updateList() {
    // The wall shows its ranks from the first up to the first one missing.
    const std::map<int, proto::U30902::Entry>& table = MarryCtrl::instance->getModel().getDeclarationList();
    std::vector<proto::U30902::Entry> rows;
    // With ranks 1, 2 and 4 loaded, two rows are shown; rank 4 waits until 3 arrives.
    for (int rank = 1;; ++rank) {
        const auto entry = table.find(rank);
        if (entry == table.end()) break;
        rows.push_back(entry->second);
    }
    auto& scroll = get<engine::ScrollView>("scrollTitle");
    scroll.setTouchEnabled(!rows.empty());
    // An empty table leaves the list as it is and `_firstUpdate` set, so the first real rows still
    // get the reset.
    if (!rows.empty()) setListData(std::move(rows));
}

void MarryDeclarationView::setListData(std::vector<proto::U30902::Entry> rows) {
    // Later pages hand over the longer list without asking for a reset; only the first rows after
    // opening do so and select the first row.
    if (!_firstUpdate) return _list.setDataList(std::move(rows));
    _firstUpdate = false;
    _list.setDataList(std::move(rows), /*reset=*/true);
    _list.setSelect(1);
}

void MarryDeclarationView::syncSelfData() {
    const std::optional<proto::U30956>& own = MarryCtrl::instance->getModel().getSelfDeclaration();
    // A player who has posted nothing gets no row of their own, and the list keeps its full
    // height.
    if (!own) return;
    setVisible("FileNode_1", true);
    nested<MarryDeclarationItem>("FileNode_1").setSelfData(*own);
    auto& scroll = get<engine::ScrollView>("scrollTitle");
    // The height test makes this happen once: a later sync finds 381 and leaves the list where it
    // is. Comparing floats exactly works because the height was set from these same constants.
    if (!_list.getDataList().empty() && scroll.getContentSize().height != kBelowOwnRow) {
        scroll.setContentSize({kRowSize.width, kBelowOwnRow});
        // The rows stood in the taller list: they are placed again, from the top, in the shorter one.
        _list.setDataList(_list.getDataList(), /*reset=*/true);
    }
}

void MarryDeclarationView::onRandomClick() {
    // Goes in as the placeholder, so words already typed are not touched.
    get<engine::TextField>("InputText").setPlaceHolder(sampleSentence());
}

void MarryDeclarationView::onSendClick() {
    const int64_t now = sys::Time::instance->getServerTime();
    const int64_t cooldown = config::MarryData.keyvalue.words_cd.value;
    // With a cooldown of 60 and a post at 1000, a try at 1045 is told to wait 15 more; at 1060 it
    // passes.
    if (const int64_t elapsed = now - _lastPost; elapsed < cooldown)
        return showNotice(config::lang.format(MarryDeclarationTexts::kTooSoon, cooldown - elapsed));

    auto& input = get<engine::TextField>("InputText");
    std::string words = input.getString();
    // An empty field posts the sample sentence that the player sees in it.
    if (words.empty()) words = input.getPlaceHolder();
    if (words.empty()) return showNotice(MarryDeclarationTexts::kNothingToPost);

    // The cooldown starts only here, so a refused or empty try costs nothing.
    _lastPost = now;
    // Ties the cooldown to this opening of the hall, which `openViewCallBack` compares.
    _postOpening = MarryCtrl::instance->hallOpenings();
    MarryCtrl::instance->publishDeclarationInfo(words);
    input.setString("");
}

}  // namespace game
