/*
 * Checks two preference stores behind similar calls. The engine-backed one keeps longs and doubles
 * as text, independent of the locale, and tracks unsaved changes until Save. The in-memory one
 * keeps a single typed value per key and does not convert between types on reading.
 */
#include "sdk/foundation/util/EnginePreferences.h"

#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>

#include "engine/prefs/PreferencesStore.h"
#include "engine/runtime/Application.h"
#include "sdk/foundation/util/InMemoryPreferences.h"

namespace Qavix::Core::Util {
namespace {

TEST(EnginePreferencesTest, LongsAndDoublesSurviveAsText) {
  Engine::PreferencesStore store;
  EnginePreferences prefs(store);
  EXPECT_FALSE(prefs.IsChanged());
  prefs.SetLong("big", 9876543210123LL);
  EXPECT_TRUE(prefs.IsChanged());
  EXPECT_EQ(prefs.GetLong("big", 0), 9876543210123LL);
  // Reading the long back as a string exposes the stored form.
  EXPECT_EQ(prefs.GetString("big"), "9876543210123");
  prefs.SetDouble("d", 0.1);
  EXPECT_EQ(prefs.GetDouble("d", 1), 0.1);
  prefs.SetDouble("third", 1.0 / 3.0);
  EXPECT_EQ(prefs.GetDouble("third", 0), 1.0 / 3.0);
  EXPECT_EQ(prefs.GetDouble("absent", 2.5), 2.5);
  EXPECT_EQ(prefs.GetLong("absent", -4), -4);
  prefs.SetString("notanumber", "12abc");
  // The text must be a number as a whole: the leading 12 is not taken, and a number too large for
  // a long gives the default too.
  EXPECT_EQ(prefs.GetLong("notanumber", 7), 7);
  prefs.SetString("huge", "99999999999999999999999");
  EXPECT_EQ(prefs.GetLong("huge", 7), 7);
  prefs.Save();
  EXPECT_FALSE(prefs.IsChanged());
}

TEST(EnginePreferencesTest, StoredNumbersIgnoreTheDeviceLanguage) {
  Engine::PreferencesStore store;
  EnginePreferences prefs(store);
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  // Copied because a later setlocale call may overwrite the text that the pointer refers to. The
  // locale belongs to the whole process, so it has to be put back for the tests that follow.
  std::string saved = previous ? previous : "C";
  // A comma-decimal locale, when the system has one; the stored text must not change with it.
  bool switched = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
  prefs.SetDouble("k", 2.5);
  EXPECT_EQ(prefs.GetString("k"), "2.5");
  EXPECT_EQ(prefs.GetDouble("k", 0), 2.5);
  std::setlocale(LC_NUMERIC, saved.c_str());
  // Text written under one locale has to read the same under another.
  EXPECT_EQ(prefs.GetDouble("k", 0), 2.5);
  if (!switched) GTEST_LOG_(INFO) << "no comma-decimal locale installed; checked in the C locale only";
}

TEST(EnginePreferencesTest, EmptyKeysChangeNothing) {
  Engine::PreferencesStore store;
  EnginePreferences prefs(store);
  prefs.SetInt("", 5);
  prefs.SetString("", "x");
  prefs.DeleteKey("");
  EXPECT_FALSE(prefs.IsChanged());
  EXPECT_EQ(prefs.GetInt("", 3), 3);
  EXPECT_EQ(prefs.GetString("", "d"), "d");
  EXPECT_FALSE(prefs.HasKey(""));
}

TEST(EnginePreferencesTest, BoolsAndTheRunningApplication) {
  Engine::Application app;
  // Needs the application above to exist already.
  EnginePreferences prefs;  // the running application's store
  prefs.SetInt("two", 2);
  EXPECT_TRUE(prefs.GetBool("two", false));
  prefs.SetBool("flag", false);
  // Booleans are stored as the integers 0 and 1; the default 9 would reveal a missing key.
  EXPECT_EQ(prefs.GetInt("flag", 9), 0);
  // A second object sees the key, so the values belong to the application's store and not to the
  // wrapper.
  EXPECT_TRUE(EnginePreferences().HasKey("two"));
  prefs.DeleteAll();
  EXPECT_FALSE(prefs.HasKey("two"));
}

TEST(InMemoryPreferencesTest, OneTypedValuePerKey) {
  InMemoryPreferences prefs;
  prefs.SetInt("k", 1);
  prefs.SetString("k", "x");
  // Setting the string replaced the integer under this key, so the integer getter finds no match
  // and returns its default.
  EXPECT_EQ(prefs.GetInt("k", 7), 7);
  EXPECT_EQ(prefs.GetString("k"), "x");
  EXPECT_TRUE(prefs.HasKey("k"));
  prefs.SetDouble("d", 0.1);
  EXPECT_EQ(prefs.GetDouble("d", 0), 0.1);
  // A stored double is not narrowed to a float on reading.
  EXPECT_EQ(prefs.GetFloat("d", 5.0f), 5.0f);
  prefs.SetBool("b", true);
  EXPECT_TRUE(prefs.GetBool("b", false));
  EXPECT_TRUE(prefs.IsChanged());
  prefs.Save();
  EXPECT_FALSE(prefs.IsChanged());
  prefs.DeleteKey("k");
  EXPECT_FALSE(prefs.HasKey("k"));
  // Deleting counts as an unsaved change, just like setting.
  EXPECT_TRUE(prefs.IsChanged());
}

}  // namespace
}  // namespace Qavix::Core::Util
