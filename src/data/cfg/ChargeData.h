// The recharge tiers: under each list number, the tiers that one edition sells. The setting "chargeFlag" picks the
// list.
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct ChargeTier {
    int index = 0;        ///< The tier's number, by which every caller names it.
    std::string android;  ///< The product id in the Android store.
    std::string ios;      ///< The product id in the iOS store.
    int64_t money = 0;    ///< The price, in cents.
    int64_t gold = 0;     ///< The gold that it buys.
    Gains gain;           ///< The bonus; the first record's `num` is shown on the tier's badge. Empty for none.
    std::string c_flag;   ///< The currency's sign, before the price.
    std::string c_type;   ///< The currency's name.
    int flag = 0;
    std::string name;  ///< The tier's name, as the channels' kits show it.
    int type = 0;      ///< 1 listed on the recharge screen, 2 a pack that another screen sells.
    FIELDS(index, android, ios, money, gold, gain, c_flag, c_type, flag, name, type)
};

/// Tier types.
inline constexpr int kListedTier = 1;

struct ChargeTables {
    Rows<int, std::vector<ChargeTier>> DATA1;  ///< By list number, the tiers in order.
    FIELDS(DATA1)
};

extern const ChargeTables& ChargeData;

}  // namespace config
