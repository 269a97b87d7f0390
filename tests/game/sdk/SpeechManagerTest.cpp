// Voice messages through the desktop stand-in of the voice kit: what the game asks of the kit on each platform, the
// sound around recordings and playbacks, the chat line of a finished recording, and speech ids that are refused.
#include "data/proto/proto_102.h"
#include "engine/io/Encoding.h"
#include "game/chat/ChatCtrl.h"
#include "game/chat/ChatEvent.h"
#include "game/login/LoginCtrl.h"
#include "game/sdk/SpeechManager.h"
#include "game/sysSet/SysSetCtrl.h"
#include "native/kit/Callbacks.h"
#include "native/kit/DesktopKit.h"
#include "support/FakeAudio.h"
#include "support/FakeDevice.h"
#include "support/InGame.h"
#include "sys/Globals.h"
#include "sys/Time.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Installed as the WebKey setting and used again to recompute the upload's signature; both places
// must share the value.
constexpr const char* kWebKey = "voice-key";

class Voice : public support::InGame {
protected:
    // The settings have to be in place before the base class boots the game, and hasSpeech() is
    // virtual so that a derived fixture can change its value at that moment. The kit's calls are
    // cleared after the chat has opened and settled, so a test sees just its own.
    void SetUp() override {
        settings.set("Kit", "desktop");
        settings.set("HasSpeech", hasSpeech());
        settings.set("WebKey", kWebKey);
        settings.set("VoiceHost", "http://voice.test");
        support::InGame::SetUp();
        ChatCtrl::instance->showOrHeightChat(true);
        settle();
        kit().clearCalls();
    }
    virtual const char* hasSpeech() const { return "true"; }

    static native::DesktopKit& kit() { return dynamic_cast<native::DesktopKit&>(*native::Kit::instance); }
    static SpeechManager& speech() { return *SpeechManager::instance; }
    static std::vector<std::string> textsOf(std::string_view method) {
        std::vector<std::string> texts;
        for (const auto& call : kit().callsOf(method)) texts.push_back(call.text());
        return texts;
    }
    void post(const char* name, std::string payload = {}) {
        native::Callbacks::instance->post(name, std::move(payload));
        settle();
    }
};

class NoVoice : public Voice {
    const char* hasSpeech() const override { return "false"; }
};

TEST_F(NoVoice, AskNothingOfTheKitAndAPlaybackSaysSo) {
    speech().setSpeechUrl();
    speech().startSpeech("a_1");
    // Without voice support startSpeech() must not lower the volume from 0.5, as there is no
    // recording whose end would restore it.
    EXPECT_FLOAT_EQ(audio().musicVolume, 0.5f) << "the sound stays";
    speech().playRecord("a_1");
    settle();
    EXPECT_THAT(kit().calls(), IsEmpty());
    EXPECT_THAT(screenText(), testing::HasSubstr("当前设备不支持语音消息"));
}

// Mirrors how the role id goes to the kit: an empty rid is sent as "0". It dereferences the login
// server's record, so a server must have been chosen.
std::string roleIdOnServer() {
    const std::string& rid = LoginCtrl::instance->getData().getLoginServerInfo()->rid;
    return rid.empty() ? "0" : rid;
}

TEST_F(Voice, AndroidGetsTheAddressesAsOneTextAndARecordingGoesToChatThenUpSigned) {
    globals.SPEECH_UPLOAD_URL = "http://voice.test/up";
    globals.SPEECH_DOWNLOAD_URL = "http://voice.test/down/";
    speech().setSpeechUrl();
    // The text resembles JSON but has "=" between names and values, so it is compared as plain
    // text and not parsed.
    EXPECT_THAT(textsOf("setSpeechUrl"),
                ElementsAre(R"({"UploadUrl"="http://voice.test/up","DownloadUrl"="http://voice.test/down/","cid"=")" +
                            std::to_string(globals.CID) + R"(","rid"=")" + roleIdOnServer() + "\"}"));

    speech().startSpeech("a_1");
    EXPECT_FLOAT_EQ(audio().musicVolume, 0) << "silent while the microphone is busy";
    speech().endSpeech("a_1");
    EXPECT_FLOAT_EQ(audio().musicVolume, 0.5f);
    settle();
    // The chat line carries just the recording's id in braces; the recording itself goes up
    // separately through the kit's uploadRecord.
    EXPECT_EQ(sent<proto::P10201>().msg, "{record,a_1}");

    // Read after the upload was signed, so the expected signature matches as long as the server
    // time has not changed in between.
    const std::string time = std::to_string(sys::Time::instance->getServerTime());
    const std::string sign = engine::md5("cid=" + std::to_string(globals.CID) + "&rid=" + roleIdOnServer() +
                                         "&file_name=a_1&time=" + time + "&key=" + kWebKey);
    EXPECT_THAT(textsOf("uploadRecord"), ElementsAre("a_1," + time + "," + sign));
    EXPECT_EQ(kit().callsOf("startSpeech").at(0).className, "MainActivity");
}

