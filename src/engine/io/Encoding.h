// Digests and the text forms of bytes that web services expect.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// In lower-case hexadecimal. Only for peers that demand it; to check contents, use `sha256`.
std::string md5(std::string_view bytes);
/// In lower-case hexadecimal.
std::string sha256(std::string_view bytes);
/// The same of a file's contents, read a piece at a time; none when it cannot be read. Safe on any thread.
std::optional<std::string> sha256OfFile(const std::filesystem::path& file);

std::string encodeBase64(std::string_view bytes);
/// None unless `text` is exactly what `encodeBase64` makes of some bytes.
std::optional<std::string> decodeBase64(std::string_view text);

/// Escapes every byte but ASCII letters, digits, "-._~" and those in `keep`.
std::string percentEncode(std::string_view text, std::string_view keep = {});
/// Reads "+" as a blank, as forms do. A "%" that starts no escape stands for itself.
std::string percentDecode(std::string_view text);

}  // namespace engine
