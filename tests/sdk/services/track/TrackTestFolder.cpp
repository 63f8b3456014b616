/*
 * Builds a scratch folder path unique to the process and the test, wipes what an earlier call left
 * there and returns it empty.
 */
#include "TrackTestFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

namespace Qavix::Qdk::Services::Track {

std::string TrackTestFolder::Make(const std::string& name) {
  const auto* info = testing::UnitTest::GetInstance()->current_test_info();
  std::string leaf = name;
  // Outside a running test there is no test info, and the leaf stays the bare name.
  if (info != nullptr) leaf += std::string("-") + info->test_suite_name() + "-" + info->name();
  auto folder = std::filesystem::temp_directory_path() / ("ruzaruvi-track-" + std::to_string(::getpid())) / leaf;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder.string();
}

}  // namespace Qavix::Qdk::Services::Track
