#pragma once

// The GDPR request status and PIN. The status check does nothing before its flows are built, as
// it does before a login has completed.
class GDPRManager {
 public:
  void CheckStatus() {}
};
