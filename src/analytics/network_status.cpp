/*
 * Holds one process-wide flag that starts true and changes only through SetReachable.
 */
#include "analytics/network_status.h"

namespace NetworkStatus {
namespace {
bool g_reachable = true;
}

bool IsReachable() { return g_reachable; }
void SetReachable(bool reachable) { g_reachable = reachable; }

}  // namespace NetworkStatus
