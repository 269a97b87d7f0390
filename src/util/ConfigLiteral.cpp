#include "util/ConfigLiteral.h"

#include <cmath>

#include <fmt/format.h>

#include "data/fields/Int64.h"
#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace util::ConfigLiteral {
namespace {

using data::Kind;

constexpr int kMaxDepth = 64;
constexpr size_t kMaxEscapeDigits = 3;
constexpr std::string_view kBlanks = " \t\r\n";

void writeText(std::string& out, std::string_view text) {
    out += '"';
    for (const char byte : text) {
        const auto code = static_cast<unsigned char>(byte);
        if (byte == '"' || byte == '\\' || byte == '\n') {
            out += {'\\', byte};
        } else if (code < ' ' || byte == '\x7f') {
            out += fmt::format("\\{:03}", code);
        } else {
            out += byte;
        }
    }
    out += '"';
}

std::string numberText(double number) {
    return fmt::format("{:.14g}", number);
}

/// A key as the editor writes it between brackets.
void writeKey(std::string& out, std::string_view key, bool isText) {
    out += '[';
    if (isText) {
        writeText(out, key);
    } else {
        out += key;
    }
    out += "]=";
}

void write(std::string& out, const Value& value);

void writeEntries(std::string& out, const Value::Entries& entries) {
    out += '{';
    for (const auto& [key, element] : entries) {
        if (key.isNumber()) {
            write(out, element);
            out += ',';
            continue;
        }
        out += '[';
        write(out, key);
        out += "]=";
        write(out, element);
        out += ",\n";
    }
    out += '}';
}

void write(std::string& out, const Value& value) {
    if (value.isBool()) {
        out += value.asBool() ? "true" : "false";
    } else if (value.isNumber()) {
        out += numberText(value.asNumber());
    } else if (value.isText()) {
        writeText(out, value.asText());
    } else if (value.isMap()) {
        writeEntries(out, value.entries());
    } else {
        engine::fail("can not serialize a nil type.");
    }
}

void write(std::string& out, data::ConstRef value) {
    switch (value.kind()) {
        case Kind::Bool: out += value.as<bool>() ? "true" : "false"; return;
        case Kind::Integer: out += std::to_string(value.getInteger()); return;
        case Kind::Real: out += numberText(value.getReal()); return;
        case Kind::Text: writeText(out, value.as<std::string>()); return;
        case Kind::Dynamic: write(out, value.as<Value>()); return;
        case Kind::Id: {
            const auto& id = value.as<Int64>();
            out += fmt::format("{{[\"high\"]={},\n[\"low\"]={},\n}}", id.high, id.low);
            return;
        }
        case Kind::Struct:
            out += '{';
            for (const data::Field& field : value.type().fields) {
                writeKey(out, field.name, true);
                write(out, value.field(field));
                out += ",\n";
            }
            out += '}';
            return;
        case Kind::List:
        case Kind::Optional:
            out += '{';
            for (size_t i = 0; i < value.size(); ++i) {
                write(out, value.element(i));
                out += ',';
            }
            out += '}';
            return;
        case Kind::Map:
            out += '{';
            value.forEachEntry([&](data::ConstRef key, data::ConstRef element) {
                if (key.kind() == Kind::Text) {
                    writeKey(out, key.as<std::string>(), true);
                    write(out, element);
                    out += ",\n";
                } else {
                    write(out, element);
                    out += ',';
                }
            });
            out += '}';
            return;
    }
}

bool isNameStart(char byte) {
    return byte == '_' || (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
}

bool isNamePart(char byte) {
    return isNameStart(byte) || (byte >= '0' && byte <= '9');
}

/// Every step gives none when the text is unreadable.
class Reader {
public:
    explicit Reader(std::string_view text) : _rest(text) {}

    std::optional<Value> readAll() {
        auto value = readValue(0);
        skipBlanks();
        if (!value || !_rest.empty()) return std::nullopt;
        return value;
    }

    std::optional<double> readNumberOnly() {
        skipBlanks();
        auto number = readNumber();
        skipBlanks();
        if (!_rest.empty()) return std::nullopt;
        return number;
    }

private:
    void skipBlanks() {
        const size_t end = _rest.find_first_not_of(kBlanks);
        _rest.remove_prefix(end == std::string_view::npos ? _rest.size() : end);
    }

    bool accept(char byte) {
        skipBlanks();
        if (!_rest.starts_with(byte)) return false;
        _rest.remove_prefix(1);
        return true;
    }

    /// A whole word, not the start of a longer name.
    bool acceptWord(std::string_view word) {
        skipBlanks();
        if (!_rest.starts_with(word)) return false;
        if (_rest.size() > word.size() && isNamePart(_rest[word.size()])) return false;
        _rest.remove_prefix(word.size());
        return true;
    }

    std::optional<Value> readValue(int depth) {
        skipBlanks();
        if (accept('{')) return depth < kMaxDepth ? readTable(depth + 1) : std::nullopt;
        return readScalar();
    }

    std::optional<Value> readScalar() {
        skipBlanks();
        if (acceptWord("true")) return Value(true);
        if (acceptWord("false")) return Value(false);
        if (accept('"')) return readText('"');
        if (accept('\'')) return readText('\'');
        if (auto number = readNumber()) return Value(*number);
        return std::nullopt;
    }

    std::optional<double> readNumber() {
        std::string_view text = _rest;
        const bool negative = text.starts_with('-');
        if (negative) text.remove_prefix(1);
        std::optional<double> magnitude;
        size_t used = 0;
        if (text.starts_with("0x") || text.starts_with("0X")) {
            const std::string_view digits = text.substr(2);
            used = std::min(digits.find_first_not_of("0123456789abcdefABCDEF"), digits.size());
            if (used == 0 || used > 15) return std::nullopt;  // beyond 15 digits it would not be exact
            magnitude = static_cast<double>(*engine::parseNumber<int64_t>(digits.substr(0, used), 16));
            used += 2;
        } else {
            used = std::min(text.find_first_not_of("0123456789.eE+-"), text.size());
            // A sign belongs to the number only right after an exponent's letter.
            for (size_t i = 0; i < used; ++i) {
                if ((text[i] == '+' || text[i] == '-') && (i == 0 || (text[i - 1] != 'e' && text[i - 1] != 'E'))) {
                    used = i;
                    break;
                }
            }
            if (used == 0 || text[0] == '+' || text[0] == 'e' || text[0] == 'E') return std::nullopt;
            magnitude = engine::parseNumber<double>(text.substr(0, used));
            if (!magnitude || !std::isfinite(*magnitude)) return std::nullopt;
        }
        if (used < text.size() && isNamePart(text[used])) return std::nullopt;  // "12abc"
        _rest.remove_prefix(used + (negative ? 1 : 0));
        return negative ? -*magnitude : *magnitude;
    }

    std::optional<Value> readText(char quote) {
        std::string text;
        while (!_rest.empty()) {
            const char byte = _rest.front();
            _rest.remove_prefix(1);
            if (byte == quote) return Value(std::move(text));
            if (byte == '\n') return std::nullopt;  // an unfinished text
            if (byte != '\\') {
                text += byte;
                continue;
            }
            const auto meant = readEscape();
            if (!meant) return std::nullopt;
            text += *meant;
        }
        return std::nullopt;
    }

    std::optional<char> readEscape() {
        if (_rest.empty()) return std::nullopt;
        constexpr std::string_view kLetters = "\"'\\\nnrtabfv";
        constexpr std::string_view kBytes = "\"'\\\n\n\r\t\a\b\f\v";
        if (const size_t at = kLetters.find(_rest.front()); at != std::string_view::npos) {
            _rest.remove_prefix(1);
            return kBytes[at];
        }
        const std::string_view window = _rest.substr(0, kMaxEscapeDigits);
        const size_t digits = std::min(window.find_first_not_of("0123456789"), window.size());
        if (digits == 0) return std::nullopt;
        const auto code = engine::parseNumber<int>(window.substr(0, digits));
        if (!code || *code > 255) return std::nullopt;
        _rest.remove_prefix(digits);
        return static_cast<char>(*code);
    }

    /// A plain name followed by "=", as in `lev = 3`; leaves the text as it was otherwise.
    std::optional<std::string> readNameKey() {
        skipBlanks();
        if (_rest.empty() || !isNameStart(_rest.front())) return std::nullopt;
        size_t length = 1;
        while (length < _rest.size() && isNamePart(_rest[length])) ++length;
        std::string_view after = _rest.substr(length);
        after.remove_prefix(std::min(after.find_first_not_of(kBlanks), after.size()));
        if (!after.starts_with('=')) return std::nullopt;
        std::string name(_rest.substr(0, length));
        _rest = after.substr(1);
        return name;
    }

    std::optional<Value> readTable(int depth) {
        Value::Entries entries;
        int position = 0;
        while (!accept('}')) {
            std::optional<Value> key;
            if (accept('[')) {
                key = readScalar();
                if (!key || !accept(']') || !accept('=')) return std::nullopt;
            } else if (auto name = readNameKey()) {
                key = Value(std::move(*name));
            } else {
                key = Value(++position);
            }
            auto value = readValue(depth);
            if (!value) return std::nullopt;
            entries.push_back({std::move(*key), std::move(*value)});
            if (!accept(',') && !(skipBlanks(), _rest.starts_with('}'))) return std::nullopt;
        }
        return Value::map(std::move(entries));
    }

    std::string_view _rest;
};

bool isWhole(double number) {
    return std::isfinite(number) && std::floor(number) == number;
}

/// The place 1 to n of an entry keyed by a number, or none.
std::optional<size_t> placeOf(const Value& key, size_t count) {
    if (!key.isNumber() || !isWhole(key.asNumber())) return std::nullopt;
    const double place = key.asNumber();
    if (place < 1 || place > static_cast<double>(count)) return std::nullopt;
    return static_cast<size_t>(place);
}

/// The field of a struct that an entry's key names: by name, or by its place in the field list.
const data::Field* fieldOf(const data::Type& type, const Value& key) {
    if (key.isText()) return type.findField(key.asText());
    const auto place = placeOf(key, type.fields.size());
    return place ? &type.fields[*place - 1] : nullptr;
}

/// Keys 1 to n, each once.
bool isSequence(const Value::Entries& entries) {
    for (size_t i = 0; i < entries.size(); ++i) {
        if (!entries[i].key.isNumber() || entries[i].key.asNumber() != static_cast<double>(i + 1)) return false;
    }
    return true;
}

std::optional<std::string> mapKeyText(const data::Type& keyType, const Value& key) {
    if (keyType.kind == Kind::Text) return key.isText() ? std::optional(key.asText()) : std::nullopt;
    if (!key.isNumber() || !isWhole(key.asNumber())) return std::nullopt;
    const double number = key.asNumber();
    if (number < static_cast<double>(keyType.min) || number > static_cast<double>(keyType.max)) return std::nullopt;
    return std::to_string(static_cast<int64_t>(number));
}

bool fitsInteger(const data::Type& type, const Value& value) {
    if (!value.isNumber() || !isWhole(value.asNumber())) return false;
    const double number = value.asNumber();
    // Doubles at the edges of int64 round outwards, so the far end is compared as exclusive.
    return number >= static_cast<double>(type.min) && number < static_cast<double>(type.max) + 1.0;
}

void store(data::Ref target, const Value& value) {
    const data::Type& type = target.type();
    switch (type.kind) {
        case Kind::Bool: target.as<bool>() = value.asBool(); return;
        case Kind::Integer: target.setInteger(static_cast<int64_t>(value.asNumber())); return;
        case Kind::Real: target.setReal(value.asNumber()); return;
        case Kind::Text: target.as<std::string>() = value.asText(); return;
        case Kind::Dynamic: target.as<Value>() = value; return;
        case Kind::Id:
            target.as<Int64>() = {static_cast<uint32_t>(value[Value("high")].asNumber()),
                                  static_cast<uint32_t>(value[Value("low")].asNumber())};
            return;
        case Kind::Struct:
            target.clear();
            for (const auto& [key, element] : value.entries()) store(target.field(*fieldOf(type, key)), element);
            return;
        case Kind::List:
        case Kind::Optional:
            target.clear();
            for (const auto& entry : value.entries()) store(target.append(), entry.value);
            return;
        case Kind::Map:
            target.clear();
            for (const auto& [key, element] : value.entries())
                store(target.entry(*mapKeyText(*type.key, key)), element);
            return;
    }
}

std::optional<data::ConstRef> findPart(data::ConstRef collection, std::string_view key) {
    switch (collection.kind()) {
        case Kind::Struct:
            if (const data::Field* field = collection.type().findField(key)) return collection.field(*field);
            return std::nullopt;
        case Kind::List:
        case Kind::Optional: {
            const auto place = engine::parseNumber<size_t>(key);
            if (!place || *place < 1 || *place > collection.size()) return std::nullopt;
            return collection.element(*place - 1);
        }
        case Kind::Map: {
            std::optional<data::ConstRef> found;
            collection.forEachEntry([&](data::ConstRef entryKey, data::ConstRef element) {
                if (found) return;
                const bool same = entryKey.kind() == Kind::Text
                                      ? entryKey.as<std::string>() == key
                                      : engine::parseNumber<int64_t>(key) == entryKey.getInteger();
                if (same) found = element;
            });
            return found;
        }
        default: return std::nullopt;
    }
}

}  // namespace

std::string serialize(data::ConstRef value) {
    std::string out;
    write(out, value);
    return out;
}

std::string serialize(const Value& value) {
    std::string out;
    write(out, value);
    return out;
}

std::string plainText(data::ConstRef value) {
    switch (value.kind()) {
        case Kind::Bool: return value.as<bool>() ? "true" : "false";
        case Kind::Integer: return std::to_string(value.getInteger());
        case Kind::Real: return numberText(value.getReal());
        case Kind::Text: return value.as<std::string>();
        case Kind::Dynamic: {
            const Value& dynamic = value.as<Value>();
            if (dynamic.isText()) return dynamic.asText();
            if (dynamic.isAbsent()) return "nil";
            if (!dynamic.isMap()) return serialize(dynamic);
            return serialize(dynamic);
        }
        default: return serialize(value);
    }
}

std::optional<Value> unserialize(std::string_view text) {
    if (text.empty()) return std::nullopt;
    return Reader(text).readAll();
}

std::optional<double> readNumber(std::string_view text) {
    return Reader(text).readNumberOnly();
}

bool fits(const data::Type& type, const Value& value) {
    switch (type.kind) {
        case Kind::Bool: return value.isBool();
        case Kind::Integer: return fitsInteger(type, value);
        case Kind::Real: return value.isNumber();
        case Kind::Text: return value.isText();
        case Kind::Dynamic: return !value.isAbsent();
        case Kind::Id: {
            if (!value.isMap() || value.entries().size() != 2) return false;
            const data::Type& half = data::typeOf<uint32_t>();
            return fitsInteger(half, value[Value("high")]) && fitsInteger(half, value[Value("low")]);
        }
        case Kind::Struct: {
            if (!value.isMap()) return false;
            std::vector<const data::Field*> seen;
            for (const auto& [key, element] : value.entries()) {
                const data::Field* field = fieldOf(type, key);
                if (!field || std::ranges::find(seen, field) != seen.end() || !fits(*field->type, element)) {
                    return false;
                }
                seen.push_back(field);
            }
            return true;
        }
        case Kind::List:
        case Kind::Optional: {
            if (!value.isMap() || !isSequence(value.entries())) return false;
            if (type.kind == Kind::Optional && value.entries().size() > 1) return false;
            return std::ranges::all_of(value.entries(),
                                       [&](const auto& entry) { return fits(*type.element, entry.value); });
        }
        case Kind::Map:
            if (!value.isMap()) return false;
            return std::ranges::all_of(value.entries(), [&](const auto& entry) {
                return mapKeyText(*type.key, entry.key) && fits(*type.element, entry.value);
            });
    }
    return false;
}

bool assign(data::Ref target, const Value& value) {
    if (!fits(target.type(), value)) return false;
    store(target, value);
    return true;
}

std::vector<std::string> keysOf(data::ConstRef collection) {
    std::vector<std::string> keys;
    switch (collection.kind()) {
        case Kind::Struct:
            for (const data::Field& field : collection.type().fields) keys.emplace_back(field.name);
            break;
        case Kind::List:
        case Kind::Optional:
            for (size_t i = 1; i <= collection.size(); ++i) keys.push_back(std::to_string(i));
            break;
        case Kind::Map:
            collection.forEachEntry([&](data::ConstRef key, data::ConstRef) {
                keys.push_back(key.kind() == Kind::Text ? key.as<std::string>() : std::to_string(key.getInteger()));
            });
            break;
        default: break;
    }
    return keys;
}

std::optional<data::ConstRef> partOf(data::ConstRef collection, std::string_view key) {
    return findPart(collection, key);
}

std::optional<data::Ref> partOf(data::Ref collection, std::string_view key) {
    const auto found = findPart(collection, key);
    if (!found) return std::nullopt;
    // The part is the collection's own, so handing it out for writing is as safe as the collection itself.
    return data::Ref(found->type(), const_cast<void*>(found->address()));
}

}  // namespace util::ConfigLiteral
