/*
 * Chooses pages and share art by comparing the build's package settings with the known editions.
 * The optional getters turn an empty setting into none, while sharePage passes it on as an empty
 * string.
 */
#include "game/sdk/EditionPages.h"

#include "engine/base/Strings.h"
#include "game/login/PackageName.h"
#include "game/sdk/KitCalls.h"

namespace game::EditionPages {
namespace {

using namespace KitCalls;

std::optional<std::string> address(std::string_view key) {
    std::string url = setting(key);
    if (url.empty()) return std::nullopt;
    return url;
}

std::string iosPackage() {
    return setting("iosPackageName");
}

}  // namespace

std::optional<std::string> ratingPage() {
    if (isIos()) {
        // On iOS a package that matches no partner gets the product's listing, whereas Android
        // below needs a known package and otherwise has no page.
        return address(iosPackage() == PackageName::breltIosStoreId ? "PartnerStoreListingUrl" : "StoreListingUrl");
    }
    if (!isAndroid()) return std::nullopt;
    const std::string package = androidPackage();
    if (package == PackageName::tavotw) return address("StorePageUrl");
    if (package == PackageName::brelt) return address("PartnerStorePageUrl");
    if (package == PackageName::brelt_vosk) return address("Partner2StorePageUrl");
    return std::nullopt;
}

std::optional<std::string> fanPage() {
    if (!isIos() && !isAndroid()) return std::nullopt;
    return address("FanPageUrl");
}

std::string sharePage() {
    return setting("SharePageUrl");
}

ShareArt shareArt() {
    const std::string android = androidPackage();
    const std::string ios = iosPackage();
    // Either platform's package setting is enough to pick the partner's picture, and an unknown
    // package falls back to the product's.
    if (android == PackageName::brelt || ios == PackageName::breltIos) return ShareArt::Partner;
    if (android == PackageName::brelt_vosk) return ShareArt::Partner2;
    return ShareArt::Product;
}

std::optional<int> packageVersion() {
    return engine::parseNumber<int>(setting("PackageVersion"));
}

}  // namespace game::EditionPages
