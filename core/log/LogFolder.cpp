/*
 * Asks the engine for its current data folders and returns the logs entry as text.
 */
#include "core/log/LogFolder.h"

#include "engine/platform/DataFolders.h"

std::string DefaultLogFolder() {
  return Engine::DataFolders::Current().logs.string();
}
