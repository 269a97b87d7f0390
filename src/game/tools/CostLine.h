// What something costs, as "owned/needed" beside the item's cell or the currency's icon: the owned part white (or
// green) when it covers the need and red when it does not. While its scope lasts it redraws itself on every change of
// the bag and of the currency, and at no other time.
//
//     game::CostLine _cost{scope()};  // a member of the view
//     _cost.show(text("costText"), row.loss.at(0), {.cell = &nested<GameItem>("costItem")});
#pragma once

#include <functional>
#include <string>

#include "data/cfg/Records.h"
#include "engine/base/Color.h"
#include "engine/base/Object.h"

namespace engine {
class Sprite;
class Text;
}  // namespace engine

namespace sys {
class Scope;
}

namespace game {

class GameItem;

inline constexpr engine::Color kCostCoveredWhite{255, 255, 255, 255};
inline constexpr engine::Color kCostCoveredGreen{151, 255, 105, 255};
inline constexpr engine::Color kCostShortRed{255, 0, 0, 255};

struct CostLineStyle {
    engine::Color covered = kCostCoveredWhite;
    engine::Color shortColor = kCostShortRed;
    std::string format = "{}/{}";    ///< Of the owned and the needed count; "{}" shows the owned count alone.
    GameItem* cell = nullptr;        ///< Shows the item, without a count.
    engine::Sprite* icon = nullptr;  ///< Shows the item's or currency's icon, `iconSize` wide.
    float iconSize = 36;
};

/// What a line of another kind counts, and how often it looks again besides the bag's and the currency's changes.
struct CostLineWatch {
    /// Counts only the pieces whose time has not run out.
    bool validOnly = false;
    /// Counts only the bound copies.
    bool boundOnly = false;
    /// Counts only the copies that never run out, leaving out every copy with a time on it.
    bool permanentOnly = false;
    /// Looks again every so many frames, for pieces that run out without a change of the bag; the line is then drawn
    /// again only when the count changed. 0 looks on changes only.
    int everyFrames = 0;
};

class CostLine {
public:
    explicit CostLine(sys::Scope& scope) : _scope(&scope) {}
    /// Its listeners know it by its address.
    CostLine(const CostLine&) = delete;
    CostLine& operator=(const CostLine&) = delete;

    /// Gets the owned and the needed count, and whether the one covers the other.
    using Draw = std::function<void(int64_t owned, int64_t needed, bool covered)>;

    /// A need of 0 or less is always covered.
    void show(engine::Text& text, const config::ItemAmount& cost, CostLineStyle style = {});
    /// For a line of another kind, such as rich text with a colour in its markup.
    void show(const config::ItemAmount& cost, Draw draw, CostLineWatch watch = {});
    void refresh();
    /// Draws "owned/needed" as the count of the cost's own item cell, as a list of exchanges shows what each takes,
    /// large counts in ten-thousands as the cell writes them: `show(cost,
    /// CostLine::countOn(nested<GameItem>("item_1")))` after the cell has been given the item.
    static Draw countOn(GameItem& cell);
    /// Draws nothing more until the next `show`, for a line that has nothing to cost any more.
    void clear();

    int64_t owned() const;
    bool isCovered() const { return owned() >= _cost.num; }

private:
    void listenToChanges();
    void poll();

    sys::Scope* _scope;
    engine::Handle<engine::Text> _text;
    config::ItemAmount _cost;
    CostLineStyle _style;
    Draw _draw;
    CostLineWatch _watch;
    int64_t _drawnOwned = 0;
};

}  // namespace game
