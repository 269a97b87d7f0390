// The package names of the game's editions, as the settings "androidPackageName" and "iosPackageName" give them.
#pragma once

#include <string_view>

namespace game::PackageName {

// Editions of other publishers, which have no Facebook login.
inline constexpr std::string_view kPartnerAndroid = "org.quillet.partner";
inline constexpr std::string_view kPartnerIos = "org.quillet.partner.ios";
inline constexpr std::string_view kSecondPartnerAndroid = "org.quillet.partner2";

}  // namespace game::PackageName
