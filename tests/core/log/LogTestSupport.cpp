/*
 * Gives the log tests real files to work on and exact UTC times to compare with. Each
 * TemporaryFolder makes its own uniquely named folder, the helpers resolve names against it, and
 * the destructor removes the whole tree.
 */
#include "LogTestSupport.h"

#include <stdlib.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

TemporaryFolder::TemporaryFolder() {
  // mkdtemp replaces the six X characters in place, so it needs a writable string, and the
  // finished name is read back from it.
  std::string pattern = (std::filesystem::temp_directory_path() / "ruzaruvi-logtest-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) { throw std::runtime_error("mkdtemp failed"); }
  _path = pattern + "/";
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  // The overload with an error code is used so that a failed removal does not throw out of the
  // destructor.
  std::filesystem::remove_all(_path, ignored);
}

std::vector<std::string> TemporaryFolder::FileNames() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(_path)) {
    if (entry.is_regular_file()) { names.push_back(std::filesystem::relative(entry.path(), _path).string()); }
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string TemporaryFolder::Read(const std::string& name) const {
  std::ifstream in(_path + name, std::ios::binary);
  // A missing file reads as an empty string.
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void TemporaryFolder::Write(const std::string& name, const std::string& text) const {
  std::ofstream out(_path + name, std::ios::binary);
  out << text;
}

std::chrono::system_clock::time_point UtcTime(int year, unsigned month, unsigned day, int hour, int minute, int second,
                                              int millisecond) {
  using namespace std::chrono;
  const sys_days date = std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day};
  return system_clock::time_point(date.time_since_epoch() + hours(hour) + minutes(minute) + seconds(second) +
                                  milliseconds(millisecond));
}
