/*
 * Turns bytes into hexadecimal digests, Base64 and percent escapes, and reads the last two back,
 * with OpenSSL doing the hashing and the Base64. Digests of bytes in memory share one helper,
 * while a file is hashed in pieces through a context. Decoding Base64 leans on encoding it, since
 * the result is checked by encoding it again.
 */
#include "engine/io/Encoding.h"

#include <array>
#include <fstream>
#include <memory>
#include <span>
#include <vector>

#include <openssl/evp.h>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace engine {
namespace {

std::string hexDigest(const EVP_MD* algorithm, std::string_view bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned size = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, algorithm, nullptr)) {
        fail("the {} digest is not available", EVP_MD_get0_name(algorithm));
    }
    // The array has room for the longest digest, so only the first `size` bytes count: MD5 fills
    // 16, which print as 32 digits.
    return fmt::format("{:02x}", fmt::join(std::span(digest.data(), size), ""));
}

/// Runs one of OpenSSL's two Base64 functions; none when it refuses the input.
std::optional<std::string> convertBlock(int (*convert)(unsigned char*, const unsigned char*, int),
                                        std::string_view input) {
    // Three bytes become four characters: 4 bytes give 4 / 3 * 4 + 5 = 9, just the 8 characters
    // and the terminator that encoding writes.
    std::string output(input.size() / 3 * 4 + 5, '\0');  // enough for either direction and a terminator
    const int size = convert(reinterpret_cast<unsigned char*>(output.data()),
                             reinterpret_cast<const unsigned char*>(input.data()), static_cast<int>(input.size()));
    if (size < 0) return std::nullopt;
    output.resize(size);
    return output;
}

bool isUnreserved(char byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
           byte == '-' || byte == '.' || byte == '_' || byte == '~';
}

}  // namespace

std::string md5(std::string_view bytes) {
    return hexDigest(EVP_md5(), bytes);
}

std::string sha256(std::string_view bytes) {
    return hexDigest(EVP_sha256(), bytes);
}

std::optional<std::string> sha256OfFile(const std::filesystem::path& file) {
    constexpr size_t kPieceBytes = 256 << 10;
    std::ifstream input(file, std::ios::binary);
    const std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!input || !context || !EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr)) return std::nullopt;
    std::vector<char> piece(kPieceBytes);
    while (input) {
        input.read(piece.data(), static_cast<std::streamsize>(piece.size()));
        // The last read usually falls short and ends the loop, yet the bytes it did get, counted
        // by gcount, belong to the digest.
        if (!EVP_DigestUpdate(context.get(), piece.data(), static_cast<size_t>(input.gcount()))) return std::nullopt;
    }
    // A read error ends the loop too, and the digest of half a file must not pass for that of the
    // whole.
    if (!input.eof()) return std::nullopt;
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned size = 0;
    if (!EVP_DigestFinal_ex(context.get(), digest.data(), &size)) return std::nullopt;
    return fmt::format("{:02x}", fmt::join(std::span(digest.data(), size), ""));
}

std::string encodeBase64(std::string_view bytes) {
    return convertBlock(&EVP_EncodeBlock, bytes).value();
}

std::optional<std::string> decodeBase64(std::string_view text) {
    if (text.empty()) return "";
    auto bytes = convertBlock(&EVP_DecodeBlock, text);
    const size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    if (!bytes || bytes->size() < padding) return std::nullopt;
    // OpenSSL decodes padding as zero bytes: "Zg==" comes back as three bytes, of which the last
    // two go, leaving "f".
    bytes->erase(bytes->size() - padding);
    // Encoding again refuses what OpenSSL lets through, such as blanks around the text or stray
    // bits before the padding.
    return encodeBase64(*bytes) == text ? bytes : std::nullopt;
}

std::string percentEncode(std::string_view text, std::string_view keep) {
    std::string encoded;
    for (const char byte : text) {
        if (isUnreserved(byte) || keep.find(byte) != std::string_view::npos) {
            encoded += byte;
        } else {
            // Without the cast, a byte above 127 could print as a negative number; 0xE9 should
            // give "%E9".
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
    }
    return encoded;
}

std::string percentDecode(std::string_view text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool mayBeEscape = text[i] == '%' && i + 2 < text.size();
        if (const auto byte = mayBeEscape ? parseNumber<uint8_t>(text.substr(i + 1, 2), 16) : std::nullopt) {
            decoded += static_cast<char>(*byte);
            // Stepping over both digits keeps an escaped plus a plus: the "+" that "%2B" yields is
            // never turned into a blank.
            i += 2;
        } else {
            decoded += text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

}  // namespace engine
