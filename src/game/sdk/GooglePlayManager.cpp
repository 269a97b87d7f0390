/*
 * Turns the kit's purchase text into a signed trade and posts it without handling the answer; with
 * no server chosen, nothing is sent.
 */
#include "game/sdk/GooglePlayManager.h"

#include "game/sdk/KitCalls.h"
#include "game/sdk/PayTrade.h"
#include "native/Bridge.h"

namespace game {

void GooglePlayManager::paySuccess(const std::string& text) {
    if (!KitCalls::chosenServer()) return;
    const native::Form fields =
        PayTrade::tradeFields(KitCalls::field(text, 1), KitCalls::field(text, 0), PayTrade::tradeTime());
    // The signature covers only the trade fields, so the extra ones go into a copy.
    native::Form body = fields;
    body.add("package_name", KitCalls::androidPackage())
        .add("rid", KitCalls::roleIdOnServer())
        .add("sign", PayTrade::signatureOf(fields, native::Bridge::instance->getWebKey()))
        .add("token", KitCalls::field(text, 2));
    PayTrade::post(PayTrade::getSDKTradeUrl(false), body, {});
}

}  // namespace game
