// The toy's page is the child's page over the toys; this registers it with the activities tab.
#include "game/marry/MarryActivityPanels.h"
#include "game/marry/child/NurtureView.h"

namespace game {
namespace {

const MarryActivityRegistration<ToyView> kToy("toy", "res/newui/marry/toyHead.csprite");

}  // namespace
}  // namespace game
