/*
 * Pins the wire format byte by byte and checks how the decoder, the encoder and the frame reader
 * treat bad input. A message declared here, U65000, covers the field types and is compared with a
 * body written out by hand. Unreadable input gives an empty result, while a value that the sender
 * cannot fit raises an error. The last tests cut and join streams to check that FrameReader finds
 * the same frames.
 */
#include <gmock/gmock.h>

#include "data/proto/proto_100.h"
#include "data/wire/Codec.h"
#include "data/wire/Enlist.h"
#include "engine/base/Error.h"

namespace proto {
namespace {

using namespace std::string_literals;

// Its id, 65000, is the FD E8 in the frame below.
struct U65000 {
    struct Buff {
        int8_t power = 0;
        FIELDS(power)
    };
    struct Figure {
        uint16_t look = 0;
        std::vector<Buff> buffs;
        FIELDS(look, buffs)
    };

    uint8_t small = 0;
    int16_t offset = 0;
    int32_t change = 0;
    uint32_t time = 0;
    // Takes eight bytes on the wire but may use only the lowest 53 bits.
    uint53 exp;
    Int64 id;
    std::string name;
    std::vector<Figure> figures;
    MESSAGE(U65000, small, offset, change, time, exp, id, name, figures)
};

// Full-range and negative values show a wrong width or sign at once; the second figure has an
// empty list.
const U65000 kSample{255, -2, -3, 0x01020304, uint53::kMax, {1, 5}, "青", {{7, {{-1}, {2}}}, {8, {}}}};
// 44 bytes, big-endian, with a 16-bit count before the text and before each list. The s suffix is
// needed because the zero bytes would otherwise end the string.
const std::string kSampleBody =
    "\xFF\xFF\xFE\xFF\xFF\xFF\xFD\x01\x02\x03\x04"
    "\x00\x1F\xFF\xFF\xFF\xFF\xFF\xFF"
    "\0\0\0\1\0\0\0\5"
    "\0\3青"
    "\0\2\0\7\0\2\xFF\2\0\x08\0\0"s;

std::optional<AnyMessage> decodeSample(std::string_view body) {
    return decode({U65000::kName.id, body}, Direction::ToClient);
}

TEST(Codec, WritesAndReadsTheDocumentedBytes) {
    // The length 0x2E is 46: two bytes of id and 44 of body, without the four length bytes
    // themselves.
    const std::string frame = "\0\0\0\x2E\xFD\xE8"s + kSampleBody;
    EXPECT_EQ(encode(kSample), frame);
    EXPECT_EQ(encode(P10000{}), "\0\0\0\2\x27\x10"s);

    // Bytes after the last known field are ignored, and encoding the message again gives the frame
    // without them.
    const auto message = decodeSample(kSampleBody + "fields of a newer server");
    ASSERT_TRUE(message);
    EXPECT_EQ(encode(message->ref()), frame);
    EXPECT_EQ(message->ref().as<U65000>().figures.at(0).buffs.at(0).power, -1);
    EXPECT_THROW(message->ref().as<U10014>(), engine::Error);
}

TEST(Codec, DropsWhatItCannotRead) {
    // Each shorter prefix must fail, the empty one included.
    for (size_t size = 0; size < kSampleBody.size(); ++size) {
        EXPECT_FALSE(decodeSample(kSampleBody.substr(0, size))) << size;
    }
    // Byte 12 is the second of exp, so 0x1F becoming 0x20 takes the value past 2^53 - 1.
    EXPECT_FALSE(decodeSample(std::string(kSampleBody).replace(12, 1, "\x20"))) << "beyond 53 bits";
    // The count claims 65535 roles, but only four bytes follow.
    EXPECT_FALSE(decode({10014, "\xFF\xFF\0\0\0\1"s}, Direction::ToClient)) << "a huge count";
    EXPECT_FALSE(decode({9, ""}, Direction::ToClient)) << "an unknown id";

    // The name is the three bytes of a CJK character at offset 29; anything there that is not whole UTF-8 drops the
    // message as a short body does.
    const std::pair<std::string, bool> names[] = {{"青", true},
                                                  {"\xC0\x80\x80", false},
                                                  {"\xE0\x80\xAF", false},
                                                  {"\xED\xA0\x80", false},
                                                  {"\xE9\x9D\x20", false},
                                                  {"a\xE9\x9D", false},
                                                  {"\x80yz", false},
                                                  {"ab\xFF", false}};
    for (const auto& [name, valid] : names) {
        // Each replacement is three bytes long, so the length before the name stays right and only
        // the text's validity is tested.
        EXPECT_EQ(decodeSample(std::string(kSampleBody).replace(29, 3, name)).has_value(), valid) << name;
    }
    EXPECT_FALSE(decode({10000, ""}, Direction::ToClient)) << "the wrong direction";
}

TEST(Codec, AValueThatDoesNotFitIsAnErrorAtTheSender) {
    // The most that a 16-bit length can state.
    const std::string longest(65535, 'x');
    EXPECT_NO_THROW(encode(U65000{.name = longest}));
    EXPECT_THROW(encode(U65000{.name = longest + "x"}), engine::Error);
    EXPECT_THROW(encode(U65000{.figures = std::vector<U65000::Figure>(65536)}), engine::Error);
    EXPECT_THROW(encode(U65000{.exp = -1}), engine::Error);
    EXPECT_THROW(encode(U65000{.exp = uint53::kMax + 1}), engine::Error);
    // Each name fits by itself, but 17 of them come to 1,114,095 bytes, more than the 0x100000
    // (1,048,576) that a frame may hold.
    EXPECT_THROW(encode(U10014{.role_list = {17, {.name = longest}}}), engine::Error);

    EXPECT_EQ(P10015{.sex = fit(255)}.sex, 255);
    // Building the message is part of the tested expression, so an error from fit() counts as well
    // as one from encode().
    EXPECT_THROW(std::ignore = encode(P10015{.sex = fit(256)}), engine::Error);
    EXPECT_THROW(std::ignore = encode(P10015{.srv_id = fit(-1)}), engine::Error);
}

TEST(Codec, EveryDeclaredMessageIsListedOnceAndSurvivesATrip) {
    ASSERT_TRUE(findMessageType(12004)) << "its header is not included here";
    // Registering a type a second time is refused, which keeps each id unique within its
    // direction.
    EXPECT_THROW(registerProto(*findMessageType(12004)), engine::Error);
    for (const MessageType* type : allMessageTypes()) {
        FrameReader reader;
        // A message with default values goes through the encoder, the frame reader and the decoder
        // of its own direction.
        reader.feed(encode(AnyMessage(*type).ref()));
        EXPECT_TRUE(decode(reader.next().value(), type->name.direction)) << type->name.text;
    }
}

TEST(FrameReader, FramesSplitAtAnyByteOrGluedTogetherReadTheSame) {
    const std::string stream = encode(kSample) + encode(U10012{}) + encode(kSample);
    // Steps run from single bytes to the whole stream at once, so cuts fall inside lengths, ids
    // and bodies. The middle message has no body and must still give a frame.
    for (size_t step = 1; step <= stream.size(); ++step) {
        FrameReader reader;
        std::vector<std::string> bodies;
        for (size_t at = 0; at < stream.size(); at += step) {
            reader.feed(stream.substr(at, step));
            while (const auto frame = reader.next()) bodies.emplace_back(frame->body);
        }
        EXPECT_THAT(bodies, testing::ElementsAre(kSampleBody, "", kSampleBody)) << step;
    }
}

TEST(FrameReader, ALengthOutOfRangeBreaksTheStream) {
    // The length covers the two-byte id, so 1 is too small and 2 is the least; 0x100000 is the
    // most.
    const std::pair<std::string, bool> cases[] = {
        {"\0\0\0\1"s, true}, {"\0\0\0\2"s, false}, {"\0\x10\0\0"s, false}, {"\0\x10\0\1"s, true}};
    for (const auto& [length, isBroken] : cases) {
        FrameReader reader;
        reader.feed(length);
        // No frame comes out in any case, as nothing follows the length. Only isBroken() tells a
        // bad stream from one that waits for more.
        EXPECT_FALSE(reader.next());
        EXPECT_EQ(reader.isBroken(), isBroken);
    }
}

}  // namespace
}  // namespace proto
