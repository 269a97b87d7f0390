/*
 * Holds what the login knows: saved accounts, server lists and notices. Accounts are tied to the
 * web service they were used with, and the one used last stands first. The server lists are built
 * from the service's replies in a fixed order: setHistory has to run before setServerList, which
 * copies the played roles from it and picks the last server. Changes to the accounts are written
 * to storage at once when storage is on, and a new last server is announced by an event.
 */
#include "game/login/LoginModel.h"

#include <algorithm>
#include <span>

#include "data/cfg/Lang.h"
#include "engine/base/Log.h"
#include "engine/io/HttpClient.h"
#include "game/login/LoginEvent.h"
#include "game/login/LoginTexts.h"
#include "game/servicemgr/AccountInfo.h"
#include "game/servicemgr/WebReply.h"
#include "native/Bridge.h"

namespace game {
namespace {

using engine::Json;

// Limits the list of recent servers only; the lookup by server id keeps the whole history.
constexpr size_t kHistoryRows = 2;

bool isAccountStorageOn() {
    return !native::Bridge::instance->isGameConfigOn("HasSDK") ||
           configuredSdkLoginView() == SdkLoginView::ACCOUNT_AND_FACEBOOK;
}

// Null when the item lacks a needed value, so one bad server is skipped and the rest of the list
// survives.
ServerEntryPtr readServer(const Json& item, ServerListType listType) {
    auto entry = ServerEntry::fromReply(item, listType);
    if (!entry) engine::logWarning("skipped a server that lacks a value: {}", webText(item, "srv_id").value_or("?"));
    return entry ? std::make_shared<ServerEntry>(std::move(*entry)) : nullptr;
}

// Copies the role's fields alone, so that the name and status of the target stay as the newer list
// gave them.
void copyRole(const ServerEntry& from, ServerEntry& to) {
    to.rid = from.rid;
    to.roleName = from.roleName;
    to.lv = from.lv;
    to.sex = from.sex;
    to.icon = from.icon;
}

}  // namespace

std::optional<SdkLoginView> configuredSdkLoginView() {
    const auto number = engine::parseNumber<int>(native::Bridge::instance->getGameConfig("ShowSDKLoginView"));
    return number ? std::optional(static_cast<SdkLoginView>(*number)) : std::nullopt;
}

void LoginModel::initAccount() {
    if (isAccountStorageOn()) _accounts = loadStoredAccounts();
    makeFirstAccountCurrent();
}

std::string LoginModel::accountOrigin() {
    return engine::webOrigin(native::Bridge::instance->getAdminUrl());
}

// Wider than isForThisService: an account saved without an origin is listed, but getPwdByAccount
// will not give out its password here.
bool LoginModel::isShownHere(const StoredAccount& stored) {
    return stored.origin.empty() || isForThisService(stored);
}

bool LoginModel::isForThisService(const StoredAccount& stored) {
    return !stored.origin.empty() && stored.origin == accountOrigin();
}

// The first match is the account used last, because setAccountPwd inserts at the front. Without a
// match the current account becomes empty.
void LoginModel::makeFirstAccountCurrent() {
    const auto first = std::ranges::find_if(_accounts, &LoginModel::isForThisService);
    _account = first == _accounts.end() ? "" : first->name;
}

void LoginModel::setAccountPwd(std::string account, std::string pwd) {
    // Set before the storage test, so an account that is not to be remembered still becomes the
    // current one.
    _account = std::move(account);
    if (!isAccountStorageOn() || loginAccount.accountInfo.isNotRember) return;

    // Removing the old entry first moves a known account to the front instead of listing it twice.
    // The same name saved for another service is kept.
    std::erase_if(_accounts,
                  [this](const StoredAccount& stored) { return stored.name == _account && isForThisService(stored); });
    _accounts.insert(_accounts.begin(), {_account, std::move(pwd), accountOrigin()});
    // Cuts from the end, where the accounts unused for longest are. The limit counts the accounts
    // of other services too.
    if (_accounts.size() > kMaxAccounts) _accounts.resize(kMaxAccounts);
    saveStoredAccounts(_accounts);
}

void LoginModel::changePwd(std::string_view account, std::string pwd) {
    if (!isAccountStorageOn()) return;
    const auto found = std::ranges::find_if(_accounts, [account](const StoredAccount& stored) {
        return stored.name == account && isForThisService(stored);
    });
    if (found == _accounts.end()) return;
    // Changed in place: unlike setAccountPwd, this does not move the account to the front.
    found->pwd = std::move(pwd);
    saveStoredAccounts(_accounts);
}

void LoginModel::delAccount(std::string_view account) {
    // Matches by isShownHere, so an entry without an origin goes too; otherwise the name would
    // still be listed after its deletion.
    std::erase_if(_accounts,
                  [account](const StoredAccount& stored) { return stored.name == account && isShownHere(stored); });
    makeFirstAccountCurrent();
    if (isAccountStorageOn()) saveStoredAccounts(_accounts);
}

std::vector<std::string> LoginModel::getAccountList() const {
    std::vector<std::string> names;
    for (const StoredAccount& stored : _accounts) {
        // The same name may be saved both with and without an origin; it is listed once, at its
        // first position.
        if (isShownHere(stored) && std::ranges::find(names, stored.name) == names.end()) names.push_back(stored.name);
    }
    return names;
}

std::optional<std::string> LoginModel::getPwdByAccount(std::string_view account) const {
    const auto found = std::ranges::find_if(_accounts, [account](const StoredAccount& stored) {
        return stored.name == account && isForThisService(stored);
    });
    return found == _accounts.end() ? std::nullopt : std::optional(found->pwd);
}

void LoginModel::setIsWhiteList(const Json& isAdmin) {
    const std::string text = isAdmin.toText().value_or("");
    // Text that is no number parses to nullopt, which differs from 0.0, so "true" counts as yes
    // just as "1" does. "0", "0.0", "false" and a missing value count as no.
    _isWhiteList = !text.empty() && text != "false" && engine::parseNumber<double>(text) != 0.0;
}

void LoginModel::setHistory(const Json& history) {
    _historyList.clear();
    _historyDic.clear();
    const Json::Array items = webItems(history);
    if (items.empty()) engine::logDebug("登录过的服列表长度为0");

    // Walks from the end of the reply: for A, B, C the list becomes C, B, while all three enter
    // the lookup.
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        const ServerEntryPtr entry = readServer(*item, ServerListType::HISTORY);
        if (!entry) continue;
        _historyDic[entry->srvId] = entry;
        if (_historyList.size() < kHistoryRows) _historyList.push_back(entry);
    }
}

