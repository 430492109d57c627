#pragma once

#include <string>

namespace leaderboard {

/// The network a client address belongs to, as text: the first `ipv4Prefix` bits of an IPv4
/// address (also one written as IPv4-mapped IPv6), the first `ipv6Prefix` bits of an IPv6
/// address, with a "/bits" suffix. One IPv6 host is usually given a whole /64, and one IPv4
/// holder a /24, so registrations are counted per network. Text that is no address comes back
/// as it is.
std::string clientNetwork(const std::string& address, int ipv4Prefix, int ipv6Prefix);

} // namespace leaderboard
