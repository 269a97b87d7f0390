#include "game/login/LoginRules.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "game/chat/SensitiveWordsCtrl.h"
#include "game/login/LoginTexts.h"

namespace game {
namespace {

constexpr size_t kLeastBytes = 6;
constexpr size_t kMostBytes = 35;
constexpr size_t kRandomNameDigits = 9;

bool hasAllowedLength(std::string_view text) {
    return text.size() >= kLeastBytes && text.size() <= kMostBytes;
}

bool hasBlank(std::string_view text) {
    return text.find_first_of(" \t\n\r") != std::string_view::npos;
}

bool isNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

std::string randomCharacters(size_t count, char first, char last) {
    std::string text(count, first);
    for (char& c : text) c = static_cast<char>(engine::Random::instance->between(first, last));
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
    if (change.account.empty() || change.oldPassword.empty()) return LoginTexts::kEmptyField;
    if (change.newPassword.empty() || change.repeated.empty()) return LoginTexts::kEmptyField;
    if (change.newPassword != change.repeated) return LoginTexts::kPasswordsDiffer;
    return std::nullopt;
}

std::optional<int> findRoleNameFault(std::string_view name) {
    if (name.empty()) return LoginTexts::kNoRoleName;
    if (hasBlank(name)) return LoginTexts::kBlankInRoleName;
    if (SensitiveWordsCtrl::instance->getString(name).changed) return LoginTexts::kSensitiveRoleName;
    return std::nullopt;
}

Credentials makeRandomCredentials() {
    std::string name = randomCharacters(1, 'A', 'Z');
    name += randomCharacters(kRandomNameDigits, '0', '9');
    return {.name = name, .password = randomCharacters(kLeastBytes, '0', '9')};
}

}  // namespace game
