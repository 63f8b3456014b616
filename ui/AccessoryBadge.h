#pragma once

#include "engine/runtime/Component.h"

enum class AccessoryViewType { AccessoryViewTypeHint = 0, AccessoryViewTypeShuffle = 1, AccessoryViewTypeSettings = 2 };

// A badge on a toolbar button as the screens that fly towards it see it: which button it marks. The
// main screen's AccessoryView is the badge that counts and plays the rewards; a feature's popup that
// closes onto a button looks the badge up by its type.
class AccessoryBadge : public Engine::Component {
 public:
  // Scene data.
  AccessoryViewType _accessoryViewType = AccessoryViewType::AccessoryViewTypeHint;
};
