// The text form of a `Value`. Such texts come from the server and from disk, so the reader takes data and nothing else.

#include <fmt/format.h>

#include "data/fields/Value.h"
#include "engine/base/Strings.h"

namespace {

// A text may nest 64 maps; one more opening brace makes it unreadable. This bounds the recursion
// of readValue and readMap, and with it the stack they use.
constexpr int kMaxDepth = 64;
constexpr size_t kMaxEscapeDigits = 3;
constexpr std::string_view kDigits = "0123456789";
// Matched by position with the next table: t stands at index 6 here, and index 6 there is the tab.
// Both must keep the same length and order.
constexpr std::string_view kEscapeLetters = "\"'\\\nnrtabfv";
constexpr std::string_view kEscapedBytes = "\"'\\\n\n\r\t\a\b\f\v";

void writeText(std::string& out, std::string_view text) {
    out += '"';
    for (const char byte : text) {
        // Compared as unsigned, so that bytes from 128 up, such as those of UTF-8 letters, do not
        // count as below the blank and go out unchanged.
        const auto code = static_cast<unsigned char>(byte);
        if (byte == '"' || byte == '\\') {
            out += {'\\', byte};
        } else if (byte == '\n') {
            out += "\\n";  // files keep one record a line
        } else if (code < ' ' || byte == '\x7f') {
            // Padded because readEscape takes up to three digits: byte 1 before the character 2
            // becomes \0012, while \12 would be read back as byte 12.
            out += fmt::format("\\{:03}", code);
        } else {
            out += byte;
        }
    }
    out += '"';
}

void write(std::string& out, const Value& value) {
    if (value.isBool()) {
        out += fmt::to_string(value.asBool());
    } else if (value.isNumber()) {
        out += fmt::format("{:.14g}", value.asNumber());
    } else if (value.isText()) {
        writeText(out, value.asText());
    } else {
        out += '{';
        for (const auto& [key, element] : value.entries()) {
            if (!key.isNumber()) {
                out += '[';
                write(out, key);
                out += "]=";
            }
            write(out, element);
            out += ',';
        }
        out += '}';
    }
}

/// Every step gives the absent value when the text is unreadable.
class LiteralReader {
public:
    explicit LiteralReader(std::string_view text) : _rest(text) {}

    Value readAll() {
        Value value = readValue(0);
        skipBlanks();
        // Text left over after the value spoils it: 1 2 is unreadable, not 1.
        return _rest.empty() ? std::move(value) : Value();
    }

private:
    /// Takes up to `limit` leading bytes that are among `bytes`.
    std::string_view takeRun(std::string_view bytes, size_t limit = std::string_view::npos) {
        const std::string_view window = _rest.substr(0, limit);
        const std::string_view run = window.substr(0, window.find_first_not_of(bytes));
        _rest.remove_prefix(run.size());
        return run;
    }

    void skipBlanks() { takeRun(" \t\r\n"); }

    bool accept(std::string_view token) {
        skipBlanks();
        // The blanks are gone even when the token is not there; readMap's look at the closing
        // brace relies on it.
        if (!_rest.starts_with(token)) return false;
        _rest.remove_prefix(token.size());
        return true;
    }

    Value readValue(int depth) {
        if (accept("{")) return depth < kMaxDepth ? readMap(depth + 1) : Value();
        return readScalar();
    }

    Value readScalar() {
        if (accept("true")) return true;
        if (accept("false")) return false;
        if (accept("\"")) return readText();
        const auto number = engine::parseNumber<double>(takeRun("0123456789+-.eE"));
        return number ? Value(*number) : Value();
    }

    // Starts after the opening quote. A raw line break or the end of the text before the closing
    // quote makes it unreadable, but a line break after a backslash is taken by readEscape and
    // kept.
    Value readText() {
        std::string text;
        while (!_rest.empty() && _rest.front() != '\n') {
            const char byte = _rest.front();
            _rest.remove_prefix(1);
            if (byte == '"') return text;
            const auto meant = byte == '\\' ? readEscape() : byte;
            if (!meant) break;
            text += *meant;
        }
        return {};
    }

    std::optional<char> readEscape() {
        if (const auto letter = takeRun(kEscapeLetters, 1); !letter.empty()) {
            return kEscapedBytes[kEscapeLetters.find(letter)];
        }
        const auto code = engine::parseNumber<unsigned char>(takeRun(kDigits, kMaxEscapeDigits));
        return code ? std::optional(static_cast<char>(*code)) : std::nullopt;
    }

    Value readMap(int depth) {
        Value::Entries entries;
        // Counts the bare elements alone: in {["a"]=true,7,8} the 7 gets key 1 and the 8 key 2.
        int position = 0;
        while (!accept("}")) {
            const bool keyed = accept("[");
            Value key = keyed ? readScalar() : Value(++position);
            if (key.isAbsent() || (keyed && !(accept("]") && accept("=")))) return {};
            Value value = readValue(depth);
            if (value.isAbsent()) return {};
            entries.push_back({std::move(key), std::move(value)});
            // The brace is left for the loop's own test, which also lets a comma stand before it.
            if (!accept(",") && !_rest.starts_with('}')) return {};
        }
        return Value::map(std::move(entries));
    }

    std::string_view _rest;
};

}  // namespace

Value Value::fromLiteral(std::string_view text) {
    return LiteralReader(text).readAll();
}

std::optional<std::string> Value::toLiteral() const {
    // write takes whatever is not a bool, number or text for a map, so an absent value has to be
    // stopped here.
    if (isAbsent()) return std::nullopt;
    std::string text;
    write(text, *this);
    return text;
}
