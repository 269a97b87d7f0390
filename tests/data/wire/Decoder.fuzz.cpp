// The input's first two bytes pick a declared message and the rest is a body for its decoder; the whole input is also
// fed to the frame reader as a stream, in two halves. Whatever decodes must encode to the bytes it came from.
//
// One message an input: an input that went through every decoder would reach so much code that the fuzzer, which
// weighs each input by what it reaches, ran a handful of inputs a second.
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
