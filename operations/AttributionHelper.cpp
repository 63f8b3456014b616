#include "operations/AttributionHelper.h"

void AttributionHelper::DidReach40MobeCount() {
  // Until the attribution SDK is started by the operations layer there is nowhere to send the
  // milestone; the count is kept so the first three games are still recognised in this run.
  ++_gamesThatReached40Moves;
}