void LoginModel::setServerList(const Json& all) {
    _allList.emplace();
    _recommendList.clear();
    // The server chosen from the list before belongs to the list that this one replaces, perhaps of another account.
    _selectedServerInfo = nullptr;
    for (const Json& item : webItems(all)) {
        const ServerEntryPtr entry = readServer(item, ServerListType::NORMAL);
        if (!entry) continue;
        // The role data comes from the history, so a server missing there keeps what its own item
        // gave.
        if (const auto played = _historyDic.find(entry->srvId); played != _historyDic.end()) {
            copyRole(*played->second, *entry);
        }
        _allList->push_back(entry);

        // The service tells the number from the text: "1" shows the same icon, but does not recommend.
        if (entry->status == ServerStatusType::RECOMMENDED && item.at("status").isNumber()) {
            // A separate copy, because marking the shared entry as recommended would relabel it in
            // the full list as well. It is made after copyRole and so carries the role.
            _recommendList.push_back(std::make_shared<ServerEntry>(*entry));
            _recommendList.back()->listType = ServerListType::RECOMMAND;
        }
    }
    // buildGroups cuts this order into groups, so it has to be sorted first. The recommended list
    // runs the other way, which puts the highest id at its front for the choice below.
    std::ranges::stable_sort(*_allList, std::less{}, &ServerEntry::srvId);
    std::ranges::stable_sort(_recommendList, std::greater{}, &ServerEntry::srvId);
    buildGroups();

    // A server played before wins over a recommended one. With both lists empty the last server
    // stays as it was.
    const ServerList& candidates = _historyList.empty() ? _recommendList : _historyList;
    if (!candidates.empty()) setLastServerInfo(candidates.front());
}

void LoginModel::buildGroups() {
    _groupList = {{.id = LAST_SERVER_GROUP_ID, .title = config::lang[LoginTexts::kRecentTitle]}};
    // Rounds up, so a partly filled group is kept. With a SIZE of 10, 23 servers would make 3
    // groups, and the first one built would hold 3 servers under the title range 21 to 30. No
    // servers leave only the recent group.
    for (size_t number = (_allList->size() + SIZE - 1) / SIZE; number > 0; --number) {
        const size_t first = (number - 1) * SIZE;
        const auto servers = std::span(*_allList).subspan(first, std::min(SIZE, _allList->size() - first));
        _groupList.push_back({.id = static_cast<int>(number),
                              .title = config::lang.format(LoginTexts::kGroupTitle, first + 1, first + SIZE),
                              .serverList = {servers.rbegin(), servers.rend()}});
    }
}

void LoginModel::setLastServerInfo(ServerEntryPtr entry) {
    _lastServerInfo = std::move(entry);
    // Fired at each call, even when the entry is the same one, since its contents may have
    // changed.
    sys::fire(LoginEvent::LOGIN_SERVER_CHANGE);
}

void LoginModel::setLoginNotice(const Json& list) {
    // Makes the notices present even if the list is empty, which stops requestLoginNotice from
    // asking again.
    _notice.emplace();
    for (const Json& item : webItems(list)) {
        if (const auto type = webNumber<int>(item, "type")) {
            // An item without a numeric type is left out. Missing tips become empty text, while
            // missing content stays recognisable as missing.
            _notice->push_back({*type, webText(item, "tips").value_or(""), webText(item, "content")});
        }
    }
}

}  // namespace game
