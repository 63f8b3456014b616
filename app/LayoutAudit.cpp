#include "app/LayoutAudit.h"

#include "app/SceneDump.h"
#include "engine/platform/Screen.h"
#include "engine/resources/Localization.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/HideFlags.h"
#include "engine/text/Utf8Writer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <sstream>

using Engine::GameObject;
using Engine::Rect;

namespace {

constexpr float Slack = 1.0f;
// Below this alpha a graphic is fading in or out, not shown.
constexpr float ShownAlpha = 0.05f;
// A text drawn below this share of its size was shrunk to fit.
constexpr float ShrinkShown = 0.85f;
// Glyphs closer than this share of the text's size to both sides of the picture they are drawn on fill it
// edge to edge; lines of a wrapped text closer than this to its top and bottom fill it top to bottom.
constexpr float SideMargin = 0.25f;
constexpr float WrapMargin = 0.5f;

std::string SizeName() {
  return std::to_string(Engine::Screen::Width()) + "x" + std::to_string(Engine::Screen::Height());
}

std::string Px(float v) {
  std::ostringstream s;
  s << std::lround(v);
  return s.str();
}

std::string Quoted(const std::string& text) {
  std::string shown = text.size() > 60 ? text.substr(0, 57) + "..." : text;
  std::replace(shown.begin(), shown.end(), '\n', ' ');
  return "\"" + shown + "\"";
}

std::optional<Rect> Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
  if (x1 <= x0 || y1 <= y0) { return std::nullopt; }
  return Rect::MinMax(x0, y0, x1, y1);
}

bool Contains(const Rect& outer, const Rect& inner, float slack) {
  return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.XMax() <= outer.XMax() + slack &&
         inner.YMax() <= outer.YMax() + slack;
}

// How far `inner` runs past each side of `outer`.
std::string Sides(const Rect& outer, const Rect& inner) {
  float left = std::max(0.0f, outer.x - inner.x), right = std::max(0.0f, inner.XMax() - outer.XMax());
  float below = std::max(0.0f, outer.y - inner.y), above = std::max(0.0f, inner.YMax() - outer.YMax());
  return Px(left) + " px left, " + Px(right) + " right, " + Px(above) + " above, " + Px(below) + " below";
}

bool Hidden(const GameObject* o) {
  return (o->GetHideFlags() & Engine::HideFlags::HideInHierarchy) != 0;
}

// A scroll view's viewport shows part of its content by design; any other mask that cuts a text cuts it
// for good.
bool ScrollsBehind(const GameObject* maskObject) {
  const GameObject* parent = maskObject->Parent();
  return maskObject->GetComponent<Engine::UI::ScrollRect>() != nullptr ||
         (parent != nullptr && parent->GetComponent<Engine::UI::ScrollRect>() != nullptr);
}

// The part of the screen the masks above the object leave visible (only the scroll views' viewports when
// `scrollOnly`); empty when none is.
std::optional<Rect> VisibleClip(const GameObject* o, const Engine::UI::Canvas* canvas, bool scrollOnly = false) {
  Rect clip(-1e9f, -1e9f, 2e9f, 2e9f);
  for (GameObject* p = o->Parent(); p != nullptr; p = p->Parent()) {
    auto* mask = p->GetComponent<Engine::UI::Mask>();
    if (mask == nullptr || !mask->Enabled()) { continue; }
    if (scrollOnly && !ScrollsBehind(p)) { continue; }
    auto r = Intersect(clip, mask->ScreenClip(canvas));
    if (!r) { return std::nullopt; }
    clip = *r;
  }
  return clip;
}

// Whether a graphic is drawn: active, enabled, in an enabled canvas, at a visible alpha.
bool Drawn(const Engine::UI::Graphic* g) {
  if (g == nullptr || !g->IsActiveAndEnabled() || g->GetCanvas() == nullptr) { return false; }
  return g->Alpha() * Engine::UI::CanvasGroup::EffectiveAlpha(g->GetGameObject()) >= ShownAlpha;
}

