#pragma once

// The layout audit: walks what the loaded scenes show at the current window size and names what a player
// would see drawn wrong, object by object. A finding reads
//   PATH at WxH: WHAT
// and is one of these kinds:
//   - a text whose drawn lines are wider or taller than its own rectangle, or shrunk below 85 % of its size to
//     fit it (the layout draws a line too wide smaller rather than let it out), or whose rectangle runs outside
//     the control (button, toggle, field) it labels;
//   - a shown text that is an identifier (a term key, a type or asset name) rather than a term's text, and a
//     term the code asked the localisation for that no table holds (path "Localization");
//   - a shown text or control outside the window, or a text running into a sibling drawn beside it;
//   - a one-line field whose text wraps, and a text broken inside a word (the layout breaks lines after spaces,
//     so this stays a guard);
//   - a short text (a caption, badge, title or button label of a few words, not a paragraph) wrapped so that
//     its last line holds one word alone.
// Shown means active, enabled, drawn at a visible alpha and not wholly clipped away by a mask above it; what a
// mask clips is judged by its visible part. Slack of a pixel absorbs rounding.
//
// A finding that is the layout as designed is listed once in Allowed() with its reason and left out.

#include <string>
#include <vector>

class LayoutAudit {
 public:
  // A finding the layout means: `path` is the object's path (a trailing '*' matches any rest), `what` a part
  // of the finding's text, `sizes` the window sizes it holds at ("" for every size, else "WxH WxH ...").
  struct Allowance {
    const char* path;
    const char* what;
    const char* sizes;
    const char* reason;
  };
  static const std::vector<Allowance>& Allowed();
  // Faults found and not mended yet, left out like the allowed findings until each is mended.
  static const std::vector<Allowance>& KnownFaults();

  // The findings at the current window size, allowed and known ones left out, in hierarchy order.
  static std::vector<std::string> Check();
  // Every finding, allowed and known ones too.
  static std::vector<std::string> CheckAll();

  // Whether a shown text reads as an identifier: one word of letters and digits with a capital inside it
  // after two small letters ("AutoWin", "NormalBig") or an underscore between letters ("Deck_Title").
  static bool LooksLikeIdentifier(const std::string& text);
};
