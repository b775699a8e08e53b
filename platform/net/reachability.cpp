/*
 * Walks the system's interface list until one qualifies; a failed query counts as down, and an
 * entry without an address is passed over.
 */
#include "platform/net/reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace wy::net {

bool network_interface_up() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    for (ifaddrs* a = list; a && !up; a = a->ifa_next) {
        unsigned flags = a->ifa_flags;
        up = a->ifa_addr && (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return up;
}

}  // namespace wy::net