TEST_F(Voice, WithoutAddressesFromTheRootReplyTheDevelopmentVoiceHostsAreUsed) {
    // Neither address global is set here, so both addresses are built from the VoiceHost setting.
    // The prefix match leaves the cid and rid that follow to the test above.
    speech().setSpeechUrl();
    const std::vector<std::string> texts = textsOf("setSpeechUrl");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_THAT(texts[0],
                testing::StartsWith(
                    R"({"UploadUrl"="http://voice.test/api/upload.php","DownloadUrl"="http://voice.test/load/",)"));
}

TEST_F(Voice, AnIphoneGetsDictionariesWithTheChannelAndRoleOnlyForTheUpload) {
    // Set after the boot, which works because the platform is looked at when the kit is called.
    // The method is spelled setSpeechURL here, against setSpeechUrl on Android.
    device().platform = engine::Platform::Ios;
    speech().setSpeechUrl();
    const auto addresses = kit().callsOf("setSpeechURL");
    ASSERT_EQ(addresses.size(), 1u);
    EXPECT_EQ(native::findInDict(addresses[0].arg, "cid"), std::nullopt);
    EXPECT_TRUE(native::findInDict(addresses[0].arg, "upUrl"));

    // The kit's report of a finished recording is enough to start the upload; no startSpeech() has
    // to come before it.
    post("SpeechManagerRecordCom", "a_2");
    const auto upload = kit().callsOf("uploadRecord");
    ASSERT_EQ(upload.size(), 1u);
    EXPECT_EQ(upload[0].className, "SDKManager");
    EXPECT_EQ(native::findInDict(upload[0].arg, "speechId"), "a_2");
    EXPECT_EQ(native::findInDict(upload[0].arg, "cid"), std::to_string(globals.CID));
    EXPECT_EQ(native::findInDict(upload[0].arg, "rid"), roleIdOnServer());
}

TEST_F(Voice, APlaybackSilencesTheGameUntilItEndsAndAnUploadForgetsIt) {
    speech().playRecord("b_1");
    EXPECT_EQ(speech().getPlayingId(), "b_1");
    EXPECT_FALSE(SysSetCtrl::instance->getMusicStatus());
    // The kit's report ends the playback: it clears the playing id and brings the volume back to
    // 0.5.
    post("SpeechManagerPlayRecordCom", "b_1");
    EXPECT_EQ(speech().getPlayingId(), std::nullopt);
    EXPECT_FLOAT_EQ(audio().musicVolume, 0.5f);

    speech().playRecord("b_2");
    // Uploading clears the playing id, so stopCurRecord() has nothing left to stop and must not
    // call the kit.
    speech().uploadRecord("c_1");
    speech().stopCurRecord();
    EXPECT_THAT(kit().callsOf("stopRecord"), IsEmpty()) << "the upload forgot the playback";
}

TEST_F(Voice, SpeechIdsThatCouldLeadElsewhereAreRefused) {
    // Path parts, a comma, a blank, query characters, no text and 65 letters. A comma would add a
    // field to the Android upload text, which joins id, time and signature with commas. The loop
    // tries an id both as a playback and as a finished recording, so a refusal must also keep it
    // out of the chat.
    const std::vector<std::string> ids{"../../etc/passwd", "a,b", "a b", "x?y=1", "", std::string(65, 'a')};
    for (const std::string& id : ids) {
        speech().playRecord(id);
        post("SpeechManagerRecordCom", id);
    }
    EXPECT_THAT(kit().calls(), IsEmpty());
    EXPECT_FALSE(hasSent<proto::P10201>());
    EXPECT_TRUE(SysSetCtrl::instance->getMusicStatus()) << "a refused playback leaves the sound";
}

TEST_F(Voice, ADeniedMicrophoneIsToldAndHidesTheChat) {
    sys::Scope scope;
    int hidden = 0;
    // Counting the event, instead of noting that it came, also catches a panel that is told to
    // hide twice.
    scope.listen(ChatEvent::HIDE_CHAT_PANEL, [&] { ++hidden; });
    post("SpeechManagerNoPermission");
    EXPECT_THAT(screenText(), testing::HasSubstr("没有录音权限"));
    EXPECT_EQ(hidden, 1);
}

}  // namespace
}  // namespace game
