// Feeds the input to the frame reader as a stream, and to the decoder of every declared message as a body. Whatever
// decodes must encode to the bytes it came from.
#include <cstdlib>

#include "data/wire/Codec.h"
#include "engine/base/Log.h"

namespace {

void check(const proto::Frame& frame, proto::Direction direction) {
    const auto message = proto::decode(frame, direction);
    if (!message) return;
    const std::string body = proto::encode(message->ref()).substr(proto::kLengthBytes + proto::kIdBytes);
    if (!frame.body.starts_with(body)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const auto types = proto::allMessageTypes();
    engine::setLogLevel(engine::LogLevel::Off);
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    for (const proto::MessageType* type : types) check({type->name.id, input}, type->name.direction);

    proto::FrameReader reader;
    for (const std::string_view half : {input.substr(0, size / 2), input.substr(size / 2)}) {
        reader.feed(half);
        while (const auto frame = reader.next()) check(*frame, proto::Direction::ToClient);
    }
    return 0;
}