// A shown label with the screen area of its drawn lines (bottom-left origin).
struct ShownText {
  GameObject* object = nullptr;
  Engine::UI::Label* label = nullptr;
  Rect rect;      // the label's rectangle on screen
  Rect ink;       // what its glyphs cover
  Rect lines;     // the laid-out lines, full line height
  Rect clip;      // what the masks above leave visible
  Rect scrolled;  // what the scroll views above leave visible
  std::vector<std::string> lineTexts;
  float widest = 0;  // canvas units
  float box = 0;
  float boxHeight = 0;
  float tallest = 0;  // the ink's height, canvas units
  float size = 0;     // the size set (the smallest an auto-sized text may take)
  float used = 0;     // the size the text was laid out at
};

std::optional<ShownText> Measure(Engine::UI::Label* label) {
  if (!Drawn(label) || label->GetText().empty()) { return std::nullopt; }
  GameObject* o = label->GetGameObject();
  auto rect = label->GetRectTransform() ? label->GetRectTransform()->ScreenRect() : std::nullopt;
  if (!rect || rect->width <= 0 || rect->height <= 0) { return std::nullopt; }
  auto clip = VisibleClip(o, label->GetCanvas());
  if (!clip || !Intersect(*clip, *rect)) { return std::nullopt; }
  label->ForceMeshUpdate();
  const auto& settings = label->Block().Settings();
  const Engine::Text::TextLayoutResult& layout = label->Block().Layout();
  if (layout.lines.empty() || settings.boxWidth <= 0 || settings.boxHeight <= 0) { return std::nullopt; }
  ShownText t;
  t.object = o;
  t.label = label;
  t.rect = *rect;
  t.clip = *clip;
  t.scrolled = VisibleClip(o, label->GetCanvas(), true).value_or(*clip);
  t.box = settings.boxWidth;
  t.boxHeight = settings.boxHeight;
  t.widest = layout.PreferredWidth();
  t.size = settings.autoSize ? std::min(settings.minSize, settings.maxSize) : settings.fontSize;
  t.used = layout.fontSize;
  const float ppu = layout.pixelsPerUnit > 0 ? layout.pixelsPerUnit : 1.0f;
  // Layout pixels (box top-left origin, y down) to screen pixels.
  const float sx = rect->width / settings.boxWidth / ppu, sy = rect->height / settings.boxHeight / ppu;
  auto toScreen = [&](float x0, float top, float x1, float bottom) {
    return Rect::MinMax(rect->x + x0 * sx, rect->YMax() - bottom * sy, rect->x + x1 * sx, rect->YMax() - top * sy);
  };
  bool first = true;
  for (const Engine::Text::LaidOutLine& line : layout.lines) {
    Rect r = toScreen(line.x, line.top, line.x + line.width, line.bottom);
    t.lines = first ? r
                    : Rect::MinMax(std::min(t.lines.x, r.x), std::min(t.lines.y, r.y),
                                   std::max(t.lines.XMax(), r.XMax()), std::max(t.lines.YMax(), r.YMax()));
    first = false;
    std::string text;
    for (int k = 0; k < line.characterCount; ++k) {
      size_t index = static_cast<size_t>(line.firstCharacter + k);
      if (index < layout.characters.size()) { Engine::Text::AppendUtf8(text, layout.characters[index].codepoint); }
    }
    t.lineTexts.push_back(std::move(text));
  }
  const auto& ink = layout.inkBounds;
  t.ink = ink.w > 0 && ink.h > 0 ? toScreen(ink.x, ink.y, ink.x + ink.w, ink.y + ink.h) : t.lines;
  t.tallest = ink.h > 0 ? ink.h / ppu : 0;
  return t;
}

// A line may end only where a line may break: after a space, a hyphen or a slash, at a newline.
bool EndsAtABreak(const std::string& line) {
  if (line.empty()) { return true; }
  char last = line.back();
  return last == ' ' || last == '\n' || last == '-' || last == '/' || static_cast<unsigned char>(last) >= 0x80;
}

