// The voice host's rules, without the web around them.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "devserver/features/VoiceClips.h"
#include "engine/io/Encoding.h"
#include "support/TempDir.h"

namespace devserver {
namespace {

constexpr const char* kVoiceKey = "voice-test-key";

// Gives each test an empty folder and a clock that stands still at 100, the same time that upload
// signs by default. Tests therefore control a clip's age through its time field alone.
class HostedClips : public testing::Test {
protected:
    bool upload(VoiceClips& clips, const std::string& rid, const std::string& id, const std::string& clip,
                const std::string& time = "100") {
        native::Form form{{"cid", "7"}, {"rid", rid}, {"file_name", id}, {"time", time}};
        // The signature is made from the four fields present so far, before sign and data join the
        // form; adding them earlier would change what is signed.
        form.add("sign", form.signature(kVoiceKey)).add("data", engine::encodeBase64(clip));
        return clips.upload(form);
    }

    static int64_t now() { return 100; }

    support::TempDir folder;
    // Small enough to reach each limit in a few uploads; the role's bytes and the counts can be
    // filled exactly, but not passed.
    const VoiceClips::Limits limits{.clipsPerRole = 2, .bytesPerRole = 10, .clips = 3, .bytes = 100};
};

TEST_F(HostedClips, AClipOnceKeptIsNeverReplaced) {
    VoiceClips clips(folder.path(), kVoiceKey, now);
    EXPECT_TRUE(upload(clips, "11", "c_1", "mine"));
    EXPECT_FALSE(upload(clips, "22", "c_1", "forged"));
    EXPECT_FALSE(upload(clips, "11", "c_1", "again"));
    EXPECT_EQ(clips.fetch("c_1"), "mine");
}

TEST_F(HostedClips, EachRoleAndTheHostKeepWithinTheirCountAndBytes) {
    VoiceClips clips(folder.path(), kVoiceKey, now, limits);
    EXPECT_TRUE(upload(clips, "11", "a_1", "12345"));
    // 5 bytes are kept and 6 more would make 11 of 10. The next clip of 5 fits exactly, and the
    // refused one has used up nothing.
    EXPECT_FALSE(upload(clips, "11", "a_2", "123456")) << "past the role's bytes";
    EXPECT_TRUE(upload(clips, "11", "a_3", "12345"));
    EXPECT_FALSE(upload(clips, "11", "a_4", "1")) << "past the role's count";
    EXPECT_FALSE(clips.fetch("a_4"));
    EXPECT_TRUE(upload(clips, "22", "b_1", "1"));
    EXPECT_FALSE(upload(clips, "33", "c_1", "1")) << "past the host's count";

    // The clips of an earlier run count towards the host's limits.
    VoiceClips later(folder.path(), kVoiceKey, now, limits);
    // Role 44 has no clips of its own, so the three already in the folder are what refuses this
    // one.
    EXPECT_FALSE(upload(later, "44", "d_1", "1"));
}

TEST_F(HostedClips, OnlyAnUploadSignedWithinTheSkewOfTheClockIsKept) {
    VoiceClips clips(folder.path(), kVoiceKey, now);
    const int64_t skew = VoiceClips::kMostClockSkew;
    // Both edges of the allowed skew are included; one step beyond either is refused below.
    for (const int64_t time : {now() - skew, now() + skew}) {
        EXPECT_TRUE(upload(clips, "11", fmt::format("t_{}", time), "clip", std::to_string(time))) << time;
    }
    // The last two are not plain whole numbers: "1e2" must be refused even though it would equal
    // the clock's 100 if read as a floating-point number.
    for (const std::string& time :
         {std::to_string(now() - skew - 1), std::to_string(now() + skew + 1), std::string(), std::string("1e2")}) {
        EXPECT_FALSE(upload(clips, "11", "late", "clip", time)) << time;
    }
}

}  // namespace
}  // namespace devserver
