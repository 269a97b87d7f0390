// The package names of the game's editions, as the settings "androidPackageName" and "iosPackageName" give them.
#pragma once

#include <string_view>

namespace game::PackageName {

/// The product's own editions.
inline constexpr std::string_view tavotw = "org.quillet.game";
inline constexpr std::string_view tavoios = "org.quillet.game.ios";
/// The edition that pays through MyCard.
inline constexpr std::string_view didazareva = "org.quillet.mycard";
// The partner's editions, whose kit logs in with a token that the web service exchanges for the account. They offer
// no Facebook login.
inline constexpr std::string_view brelt = "org.quillet.partner";
inline constexpr std::string_view brelt_vosk = "org.quillet.partner2";
inline constexpr std::string_view breltIos = "org.quillet.partner.ios";
/// The fixed package id under which the partner's iOS edition is listed in the store.
inline constexpr std::string_view breltIosStoreId = "org.quillet.partner.appstore";

}  // namespace game::PackageName
