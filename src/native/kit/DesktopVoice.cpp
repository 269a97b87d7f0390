#include "native/kit/DesktopVoice.h"

#include <memory>
#include <regex>

#include "engine/base/Strings.h"
#include "engine/io/Encoding.h"
#include "engine/io/HttpClient.h"
#include "native/Form.h"
#include "native/kit/Callbacks.h"
#include "native/kit/DesktopKit.h"

namespace native {
namespace {

/// What the game last told the kit, and the clips recorded since.
struct Voice {
    std::string uploadUrl;
    std::string downloadUrl;
    std::string cid = "0";
    std::string rid = "0";
    std::optional<std::string> recording;
    engine::StringMap<std::string> clips;  ///< Finished recordings by speech id, until uploaded.
    std::optional<engine::HttpClient::Id> download;
};

std::string voiceArgText(const KitArg& arg) {
    const auto* text = std::get_if<std::string>(&arg);
    return text ? *text : "";
}

/// The id of a call on either platform: Android's text, iOS's "speechId".
std::string speechIdOf(const KitArg& arg) {
    return findInDict(arg, "speechId").value_or(voiceArgText(arg));
}

/// Android's addresses come as {"UploadUrl"="U","DownloadUrl"="D","cid"="7","rid"="0"}.
void readAndroidAddresses(Voice& voice, const std::string& text) {
    static const std::regex kPair("\"(\\w+)\"=\"([^\"]*)\"");
    for (auto match = std::sregex_iterator(text.begin(), text.end(), kPair); match != std::sregex_iterator(); ++match) {
        const std::string key = (*match)[1];
        const std::string value = (*match)[2];
        if (key == "UploadUrl") voice.uploadUrl = value;
        if (key == "DownloadUrl") voice.downloadUrl = value;
        if (key == "cid") voice.cid = value;
        if (key == "rid") voice.rid = value;
    }
}

/// A made-up clip: a few bytes that tell whose recording it is.
std::string makeClip(const std::string& speechId) {
    return "quillet-voice-clip:" + speechId;
}

void upload(Voice& voice, const std::string& speechId, Form fields) {
    const auto clip = voice.clips.find(speechId);
    if (clip == voice.clips.end() || !engine::isWebUrl(voice.uploadUrl)) return;
    fields.add("data", engine::encodeBase64(clip->second));
    voice.clips.erase(clip);
    engine::HttpClient::instance->send(
        {.url = voice.uploadUrl, .body = fields.encode()}, [speechId](const engine::HttpResponse& reply) {
            Callbacks::instance->post("SpeechManagerUploadCom", speechId + "," + (reply.ok() ? "1" : "0"));
        });
}

void play(const std::shared_ptr<Voice>& voice, const std::string& speechId) {
    if (voice->download) engine::HttpClient::instance->abort(*voice->download);
    // A clip that cannot be fetched ends its playback at once, so that the game's sound comes back.
    if (!engine::isWebUrl(voice->downloadUrl)) return Callbacks::instance->post("SpeechManagerPlayRecordCom", speechId);
    voice->download = engine::HttpClient::instance->send(
        {.url = voice->downloadUrl + speechId}, [voice, speechId](const engine::HttpResponse& reply) {
            voice->download.reset();
            Callbacks::instance->post("SpeechManagerDownloadResult", speechId + "," + (reply.ok() ? "1" : "0"));
            Callbacks::instance->post("SpeechManagerPlayRecordCom", speechId);
        });
}

}  // namespace

void addDesktopVoice(DesktopKit& kit) {
    auto voice = std::make_shared<Voice>();
    const auto none = [](auto step) {
        return [step](const KitArg& arg) -> std::optional<std::string> {
            step(arg);
            return std::nullopt;
        };
    };

    kit.answer("setSpeechUrl", none([voice](const KitArg& arg) { readAndroidAddresses(*voice, voiceArgText(arg)); }));
    kit.answer("setSpeechURL", none([voice](const KitArg& arg) {
                   voice->uploadUrl = findInDict(arg, "upUrl").value_or("");
                   voice->downloadUrl = findInDict(arg, "downUrl").value_or("");
               }));
    for (const char* method : {"startSpeech", "startRecord"}) {
        kit.answer(method, none([voice](const KitArg& arg) { voice->recording = speechIdOf(arg); }));
    }
    for (const char* method : {"endSpeech", "endRecord"}) {
        kit.answer(method, none([voice](const KitArg& arg) {
                       const std::string id = speechIdOf(arg);
                       if (voice->recording != id) return;
                       voice->recording.reset();
                       voice->clips.insert_or_assign(id, makeClip(id));
                       Callbacks::instance->post("SpeechManagerRecordCom", id);
                   }));
    }
    for (const char* method : {"cancelSpeech", "cancelRecord"}) {
        kit.answer(method, none([voice](const KitArg& arg) {
                       if (voice->recording == speechIdOf(arg)) voice->recording.reset();
                   }));
    }
    kit.answer("uploadRecord", none([voice](const KitArg& arg) {
                   if (std::get_if<KitDict>(&arg)) {
                       const std::string id = speechIdOf(arg);
                       upload(*voice, id,
                              Form{{"cid", findInDict(arg, "cid").value_or("0")},
                                   {"rid", findInDict(arg, "rid").value_or("0")},
                                   {"file_name", id},
                                   {"time", findInDict(arg, "time").value_or("")},
                                   {"sign", findInDict(arg, "sign").value_or("")}});
                       return;
                   }
                   // Android: "id,time,sign", with the channel and role given with the addresses.
                   const std::string text = voiceArgText(arg);
                   const std::vector<std::string_view> parts = engine::split(text, ",");
                   if (parts.size() != 3) return;
                   const std::string id(parts[0]);
                   upload(*voice, id,
                          Form{{"cid", voice->cid},
                               {"rid", voice->rid},
                               {"file_name", id},
                               {"time", std::string(parts[1])},
                               {"sign", std::string(parts[2])}});
               }));
    kit.answer("playRecord", none([voice](const KitArg& arg) { play(voice, speechIdOf(arg)); }));
    for (const char* method : {"stopRecord", "stopPlayRecord"}) {
        kit.answer(method, none([voice](const KitArg&) {
                       if (voice->download) engine::HttpClient::instance->abort(*voice->download);
                       voice->download.reset();
                   }));
    }
}

}  // namespace native
