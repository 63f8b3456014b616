#include "operations/TosPpManager.h"

#include "engine/prefs/Preferences.h"

TosPpManager::TosPpManager() : _acceptedTosPp(Engine::Preferences::GetInt("AcceptedTosPP", 0) == 1) {}
