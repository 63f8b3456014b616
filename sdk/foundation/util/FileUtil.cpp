/*
 * Walks folder trees and moves whole files between disk and memory. RecurseFiles reports file
 * system errors through its Result, while the two byte functions throw GeneralException.
 */
#include "sdk/foundation/util/FileUtil.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "sdk/foundation/util/SystemExceptions.h"

namespace Qavix::Core::Util {

Result<std::string> FileUtil::RecurseFiles(const std::string& folderPath, const std::optional<std::regex>& pattern,
                                           const std::function<void(const std::string&)>& action) {
  namespace fs = std::filesystem;
  try {
    // The folder is listed completely and sorted before any action runs, because
    // directory_iterator gives entries in no defined order.
    std::vector<fs::path> files, folders;
    for (const auto& entry : fs::directory_iterator(folderPath)) {
      if (entry.is_directory()) {
        folders.push_back(entry.path());
      } else {
        files.push_back(entry.path());
      }
    }
    std::sort(files.begin(), files.end());
    std::sort(folders.begin(), folders.end());
    for (const auto& file : files) {
      std::string path = file.generic_string();
      std::replace(path.begin(), path.end(), '\\', '/');
      // regex_search accepts a match anywhere in the whole path, folder names included, so a
      // pattern meant for the file name needs its own anchors.
      if (!pattern || std::regex_search(path, *pattern)) action(path);
    }
    for (const auto& folder : folders) {
      auto result = RecurseFiles(folder.string(), pattern, action);
      // The first failing subfolder ends the walk; files already handed to the action stay
      // handled.
      if (!result.PeekSuccessful()) return result;
    }
  } catch (const fs::filesystem_error&) {
    // Only filesystem_error becomes a Result; other exceptions from the action pass to the caller.
    return Result<std::string>::Error("Could not recurse files.", std::nullopt, nullptr, std::current_exception());
  }
  return Result<std::string>::Success();
}

std::vector<uint8_t> FileUtil::ReadAllBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw GeneralException("Could not find file '" + path + "'.");
  // Stream buffer iterators copy raw bytes, where formatted reading would skip white space.
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void FileUtil::WriteAllBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw GeneralException("Could not write file '" + path + "'.");
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw GeneralException("Could not write file '" + path + "'.");
}

}  // namespace Qavix::Core::Util
