#pragma once

class OperationServices;

// Points the player aids' remote configuration at the operations root's experiment client while the
// root's packages exist, and back to "no reply" when they go.
namespace AidsRemoteConfigFeed {
void Install(OperationServices& root);
void Remove();
}  // namespace AidsRemoteConfigFeed