// A caption, badge, title or button label runs to a few words; a text of more is a paragraph, whose last line
// may well hold a single word.
constexpr size_t ShortTextWords = 8;

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) { words.push_back(word); }
  return words;
}

class Audit {
 public:
  std::vector<std::string> findings;

  void Run() {
    _window = Rect(0, 0, static_cast<float>(Engine::Screen::Width()), static_cast<float>(Engine::Screen::Height()));
    _size = SizeName();
    std::vector<ShownText> texts;
    GameObject::ForEachObject(
        [&](GameObject* o) {
          if (!o->ActiveInHierarchy() || Hidden(o)) { return true; }
          if (auto* label = o->GetComponent<Engine::UI::Label>()) {
            if (auto t = Measure(label)) { texts.push_back(std::move(*t)); }
          }
          if (auto* control = o->GetComponent<Engine::UI::Selectable>()) { CheckControl(o, control); }
          return true;
        },
        false);
    for (const ShownText& t : texts) {
      CheckFit(t);
      CheckTerm(t);
      CheckOnScreen(t);
      CheckSiblings(t);
      CheckMargins(t);
    }
    for (const std::string& term : Engine::Localization::Current().MissingTerms()) {
      findings.push_back("Localization at " + _size + ": term " + Quoted(term) + " is not in en.json");
    }
  }

 private:
  static std::string Shown(const ShownText& t) {
    return Quoted(SceneDump::TextOf(t.object).value_or(t.label->GetText()));
  }

  void Add(const GameObject* o, const std::string& what) {
    findings.push_back(o->Path() + " at " + _size + ": " + what);
  }

  void CheckFit(const ShownText& t) {
    if (t.widest > t.box + Slack) {
      Add(t.object, "text " + Shown(t) + " is " + Px(t.widest) + " wide in a rectangle " + Px(t.box) + " wide");
    }
    // The layout never lets a line out of its rectangle: a text too wide is drawn smaller instead. A little of
    // that does not show; more reads as a text of another style.
    if (t.used < t.size * ShrinkShown) {
      Add(t.object, "text " + Shown(t) + " is shrunk from " + Px(t.size) + " to " + Px(t.used) +
                        " to fit a rectangle " + Px(t.box) + " wide");
    }
    if (t.tallest > t.boxHeight + Slack) {
      Add(t.object, "text " + Shown(t) + " in " + std::to_string(t.lineTexts.size()) + " line(s) is " + Px(t.tallest) +
                        " high in a rectangle " + Px(t.boxHeight) + " high");
    }
    for (size_t i = 0; i + 1 < t.lineTexts.size(); ++i) {
      if (!EndsAtABreak(t.lineTexts[i])) {
        Add(t.object, "text breaks inside a word: " + Quoted(t.lineTexts[i]) + " / " + Quoted(t.lineTexts[i + 1]));
      }
    }
    CheckLoneLastWord(t);
    if (auto* field = t.object->GetComponentInParent<Engine::UI::InputField>();
        field != nullptr && !field->MultiLine() && field->TextComponent() == t.label && t.lineTexts.size() > 1) {
      Add(t.object,
          "one-line field wraps its text " + Shown(t) + " to " + std::to_string(t.lineTexts.size()) + " lines");
    }
    // The control the text labels: the nearest one above it, unless the text sits on a plate of its own
    // on the way (a badge on a button's corner labels the badge).
    for (GameObject* p = t.object->Parent(); p != nullptr; p = p->Parent()) {
      auto* control = p->GetComponent<Engine::UI::Selectable>();
      if (control == nullptr || !control->IsActiveAndEnabled()) {
        if (Drawn(p->GetComponent<Engine::UI::Graphic>())) { break; }
        continue;
      }
      auto area = SceneDump::ScreenRectOf(p);
      if (area && !Contains(*area, t.rect, Slack)) {
        Add(t.object,
            "rectangle of " + Shown(t) + " runs outside its control " + p->Name() + " (" + Sides(*area, t.rect) + ")");
      }
      break;
    }
  }

