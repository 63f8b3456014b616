#pragma once

// The `ruzaruvi` executable: parses the command line, prepares the data folders and settings, builds the
// Application, launches the boot scene and runs the loop (headless with a virtual clock of 1/60 s per
// frame, or with a window), running a harness script when one is given.
//
// Exit status: 0 after the normal quit path; 1 when the app cannot start (a window that cannot open, an
// unusable data folder, a bad settings file); 2 for a bad command line, a script that cannot be read or a
// script line that cannot be carried out, with a message naming the line on stderr. When the game quits by
// itself during a script (the back key on the main screen), stderr names the line after which it quit; the
// status is 2 when command lines were left after it, 0 when it was the script's last command.

#include <string>
#include <vector>

class Harness {
 public:
  // The smallest window the game lets itself be resized to: the smallest at which every screen lays
  // out with its texts whole and readable (narrower, the settings rows and the toolbar's captions
  // shrink past reading; lower, the board's cards do).
  static constexpr int MinimumWindowWidth = 360;
  static constexpr int MinimumWindowHeight = 480;

  static int Main(int argc, char** argv);
  static int Run(const std::vector<std::string>& args);
};
