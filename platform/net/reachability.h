#pragma once
// Whether the device has a way out to a network.

namespace wy::net {

// True while a network interface other than loopback is up and running.
bool network_interface_up();

}  // namespace wy::net
