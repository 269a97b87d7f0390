#include "game/guide/GuideCtrl.h"

namespace game {
namespace {

const sys::ModuleRegistration<GuideCtrl> kModule("guide");

}  // namespace
}  // namespace game
