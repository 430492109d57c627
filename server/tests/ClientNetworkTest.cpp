/*
 * Checks that clientNetwork turns an IPv4, IPv4-mapped or IPv6 address into the name of its
 * network and hands text that is no address back unchanged.
 */
#include "server/src/ClientNetwork.h"

#include <gtest/gtest.h>

using namespace leaderboard;

TEST(ClientNetwork, AddressesOfOneNetworkShareItsName)
{
    struct Case {
        const char* address;
        const char* network;
    };
    const Case cases[] = {
        {"203.0.113.7", "203.0.113.0/24"},
        {"203.0.113.250", "203.0.113.0/24"},
        {"203.0.114.7", "203.0.114.0/24"},
        {"::ffff:203.0.113.9", "203.0.113.0/24"},
        {"2001:db8:1:2:aaaa:bbbb:cccc:dddd", "2001:db8:1:2::/64"},
        {"2001:db8:1:2::1", "2001:db8:1:2::/64"},
        {"2001:db8:1:3::1", "2001:db8:1:3::/64"},
        {"::1", "::/64"},
        {"not an address", "not an address"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(clientNetwork(c.address, 24, 64), c.network) << c.address;
    }
    // A prefix may end inside a byte: 113 is 01110001 in binary, and /20 keeps its upper four
    // bits, which gives 112.
    EXPECT_EQ(clientNetwork("203.0.113.7", 20, 64), "203.0.112.0/20");
    EXPECT_EQ(clientNetwork("2001:db8:1:2::1", 24, 48), "2001:db8:1::/48");
}
