/*
 * Hashes passwords, makes random bytes and encrypts texts under a key kept in a file. `Cipher`
 * loads or makes its key once, and `encrypt` and `decrypt` then run AES-256-GCM through `runGcm`.
 * A sealed text is the Base64 of nonce, tag and encrypted bytes, in that order, and both sides
 * must agree on it. Failures of the library throw, while a text that does not verify gives none.
 */
#include "native/Secrets.h"

#include <memory>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/io/Encoding.h"
#include "engine/io/Files.h"

namespace native {
namespace {

// Changing a size makes texts sealed earlier unreadable; changing the hash size or the rounds
// makes hashes kept from before stop matching.
constexpr int kKeyBytes = 32;
constexpr int kNonceBytes = 12;
constexpr int kTagBytes = 16;
constexpr int kHashBytes = 32;
constexpr int kHashRounds = 10'000;

unsigned char* bytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

int sizeOf(std::string_view text) {
    return static_cast<int>(text.size());
}

// The OpenSSL calls used here return 1 for success; a null check passes as `true`, which converts
// to 1.
void require(int result) {
    if (result != 1) engine::fail("the cryptography library failed");
}

/// Broken links and files that cannot be read count too.
bool isOccupied(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found;
}

enum class Mode { Decrypt = 0, Encrypt = 1 };

/// Encrypting fills `tag`; decrypting checks it, and gives none when it does not match.
std::optional<std::string> runGcm(Mode mode, std::string_view key, std::string_view nonce, std::string_view input,
                                  std::string& tag) {
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> owner(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* context = owner.get();
    require(context != nullptr);
    require(
        EVP_CipherInit_ex(context, EVP_aes_256_gcm(), nullptr, bytesOf(key), bytesOf(nonce), mode == Mode::Encrypt));

    std::string output(input.size(), '\0');
    int written = 0;
    if (!input.empty()) require(EVP_CipherUpdate(context, bytesOf(output), &written, bytesOf(input), sizeOf(input)));
    // The expected tag must be in place before the final call, which does the comparison. When
    // encrypting, the tag exists only after that call, so it is fetched below.
    if (mode == Mode::Decrypt) require(EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_SET_TAG, kTagBytes, tag.data()));
    // On a mismatch the bytes already decrypted are dropped, because nothing vouches for them.
    if (EVP_CipherFinal_ex(context, bytesOf(output) + written, &written) != 1) return std::nullopt;
    if (mode == Mode::Encrypt) require(EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_GET_TAG, kTagBytes, tag.data()));
    return output;
}

}  // namespace

std::string randomBytes(size_t count) {
    std::string bytes(count, '\0');
    require(RAND_bytes(bytesOf(bytes), sizeOf(bytes)));
    return bytes;
}

std::string hashPassword(std::string_view password, std::string_view salt) {
    std::string hash(kHashBytes, '\0');
    require(PKCS5_PBKDF2_HMAC(password.data(), sizeOf(password), bytesOf(salt), sizeOf(salt), kHashRounds, EVP_sha256(),
                              kHashBytes, bytesOf(hash)));
    return engine::encodeBase64(hash);
}

bool equalSecrets(std::string_view a, std::string_view b) {
    // The lengths are compared first, since `CRYPTO_memcmp` reads the same number of bytes from
    // both. Its time does not depend on where they differ.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

// A missing file and one of the wrong length both lead to a new key. From then on the object has a
// usable key in memory, even if the file cannot be moved or written; texts sealed in such a run
// cannot be opened in the next.
Cipher::Cipher(const std::filesystem::path& keyFile) : _key(engine::readFile(keyFile).value_or("")) {
    if (_key.size() == kKeyBytes) return;
    _key = randomBytes(kKeyBytes);
    if (isOccupied(keyFile)) {
        // What it encrypted is kept, and comes back with this file; a new key must not take its place.
        if (!setAside(keyFile)) return;
    }
    try {
        engine::writeFileAtomically(keyFile, _key, kOwnerOnly);
    } catch (const std::exception& error) {
        engine::logWarning("passwords will not be remembered: {}", error.what());
    }
}

// True only when the old file has been moved, which is what allows the constructor to write a new
// one in its place.
bool Cipher::setAside(const std::filesystem::path& keyFile) {
    try {
        const std::filesystem::path aside = engine::setAside(keyFile);
        engine::logWarning("the key in {} cannot be read; it is kept as {}, and a new key is made", keyFile.string(),
                           aside.string());
        return true;
    } catch (const engine::Error& error) {
        engine::logWarning("the key in {} cannot be read ({}); passwords are remembered for this run only",
                           keyFile.string(), error.what());
        return false;
    }
}

std::string Cipher::encrypt(std::string_view text) const {
    // Fresh for each text, because GCM loses its protection when a nonce is used twice under one
    // key. The same text therefore seals differently each time.
    const std::string nonce = randomBytes(kNonceBytes);
    std::string tag(kTagBytes, '\0');
    const std::string encrypted = runGcm(Mode::Encrypt, _key, nonce, text, tag).value();
    // A text of 5 bytes becomes 12 + 16 + 5 = 33 bytes before Base64.
    return engine::encodeBase64(nonce + tag + encrypted);
}

std::optional<std::string> Cipher::decrypt(std::string_view sealed) const {
    const auto bytes = engine::decodeBase64(sealed);
    // Exactly 28 bytes is valid and stands for an empty text. Anything shorter has no complete
    // nonce and tag to cut out.
    if (!bytes || bytes->size() < kNonceBytes + kTagBytes) return std::nullopt;
    std::string tag = bytes->substr(kNonceBytes, kTagBytes);
    return runGcm(Mode::Decrypt, _key, bytes->substr(0, kNonceBytes), bytes->substr(kNonceBytes + kTagBytes), tag);
}

}  // namespace native
