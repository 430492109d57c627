/*
 * Reduces a client address to its network by parsing it to bytes, clearing the bits past the
 * prefix and formatting the rest again.
 */
#include "server/src/ClientNetwork.h"

#include <arpa/inet.h>

#include <cstring>

namespace leaderboard {

namespace {

// Clears every bit past the first `bits` of `bytes`.
void keepPrefix(unsigned char* bytes, std::size_t size, int bits)
{
    for (std::size_t i = 0; i < size; ++i) {
        int kept = bits - static_cast<int>(i) * 8;
        // With 20 bits, byte 1 has a kept of 12 and stays whole, byte 2 has 4 and is masked with
        // 0xf0, and byte 3 has -4 and becomes 0.
        bytes[i] &= kept >= 8 ? 0xff : kept <= 0 ? 0 : static_cast<unsigned char>(0xff << (8 - kept));
    }
}

} // namespace

std::string clientNetwork(const std::string& address, int ipv4Prefix, int ipv6Prefix)
{
    static const unsigned char kMapped[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
    unsigned char bytes[16];
    char text[INET6_ADDRSTRLEN];
    bool v4 = inet_pton(AF_INET, address.c_str(), bytes) == 1;
    if (!v4) {
        if (inet_pton(AF_INET6, address.c_str(), bytes) != 1) {
            return address;
        }
        // The last four bytes move to the front, where the IPv4 path below expects them.
        if (std::memcmp(bytes, kMapped, sizeof kMapped) == 0) {
            std::memmove(bytes, bytes + 12, 4);
            v4 = true;
        }
    }
    int bits = v4 ? ipv4Prefix : ipv6Prefix;
    keepPrefix(bytes, v4 ? 4 : 16, bits);
    inet_ntop(v4 ? AF_INET : AF_INET6, bytes, text, sizeof text);
    return std::string(text) + "/" + std::to_string(bits);
}

} // namespace leaderboard
