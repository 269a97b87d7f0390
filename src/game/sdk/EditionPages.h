// The outside pages of the installed edition and the package's version, from the build's settings: where the rating
// tab sends the player to rate the game, the product's fan page, the page that the share tab shares, and which
// edition's picture the share tab shows. Every address is a setting of the edition and empty unless set:
//
//     StorePageUrl, StoreListingUrl      the product's Android store page and iOS store listing
//     PartnerStorePageUrl, PartnerStoreListingUrl, Partner2StorePageUrl
//                                        the same of the partner's two editions
//     FanPageUrl, SharePageUrl           the product's fan page, and the page to share
//     PackageVersion                     the installed package's version, a whole number
#pragma once

#include <optional>
#include <string>

namespace game::EditionPages {

/// The store page on which the installed edition is rated: by the package name on Android and iOS, none on any other
/// platform, for an Android package of no known edition, or where the setting is empty.
std::optional<std::string> ratingPage();
/// The fan page on Android and iOS, none elsewhere or where it is not set.
std::optional<std::string> fanPage();
std::string sharePage();

/// Whose share picture the share tab shows.
enum class ShareArt { Product, Partner, Partner2 };
ShareArt shareArt();

/// The package's version; none when the build sets none, or not a whole number.
std::optional<int> packageVersion();

}  // namespace game::EditionPages
