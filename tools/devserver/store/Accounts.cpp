#include "devserver/store/Accounts.h"

#include "data/table/TableReader.h"
#include "devserver/store/ToJson.h"
#include "engine/io/Encoding.h"
#include "engine/io/Files.h"
#include "native/Secrets.h"

namespace devserver {
namespace {

constexpr size_t kSaltBytes = 16;
constexpr int64_t kAdmissionSeconds = 300;

}  // namespace

Accounts::Accounts(std::filesystem::path file) : _file(std::move(file)) {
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
    const std::string salt = engine::encodeBase64(native::randomBytes(kSaltBytes));
    _credentials[account] = {.salt = salt, .hash = native::hashPassword(password, salt)};
    engine::writeFileAtomically(_file, toJson(data::ConstRef::to(_credentials)).dump(), native::kOwnerOnly);
}

bool Accounts::isAdmitted(const std::string& account, int64_t now) const {
    const auto found = _admittedAt.find(account);
    return found != _admittedAt.end() && now - found->second <= kAdmissionSeconds;
}

}  // namespace devserver
