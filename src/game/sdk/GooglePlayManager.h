// Reports a finished Google Play purchase of the generic kit to the web service, which checks it with the store.
#pragma once

#include <string>

#include "engine/base/Singleton.h"

namespace game {

class GooglePlayManager final : public engine::Singleton<GooglePlayManager> {
public:
    /// `text` is the order id, the product id and the purchase token, joined by ",".
    void paySuccess(const std::string& text);
};

}  // namespace game
