/*
 * Turns an unusable stored value into one logged error line and, where there is a data folder, a
 * copy of the text set aside. ReportAndRemove and ReadInt build their wording with Problem, pass
 * it to Report, and then change the stored preference.
 */
#include "engine/prefs/DamagedStoredValue.h"

#include "engine/platform/AsideFile.h"
#include "engine/platform/Debug.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/runtime/Application.h"

namespace Engine {

namespace {

// Keys are plain names; anything that could leave the folder or confuse a shell is replaced.
std::string FileStem(std::string_view name) {
  std::string stem;
  for (char c : name) {
    const bool plain =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
    stem += plain ? c : '_';
  }
  // An empty or dot-led name gets an underscore in front: "" becomes "_" and ".." becomes "_..".
  if (stem.empty() || stem.front() == '.') { stem.insert(stem.begin(), '_'); }
  return stem;
}

}  // namespace

std::string DamagedStoredValue::Problem(std::string_view key, std::string_view what) {
  return "Stored \"" + std::string(key) + "\" " + std::string(what);
}

std::filesystem::path DamagedStoredValue::Report(std::string_view name, std::string_view text, std::string_view problem,
                                                 std::string_view fallback) {
  std::filesystem::path folder;
  if (Application::HasCurrent()) { folder = Application::Current().Preferences().FilePath().parent_path(); }
  std::string line(problem);
  std::filesystem::path aside;
  if (!folder.empty()) {
    std::string error;
    aside = AsideFile::KeepAside(folder / FileStem(name), text, error);
    // When the copy fails, its error takes the place of the file name and the line goes on to the
    // fallback.
    line += aside.empty() ? "; " + error + "," : "; it is kept aside as " + aside.filename().string() + " and";
  } else {
    line += ";";
  }
  line += " " + std::string(fallback);
  Debug::LogError(line);
  return aside;
}

void DamagedStoredValue::ReportAndRemove(std::string_view key, std::string_view text, std::string_view what,
                                         std::string_view fallback) {
  // The report comes first, so the copy is attempted before the stored value is deleted.
  Report(key, text, Problem(key, what), fallback);
  Preferences::DeleteKey(key);
}

int DamagedStoredValue::ReadInt(std::string_view key, int absent, const std::function<bool(int)>& isValid,
                                std::string_view what, std::optional<int> instead) {
  // A missing key returns the caller's value without asking isValid, and nothing is logged.
  if (!Preferences::HasKey(key)) { return absent; }
  const int value = Preferences::GetInt(key, absent);
  if (isValid(value)) { return value; }
  // With key "coins", value -3 and the text "is negative", the line starts: Stored "coins" of -3
  // is negative.
  Report(key, std::to_string(value), Problem(key, "of " + std::to_string(value) + " " + std::string(what)),
         instead ? "it is read as " + std::to_string(*instead) : std::string("it is treated as absent"));
  if (instead) {
    // The replacement should itself pass isValid, or the next read reports it again.
    Preferences::SetInt(key, *instead);
    return *instead;
  }
  Preferences::DeleteKey(key);
  return absent;
}

}  // namespace Engine
