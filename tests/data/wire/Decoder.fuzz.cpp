// The input's first two bytes pick a declared message and the rest is a body for its decoder; the whole input is also
// fed to the frame reader as a stream, in two halves. Whatever decodes must encode to the bytes it came from, and hold
// only texts that are whole UTF-8, as what is stored or shown of it relies on.
//
// One message an input: an input that went through every decoder would reach so much code that the fuzzer, which
// weighs each input by what it reaches, ran a handful of inputs a second.
#include <cstdlib>

#include "data/fields/Ref.h"
#include "data/wire/Codec.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace {

bool hasOnlyUtf8(data::ConstRef value) {
    switch (value.kind()) {
        case data::Kind::Text: return engine::isValidUtf8(value.as<std::string>());
        case data::Kind::List:
            for (size_t i = 0; i < value.size(); ++i) {
                if (!hasOnlyUtf8(value.element(i))) return false;
            }
            return true;
        case data::Kind::Struct:
            for (const data::Field& field : value.type().fields) {
                if (!hasOnlyUtf8(value.field(field))) return false;
            }
            return true;
        default: return true;
    }
}

void check(const proto::Frame& frame, proto::Direction direction) {
    auto message = proto::decode(frame, direction);
    if (!message) return;
    if (!hasOnlyUtf8(message->fields())) std::abort();
    const std::string body = proto::encode(message->ref()).substr(proto::kLengthBytes + proto::kIdBytes);
    if (!frame.body.starts_with(body)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogLevel(engine::LogLevel::Off);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const auto types = proto::allMessageTypes();
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    if (size >= proto::kIdBytes) {
        const proto::MessageType& type = *types[(data[0] << 8 | data[1]) % types.size()];
        check({type.name.id, input.substr(proto::kIdBytes)}, type.name.direction);
    }

    proto::FrameReader reader;
    for (const std::string_view half : {input.substr(0, size / 2), input.substr(size / 2)}) {
        reader.feed(half);
        while (const auto frame = reader.next()) check(*frame, proto::Direction::ToClient);
    }
    return 0;
}
