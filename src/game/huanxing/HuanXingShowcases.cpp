// The pop-ups that show a new fashion, title or totem on the pedestal.

#include "game/funcOpen/FuncOpenCtrl.h"
#include "game/funcOpen/FuncShowcaseRegistration.h"
#include "game/huanxing/FashionEvent.h"
#include "game/huanxing/HuanXingCtrl.h"
#include "game/huanxing/TotemEvent.h"
#include "game/title/TitleCtrl.h"
#include "game/title/TitleEvent.h"

namespace game {
namespace {

// Serves fashions and titles alike, since both are looked up by id in the one appearance table. No
// star is passed, so the bonus is that of the present star; an id without a row gives an empty
// list.
config::Attrs lookAttrs(int id) {
    return HuanXingCtrl::instance->getOutLookAttr(id);
}

const FuncShowcaseRegistration kFashionShowcase(FuncOpenRecord::kFashion,
                                                {.follow =
                                                     [](sys::Scope& scope) {
                                                         // The controller is looked up when the event fires,
                                                         // not while this constant is being built at program
                                                         // start, when the order of construction across files
                                                         // is not fixed.
                                                         scope.listen(FashionEvent::ACT_FASHION_SUCCESS, [](int id) {
                                                             FuncOpenCtrl::instance->showcase(FuncOpenRecord::kFashion,
                                                                                              id);
                                                         });
                                                     },
                                                 .attrs = &lookAttrs,
                                                 .putOn = [](int id) { HuanXingCtrl::instance->getOnFashion(id); }});

// Differs from the fashion pop-up in its event and in its wear request, which goes through the
// title controller instead of the collection.
const FuncShowcaseRegistration kTitleShowcase(FuncOpenRecord::kTitle,
                                              {.follow =
                                                   [](sys::Scope& scope) {
                                                       scope.listen(TitleEvent::GET_THE_TITLE, [](int id) {
                                                           FuncOpenCtrl::instance->showcase(FuncOpenRecord::kTitle, id);
                                                       });
                                                   },
                                               .attrs = &lookAttrs,
                                               .putOn = [](int id) { TitleCtrl::instance->sendPutOnReq(id); }});

/// A totem shows once, when its first level is reached after the login.
const FuncShowcaseRegistration kTotemShowcase(FuncOpenRecord::kTotem, {.follow = [](sys::Scope& scope) {
                                                  // Neither `attrs` nor `putOn` is given for totems,
                                                  // so both keep their defaults.
                                                  scope.listen(TotemEvent::TOTEM_ACHIEVEMENT,
                                                               [](int skinId, int level, bool isInitial) {
                                                                   // Level 1 with `isInitial` false opens the pop-up;
                                                                   // level 1 with it true does not, so totems already
                                                                   // lit are not shown again at login. Level 2 opens
                                                                   // nothing in either case.
                                                                   if (level == 1 && !isInitial)
                                                                       FuncOpenCtrl::instance->showcase(
                                                                           FuncOpenRecord::kTotem, skinId);
                                                               });
                                              }});

}  // namespace
}  // namespace game
