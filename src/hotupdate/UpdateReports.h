// Tells the admin service that the application was opened, that an update begins and that it succeeded. Nobody waits
// for a report, and one that fails is not repeated.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "native/Form.h"

namespace hotupdate {

class UpdateReports {
public:
    UpdateReports();

    void sendOpenApp();
    void sendUpdateBegin(int64_t oldVersion, int64_t newVersion);
    void sendUpdateSucess(int64_t oldVersion, int64_t newVersion);

private:
    class Outbox;

    void send(std::string_view action, native::Form form);

    std::shared_ptr<Outbox> _outbox;  ///< Shared with the request under way, so that it empties after the updater ends.
};

}  // namespace hotupdate
