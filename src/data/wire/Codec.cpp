/*
 * Turns messages into frames and frame bodies into messages by walking the field list that the
 * registry holds for the message's id. Fields carry no tags on the wire, so both directions depend
 * on the same order and sizes. Encoding throws on a value that does not fit, while decoding logs
 * the problem and returns none.
 */
#include "data/wire/Codec.h"

#include <cstring>

#include "data/fields/Ref.h"
#include "data/wire/BigEndian.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace proto {
namespace {

using data::Kind;
using Count = uint16_t;

class Encoder {
public:
    // The length is not known yet, so zeros hold its place until `finish` overwrites them.
    explicit Encoder(const MessageName& name) : _name(name), _bytes(kLengthBytes, '\0') {
        appendBigEndian(_bytes, name.id);
    }

    void write(data::ConstRef value, std::string_view fieldName) {
        switch (value.kind()) {
            case Kind::Integer: writeInteger(value.getInteger(), value.type(), fieldName); break;
            case Kind::Id: appendBigEndian(_bytes, value.as<Int64>().number()); break;
            case Kind::Text:
                writeCount(value.as<std::string>().size(), fieldName);
                _bytes += value.as<std::string>();
                break;
            case Kind::List:
                writeCount(value.size(), fieldName);
                // Elements go by the name of their list, so an error inside a plain element still
                // names a field.
                for (size_t i = 0; i < value.size(); ++i) write(value.element(i), fieldName);
                break;
            default:
                for (const data::Field& field : value.type().fields) write(value.field(field), field.name);
        }
    }

    std::string finish() && {
        // The length covers the id and the body but not itself: a message without fields has the
        // length 2.
        const size_t length = _bytes.size() - kLengthBytes;
        if (length > kMaxFrameLength) engine::fail("{}: {} bytes do not fit a frame", _name.text, length);
        storeBigEndian(_bytes.data(), static_cast<uint32_t>(length));
        return std::move(_bytes);
    }

private:
    void writeInteger(int64_t number, const data::Type& type, std::string_view fieldName) {
        // Only the low bytes are kept below, so a number out of range would otherwise be cut
        // silently.
        if (number < type.min || number > type.max) {
            engine::fail("{}: {} does not fit the field {}", _name.text, number, fieldName);
        }
        char bytes[sizeof number];
        storeBigEndian(bytes, number);
        // Takes the last `type.size` of the eight bytes. For 258 in a two-byte field these are 01
        // 02, and for -1 they are FF FF.
        _bytes.append(std::end(bytes) - type.size, type.size);
    }

    void writeCount(size_t count, std::string_view fieldName) {
        // A count is 16 bits wide, so 65535 is the limit: bytes for a text, elements for a list.
        if (!std::in_range<Count>(count)) engine::fail("{}: the field {} is {} long", _name.text, fieldName, count);
        appendBigEndian(_bytes, static_cast<Count>(count));
    }

    const MessageName& _name;
    std::string _bytes;
};

/// Every server message passes through here, so it writes at the fields' addresses instead of through `data::Ref`.
/// Each `read` returns whether the body held the value.
class Decoder {
public:
    explicit Decoder(std::string_view body) : _rest(body) {}

    size_t remaining() const { return _rest.size(); }

    bool readStruct(const data::Type& type, void* object) {
        // Stops at the first field that fails and leaves the object partly filled, so the caller
        // must discard it.
        for (const data::Field& field : type.fields) {
            if (!read(*field.type, static_cast<std::byte*>(object) + field.offset)) return false;
        }
        return true;
    }

private:
    bool read(const data::Type& type, void* value) {
        switch (type.kind) {
            case Kind::Integer: return readInteger(type.size, value);
            // The high half comes first on the wire, and `&&` keeps the two reads in that order.
            case Kind::Id: return take(static_cast<Int64*>(value)->high) && take(static_cast<Int64*>(value)->low);
            case Kind::Text: return readText(*static_cast<std::string*>(value));
            case Kind::List: return readList(type, value);
            default: return readStruct(type, value);
        }
    }

    bool readInteger(size_t size, void* value) {
        switch (size) {
            case sizeof(uint8_t): return readBits<uint8_t>(value);
            case sizeof(uint16_t): return readBits<uint16_t>(value);
            case sizeof(uint32_t): return readBits<uint32_t>(value);
            // Eight-byte fields have a limit below their full width, so a larger number makes the
            // message malformed.
            default: return readBits<uint64_t>(value, uint53::kMax);
        }
    }

    template <class Bits>
    bool readBits(void* value, Bits max = std::numeric_limits<Bits>::max()) {
        Bits bits = 0;
        if (!take(bits) || bits > max) return false;
        // Copies the bits as they are, so one unsigned read also serves signed fields of that
        // size: FF FF becomes -1 in an `int16_t`.
        std::memcpy(value, &bits, sizeof bits);
        return true;
    }

    /// A text that is not whole UTF-8 is as malformed as a short one: nothing behind the codec checks it again.
    bool readText(std::string& text) {
        Count count = 0;
        // `takeCount` has to come first: it makes sure that `substr` yields exactly `count` bytes
        // and that the `append` below stays within the body.
        if (!takeCount(count) || !engine::isValidUtf8(_rest.substr(0, count))) return false;
        text.append(_rest.data(), count);
        _rest.remove_prefix(count);
        return true;
    }

    bool readList(const data::Type& type, void* list) {
        Count count = 0;
        if (!takeCount(count)) return false;
        for (; count > 0; --count) {
            // Each new element is filled before the next is added, so its address is not used
            // after the list may have moved its elements.
            if (!read(*type.element, type.add(list, nullptr))) return false;
        }
        return true;
    }

    /// Whatever is counted takes at least a byte, so a count beyond the rest of the body is a lie.
    bool takeCount(Count& count) { return take(count) && count <= _rest.size(); }

    template <class T>
    bool take(T& number) {
        // Nothing is consumed on failure, so the offset that `decode` logs is where the missing
        // number should begin.
        if (_rest.size() < sizeof(T)) return false;
        number = loadBigEndian<T>(_rest.data());
        _rest.remove_prefix(sizeof(T));
        return true;
    }

    std::string_view _rest;
};

}  // namespace

std::string encode(MessageRef message) {
    const MessageType* type = findMessageType(message.id());
    if (!type) engine::fail("message {} is not declared in src/data/proto", message.id());
    Encoder encoder(type->name);
    encoder.write({*type->fields, message.address()}, {});
    return std::move(encoder).finish();
}

std::optional<AnyMessage> decode(const Frame& frame, Direction direction) {
    const MessageType* type = findMessageType(frame.id);
    // An id that belongs to the other direction is treated like an unknown one, so a peer cannot
    // make this side build a message that only it should send.
    if (!type || type->name.direction != direction) {
        engine::logDebug("skipped unknown message {}", frame.id);
        return std::nullopt;
    }

    AnyMessage message(*type);
    Decoder decoder(frame.body);
    if (decoder.readStruct(*type->fields, message.address())) return message;
    // For a number out of range or a count that is too large the offset lies just behind it, since
    // those bytes were already taken.
    engine::logWarning("dropped message {}: its body of {} bytes is malformed at offset {}", frame.id,
                       frame.body.size(), frame.body.size() - decoder.remaining());
    return std::nullopt;
}

}  // namespace proto
