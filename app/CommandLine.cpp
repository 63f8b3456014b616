/*
 * Reads the arguments from left to right into a CommandLine and stops at the first one it cannot
 * accept, with a message in error. A repeated option overwrites its earlier value, while settings
 * pile up in the order given. On failure, out keeps whatever was read before the faulty argument.
 */
#include "app/CommandLine.h"

#include <cstdlib>

namespace {

bool ParseInt(const std::string& s, int& out) {
  // Six digits at most, so atoi cannot overflow. Signs, spaces and empty text are refused, and out
  // is left alone on failure.
  if (s.empty() || s.size() > 6) { return false; }
  for (char c : s) {
    if (c < '0' || c > '9') { return false; }
  }
  out = std::atoi(s.c_str());
  return true;
}

}  // namespace

std::string CommandLine::Usage() {
  return "usage: ruzaruvi [options]\n"
         "  --help              show this text\n"
         "  --version           show the version\n"
         "  --data-dir DIR      keep preferences, logs and cache under DIR\n"
         "  --headless          no window; frames run as fast as possible, 1/60 s each\n"
         "  --screen WxH        screen size in pixels (default 540x960)\n"
         "  --dpi N             screen density (default 160)\n"
         "  --script FILE       run the commands in FILE, then quit\n"
         "  --set key=value     override a setting\n"
         "  --from-notification start as if opened from a notification\n"
         "\n"
         "keys in the game:\n"
         "  U or Backspace      undo\n"
         "  N                   new game\n"
         "  R                   replay the deal\n"
         "  A                   auto-complete, once the game can finish by itself\n"
         "  D                   switch between drawing one card and three\n";
}

bool CommandLine::Parse(const std::vector<std::string>& args, CommandLine& out, std::string& error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument and moves i past it, so the loop does not read it as an option. It
    // is taken whatever it looks like: "--script --headless" names a script called "--headless".
    auto value = [&](std::string& v) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      v = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      out.help = true;
    } else if (a == "--version") {
      out.version = true;
    } else if (a == "--from-notification") {
      out.settings.emplace_back("notifications.openedFromNotification=1");
    } else if (a == "--headless") {
      out.headless = true;
    } else if (a == "--data-dir") {
      if (!value(v) || v.empty()) {
        // A missing value already has its message from value(); only an empty one gets this text.
        // That relies on error being empty when Parse is called.
        error = error.empty() ? "--data-dir needs a folder" : error;
        return false;
      }
      out.dataDir = v;
    } else if (a == "--screen") {
      if (!value(v)) { return false; }
      // Splits at the first x: "540x960" gives 540 and 960, while "540x960x2" fails because
      // "960x2" is not a number. ParseInt allows up to 999999, hence the separate limit on the
      // sides.
      auto x = v.find('x');
      int w = 0;
      int h = 0;
      if (x == std::string::npos || !ParseInt(v.substr(0, x), w) || !ParseInt(v.substr(x + 1), h) || w <= 0 || h <= 0 ||
          w > MaxScreenSide || h > MaxScreenSide) {
        error = "--screen wants WxH with sides of 1 to " + std::to_string(MaxScreenSide) +
                " pixels, e.g. 540x960, not \"" + v + "\"";
        return false;
      }
      out.screenWidth = w;
      out.screenHeight = h;
    } else if (a == "--dpi") {
      if (!value(v)) { return false; }
      int d = 0;
      if (!ParseInt(v, d) || d <= 0) {
        error = "--dpi wants a positive whole number, not \"" + v + "\"";
        return false;
      }
      out.dpi = static_cast<float>(d);
    } else if (a == "--script") {
      if (!value(v)) { return false; }
      out.script = v;
    } else if (a == "--set") {
      if (!value(v)) { return false; }
      auto eq = v.find('=');
      // Only the key must not be empty: "key=" is accepted, and the text is stored whole, unsplit.
      if (eq == std::string::npos || eq == 0) {
        error = "--set wants key=value, not \"" + v + "\"";
        return false;
      }
      out.settings.push_back(v);
    } else {
      error = "unknown option \"" + a + "\"";
      return false;
    }
  }
  return true;
}
