// The pop-up that shows a newly activated beauty, whose button opens her page.

#include "game/funcOpen/FuncOpenCtrl.h"
#include "game/funcOpen/FuncShowcaseRegistration.h"
#include "game/meiren/MeiRenCtrl.h"
#include "game/meiren/MeiRenEvent.h"

namespace game {
namespace {

// Built during static initialisation, so both callbacks look up the controller instances when they
// run, not while this object is constructed.
const FuncShowcaseRegistration kBeautyShowcase(FuncOpenRecord::kBeauty,
                                               {.follow =
                                                    [](sys::Scope& scope) {
                                                        // The subscription is made on the scope handed in,
                                                        // not on this static object, and the id from the
                                                        // event goes to the showcase unchanged, so the
                                                        // pop-up and the page speak of the same beauty.
                                                        scope.listen(MeiRenEvent::ACTIVATE, [](int id) {
                                                            FuncOpenCtrl::instance->showcase(FuncOpenRecord::kBeauty,
                                                                                             id);
                                                        });
                                                    },
                                                .check = [](int id) { MeiRenCtrl::instance->openView(id); }});

}  // namespace
}  // namespace game
