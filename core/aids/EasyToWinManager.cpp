#include "core/aids/EasyToWinManager.h"

EasyToWinManager& EasyToWinManager::Instance() {
  static EasyToWinManager instance;
  return instance;
}

int EasyToWinManager::GetNextSeed() {
  return -1;
}
