/*
 * Checks what the player typed before it is sent, and makes up random accounts. Each check runs
 * its tests in a fixed order and gives the text id of the first that fails, so the player hears of
 * one fault at a time.
 */
#include "game/login/LoginRules.h"

#include <algorithm>

#include "game/common/SensitiveWordsCtrl.h"
#include "game/login/LoginTexts.h"
#include "native/Secrets.h"

namespace game {
namespace {

constexpr size_t kLeastBytes = 6;
constexpr size_t kMostBytes = 35;
constexpr size_t kRandomNameDigits = 9;
/// Letters and digits: 62 to the 16th, some 95 bits, where a guess has no better start than chance.
constexpr size_t kRandomPasswordCharacters = 16;
constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kLettersAndDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::string_view kCapitals = kLettersAndDigits.substr(0, 26);

// Counts bytes, not characters, and both bounds are allowed: 6 and 35 pass, 5 and 36 do not.
bool hasAllowedLength(std::string_view text) {
    return text.size() >= kLeastBytes && text.size() <= kMostBytes;
}

bool hasBlank(std::string_view text) {
    return text.find_first_of(" \t\n\r") != std::string_view::npos;
}

// Plain ranges do not depend on the locale, and they refuse the bytes of non-ASCII letters, which
// may be negative in a `char`.
bool isNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

/// From the system's secure source, each character equally likely: bytes that would favour the first characters of
/// `alphabet` are drawn again.
std::string randomCharacters(size_t count, std::string_view alphabet) {
    // The largest multiple of the alphabet's size that fits in 256. For 62 characters it is 256 -
    // 8 = 248: bytes 0 to 247 hit each character four times, and 248 to 255 are dropped.
    // `alphabet` must have 1 to 256 characters.
    const size_t usable = 256 - 256 % alphabet.size();
    std::string text;
    while (text.size() < count) {
        for (const unsigned char byte : native::randomBytes(count)) {
            if (byte < usable && text.size() < count) text += alphabet[byte % alphabet.size()];
        }
    }
    return text;
}

}  // namespace

std::optional<int> findRegistrationFault(const Credentials& account) {
    if (!hasAllowedLength(account.name)) return LoginTexts::kNameLength;
    if (!hasAllowedLength(account.password)) return LoginTexts::kPasswordLength;
    if (!std::ranges::all_of(account.name, isNameCharacter)) return LoginTexts::kNameCharacters;
    if (hasBlank(account.password)) return LoginTexts::kBlankInPassword;
    return std::nullopt;
}

std::optional<int> findPasswordChangeFault(const PasswordChange& change) {
    // Empty fields are reported before a mismatch, so a new password without its repetition counts
    // as an empty field.
    if (change.account.empty() || change.oldPassword.empty()) return LoginTexts::kEmptyField;
    if (change.newPassword.empty() || change.repeated.empty()) return LoginTexts::kEmptyField;
    if (change.newPassword != change.repeated) return LoginTexts::kPasswordsDiffer;
    return std::nullopt;
}

std::optional<int> findRoleNameFault(std::string_view name) {
    if (name.empty()) return LoginTexts::kNoRoleName;
    if (hasBlank(name)) return LoginTexts::kBlankInRoleName;
    // The name is refused if the word filter would alter it; the filtered text itself is not used.
    if (SensitiveWordsCtrl::instance->getString(name).changed) return LoginTexts::kSensitiveRoleName;
    return std::nullopt;
}

Credentials makeRandomCredentials() {
    // One capital and nine digits make 10 bytes, and the password has 16, so both lie within the 6
    // to 35 that registration allows.
    const std::string name = randomCharacters(1, kCapitals) + randomCharacters(kRandomNameDigits, kDigits);
    return {.name = name, .password = randomCharacters(kRandomPasswordCharacters, kLettersAndDigits)};
}

}  // namespace game
