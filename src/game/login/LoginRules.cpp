#include "game/login/LoginRules.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "game/chat/SensitiveWordsCtrl.h"

namespace game {
namespace {

constexpr int kPasswordsDifferText = 9006;
constexpr int kNameLengthText = 9060;
constexpr int kPasswordLengthText = 9062;
constexpr int kEmptyFieldText = 9066;
constexpr int kNameCharactersText = 9079;
constexpr int kBlankInPasswordText = 9080;
constexpr int kNoRoleNameText = 9083;
constexpr int kBlankInRoleNameText = 9084;
constexpr int kSensitiveRoleNameText = 9085;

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
    if (!hasAllowedLength(account.name)) return kNameLengthText;
    if (!hasAllowedLength(account.password)) return kPasswordLengthText;
    if (!std::ranges::all_of(account.name, isNameCharacter)) return kNameCharactersText;
    if (hasBlank(account.password)) return kBlankInPasswordText;
    return std::nullopt;
}

std::optional<int> findPasswordChangeFault(const PasswordChange& change) {
    if (change.account.empty() || change.oldPassword.empty()) return kEmptyFieldText;
    if (change.newPassword.empty() || change.repeated.empty()) return kEmptyFieldText;
    if (change.newPassword != change.repeated) return kPasswordsDifferText;
    return std::nullopt;
}

std::optional<int> findRoleNameFault(std::string_view name) {
    if (name.empty()) return kNoRoleNameText;
    if (hasBlank(name)) return kBlankInRoleNameText;
    if (SensitiveWordsCtrl::instance->getString(name).changed) return kSensitiveRoleNameText;
    return std::nullopt;
}

Credentials makeRandomCredentials() {
    std::string name = randomCharacters(1, 'A', 'Z');
    name += randomCharacters(kRandomNameDigits, '0', '9');
    return {.name = name, .password = randomCharacters(kLeastBytes, '0', '9')};
}

}  // namespace game
