// The purchases of the desktop stand-in: it pays at once, tells the payment service so as a channel would (the
// development server's "kit_pay", signed with the web key), and then answers the game with the callback that the
// edition's kit would send. Without "RootIp" there is no payment service, and a purchase is only recorded.
#pragma once

namespace native {

class DesktopKit;
class Settings;

/// Gives the kit the purchase methods of the generic, store, MyCard and partner editions.
void addDesktopPay(DesktopKit& kit, const Settings& settings);

}  // namespace native
