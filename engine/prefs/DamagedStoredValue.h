#pragma once

// How every store of the game reports a stored value it cannot use, the same way the preferences file reports
// itself: one error line (on stderr and, through the file log's capture of engine errors, in the file log) that
// names the value, says what is wrong with it and what is used instead, and the damaged text kept aside in the
// data folder beside prefs.json as NAME.corrupt-<UTC yyyyMMdd-HHmmss> (see AsideFile: an earlier copy is never
// overwritten). The store then goes on as if the value were absent; replacing or clearing it is the store's own
// business. With the preferences in memory only there is no data folder, and nothing is kept.
//
// Main thread only (it reads the current Application's preferences folder).

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class DamagedStoredValue {
 public:
  // `name` is the stored value's name (a preference key, or a file name such as "savedgame.json") and the stem of
  // the aside file; `problem` the start of the line ("Stored \"Settings\" is not seven 0s and 1s"); `fallback`
  // what the game does instead ("the default settings are used"). The line reads
  // "PROBLEM; it is kept aside as NAME.corrupt-STAMP and FALLBACK". Returns the aside file, or empty.
  static std::filesystem::path Report(std::string_view name, std::string_view text, std::string_view problem,
                                      std::string_view fallback);

  // A stored text that its store cannot read at all: reported as above ("Stored "KEY" WHAT"), then removed, so
  // the store holds its fallback from now on and the next start says nothing again.
  static void ReportAndRemove(std::string_view key, std::string_view text, std::string_view what,
                              std::string_view fallback);

  // The usual problem text for a preference key: Stored "KEY" WHAT.
  static std::string Problem(std::string_view key, std::string_view what);

  // An integer preference whose stored value `isValid` refuses (a negative count, a day that does not exist) is
  // reported ("Stored "KEY" of VALUE WHAT; ... and it is treated as absent"), removed, and read as `absent`; so it is
  // said once, not at every read. With `instead`, the value is stored as that instead of being removed, for a value
  // whose absence means something else (no aid bought yet grants the first ones; a damaged count grants nothing).
  static int ReadInt(std::string_view key, int absent, const std::function<bool(int)>& isValid, std::string_view what,
                     std::optional<int> instead = std::nullopt);
};

}  // namespace Engine
