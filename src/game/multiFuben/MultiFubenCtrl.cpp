#include "game/multiFuben/MultiFubenCtrl.h"

namespace game {
namespace {

const sys::ModuleRegistration<MultiFubenCtrl> kModule("multiFubenCtrl");

}  // namespace
}  // namespace game
