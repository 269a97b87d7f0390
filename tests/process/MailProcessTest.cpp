// The mailbox between the real client and the development server.
#include "devserver/features/MailFeature.h"
#include "devserver/store/Roles.h"
#include "game/mail/MailCtrl.h"
#include "support/LiveScenario.h"

namespace game {
namespace {

using ProcessMail = support::LiveScenario;

TEST_F(ProcessMail, ABoxOfMoreGiftsThanOneAnswerCarriesComesWhole) {
    playAsNewcomer();
    waitFor("LoadingUI");
    finishLoading();
    shutDown();

    // A bag that stayed full for long: each drop a mail that still carries it, with the list of what it holds.
    constexpr uint32_t kGifts = 6000;
    restartServer([&] {
        devserver::Roles roles(serverData() / "roles");
        std::vector<proto::MailRecord>& mails = roles.all().at(0)->state<devserver::Mailbox>().mails;
        for (uint32_t i = 1; i <= kGifts; ++i) {
            mails.push_back({.id = Int64{0x7fff, i},
                             .from_name = "系统",
                             .subject = "背包已满",
                             .content = "{mail,1}{item," + std::string(400, '7') + "}",
                             .items = {{4000011, 1, 1, {}}}});
        }
        roles.save();
    });
    startClient();
    enterServer();
    finishLoading();
    const auto gifts = [] {
        return std::ranges::count_if(MailCtrl::instance->model().mails(), [](const proto::MailRecord& mail) {
            return mail.subject == "背包已满" && !mail.items.empty();
        });
    };
    runUntil([&] { return gifts() >= kGifts; });
    settle();
    EXPECT_EQ(gifts(), kGifts);
    EXPECT_TRUE(isShown("fun_open_mail"));
}

}  // namespace
}  // namespace game
