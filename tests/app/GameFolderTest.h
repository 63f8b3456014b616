#pragma once

// A fixture for tests that start the real executable: each test gets a folder of its own under the
// temporary folder (the game's data, scripts and output go there), removed when the test ends.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

template <typename Base = ::testing::Test>
class GameFolderTest : public Base {
 protected:
  // The start of the folder's name, so a folder left by a crash names its test.
  virtual const char* FolderPrefix() const = 0;

  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / FolderPrefix()).string() + "-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  static std::string Read(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

  std::filesystem::path dir;
};