  // A short text the layout wrapped so that its last line holds one word ("Event ends in 23h" over "59m"): a
  // line the writer broke on purpose (a newline) starts a paragraph of its own, and only the last one counts.
  void CheckLoneLastWord(const ShownText& t) {
    size_t first = 0;
    for (size_t i = 0; i + 1 < t.lineTexts.size(); ++i) {
      if (!t.lineTexts[i].empty() && t.lineTexts[i].back() == '\n') { first = i + 1; }
    }
    const size_t lines = t.lineTexts.size() - first;
    if (lines < 2) { return; }
    std::string paragraph;
    for (size_t i = first; i < t.lineTexts.size(); ++i) { paragraph += t.lineTexts[i] + " "; }
    const size_t words = Words(paragraph).size();
    const std::vector<std::string> last = Words(t.lineTexts.back());
    // Two words on two lines have no better break; a paragraph may end on one word.
    if (words < 3 || words > ShortTextWords || last.size() != 1) { return; }
    Add(t.object, "text " + Shown(t) + " leaves its last word " + Quoted(last.front()) + " alone on line " +
                      std::to_string(t.lineTexts.size()));
  }

  void CheckTerm(const ShownText& t) {
    std::optional<std::string> shown = SceneDump::TextOf(t.object);
    if (!shown) { return; }
    if (LayoutAudit::LooksLikeIdentifier(*shown)) {
      Add(t.object, "shows " + Quoted(*shown) + ", an identifier, not a term's text");
      return;
    }
    const Engine::Localization& texts = Engine::Localization::Current();
    if (texts.HasTerm(*shown) && texts.GetTranslation(*shown) != *shown) {
      Add(t.object, "shows the term key " + Quoted(*shown) + " instead of its text");
    }
  }

  void CheckOnScreen(const ShownText& t) {
    auto visible = Intersect(t.ink, t.scrolled);
    if (!visible) { return; }
    ReportOutside(t.object, "text " + Shown(t), *visible);
    if (!Contains(t.clip, *visible, Slack)) {
      Add(t.object, "text " + Shown(t) + " is cut by a mask above it (" + Sides(t.clip, *visible) + ")");
    }
  }

  void CheckControl(GameObject* o, Engine::UI::Selectable* control) {
    if (!control->IsActiveAndEnabled()) { return; }
    auto* graphic = control->TargetGraphic();
    if (graphic == nullptr) { graphic = o->GetComponent<Engine::UI::Graphic>(); }
    if (!Drawn(graphic)) { return; }
    auto area = SceneDump::ScreenRectOf(o);
    if (!area) { return; }
    auto clip = VisibleClip(o, graphic->GetCanvas());
    if (!clip || !Intersect(*area, *clip)) { return; }
    auto visible = Intersect(*area, VisibleClip(o, graphic->GetCanvas(), true).value_or(*clip));
    // A backdrop that takes a tap anywhere covers the window on purpose.
    if (!visible || Contains(*visible, _window, Slack)) { return; }
    ReportOutside(o, "control", *visible);
    if (!Contains(*clip, *visible, Slack)) {
      Add(o, "control is cut by a mask above it (" + Sides(*clip, *visible) + ")");
    }
  }

  void ReportOutside(const GameObject* o, const std::string& what, const Rect& r) {
    if (Contains(_window, r, Slack)) { return; }
    Add(o, what + " lies outside the window (" + Sides(_window, r) + ")");
  }

