/*
 * Checks and stores account passwords, and hands out two kinds of short-lived secrets. A proof can
 * be shown repeatedly for a day, while a ticket works once within five minutes. Only the salted
 * password hashes are written to the file; `issue` adds proofs and tickets to maps in memory.
 * Times come from the caller, so one clock has to serve both issuing and checking.
 */
#include "devserver/store/Accounts.h"

#include <algorithm>

#include "data/table/TableReader.h"
#include "devserver/store/ToJson.h"
#include "engine/io/Encoding.h"
#include "engine/io/Files.h"
#include "native/Secrets.h"

namespace devserver {
namespace {

constexpr size_t kSaltBytes = 16;
constexpr size_t kPassBytes = 16;
constexpr size_t kMaxPassesPerAccount = 8;
constexpr int64_t kProofSeconds = 24 * 3600;
constexpr int64_t kTicketSeconds = 300;

}  // namespace

Accounts::Accounts(std::filesystem::path file) : _file(std::move(file)) {
    // Without a file to read, the server starts with no accounts.
    if (const auto text = engine::readFile(_file)) {
        config::readTable(engine::Json::parse(*text, _file.string()), data::Ref::to(_credentials), _file.string());
    }
}

bool Accounts::hasPassword(const std::string& account, std::string_view password) const {
    const auto found = _credentials.find(account);
    return found != _credentials.end() &&
           native::equalSecrets(native::hashPassword(password, found->second.salt), found->second.hash);
}

void Accounts::setPassword(const std::string& account, std::string_view password) {
    // A fresh salt for each change, so the same password set twice gives different hashes.
    // `hasPassword` needs it again, so it is stored beside the hash.
    const std::string salt = engine::encodeBase64(native::randomBytes(kSaltBytes));
    std::map<std::string, Credential> credentials = _credentials;
    credentials[account] = {.salt = salt, .hash = native::hashPassword(password, salt)};
    // Kept only once saved: a password that cannot be saved would hold until the restart, and then be gone.
    engine::writeFileAtomically(_file, toJson(data::ConstRef::to(credentials)).dump(), native::kOwnerOnly);
    _credentials = std::move(credentials);
    // A new password also ends the proofs and tickets given out under the old one.
    _proofs.erase(account);
    _tickets.erase(account);
}

std::string Accounts::issue(Passes& passes, const std::string& account, int64_t now) {
    std::vector<Pass>& held = passes[account];
    // Passes are kept newest first, so the last is the oldest. An account that holds 8 loses its
    // first one when the ninth is issued.
    if (held.size() == kMaxPassesPerAccount) held.pop_back();
    return held.insert(held.begin(), {engine::sha256(native::randomBytes(kPassBytes)), now})->secret;
}

std::string Accounts::issueProof(const std::string& account, int64_t now) {
    return issue(_proofs, account, now);
}

bool Accounts::hasProof(const std::string& account, std::string_view proof, int64_t now) const {
    const auto found = _proofs.find(account);
    return found != _proofs.end() && std::ranges::any_of(found->second, [&](const Pass& pass) {
               // The limit is inclusive: a proof still counts 86,400 seconds after its issue, and
               // no longer at 86,401.
               return now - pass.issuedAt <= kProofSeconds && native::equalSecrets(pass.secret, proof);
           });
}

std::string Accounts::issueTicket(const std::string& account, int64_t now) {
    return issue(_tickets, account, now);
}

// The caller's `fits` decides whether a secret matches, so the ticket itself need not be passed
// in. Tickets are tried newest first, and `fits` is not called for expired ones.
bool Accounts::spendTicket(const std::string& account, int64_t now, const std::function<bool(std::string_view)>& fits) {
    const auto found = _tickets.find(account);
    if (found == _tickets.end()) return false;
    std::vector<Pass>& held = found->second;
    const auto ticket = std::ranges::find_if(
        held, [&](const Pass& pass) { return now - pass.issuedAt <= kTicketSeconds && fits(pass.secret); });
    if (ticket == held.end()) return false;
    // Erasing the match makes it single-use; the account's other tickets remain. A failed attempt
    // spends nothing.
    held.erase(ticket);
    return true;
}

}  // namespace devserver
