// Before it is encrypted the value reads "name,name=password,password=origin,origin". Values stored before the
// origins were have only the first two parts.
#include "game/login/StoredAccounts.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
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

/// Keeps a value that this installation's key cannot open under a key of its own, where the next save leaves it: it
/// opens again with the key that made it.
void setAside(const std::string& stored) {
    engine::UserDefault& defaults = *engine::UserDefault::instance;
    std::string aside;
    for (int number = 1; aside.empty() || !defaults.getStringForKey(aside).empty(); ++number) {
        aside = fmt::format("{}.unreadable-{}", kKey, number);
    }
    defaults.setStringForKey(aside, stored);
    defaults.setStringForKey(kKey, "");
    engine::logWarning("the remembered accounts cannot be read with this key; they are kept under {}", aside);
}

}  // namespace

std::vector<StoredAccount> loadStoredAccounts() {
    const std::string stored = engine::UserDefault::instance->getStringForKey(kKey);
    if (stored.empty()) return {};
    const std::optional<std::string> decoded = native::Bridge::instance->decode(stored);
    if (!decoded) {
        setAside(stored);
        return {};
    }
    const auto parts = engine::split(*decoded, "=");
    if (parts.front().empty()) return {};

    const auto names = engine::split(parts.front(), ",");
    const auto column = [&](size_t part) {
        auto values = engine::split(parts.size() > part ? parts[part] : "", ",");
        values.resize(names.size());
        return values;
    };
    const auto passwords = column(1);
    const auto origins = column(2);
    std::vector<StoredAccount> accounts;
    for (size_t i = 0; i < names.size(); ++i) {
        accounts.push_back({unescape(names[i]), unescape(passwords[i]), unescape(origins[i])});
    }
    return accounts;
}

void saveStoredAccounts(const std::vector<StoredAccount>& accounts) {
    std::vector<std::string> names;
    std::vector<std::string> passwords;
    std::vector<std::string> origins;
    for (const StoredAccount& account : accounts) {
        names.push_back(escape(account.name));
        passwords.push_back(escape(account.pwd));
        origins.push_back(escape(account.origin));
    }
    const std::string text =
        fmt::format("{}={}={}", fmt::join(names, ","), fmt::join(passwords, ","), fmt::join(origins, ","));
    engine::UserDefault::instance->setStringForKey(kKey,
                                                   accounts.empty() ? "" : native::Bridge::instance->encode(text));
}

}  // namespace game
