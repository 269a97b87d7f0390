// The texts of the login, the account and server screens and the role creation, by id.
#pragma once

namespace game::LoginTexts {

inline constexpr int kPasswordChanged = 73;
inline constexpr int kConfirmClean = 76;
inline constexpr int kCleaned = 77;
inline constexpr int kFillInBoth = 140;
inline constexpr int kPasswordsDiffer = 9006;
inline constexpr int kWrongPassword = 9014;
inline constexpr int kNameLength = 9060;
inline constexpr int kPasswordLength = 9062;
inline constexpr int kLoginRefused = 9064;
inline constexpr int kLoginFailed = 9065;
inline constexpr int kEmptyField = 9066;
/// On the server bar, and when the server list's enter is tapped with no row chosen.
inline constexpr int kNoServerChosen = 9067;
inline constexpr int kGroupTitle = 9068;
inline constexpr int kRecentTitle = 9069;
inline constexpr int kServerUnit = 9070;
inline constexpr int kRegisterRefused = 9071;
inline constexpr int kRegisterFailed = 9072;
inline constexpr int kAgreeFirst = 9074;
inline constexpr int kMaintenance = 9075;
inline constexpr int kAnnounced = 9076;
/// When the login screen's enter is tapped while there is no server.
inline constexpr int kEnterWithoutServer = 9077;
inline constexpr int kEnterFailed = 9078;
inline constexpr int kNameCharacters = 9079;
inline constexpr int kBlankInPassword = 9080;
inline constexpr int kNoRoleName = 9083;
inline constexpr int kBlankInRoleName = 9084;
inline constexpr int kSensitiveRoleName = 9085;
inline constexpr int kLoadingDescription = 9227;
inline constexpr int kLicence = 9235;

}  // namespace game::LoginTexts
