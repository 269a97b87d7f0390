// The lovers' title 100600: a marriage event whose prize is a title, earned by a wedding during the event. It has no
// rows to claim; the page shows the title and leads to the weddings.
#include "devserver/features/operated/OperatedKinds.h"
#include "devserver/game/Session.h"

namespace devserver {
namespace {

constexpr uint32_t kMarry = 100600;
/// The title that the event gives, "神仙眷侣".
constexpr std::string_view kTitle = "20011";
/// "活动时间：%s至%s".
constexpr uint32_t kPeriodText = 3601;

const OperatedKindRegistration kMarryKind({
    .type = 1006,
    .events = {{.act_id = kMarry,
                .group = 3,
                .name = "神仙眷侣",
                .res_id = "12",
                .res_id2 = std::string(kTitle),
                .lang = kPeriodText}},
    .describe = [](GameServer&, Session& player, uint32_t actId) { player.send(proto::U30851{.act_id = actId}); },
});

}  // namespace
}  // namespace devserver
