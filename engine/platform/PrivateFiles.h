#pragma once

// Files and folders the app makes for itself: every folder it creates is 0700 and every file
// 0600, whatever the process's umask would allow, because they hold ids, logs and records of one
// person's play. A file an older version left wider open is narrowed when it is written again;
// a folder that already exists keeps its mode (the user may have chosen it).

#include <filesystem>
#include <string_view>
#include <system_error>

namespace Engine {

class PrivateFiles {
 public:
  static constexpr unsigned FolderMode = 0700;
  static constexpr unsigned FileMode = 0600;

  // Creates every missing folder of the path, each 0700. False with `error` set when one cannot be
  // made.
  static bool CreateFolders(const std::filesystem::path& folder, std::error_code& error);
  // Adds the text to the end of the file, creating it 0600 (not its folder).
  static bool Append(const std::filesystem::path& file, std::string_view text);
  // Replaces what the file holds with the text, creating it 0600 (not its folder).
  static bool Replace(const std::filesystem::path& file, std::string_view text);
  // Opens for writing (appending or truncating), creating the file 0600; a file descriptor, or -1.
  static int Open(const std::filesystem::path& file, bool append);
};

}  // namespace Engine
