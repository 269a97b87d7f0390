// What keeps passwords safe at rest: encryption under a key file, and slow salted hashes.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace native {

inline constexpr auto kOwnerOnly = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;

/// From the system's secure source.
std::string randomBytes(size_t count);
/// PBKDF2-HMAC-SHA256, in Base64.
std::string hashPassword(std::string_view password, std::string_view salt);
/// Takes the same time wherever the two differ.
bool equalSecrets(std::string_view a, std::string_view b);

/// AES-256-GCM under a random key that is kept in an owner-only file.
class Cipher {
public:
    /// Makes the key when there is no file. A file that holds no key is moved aside, never overwritten, so that what
    /// it encrypted can still be read with it. When the new key cannot be written, that is logged and it lasts this
    /// run.
    explicit Cipher(const std::filesystem::path& keyFile);

    /// In Base64, and different every time.
    std::string encrypt(std::string_view text) const;
    /// None when `sealed` was altered or made with another key.
    std::optional<std::string> decrypt(std::string_view sealed) const;

private:
    /// Whether it could be moved.
    static bool setAside(const std::filesystem::path& keyFile);

    std::string _key;
};

}  // namespace native
