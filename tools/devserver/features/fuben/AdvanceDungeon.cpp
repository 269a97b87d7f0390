// The advancement dungeons, one an advancement line, whose purchase resets the day's count once it has been entered.
#include "data/cfg/DungeonData.h"
#include "devserver/features/DungeonKind.h"

namespace devserver {
namespace {

const DungeonKindRegistration kAdvance({.type = config::kAdvanceDungeon, .resetsDay = true});

}  // namespace
}  // namespace devserver
