#include <gmock/gmock.h>

#include "engine/io/Encoding.h"
#include "engine/io/Files.h"
#include "support/TempDir.h"

namespace engine {
namespace {

TEST(Encoding, DigestsMatchThePublishedVectors) {
    EXPECT_EQ(md5("a"), "0cc175b9c0f1b6a831c399e269772661");
    EXPECT_EQ(sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");

    const support::TempDir folder;
    const std::string large(1 << 20, 'q');  // several pieces
    for (const std::string& bytes : {std::string("abc"), std::string(), large}) {
        writeFileAtomically(folder.path() / "file", bytes);
        EXPECT_EQ(sha256OfFile(folder.path() / "file"), sha256(bytes)) << bytes.size();
    }
    EXPECT_EQ(sha256OfFile(folder.path() / "absent"), std::nullopt);
    EXPECT_EQ(sha256OfFile(folder.path()), std::nullopt);
}

TEST(Encoding, Base64KeepsEveryByteAndRefusesWhatItDidNotWrite) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {std::string("\xff\0", 2), "/wA="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(encodeBase64(bytes), text);
        EXPECT_EQ(decodeBase64(text), bytes);
    }
    for (const char* text : {"Zg", "=", "====", "Z*==", "Zg==Zg==", "    "}) EXPECT_FALSE(decodeBase64(text)) << text;
}

TEST(Encoding, PercentEscapes) {
    EXPECT_EQ(percentEncode("a b&=+/剑~", "/"), "a%20b%26%3D%2B/%E5%89%91~");
    EXPECT_EQ(percentDecode("%zz+%e5%89%91%41"), "%zz 剑A");
    EXPECT_EQ(percentDecode("%4"), "%4");
}

}  // namespace
}  // namespace engine
