#pragma once

// Where the app keeps its files, after the XDG base directory conventions:
//   data  (prefs.json, protected storage secure/, track-call queues)  $XDG_DATA_HOME/ruzaruvi (~/.local/share/ruzaruvi)
//   logs                                                               $XDG_STATE_HOME/ruzaruvi
//   (~/.local/state/ruzaruvi) cache (content) $XDG_CACHE_HOME/ruzaruvi (~/.cache/ruzaruvi)
// Relative values of those variables are ignored. `--data-dir DIR` puts data and logs in DIR and the cache
// in DIR/cache. Process-wide; set once at start-up.

#include <filesystem>
#include <string>

namespace Engine {

struct DataFolders {
  static constexpr const char* AppFolder = "ruzaruvi";

  std::filesystem::path data;
  std::filesystem::path logs;
  std::filesystem::path cache;
  // The folders are the app's own (the standard ones, not a folder given on the command line).
  bool ownFolders = false;

  static DataFolders FromEnvironment();
  static DataFolders UnderRoot(const std::filesystem::path& root);
  // Creates the folders and any missing folder above them, each 0700 (the app's own folders are
  // narrowed to 0700 if they exist wider; a chosen folder that exists keeps its mode); false with
  // `error` set when one cannot be made.
  bool Create(std::string& error) const;

  static const DataFolders& Current();
  static void SetCurrent(DataFolders folders);
};

}  // namespace Engine
