#pragma once
// Whether the device can reach the internet. The desktop build has no reachability probe, so it
// is a setting: reachable unless something (a test, the console) says otherwise.
namespace NetworkStatus {

bool IsReachable();
void SetReachable(bool reachable);

}  // namespace NetworkStatus