  // What a sibling draws: its text's glyphs, or its own picture.
  std::optional<Rect> DrawnArea(GameObject* sibling) {
    if (!sibling->ActiveInHierarchy() || Hidden(sibling)) { return std::nullopt; }
    if (auto* label = sibling->GetComponent<Engine::UI::Label>()) {
      if (auto t = Measure(label)) { return Intersect(t->ink, t->clip); }
      return std::nullopt;
    }
    auto* graphic = sibling->GetComponent<Engine::UI::Graphic>();
    if (!Drawn(graphic)) { return std::nullopt; }
    auto area = SceneDump::ScreenRectOf(sibling);
    auto clip = VisibleClip(sibling, graphic->GetCanvas());
    if (!area || !clip) { return std::nullopt; }
    return Intersect(*area, *clip);
  }

  void CheckSiblings(const ShownText& t) {
    GameObject* parent = t.object->Parent();
    if (parent == nullptr) { return; }
    auto ink = Intersect(t.ink, t.clip);
    if (!ink) { return; }
    // A sibling's own picture or text, and what its children draw (a value's record arrow).
    auto check = [&](GameObject* drawn, const std::string& name) {
      auto area = DrawnArea(drawn);
      if (!area) { return; }
      // A panel or plate the text sits on is a backdrop, not a neighbour.
      if (Contains(*area, *ink, Slack)) { return; }
      auto overlap = Intersect(*area, *ink);
      if (!overlap || overlap->width <= 2 * Slack || overlap->height <= 2 * Slack) { return; }
      Add(t.object, "text " + Shown(t) + " runs into its sibling " + name + " (" + Px(overlap->width) + " × " +
                        Px(overlap->height) + " px)");
    };
    for (int i = 0; i < parent->ChildCount(); ++i) {
      GameObject* sibling = parent->Child(i);
      if (sibling == t.object || !sibling->ActiveInHierarchy()) { continue; }
      check(sibling, sibling->Name());
      for (int k = 0; k < sibling->ChildCount(); ++k) {
        check(sibling->Child(k), sibling->Name() + "/" + sibling->Child(k)->Name());
      }
    }
  }

  // The picture a text is drawn on: the smallest drawn picture behind it that holds all its glyphs, a sibling
  // drawn before it or, where none is, the nearest one at a level above.
  std::optional<std::pair<GameObject*, Rect>> PlateOf(const ShownText& t, const Rect& ink) {
    for (GameObject* o = t.object; o->Parent() != nullptr; o = o->Parent()) {
      GameObject* parent = o->Parent();
      std::optional<std::pair<GameObject*, Rect>> best;
      for (int i = 0; i < parent->ChildCount() && parent->Child(i) != o; ++i) {
        GameObject* sibling = parent->Child(i);
        if (sibling->GetComponent<Engine::UI::Label>() != nullptr || !ShowsItsPicture(sibling)) { continue; }
        auto area = DrawnArea(sibling);
        if (area && Contains(*area, ink, Slack) &&
            (!best || area->width * area->height < best->second.width * best->second.height)) {
          best = std::make_pair(sibling, *area);
        }
      }
      if (best) { return best; }
      if (ShowsItsPicture(parent) && Drawn(parent->GetComponent<Engine::UI::Graphic>())) {
        auto area = DrawnArea(parent);
        if (area && Contains(*area, ink, Slack)) { return std::make_pair(parent, *area); }
        return std::nullopt;
      }
    }
    return std::nullopt;
  }

  static bool ShowsItsPicture(const GameObject* o) {
    auto* mask = o->GetComponent<Engine::UI::Mask>();
    return mask == nullptr || !mask->Enabled() || mask->ShowMaskGraphic();
  }

