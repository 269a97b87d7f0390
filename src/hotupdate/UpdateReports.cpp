/*
 * Builds the signed reports about launch and update and posts them to the admin address in the
 * order they were made. Each public method collects its fields, send() adds time and signature,
 * and the Outbox holds the queue.
 */
#include "hotupdate/UpdateReports.h"

#include <deque>

#include "engine/base/Log.h"
#include "engine/io/HttpClient.h"
#include "native/Bridge.h"
#include "sys/Globals.h"
#include "sys/HttpService.h"
#include "util/DeviceEx.h"

namespace hotupdate {

using native::Form;

namespace {

constexpr size_t kLoggedReplyBytes = 200;

Form deviceFields() {
    return {{"cid", std::to_string(game::globals.CID)},
            {"device", util::DeviceEx::getSystemModel()},
            {"os", util::DeviceEx::getSystemVersion()},
            {"mac", util::DeviceEx::getMacAddr()}};
}

Form updateFields(int64_t oldVersion, int64_t newVersion) {
    return deviceFields().add("old_ver", std::to_string(oldVersion)).add("new_ver", std::to_string(newVersion));
}

}  // namespace

/// Sends one report at a time: requests that are under way together may arrive in any order.
class UpdateReports::Outbox : public std::enable_shared_from_this<Outbox> {
public:
    void add(engine::HttpRequest report) {
        // The report under way stays at the front until its reply. A size of 1 therefore means
        // that nothing was being sent: A goes out at once, B waits behind it, and A's reply sends
        // B.
        _reports.push_back(std::move(report));
        if (_reports.size() == 1) sendOldest();
    }

private:
    void sendOldest() {
        // The callback shares ownership of the outbox, so waiting reports still go out after the
        // updater has left the scene.
        engine::HttpClient::instance->send(_reports.front(), std::bind_front(&Outbox::onReply, shared_from_this()));
    }

    void onReply(const engine::HttpResponse& response) {
        engine::logInfo("update report: {} {}", response.status, response.body.substr(0, kLoggedReplyBytes));
        // Any reply, even an error, moves the queue on; a failed report is logged and not
        // repeated.
        _reports.pop_front();
        if (!_reports.empty()) sendOldest();
    }

    std::deque<engine::HttpRequest> _reports;
};

// It must be a shared_ptr, since shared_from_this() throws without one.
UpdateReports::UpdateReports() : _outbox(std::make_shared<Outbox>()) {}

void UpdateReports::sendOpenApp() {
    send("app_open", deviceFields());
}

void UpdateReports::sendUpdateBegin(int64_t oldVersion, int64_t newVersion) {
    send("update_begin", updateFields(oldVersion, newVersion));
}

void UpdateReports::sendUpdateSucess(int64_t oldVersion, int64_t newVersion) {
    send("update_success", updateFields(oldVersion, newVersion));
}

void UpdateReports::send(std::string_view action, Form form) {
    const native::Bridge& bridge = *native::Bridge::instance;
    form.add("time", std::to_string(sys::webServerTime()));
    // The signature is made last so that it covers the time too; a field added after it would not
    // be signed.
    form.add("sign", form.signature(bridge.getWebKey()));
    _outbox->add({fmt::format("{}?act_mod={}", bridge.getAdminUrl(), action), form.encode()});
}

}  // namespace hotupdate
