// The board game's rules that need no screen: the colour of a route's cell and whether it holds a monster, the legs
// of a walk, what a landing announces and the red dot of the function's button.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/cfg/MonopolyData.h"
#include "data/proto/proto_165.h"

namespace game::monopoly {

/// The last cell of the board.
int maxCell();

/// A route's cell: its colour mark, and whether a monster stands on it. None for a route or a cell without a row, or
/// a value of another shape.
struct CellMark {
    int color = 0;
    bool monster = false;
};
std::optional<CellMark> cellMark(const config::MonopolyRoute& route, int cell);
/// The picture of a colour mark: 1 "color_1.png", 2 "color_2.png", 3 "color_3.png", 4 "color_5.png"; none for others.
std::optional<std::string> colorFrame(int mark);

/// The cells that a walk visits, one leg each, from the start's successor to the goal. A goal outside (start, last
/// cell] gives the one cell that the piece is put on: the goal held to the board.
struct Walk {
    std::vector<int> legs;
    int goal = 0;
    bool walks = true;  ///< False when the piece is put on the goal at once.
};
Walk walkOf(int start, int goal);

/// A reward's first gain, which an ordinary cell announces; none for an unknown reward id or an empty gain list.
const config::ItemAmount* firstGain(int rewardId);
/// The gain list of the lap's reward, which the last cell hands to the result screen: that of the first reward id.
/// Empty without a reward or for an unknown one.
config::Gains lapReward(const std::vector<proto::MonopolyReward>& rewards);
/// The centre notice of a gain: its quality's colour, its name and its count; none for an item without a row.
std::optional<std::string> gainLine(const config::ItemAmount& gain);

/// The dot of the function's button: dice held, and the laps not all done (an unknown lap count counts as not).
bool hasRedPoint(int64_t dice, std::optional<int> cycles);

}  // namespace game::monopoly
