#pragma once

// What the settings screens read from the operations root: the managers, none before the
// operations object exists (tests, the boot scene), and the player id, "0" before the first login.

#include <string>

class TosPpManager;
class GDPRManager;
class VexoManager;

class SettingsServices {
 public:
  static TosPpManager* TosPp();
  static GDPRManager* Gdpr();
  static VexoManager* Vexo();
  static std::string PlayerId();
};
