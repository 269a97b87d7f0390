// The list of a rank board: its first places as cards, the rest as rows below them, the medals of places 1 to 3, and
// the player's own place under the list, "未上榜" while the player is not on the board. Boards come in pages of 20,
// asked for as the player scrolls down. Layouts nest it as "game/common/RankList"; the view
// around it loads the rank sheet.
#pragma once

#include <set>
#include <span>

#include "data/fields/Int64.h"
#include "game/base/ItemTemplate.h"
#include "game/base/list/ScrollView.h"

namespace game {

/// One place of a board, as the list shows it.
struct RankPlace {
    int64_t rank = 0;  ///< From 1; 0 or less for a player who is not on the board.
    Int64 rid;
    std::string name;  ///< Shown as plain text, whatever it holds.
    /// The board's columns after the name: rows show the first two, cards the last, which is the board's main value.
    std::vector<std::string> values;

    /// A rank that the board lacks, shown as an empty row.
    bool isBlank() const { return name.empty() && values.empty(); }
};

namespace RankRules {

inline constexpr int kPageSize = 20;
inline constexpr int64_t kMedals = 3;
/// Places beyond this are not shown, however many the server reports.
inline constexpr int64_t kMostPlaces = 1000;
inline constexpr std::string_view kRankSheet = "res/newui/rank.csprite";

/// "rank_N.png" of the rank sheet for places 1 to 3.
std::optional<std::string> getRankMedal(int64_t rank);
/// The place as a number, or "未上榜".
std::string getRankText(int64_t rank);
/// One row a rank from `first` up to the highest rank held, in order; a rank that the board lacks is a blank row.
std::vector<RankPlace> rowsFrom(std::span<const RankPlace> places, int64_t first);

}  // namespace RankRules

/// Which page of a board to ask for as the list scrolls down: each time its lowest fully shown row reaches a multiple
/// of 19, the page after it, n / 19 + 1, so that row 19 asks page 2, 38 page 3 and 57 page 4. Pages hold 20 places, so
/// the next one is asked for while rows of the last one are still below. Scrolling back over such a row asks the
/// same page again; the board keeps one place for each rank.
namespace RankPages {

inline constexpr int64_t kRowsPerAsk = 19;

/// The page to ask for when the row `lowestShown` (from 1) comes into view scrolling down; none for other rows.
std::optional<int64_t> pageToAsk(int64_t lowestShown);

}  // namespace RankPages

/// A row of the list, and the player's own row: medal or number, name and two values.
class RankRow final : public ItemOf<RankPlace> {
    void init() override;
    void onFlush() override;
};

/// A card of one of the first places.
class RankCard final : public ItemOf<RankPlace> {
    void init() override;
    void onFlush() override;
};

class RankList final : public UITemplate {
public:
    static constexpr int kMostCards = 3;

    /// How many of the first places show as cards, from 0 to 3; before the first board.
    void setCards(int cards);
    /// The titles above the rank, the name and the two value columns; an empty one keeps the layout's.
    void setTitles(std::span<const std::string> titles);
    /// A new board goes back to the top and selects its first place; a further page of the same board only grows the
    /// list where it stands.
    void setBoard(std::span<const RankPlace> places, bool isNew);
    /// A further page whose places all rank below those given so far: the list grows where it stands, at a cost that
    /// does not grow with the places held.
    void addPlaces(std::span<const RankPlace> more);
    /// The highest rank given so far; 0 for none.
    int64_t lastRank() const { return _lastRank; }
    void setOwn(const RankPlace& own);
    /// Hears the page that the list wants next, once each.
    void setPageHandler(std::function<void(int64_t page)> handler) { _onPage = std::move(handler); }
    /// Hears the place that the player chose, on a card or a row, and the first of a new board; once for each choice.
    void setSelectHandler(std::function<void(const RankPlace&)> handler) { _onSelect = std::move(handler); }

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;
    void makeList();
    void onScrolled(int bottomRow);
    void select(const RankPlace& place);
    /// Card `index`, from 1, shows the place, or hides for none, a blank or one beyond the cards shown.
    void showCard(int index, const RankPlace* place);

    int _cards = kMostCards;
    util::ScrollView<RankRow> _rows;
    util::EmptyHint _emptyHint;
    bool _hasList = false;
    int64_t _lastRank = 0;
    int64_t _selectedRank = 0;
    std::function<void(int64_t)> _onPage;
    std::function<void(const RankPlace&)> _onSelect;
};

}  // namespace game
