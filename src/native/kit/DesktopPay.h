// The purchases of the desktop stand-in: it pays at once, tells the payment service so as a channel would (the
// development server's "kit_pay", signed with the web key, with the session of the kit's login as the account's
// proof), and then answers the game with the callback that the edition's kit would send. Without "RootIp" there is no
// payment service, and a purchase is only recorded.
#pragma once

#include <memory>

namespace native {

class DesktopKit;
class Settings;
struct KitSignIn;

/// Gives the kit the purchase methods of the generic, store, MyCard and partner editions.
void addDesktopPay(DesktopKit& kit, const Settings& settings, std::shared_ptr<const KitSignIn> signIn);

}  // namespace native
