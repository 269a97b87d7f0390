/*
 * Stands between the game and the phone's voice kit. setSpeechUrl() has to run first: it sets the
 * flag that the other requests test and hands the kit its addresses. Most requests then go out
 * through callWithId(), which picks the method name and the form of the argument for the platform,
 * and the kit answers through the callbacks registered in the constructor. A finished recording is
 * announced and then uploaded; `_playingId` holds the clip being played until it ends, is stopped
 * or an upload is asked for.
 */
#include "game/sdk/SpeechManager.h"

#include <regex>

#include "engine/base/Strings.h"
#include "engine/platform/Device.h"
#include "game/base/Notices.h"
#include "game/login/LoginCtrl.h"
#include "game/sdk/KitEvent.h"
#include "game/sdk/SpeechTexts.h"
#include "native/Bridge.h"
#include "native/kit/Kit.h"
#include "sys/Globals.h"
#include "sys/Time.h"

namespace game {
namespace {

constexpr std::string_view kIosClass = "SDKManager";
constexpr std::string_view kRecordText = "{record,%s}";

bool speechManagerIsIos() {
    return engine::Device::instance->getPlatform() == engine::Platform::Ios;
}

std::string_view nativeClass() {
    return speechManagerIsIos() ? kIosClass : engine::Device::kMainActivity;
}

/// The role's id on the chosen server; "0" for none, or a new role.
std::string roleId() {
    const ServerEntryPtr& server = LoginCtrl::instance->getData().getLoginServerInfo();
    return server && !server->rid.empty() ? server->rid : "0";
}

/// The root reply's voice addresses; where it names none, those of the development voice host of the setting
/// "VoiceHost".
std::pair<std::string, std::string> voiceAddresses() {
    const std::string host = native::Bridge::instance->getGameConfig("VoiceHost");
    // The two addresses fall back separately, so one may come from the root reply and the other
    // from the setting.
    return {globals.SPEECH_UPLOAD_URL.empty() ? host + "/api/upload.php" : globals.SPEECH_UPLOAD_URL,
            globals.SPEECH_DOWNLOAD_URL.empty() ? host + "/load/" : globals.SPEECH_DOWNLOAD_URL};
}

// Gives "cid"="7" for cid and 7. An equals sign joins the two, so the text built from these is not
// JSON.
std::string quoted(std::string_view key, std::string_view value) {
    return "\"" + std::string(key) + "\"=\"" + std::string(value) + "\"";
}

}  // namespace

SpeechManager::SpeechManager() {
    auto& callbacks = *native::Callbacks::instance;
    _callbacks.push_back(callbacks.add("SpeechManagerRecordCom", [this](const std::string& id) { onRecordCom(id); }));
    _callbacks.push_back(
        callbacks.add("SpeechManagerPlayRecordCom", [this](const std::string&) { onPlayRecordCom(); }));
    // Upload and download reports get empty handlers: no state here waits for them.
    _callbacks.push_back(callbacks.add("SpeechManagerUploadCom", [](const std::string&) {}));
    _callbacks.push_back(callbacks.add("SpeechManagerDownloadResult", [](const std::string&) {}));
    _callbacks.push_back(callbacks.add("SpeechManagerNoPermission", [this](const std::string&) { onNoPermission(); }));
}

bool SpeechManager::isSpeechId(std::string_view id) {
    // regex_match() tests the whole text, so "a,b" fails. That matters to uploadRecord(), which
    // joins the id with commas for Android and with "&" in the signed text.
    static const std::regex kPattern("[A-Za-z0-9_-]{1,64}");
    return std::regex_match(id.begin(), id.end(), kPattern);
}

void SpeechManager::setSpeechUrl() {
    _hasSpeech = native::Bridge::instance->isGameConfigOn("HasSpeech");
    if (!_hasSpeech) return;
    const auto [up, down] = voiceAddresses();
    // Kept as the kit receives it, because uploadRecord() signs Android's uploads with this role
    // even if the role's id changes later.
    _kitRoleId = roleId();
    if (speechManagerIsIos()) {
        native::Kit::instance->call(kIosClass, "setSpeechURL", native::KitDict{{"upUrl", up}, {"downUrl", down}});
        return;
    }
    const std::string addresses = "{" + quoted("UploadUrl", up) + "," + quoted("DownloadUrl", down) + "," +
                                  quoted("cid", std::to_string(globals.CID)) + "," + quoted("rid", _kitRoleId) + "}";
    native::Kit::instance->call(engine::Device::kMainActivity, "setSpeechUrl", addresses);
}

void SpeechManager::startSpeech(std::string_view speechId) {
    if (!mayUse(speechId)) return;
    sys::fire(KitEvent::VOICE_HOLDS_SOUND, true);
    callWithId("startSpeech", "startRecord", speechId);
}

void SpeechManager::endSpeech(std::string_view speechId) {
    if (!mayUse(speechId)) return;
    sys::fire(KitEvent::VOICE_HOLDS_SOUND, false);
    callWithId("endSpeech", "endRecord", speechId);
}

void SpeechManager::cancelSpeech(std::string_view speechId) {
    if (!mayUse(speechId)) return;
    sys::fire(KitEvent::VOICE_HOLDS_SOUND, false);
    callWithId("cancelSpeech", "cancelRecord", speechId);
}

void SpeechManager::playRecord(std::string_view speechId) {
    // Here a missing voice kit is reported to the player; the other requests return silently.
    if (!_hasSpeech) return showMessage(SpeechTexts::kNoVoice);
    if (!isSpeechId(speechId)) return;
    _playingId = std::string(speechId);
    sys::fire(KitEvent::VOICE_HOLDS_SOUND, true);
    callWithId("playRecord", "playRecord", speechId);
}

void SpeechManager::stopRecord(std::string_view speechId) {
    if (!mayUse(speechId)) return;
    callWithId("stopRecord", "stopPlayRecord", speechId);
    _playingId.reset();
}

void SpeechManager::stopCurRecord() {
    // The copy keeps the text alive for the view that stopRecord() takes, since that method resets
    // `_playingId`.
    if (const std::optional<std::string> playing = _playingId) stopRecord(*playing);
}

void SpeechManager::uploadRecord(std::string_view speechId) {
    if (!mayUse(speechId) || !LoginCtrl::instance->getData().getLoginServerInfo()) return;
    // Read once, so that the signed time and the time sent are the same text.
    const std::string time = std::to_string(sys::Time::instance->getServerTime());
    const std::string cid = std::to_string(globals.CID);
    // Android's kit uploads as the role it was given with the addresses, which for a role created since is still 0;
    // the signature must name the same role. An iPhone's is given the role with each upload.
    const std::string rid = speechManagerIsIos() ? roleId() : _kitRoleId;
    const std::string id(speechId);
    // For cid 7, role 0, id a1 and time 1000 the signed text is
    // "cid=7&rid=0&file_name=a1&time=1000&key=" followed by the web key; the order of the parts
    // matters to the result.
    const std::string sign = native::Bridge::getMD5("cid=" + cid + "&rid=" + rid + "&file_name=" + id +
                                                    "&time=" + time + "&key=" + native::Bridge::instance->getWebKey());
    if (speechManagerIsIos()) {
        native::Kit::instance->call(
            kIosClass, "uploadRecord",
            native::KitDict{{"speechId", id}, {"time", time}, {"sign", sign}, {"cid", cid}, {"rid", rid}});
    } else {
        native::Kit::instance->call(engine::Device::kMainActivity, "uploadRecord", id + "," + time + "," + sign);
    }
    _playingId.reset();
}

void SpeechManager::callWithId(std::string_view androidMethod, std::string_view iosMethod,
                               std::string_view speechId) const {
    const std::string id(speechId);
    if (speechManagerIsIos()) {
        native::Kit::instance->call(kIosClass, iosMethod, native::KitDict{{"speechId", id}});
    } else {
        native::Kit::instance->call(nativeClass(), androidMethod, id);
    }
}

void SpeechManager::onRecordCom(const std::string& speechId) {
    if (!isSpeechId(speechId)) return;
    // Id a1 gives "{record,a1}". The event is fired before the upload is even requested, so it
    // does not tell listeners that the clip can be downloaded yet.
    sys::fire(KitEvent::VOICE_CLIP_RECORDED, engine::replaceAll(std::string(kRecordText), "%s", speechId));
    uploadRecord(speechId);
}

void SpeechManager::onPlayRecordCom() {
    // Cleared before the event, so that a listener asking getPlayingId() finds no clip playing.
    _playingId.reset();
    sys::fire(KitEvent::VOICE_HOLDS_SOUND, false);
}

void SpeechManager::onNoPermission() {
    showMessage(SpeechTexts::kNoPermission);
    sys::fire(KitEvent::VOICE_REFUSED);
}

}  // namespace game