  // A text needs room around it on the picture it is drawn on: one that runs from side to side of a band or
  // button, or whose wrapped lines fill it from top to bottom, reads as cut to fit.
  void CheckMargins(const ShownText& t) {
    auto ink = Intersect(t.ink, t.clip);
    if (!ink || t.box <= 0) { return; }
    auto plate = PlateOf(t, *ink);
    if (!plate) { return; }
    // The room a text needs goes with the size it was given, not with a size it was shrunk to.
    const float em = t.size * t.rect.width / t.box;
    const Rect& p = plate->second;
    const float left = ink->x - p.x, right = p.XMax() - ink->XMax();
    const float below = ink->y - p.y, above = p.YMax() - ink->YMax();
    const std::string name = plate->first->Name();
    if (left < SideMargin * em && right < SideMargin * em) {
      Add(t.object, "text " + Shown(t) + " fills " + name + " it is drawn on edge to edge (" + Px(left) + " px left, " +
                        Px(right) + " right)");
    }
    if (t.lineTexts.size() > 1 && above < WrapMargin * em && below < WrapMargin * em) {
      Add(t.object, "text " + Shown(t) + " wraps to " + std::to_string(t.lineTexts.size()) + " lines that fill " +
                        name + " it is drawn on top to bottom (" + Px(above) + " px above, " + Px(below) + " below)");
    }
  }

  Rect _window;
  std::string _size;
};

bool Matches(const LayoutAudit::Allowance& a, const std::string& finding) {
  std::string path(a.path);
  bool prefix = !path.empty() && path.back() == '*';
  if (prefix) { path.pop_back(); }
  size_t at = finding.find(" at ");
  if (at == std::string::npos) { return false; }
  const std::string found = finding.substr(0, at);
  if (prefix ? found.rfind(path, 0) != 0 : found != path) { return false; }
  if (finding.find(a.what, at) == std::string::npos) { return false; }
  if (a.sizes[0] == '\0') { return true; }
  size_t sizeEnd = finding.find(':', at);
  const std::string size = finding.substr(at + 4, sizeEnd - at - 4);
  std::istringstream sizes(a.sizes);
  for (std::string s; sizes >> s;) {
    if (s == size) { return true; }
  }
  return false;
}

}  // namespace

const std::vector<LayoutAudit::Allowance>& LayoutAudit::Allowed() {
  static const std::vector<Allowance> allowed = {
      {"EndGameCanvas/*", "runs into its sibling Top/SunBurst", "",
       "the sunburst is a faint glow behind the trophy, and the header lies on its lower edge"},
      {"SettingsCanvas/Content/Container/OfferPanel/WallHolder/ExclusiveOfferSettingsPanel/Content/OfferList/Cards/"
       "OfferCard/Content/TimeLeft",
       "runs into its sibling ShuffleHintParent", "",
       "while the offer panel shrinks to its small form the card's parts pass over each other"},
  };
  return allowed;
}

const std::vector<LayoutAudit::Allowance>& LayoutAudit::KnownFaults() {
  static const std::vector<Allowance> known = {};
  return known;
}

bool LayoutAudit::LooksLikeIdentifier(const std::string& text) {
  if (text.empty()) { return false; }
  bool letters = false, inner = false;
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (!std::isalnum(c) && c != '_') { return false; }
    letters = letters || std::isalpha(c);
    if (i > 1 && std::isupper(c) && std::islower(static_cast<unsigned char>(text[i - 1])) &&
        std::islower(static_cast<unsigned char>(text[i - 2]))) {
      inner = true;
    }
    if (c == '_' && i > 0 && i + 1 < text.size() && std::isalpha(static_cast<unsigned char>(text[i - 1])) &&
        std::isalpha(static_cast<unsigned char>(text[i + 1]))) {
      inner = true;
    }
  }
  return letters && inner;
}

std::vector<std::string> LayoutAudit::CheckAll() {
  Audit audit;
  audit.Run();
  return audit.findings;
}

std::vector<std::string> LayoutAudit::Check() {
  std::vector<std::string> findings = CheckAll();
  auto listed = [](const std::vector<Allowance>& list, const std::string& f) {
    return std::any_of(list.begin(), list.end(), [&](const Allowance& a) { return Matches(a, f); });
  };
  findings.erase(std::remove_if(findings.begin(), findings.end(),
                                [&](const std::string& f) { return listed(Allowed(), f) || listed(KnownFaults(), f); }),
                 findings.end());
  return findings;
}
