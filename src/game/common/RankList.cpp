#include "game/common/RankList.h"

#include <algorithm>
#include <map>

#include "data/cfg/Lang.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "game/common/CommonTexts.h"

namespace game {
namespace {

const TemplateRegistration<RankRow> kRow("game/common/RankRow");
const TemplateRegistration<RankCard> kCard("game/common/RankCard");
const TemplateRegistration<RankList> kList("game/common/RankList");

constexpr float kRowGap = 5;
constexpr int kShownValues = 2;
/// From the top of the cards' place to the top of the list, which takes it when there are no cards.
constexpr float kCardsHeight = 140;

/// Medal or number, name and the values from `firstValue` on, as rows and cards both draw them.
void drawPlace(LayoutOwner& owner, const RankPlace& place, int values, size_t firstValue = 0) {
    // A rank that the board lacks shows nothing; a player who is not on it still reads "未上榜".
    const bool isMissing = place.isBlank() && place.rank > 0;
    const auto medal = RankRules::getRankMedal(place.rank);
    owner.setVisible("medal", medal.has_value() && !isMissing);
    if (medal) owner.image("medal").loadCSprite(RankRules::kRankSheet, *medal);
    owner.setVisible("rankText", !medal && !isMissing);
    owner.setText("rankText", RankRules::getRankText(place.rank));
    owner.setText("nameText", place.name);
    for (int i = 0; i < values; ++i) {
        const size_t index = firstValue + static_cast<size_t>(i);
        owner.setText(fmt::format("value{}", i + 1), index < place.values.size() ? place.values[index] : "");
    }
}

}  // namespace

std::optional<std::string> RankRules::getRankMedal(int64_t rank) {
    if (rank < 1 || rank > kMedals) return std::nullopt;
    return fmt::format("rank_{}.png", rank);
}

std::string RankRules::getRankText(int64_t rank) {
    return rank < 1 ? config::lang[CommonTexts::kUnranked] : std::to_string(rank);
}

std::vector<RankPlace> RankRules::rowsFrom(std::span<const RankPlace> places, int64_t first) {
    std::map<int64_t, const RankPlace*> byRank;
    for (const RankPlace& place : places) {
        if (place.rank >= first && place.rank <= kMostPlaces) byRank.try_emplace(place.rank, &place);
    }
    std::vector<RankPlace> rows;
    if (byRank.empty()) return rows;
    for (int64_t rank = std::max<int64_t>(first, 1); rank <= byRank.rbegin()->first; ++rank) {
        const auto found = byRank.find(rank);
        rows.push_back(found != byRank.end() ? *found->second : RankPlace{.rank = rank});
    }
    return rows;
}

std::optional<int64_t> RankPages::pageToAsk(int64_t lowestShown) {
    if (lowestShown < kRowsPerAsk || lowestShown % kRowsPerAsk != 0) return std::nullopt;
    return lowestShown / kRowsPerAsk + 1;
}

// The rows and cards

void RankRow::init() {
    _uiPath = "src/data/ui/common/RankRowUI";
}

void RankRow::onFlush() {
    drawPlace(*this, getData().value_or(RankPlace{}), kShownValues);
}

void RankCard::init() {
    _uiPath = "src/data/ui/common/RankCardUI";
}

void RankCard::onFlush() {
    // A card has room for the board's main value, its last.
    const RankPlace place = getData().value_or(RankPlace{});
    drawPlace(*this, place, 1, place.values.empty() ? 0 : place.values.size() - 1);
}

// The list

void RankList::init() {
    _uiPath = "src/data/ui/common/RankListUI";
}

void RankList::openViewCallBack() {
    _hasList = false;
    // No card shows before the first board: the layout's are empty.
    for (int i = 1; i <= kMostCards; ++i) setVisible(fmt::format("card_{}", i), false);
    _lastRank = 0;
    _selectedRank = 0;
    setOwn(RankPlace{});
}

void RankList::closeViewCallBack() {
    _hasList = false;
}

void RankList::setCards(int cards) {
    if (_hasList) return;
    _cards = std::clamp(cards, 0, kMostCards);
}

void RankList::setTitles(std::span<const std::string> titles) {
    for (size_t i = 0; i < titles.size(); ++i) {
        const std::string name = fmt::format("title_{}", i + 1);
        if (!titles[i].empty() && getNodeByName(name)) setText(name, titles[i]);
    }
}

void RankList::makeList() {
    _hasList = true;
    for (int i = 1; i <= kMostCards; ++i) setVisible(fmt::format("card_{}", i), false);
    auto& list = get<engine::ScrollView>("list");
    if (_cards == 0) {
        // It grows upwards over the cards' place, whatever its anchor.
        const float bottom = list.getBoundingBox().minY();
        const engine::Size size = list.getContentSize();
        list.setContentSize({size.width, size.height + kCardsHeight});
        list.setPositionY(list.getPosition().y + bottom - list.getBoundingBox().minY());
    }
    _rows.createView(list, {.margin = kRowGap});
    _emptyHint.make(list, {});
    _rows.setScrollCallBack([this](util::ScrollStep step, int bottomRow) {
        if (step == util::ScrollStep::SCROLLVIEW_DOWN) onScrolled(bottomRow);
    });
    _rows.setItemCallBack([this](RankRow& row) {
        if (row.getData() && !row.getData()->isBlank()) select(*row.getData());
    });
}

void RankList::setBoard(std::span<const RankPlace> places, bool isNew) {
    if (!_hasList) makeList();
    _lastRank = 0;
    for (const RankPlace& place : places) _lastRank = std::max(_lastRank, place.rank);

    std::vector<RankPlace> cardPlaces;
    std::ranges::copy_if(places, std::back_inserter(cardPlaces),
                         [](const RankPlace& place) { return place.rank <= kMostCards; });
    const std::vector<RankPlace> top = RankRules::rowsFrom(cardPlaces, 1);
    for (int i = 1; i <= kMostCards; ++i) {
        const auto index = static_cast<size_t>(i - 1);
        showCard(i, index < top.size() ? &top[index] : nullptr);
    }
    _rows.setDataList(RankRules::rowsFrom(places, _cards + 1), isNew);
    // The whole board is empty, not only its rows below the cards.
    _emptyHint.update(top.empty());
    if (!isNew) return;
    _selectedRank = 0;
    const auto first = std::ranges::find_if(top, [](const RankPlace& place) { return !place.isBlank(); });
    if (first != top.end()) select(*first);
}

void RankList::addPlaces(std::span<const RankPlace> more) {
    if (more.empty()) return;
    if (!_hasList) makeList();
    for (const RankPlace& place : more) {
        if (place.rank >= 1 && place.rank <= _cards) showCard(static_cast<int>(place.rank), &place);
    }
    // Blank rows fill a gap between the places held and the new ones, as a whole binding would.
    _rows.addDataList(RankRules::rowsFrom(more, std::max<int64_t>(_lastRank, _cards) + 1));
    for (const RankPlace& place : more) _lastRank = std::max(_lastRank, place.rank);
    _emptyHint.update(false);
}

void RankList::showCard(int index, const RankPlace* place) {
    const bool shown = index <= _cards && place && !place->isBlank();
    setVisible(fmt::format("card_{}", index), shown);
    if (!shown) return;
    auto& card = nested<RankCard>(fmt::format("card_{}", index));
    card.setData(*place);
    card.addClickEventListener([this, chosen = *place] { select(chosen); });
}

void RankList::setOwn(const RankPlace& own) {
    nested<RankRow>("ownRow").setData(own);
}

void RankList::onScrolled(int bottomRow) {
    const auto page = RankPages::pageToAsk(_cards + bottomRow);
    if (!page) return;
    _rows.stopScrollIng();
    if (_onPage) _onPage(*page);
}

void RankList::select(const RankPlace& place) {
    // The scroll list reports its selected row again each time that row comes back into view.
    if (std::exchange(_selectedRank, place.rank) == place.rank) return;
    if (_onSelect) _onSelect(place);
}

}  // namespace game
