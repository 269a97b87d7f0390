// Before it is encrypted the value reads "name,name=password,password".
#include "game/login/StoredAccounts.h"

#include <fmt/format.h>

#include "engine/base/Strings.h"
#include "engine/io/Encoding.h"
#include "engine/io/UserDefault.h"
#include "native/Bridge.h"

namespace game {
namespace {

constexpr std::string_view kKey = "GACOUNT";
/// Begins a value that is percent-encoded because it holds a separator; all others stand as they are.
constexpr char kEscapeMark = '\x1B';

std::string escape(const std::string& value) {
    const bool isPlain = value.find_first_of(",=") == std::string::npos && !value.starts_with(kEscapeMark);
    return isPlain ? value : kEscapeMark + engine::percentEncode(value);
}

std::string unescape(std::string_view value) {
    return value.starts_with(kEscapeMark) ? engine::percentDecode(value.substr(1)) : std::string(value);
}

}  // namespace

std::vector<StoredAccount> loadStoredAccounts() {
    const std::string stored = engine::UserDefault::instance->getStringForKey(kKey);
    const std::string text = stored.empty() ? "" : native::Bridge::instance->decode(stored).value_or("");
    const auto halves = engine::split(text, "=");
    if (halves.front().empty()) return {};

    const auto names = engine::split(halves.front(), ",");
    auto passwords = engine::split(halves.size() > 1 ? halves[1] : "", ",");
    passwords.resize(names.size());
    std::vector<StoredAccount> accounts;
    for (size_t i = 0; i < names.size(); ++i) accounts.push_back({unescape(names[i]), unescape(passwords[i])});
    return accounts;
}

void saveStoredAccounts(const std::vector<StoredAccount>& accounts) {
    std::vector<std::string> names;
    std::vector<std::string> passwords;
    for (const StoredAccount& account : accounts) {
        names.push_back(escape(account.name));
        passwords.push_back(escape(account.pwd));
    }
    const std::string text = fmt::format("{}={}", fmt::join(names, ","), fmt::join(passwords, ","));
    engine::UserDefault::instance->setStringForKey(kKey,
                                                   accounts.empty() ? "" : native::Bridge::instance->encode(text));
}

}  // namespace game
