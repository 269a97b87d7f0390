#include "devserver/account/AccountService.h"

#include <algorithm>

#include "devserver/account/ServerList.h"
#include "engine/base/Strings.h"
#include "native/Secrets.h"

namespace devserver {
namespace {

using engine::Json;
using native::Form;

/// Each is the id of the text that the client shows.
enum class Refusal {
    Expired = 9001,
    ShortPassword = 9005,
    PasswordsDiffer = 9006,
    NoSign = 9008,
    WrongSign = 9009,
    NoProof = 9009,
    NoAccountGiven = 9010,
    AccountTaken = 9012,
    UnknownAccount = 9013,
    WrongPassword = 9014,
    TooManyFailures = 9015,
    ServerClosed = 9016,
    NameLength = 9060,
    PasswordLength = 9062,
    BadAccountName = 9079,
};

constexpr int64_t kMaxClockSkew = 600;
constexpr size_t kMinPasswordBytes = 6;
constexpr size_t kMinKitKeyBytes = 16;
/// A channel's account keeps the desktop kit's credential under this name, which no registration can take.
constexpr std::string_view kKitCredential = "kit:";
constexpr int64_t kDay = 24 * 3600;
/// Failed passwords of an account that cost nothing, and the time between its checks after them; a check that would
/// wait longer than the most is refused unread, as so many are waiting already. The count is forgotten once no
/// password of the account has failed for the window; at most so many counts are kept, the oldest going first.
constexpr int kFreeFailures = 5;
constexpr double kPace = 1;
constexpr double kMostWait = 5;
constexpr double kFailureWindow = 600;
constexpr size_t kMostCountedFailures = 4096;

/// Counts a check for as long as it waits its turn.
struct Waiting {
    explicit Waiting(size_t& checks) : count(++checks) {}
    Waiting(const Waiting&) = delete;
    Waiting& operator=(const Waiting&) = delete;
    ~Waiting() { --count; }
    size_t& count;
};

Json success(Json::Members members = {}) {
    members.insert(members.begin(), {"ref", 1});
    return members;
}

constexpr const char* kWelcome =
    "<font color='#f2d38b' size='26'>少侠，欢迎踏入仙途！</font>\n\n"
    "山河初醒，灵气复苏。即日起新服陆续开启，注册帐号、选好服务器，便可创建角色，仗剑同游。\n\n"
    "初来乍到，不妨先从<font color='#97ff69'>推荐服务器</font>起步。";
constexpr const char* kAboutThisServer =
    "<font color='#f2d38b' size='26'>关于本服务器</font>\n\n"
    "这里是运行在本机的开发服务器，帐号与角色都保存在它的数据目录中。列表中的各服通往同一个世界。\n\n"
    "请勿使用您在别处使用的密码。";

void checkNewPassword(const Form& form) {
    if (form.get("password").size() < kMinPasswordBytes) throw Refusal::ShortPassword;
    if (form.get("password").size() > AccountService::kMaxNewPasswordBytes) throw Refusal::PasswordLength;
    if (form.get("password") != form.get("re_password")) throw Refusal::PasswordsDiffer;
}

}  // namespace

const std::map<std::string, AccountService::Action> AccountService::kActions = {
    {"notice", &AccountService::notice},        {"register", &AccountService::registerAccount},
    {"login", &AccountService::login},          {"srv_list", &AccountService::listServers},
    {"login_role", &AccountService::loginRole}, {"password", &AccountService::changePassword},
    {"kit_login", &AccountService::kitLogin},
};

AccountService::AccountService(Store& store, Options options) : _store(store), _options(std::move(options)) {}

std::vector<std::string> AccountService::actions() {
    std::vector<std::string> names;
    for (const auto& [name, action] : kActions) names.push_back(name);
    return names;
}

Json AccountService::answer(const std::string& action, const Form& form) {
    try {
        // No account has a longer name, and none is looked for.
        if (form.get("account").size() > kMaxNameBytes) throw Refusal::NameLength;
        return (this->*kActions.at(action))(form);
    } catch (Refusal refusal) {
        return Json::Members{{"ref", 0}, {"error", static_cast<int>(refusal)}};
    }
}

Json AccountService::notice(const Form&) {
    const Json welcome = Json::Members{{"type", 1}, {"tips", "开服公告"}, {"content", kWelcome}};
    const Json about = Json::Members{{"type", 2}, {"tips", "游戏须知"}, {"content", kAboutThisServer}};
    return success({{"list", Json::Array{welcome, about}}});
}

Json AccountService::registerAccount(const Form& form) {
    checkSign(form, {"cid", "account", "password", "os", "device", "time"});
    const std::string account = form.get("account");
    if (!std::ranges::all_of(account, [](unsigned char c) { return std::isalnum(c) || c == '_'; })) {
        throw Refusal::BadAccountName;
    }
    // A channel's account is the kit's that signed it in, and one that holds roles with neither is an earlier
    // version's kit's: a password would let anyone else into its roles.
    if (_store.accounts.exists(account) || _store.accounts.exists(std::string(kKitCredential) + account) ||
        !_store.roles.ofAccount(account).empty()) {
        throw Refusal::AccountTaken;
    }
    checkNewPassword(form);
    _store.accounts.setPassword(account, form.get("password"));
    return success();
}

Json AccountService::login(const Form& form) {
    checkSign(form, {"cid", "account", "password", "os", "device", "time"});
    checkPassword(form.get("account"), form.get("password"));
    return success({{"openkey", _store.accounts.issueProof(form.get("account"), _store.now())}});
}

Json AccountService::listServers(const Form& form) {
    checkSign(form, {"cid", "account", "os", "device", "time"});
    const std::string account = form.get("account");
    checkProof(account, form.get("openkey"));

    Json::Array all;
    for (const ListedServer& server : listedServers()) all.push_back(describe(server));
    return success({{"cid", form.get("cid")}, {"account", account}, {"history", history(account)}, {"all", all}});
}

Json AccountService::loginRole(const Form& form) {
    checkSign(form, {"cid", "account", "os", "device", "srv_id", "rid", "time"});
    checkProof(form.get("account"), form.get("openkey"));
    const ListedServer* server = findListedServer(engine::parseNumber<uint32_t>(form.get("srv_id")).value_or(0));
    if (!server || !server->isOpen()) throw Refusal::ServerClosed;
    return success({{"ticket", _store.accounts.issueTicket(form.get("account"), _store.now())}});
}

/// The channel's own login, for which this server stands in: the desktop kit signs its account in with the credential
/// that it keeps, and is issued a session like the proof of a login by password. The first credential to sign a new
/// account in is the account's from then on.
Json AccountService::kitLogin(const Form& form) {
    if (form.get("sign").empty()) throw Refusal::NoSign;
    if (!native::equalSecrets(form.get("sign"), form.select({"account", "secret"}).signature(_options.webKey))) {
        throw Refusal::WrongSign;
    }
    const std::string account = form.get("account");
    if (account.empty()) throw Refusal::NoAccountGiven;
    if (!std::ranges::all_of(account, [](unsigned char c) { return std::isalnum(c) || c == '_'; })) {
        throw Refusal::BadAccountName;
    }
    // An account with a password is not the channel's.
    if (_store.accounts.exists(account)) throw Refusal::AccountTaken;
    const std::string secret = form.get("secret");
    if (secret.size() < kMinKitKeyBytes) throw Refusal::ShortPassword;
    const std::string credential = std::string(kKitCredential) + account;
    if (!_store.accounts.exists(credential)) {
        // Earlier versions kept a kit's roles with no credential: they are nobody's to claim by signing in first.
        if (!_store.roles.ofAccount(account).empty()) throw Refusal::AccountTaken;
        _store.accounts.setPassword(credential, secret);
    } else if (!_store.accounts.hasPassword(credential, secret)) {
        throw Refusal::WrongPassword;
    }
    return success({{"session", _store.accounts.issueProof(account, _store.now())}});
}

Json AccountService::changePassword(const Form& form) {
    checkSign(form, {"cid", "account", "time"});
    checkPassword(form.get("account"), form.get("old_password"));
    checkNewPassword(form);
    _store.accounts.setPassword(form.get("account"), form.get("password"));
    return success();
}

void AccountService::checkSign(const Form& form, std::initializer_list<std::string_view> signedFields) const {
    if (form.get("sign").empty()) throw Refusal::NoSign;
    if (!native::equalSecrets(form.get("sign"), form.select(signedFields).signature(_options.webKey))) {
        throw Refusal::WrongSign;
    }
    const int64_t time = engine::parseNumber<uint32_t>(form.get("time")).value_or(0);
    if (std::abs(time - _store.now()) > kMaxClockSkew) throw Refusal::Expired;
    if (form.get("account").empty()) throw Refusal::NoAccountGiven;
}

void AccountService::checkPassword(const std::string& account, std::string_view password) {
    if (password.size() > kMaxPasswordBytes) throw Refusal::PasswordLength;
    if (!_store.accounts.exists(account)) throw Refusal::UnknownAccount;
    waitForTurn(account);
    if (!_store.accounts.hasPassword(account, password)) {
        noteFailure(account);
        throw Refusal::WrongPassword;
    }
}

/// A client that logged in on the password alone, as the protocol first had it, shows the password.
void AccountService::checkProof(const std::string& account, std::string_view proof, bool mayWait) {
    if (isIssued(account, proof)) return;
    if (!_store.accounts.exists(account)) throw Refusal::UnknownAccount;
    waitForTurn(account, mayWait);
    if (!proof.empty() && proof.size() <= kMaxPasswordBytes && _store.accounts.hasPassword(account, proof)) return;
    noteFailure(account);
    throw Refusal::NoProof;
}

bool AccountService::proves(const std::string& account, std::string_view proof) {
    try {
        if (account.size() > kMaxNameBytes) return false;
        checkProof(account, proof, false);
        return true;
    } catch (Refusal) {
        return false;
    }
}

void AccountService::waitForTurn(const std::string& account, bool mayWait) {
    const auto failures = _failures.find(account);
    if (failures == _failures.end()) return;
    const double now = _store.clock();
    if (now - failures->second.last >= kFailureWindow) {
        _failures.erase(failures);
        return;
    }
    if (failures->second.count < kFreeFailures) return;
    const double turn = std::max(now, failures->second.nextTurn);
    if (turn - now > (mayWait ? kMostWait : 0)) throw Refusal::TooManyFailures;
    // Each check that waits holds one of the web side's threads.
    if (turn > now && _waiting >= kMostWaitingChecks) throw Refusal::TooManyFailures;
    failures->second.nextTurn = turn + kPace;
    if (turn > now && _options.wait) {
        const Waiting waiting(_waiting);
        _options.wait(turn - now);
    }
}

/// Only for an account that exists, so that the table holds no more than the accounts and their names.
void AccountService::noteFailure(const std::string& account) {
    if (!_failures.contains(account) && _failures.size() >= kMostCountedFailures) {
        const double now = _store.clock();
        std::erase_if(_failures, [&](const auto& entry) { return now - entry.second.last >= kFailureWindow; });
        if (_failures.size() >= kMostCountedFailures) {
            _failures.erase(
                std::ranges::min_element(_failures, {}, [](const auto& entry) { return entry.second.last; }));
        }
    }
    Failures& failures = _failures[account];
    ++failures.count;
    failures.last = _store.clock();
}

bool AccountService::isIssued(const std::string& account, std::string_view proof) const {
    // A channel's kit logs its player in by itself and hands over the session that the channel issued; this server
    // stands in for the channel of the desktop's kit, so it knows that kit's sessions. An account with a password is
    // not the channel's, and only its password or proof lets it in.
    return (_store.accounts.exists(account) || _store.accounts.exists(std::string(kKitCredential) + account)) &&
           _store.accounts.hasProof(account, proof, _store.now());
}

Json AccountService::describe(const ListedServer& server) const {
    const int64_t today = _store.now() / kDay * kDay;
    return Json::Members{{"srv_id", server.id},
                         {"name", server.name},
                         {"host", _options.gameHost},
                         {"port", _options.gamePort},
                         {"open_time", server.isOpen() ? _store.openTime : today + 2 * kDay},
                         {"status", static_cast<int>(server.status)}};
}

/// The server played last comes last.
Json AccountService::history(const std::string& account) {
    std::vector<Role*> roles = _store.roles.ofAccount(account);
    std::ranges::stable_sort(roles, {}, [](const Role* role) { return role->lastLoginTime; });

    Json::Array items;
    for (const Role* role : roles) {
        const ListedServer* server = findListedServer(role->srvId);
        if (!server) continue;
        Json& item = items.emplace_back(describe(*server));
        item.set("rid", fmt::to_string(role->id));
        item.set("role_name", role->name);
        item.set("lv", role->level);
        item.set("sex", role->sex);
        item.set("icon", role->icon);
    }
    return items;
}

}  // namespace devserver
