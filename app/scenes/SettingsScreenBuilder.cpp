/*
 * Builds the settings sheet with its recycled list, a separate canvas for the settings popups, and
 * the animated extras of the settings button. Build makes the sheet and its row templates first,
 * then the popups, and last connects the list controller's events to SettingsActions, which holds
 * the popups. The score, stats and feedback popups are used in place; the others are templates in
 * an inactive holder. Builders create the widgets and store them in the view components' fields,
 * mostly with empty captions. AddSettingsButtonParts stands apart and works on a button and icon
 * made elsewhere.
 */
#include "app/scenes/SettingsScreenBuilder.h"

#include "core/art/ArtLibrary.h"
#include "core/platform/BackButtonHandler.h"
#include "core/platform/TKLSwipeDetector.h"
#include "customization/CustomizationUi.h"
#include "engine/effects/AnimationController.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/LabelSizeGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "shell/main/CanvasActions.h"
#include "shell/popups/AlertPopup.h"
#include "shell/popups/DialogBox.h"
#include "shell/popups/PopupDisplayHandler.h"
#include "shell/settings/ActionCellView.h"
#include "shell/settings/ClickDetector.h"
#include "shell/settings/ClosePopupButton.h"
#include "shell/settings/FeedbackPopup.h"
#include "shell/settings/LegalPopup.h"
#include "shell/settings/MandatoryTosPpPopup.h"
#include "shell/settings/PrivacyNotices.h"
#include "shell/settings/ScorePopup.h"
#include "shell/settings/ScrollerController.h"
#include "shell/settings/SegmentedCellView.h"
#include "shell/settings/SettingsActions.h"
#include "shell/settings/SettingsButtonAnimationHelper.h"
#include "shell/settings/SettingsCanvas.h"
#include "shell/settings/SettingsTerms.h"
#include "shell/settings/SettingsWarningView.h"
#include "shell/settings/StatsPopup.h"
#include "shell/settings/ToggleCellView.h"
#include "ui/SafeAreaCanvas.h"

#include <string>

namespace {

namespace Ui = CustomizationUi;
using Engine::Color;
using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;
using HAlign = Engine::Text::HorizontalAlignment;
using VAlign = Engine::Text::VerticalAlignment;

const Color Backdrop = Color::FromBytes(20, 64, 32);
const Color Bar = Color::FromBytes(14, 46, 24);
// Taken from the cell view so that the row templates and the legal menu's entries share one green
// with it.
const Color RowColour = ActionCellView::Green;
const Color PanelColour = Color::FromBytes(28, 78, 42);
const Color ButtonColour = Color::FromBytes(40, 140, 80);
const Color QuietButton = Color::FromBytes(30, 80, 44);
// Black at 60 percent: the sheet under an open popup stays visible but dark.
const Color Dim = Color(0, 0, 0, 0.6f);
const Color Faint = Color(1, 1, 1, 0.65f);

Engine::Render::SpritePtr UiSprite(const char* name) {
  return ArtLibrary::Instance().GetSprite("UI", name);
}

// Centres the text vertically; a caller that wants another position, such as the multi-line input,
// sets the alignment again afterwards.
Engine::UI::Label* Text(RectTransform* rect, const std::string& text, float size, HAlign h, bool bold = false,
                        Color color = Color::White()) {
  Engine::UI::Label* label = Ui::Text(rect, text, size, color, bold);
  label->SetAlignment(h, VAlign::Middle);
  return label;
}

// A coloured rectangle without a sprite. It lets the pointer through unless `raycast` is set, so
// that decoration does not take taps meant for what lies beneath; with it set, even a fully
// transparent rectangle serves as a touch area.
Engine::UI::Image* Plain(RectTransform* rect, Color color, bool raycast = false) {
  auto* image = rect->GetGameObject()->AddComponent<Engine::UI::Image>();
  image->SetColor(color);
  image->SetRaycastTarget(raycast);
  return image;
}

// Starts with the pointer off and the proportions kept. Callers that use the sprite as a button
// turn the raycast back on, and those that stretch the pill turn the aspect off and slice it, so
// that its round ends keep their shape at any width.
Engine::UI::Image* Icon(RectTransform* rect, const char* sprite) {
  auto* image = rect->GetGameObject()->AddComponent<Engine::UI::Image>();
  image->SetSprite(UiSprite(sprite));
  image->SetPreserveAspect(true);
  image->SetRaycastTarget(false);
  return image;
}

// A red dot at the right end of a row or entry; hidden until a badge is due.
GameObject* Badge(GameObject* parent, Vector2 offset) {
  // Ui::Rect takes the two anchors and then the two corner offsets from them. Here `offset` is the
  // dot's centre, measured from the middle of the parent's right edge: {-100, 0} gives a 36-unit
  // dot from 118 to 82 units left of that edge.
  RectTransform* badge =
      Ui::Rect(parent, "Badge", {1, 0.5f}, {1, 0.5f}, offset - Vector2{18, 18}, offset + Vector2{18, 18});
  Icon(badge, "circle")->SetColor(Color::FromBytes(214, 40, 40));
  badge->GetGameObject()->SetActive(false);
  return badge->GetGameObject();
}

// ---- Settings list rows ---------------------------------------------------------------------

template <class T>
T* RowTemplate(GameObject* templates, const char* name) {
  // Stretches across its parent's width but has no height of its own in the template.
  RectTransform* rect = Ui::Rect(templates, name, {0, 0}, {1, 0});
  // Every row takes the pointer, so a drag that starts on a header, a separator or an information line
  // scrolls the list like one on a switch or an action row.
  Plain(Ui::Rect(rect->GetGameObject(), "Touch", {0, 0}, {1, 1}), Color(0, 0, 0, 0), true);
  T* view = rect->GetGameObject()->template AddComponent<T>();
  // The object's name doubles as the cell identifier, so two kinds of row must not share a name.
  view->cellIdentifier = name;
  return view;
}

ActionCellView* HeaderRow(GameObject* templates) {
  auto* view = RowTemplate<HeaderCellView>(templates, "HeaderRow");
  view->_titleText = Text(Ui::Rect(view->GetGameObject(), "Title", {0, 0}, {1, 1}, {36, 0}, {-36, -8}), "", 28,
                          HAlign::Left, true, ActionCellView::Gold);
  return view;
}

ActionCellView* SeparatorRow(GameObject* templates) {
  auto* view = RowTemplate<SeparatorCellView>(templates, "SeparatorRow");
  Plain(Ui::Rect(view->GetGameObject(), "Line", {0, 0.5f}, {1, 0.5f}, {SeparatorCellView::IconRowInset, -1}, {-24, 1}),
        Color(1, 1, 1, 0.12f));
  return view;
}

ActionCellView* InfoRow(GameObject* templates) {
  auto* view = RowTemplate<InfoCellView>(templates, "InfoRow");
  view->_titleText =
      Text(Ui::Rect(view->GetGameObject(), "Text", {0, 0}, {1, 1}), "", 22, HAlign::Center, false, Faint);
  return view;
}

// The common body of a row: its background, which takes the tap, and its title between its left inset and
// the row's control on the right. A title too long for one line in a narrow window goes on to a second line at
// its size, as the row has the height for two, rather than being drawn smaller than its neighbours.
void RowBody(ActionCellView* view, float titleLeft, float titleRight) {
  // The background must be made before the title, as later children are drawn over earlier ones.
  // The same holds for the icons and controls that the row builders add after calling this.
  GameObject* o = view->GetGameObject();
  view->_backgroundImage = Plain(Ui::Rect(o, "Background", {0, 0}, {1, 1}), RowColour, true);
  view->_titleText = Text(Ui::Rect(o, "Title", {0, 0}, {1, 1}, {titleLeft, 0}, {-titleRight, 0}), "", 30, HAlign::Left);
  view->_titleText->SetWordWrapping(true);
}

ActionCellView* ActionRow(GameObject* templates) {
  auto* view = RowTemplate<ActionCellView>(templates, "ActionRow");
  RowBody(view, SeparatorCellView::IconRowInset, 96);
  GameObject* o = view->GetGameObject();
  // A 60-unit square centred vertically, from 44 to 104 units off the row's left edge; the title's
  // left inset has to stay clear of it.
  view->_icon = Icon(Ui::Rect(o, "Icon", {0, 0.5f}, {0, 0.5f}, {44, -30}, {104, 30}), "icon_info");
  view->_decoration =
      Text(Ui::Rect(o, "Chevron", {1, 0}, {1, 1}, {-70, 0}, {-28, 0}), ">", 34, HAlign::Right, true, Faint)
          ->GetGameObject();
  view->_accessory = Badge(o, {-100, 0});
  // The button is on the row's root while the background child takes the tap; the click passes up
  // to the button, and the background shows its pressed state.
  auto* button = o->AddComponent<Engine::UI::Button>();
  button->SetTargetGraphic(view->_backgroundImage);
  return view;
}

ToggleCellView* ToggleRow(GameObject* templates) {
  auto* view = RowTemplate<ToggleCellView>(templates, "ToggleRow");
  // The switch spans 140 to 36 units from the right edge, so a right inset of 164 leaves 24 units
  // between the title and the switch.
  RowBody(view, SeparatorCellView::PlainRowInset, 164);
  GameObject* o = view->GetGameObject();
  // The click is detected on the whole row. The track, fill and knob are made by Icon and so do
  // not take the pointer: a tap on the switch lands on the background behind it and reaches this
  // detector like a tap on the title.
  view->_clickables.push_back(o->AddComponent<ClickDetector>());
  // The switch: a pill track with a knob that the slider moves between its two ends.
  RectTransform* track = Ui::Rect(o, "Switch", {1, 0.5f}, {1, 0.5f}, {-140, -28}, {-36, 28});
  auto* trackImage = Icon(track, "pill");
  trackImage->SetPreserveAspect(false);
  trackImage->SetType(Engine::UI::Image::Type::Sliced);
  trackImage->SetColor(Color(0, 0, 0, 0.35f));
  RectTransform* fillArea = Ui::Rect(track->GetGameObject(), "FillArea", {0, 0}, {1, 1});
  // The slider moves this rectangle's anchors with its value, so the gold covers none of the track
  // at 0 and all of it at 1.
  RectTransform* fill = Ui::Rect(fillArea->GetGameObject(), "Fill", {0, 0}, {1, 1});
  auto* fillImage = Icon(fill, "pill");
  fillImage->SetPreserveAspect(false);
  fillImage->SetType(Engine::UI::Image::Type::Sliced);
  fillImage->SetColor(ActionCellView::Gold);
  // The inset keeps the knob inside the pill. The track is 104 by 56 units and the knob 48 by 48;
  // with 26 units off each end the knob's centre travels 52 units, and at either end 2 units
  // remain between knob and track.
  RectTransform* handleArea = Ui::Rect(track->GetGameObject(), "HandleArea", {0, 0}, {1, 1}, {26, 0}, {-26, 0});
  RectTransform* handle = Ui::Rect(handleArea->GetGameObject(), "Knob", {0, 0}, {0, 1}, {-24, 4}, {24, -4});
  Icon(handle, "circle");
  auto* slider = track->GetGameObject()->AddComponent<Engine::UI::Slider>();
  slider->SetFillRect(fill);
  slider->SetHandleRect(handle);
  slider->SetRange(0, 1);
  // The slider is a display of the setting, so it has no highlight or pressed look of its own.
  slider->SetTransition(Engine::UI::Selectable::Transition::None);
  view->_slider = slider;
  return view;
}

SegmentedCellView* SegmentedRow(GameObject* templates) {
  auto* view = RowTemplate<SegmentedCellView>(templates, "SegmentedRow");
  // The right inset of 0 is provisional: the title's right side is set again below, once the
  // control's start is known.
  RowBody(view, SeparatorCellView::PlainRowInset, 0);
  GameObject* o = view->GetGameObject();
  // The control takes the row's right part and the title the rest, so that both keep their room in
  // a narrow window (a fixed-width control left the title none).
  constexpr float ControlStart = 0.5f;
  // In the list's 710-unit column the title ends at 355 - 12 = 343, and the segments run from 355
  // to 674.
  RectTransform* titleRect = view->_titleText->GetRectTransform();
  titleRect->SetAnchorMax({ControlStart, 1});
  titleRect->SetOffsetMax({-12, 0});
  RectTransform* group = Ui::Rect(o, "Segments", {ControlStart, 0.5f}, {1, 0.5f}, {0, -30}, {-36, 30});
  auto* groupImage = Icon(group, "pill");
  groupImage->SetPreserveAspect(false);
  groupImage->SetType(Engine::UI::Image::Type::Sliced);
  groupImage->SetColor(Color(0, 0, 0, 0.3f));
  // Each word is both the segment's object name and its first caption. The order counts: index 0
  // becomes the view's left button, 1 the middle one and 2 the right one.
  const char* names[] = {"Slow", "Fast", "Off"};
  Engine::UI::Button* buttons[3] = {};
  Engine::UI::Label* texts[3] = {};
  for (int i = 0; i < 3; ++i) {
    // Each cell takes a third of the group by anchors, so the segments stay equal at any width.
    // The 3-unit inset on each side leaves 6 units between neighbours.
    const float left = static_cast<float>(i) / 3.0f;
    RectTransform* cell =
        Ui::Rect(group->GetGameObject(), names[i], {left, 0}, {left + 1.0f / 3.0f, 1}, {3, 3}, {-3, -3});
    auto* image = Icon(cell, "pill");
    image->SetPreserveAspect(false);
    image->SetType(Engine::UI::Image::Type::Sliced);
    // Icon turned the pointer off; without this line the segment could not be tapped.
    image->SetRaycastTarget(true);
    auto* button = cell->GetGameObject()->AddComponent<Engine::UI::Button>();
    button->SetTargetGraphic(image);
    // The chosen segment is the non-interactable one: a white pill with green text.
    Engine::UI::ColorBlock colours = button->Colors();
    // These tints multiply the image's own white. Alpha 0 hides the pill of a segment that can be
    // chosen, and the disabled tint shows it in full for the chosen one.
    colours.normalColor = Color(1, 1, 1, 0);
    colours.highlightedColor = Color(1, 1, 1, 0.08f);
    colours.pressedColor = Color(1, 1, 1, 0.2f);
    colours.disabledColor = Color::White();
    // `colours` is a local copy, so the changes take effect with this call.
    button->SetColors(colours);
    buttons[i] = button;
    texts[i] = Text(Ui::Rect(cell->GetGameObject(), "Label", {0, 0}, {1, 1}, {6, 0}, {-6, 0}), names[i], 24,
                    HAlign::Center, true);
    // A caption stays on one line, as a segment has no height for a second.
    texts[i]->SetWordWrapping(false);
  }
  // The three captions share one size, so a longer translation in one segment does not leave it
  // smaller than the other two.
  auto* segmentSizes = group->GetGameObject()->AddComponent<Engine::UI::LabelSizeGroup>();
  for (Engine::UI::Label* text : texts) { segmentSizes->Add(text); }
  view->_leftButton = buttons[0];
  view->_middleButton = buttons[1];
  view->_rightButton = buttons[2];
  view->_leftText = texts[0];
  view->_middleText = texts[1];
  view->_rightText = texts[2];
  return view;
}

// ---- Popups ---------------------------------------------------------------------------------

struct PopupParts {
  // The full-screen root, which carries the popup's components and is what gets shown or hidden.
  // `panel` is the centred child that the contents go into.
  GameObject* object = nullptr;
  RectTransform* panel = nullptr;
  PopupDisplayHandler* handler = nullptr;
  Engine::UI::Label* title = nullptr;
};

// A full-screen popup: a dimmed backdrop that takes every tap, a centred panel of `size` with a
// title and a close button, the opacity group, the back-key handler and the display handler.
PopupParts Popup(GameObject* parent, const char* name, Vector2 size, bool destroyOnClose, bool closeButton = true) {
  PopupParts parts;
  RectTransform* rect = Ui::Rect(parent, name, {0, 0}, {1, 1});
  parts.object = rect->GetGameObject();
  // Switched off before the components are added, so the caller can still add the popup's own
  // component and fill its fields before the popup is first shown.
  parts.object->SetActive(false);
  Plain(Ui::Rect(parts.object, "Backdrop", {0, 0}, {1, 1}), Dim, true);
  // Half the size to each side of the centre: {640, 760} gives corners at (-320, -380) and (320,
  // 380).
  parts.panel = Ui::Rect(parts.object, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, size * -0.5f, size * 0.5f);
  Ui::Panel(parts.panel, PanelColour)->SetRaycastTarget(true);
  // A title is one line between the close button and its mirror; a long one is drawn a little smaller instead.
  parts.title = Text(Ui::Rect(parts.panel->GetGameObject(), "Title", {0, 1}, {1, 1}, {92, -96}, {-92, -20}), "", 38,
                     HAlign::Center, true);
  parts.title->SetWordWrapping(false);
  parts.object->AddComponent<Engine::UI::CanvasGroup>();
  parts.object->AddComponent<BackButtonHandler>();
  parts.handler = parts.object->AddComponent<PopupDisplayHandler>();
  // False for the popups that are used in place and must survive closing, true for templates,
  // whose copies are made anew for each showing.
  parts.handler->destroyOnClose = destroyOnClose;
  parts.handler->_popupContent = parts.panel;
  if (closeButton) {
    // The button reaches from 84 to 20 units off the panel's right edge; the title stops at 92, so
    // 8 units stay free between them.
    RectTransform* close =
        Ui::Rect(parts.panel->GetGameObject(), "CloseButton", {1, 1}, {1, 1}, {-84, -84}, {-20, -20});
    Icon(close, "icon_close")->SetRaycastTarget(true);
    close->GetGameObject()->AddComponent<Engine::UI::Button>();
    // The closing comes from this component, so the button needs no click handler here.
    close->GetGameObject()->AddComponent<ClosePopupButton>();
  }
  return parts;
}

// Makes the button with an empty caption and writes the caption's label to `caption`, usually a
// field of the popup's view, which can then set the text in the player's language. Many callers
// pass an empty `onClick` because the view keeps the button, or because a ClosePopupButton is
// added to it.
Engine::UI::Button* PanelButton(RectTransform* panel, const char* name, Vector2 anchorMin, Vector2 anchorMax,
                                Vector2 offsetMin, Vector2 offsetMax, Color colour, std::function<void()> onClick,
                                Engine::UI::Label** caption) {
  return Ui::Button(Ui::Rect(panel->GetGameObject(), name, anchorMin, anchorMax, offsetMin, offsetMax), "", colour,
                    std::move(onClick), caption);
}

GameObject* BuildScorePopup(GameObject* parent) {
  // Kept between showings: closing hides this popup and does not destroy it.
  PopupParts parts = Popup(parent, "ScorePopup", {640, 760}, false);
  auto* score = parts.object->AddComponent<ScorePopup>();
  score->_scoringTitle = parts.title;
  // Addresses of the view's fields, so that one loop can fill them. The two arrays run in
  // parallel: entry i of both must belong to the same scoring rule, or a title would stand beside
  // another rule's value.
  Engine::UI::Label** titles[] = {&score->_wasteToFoundationTitle,   &score->_wasteToTableauTitle,
                                  &score->_flipTableauTitle,         &score->_every30SecondsTitle,
                                  &score->_foundationToTableauTitle, &score->_recycleWasteTitle};
  Engine::UI::Label** values[] = {&score->_wasteToFoundationValue,   &score->_wasteToTableauValue,
                                  &score->_flipTableauValue,         &score->_every30SecondsValue,
                                  &score->_foundationToTableauValue, &score->_recycleWasteValue};
  for (int i = 0; i < 6; ++i) {
    // Rows are 64 units high and 76 apart. The last one, i = 5, lies from 500 to 564 units below
    // the panel's top, clear of the bonus text, whose box starts at 760 - 150 = 610.
    const float top = -120.0f - 76.0f * static_cast<float>(i);
    GameObject* row =
        Ui::Rect(parts.panel->GetGameObject(), "Row" + std::to_string(i), {0, 1}, {1, 1}, {36, top - 64}, {-36, top})
            ->GetGameObject();
    Ui::Panel(Ui::Rect(row, "Background", {0, 0}, {1, 1}), Color(0, 0, 0, 0.18f));
    *titles[i] = Text(Ui::Rect(row, "Title", {0, 0}, {1, 1}, {24, 0}, {-120, 0}), "", 28, HAlign::Left);
    *values[i] = Text(Ui::Rect(row, "Value", {1, 0}, {1, 1}, {-120, 0}, {-24, 0}), "", 30, HAlign::Right, true,
                      ActionCellView::Gold);
  }
  score->_bonusTitle = Text(Ui::Rect(parts.panel->GetGameObject(), "Bonus", {0, 0}, {1, 0}, {40, 40}, {-40, 150}), "",
                            24, HAlign::Center, false, Faint);
  score->_bonusTitle->SetWordWrapping(true);
  return parts.object;
}

GameObject* BuildStatsPopup(GameObject* parent) {
  PopupParts parts = Popup(parent, "StatsPopup", {660, 820}, false);
  auto* stats = parts.object->AddComponent<StatsPopup>();
  stats->_statsTitle = parts.title;
  // The table and the reset button go into this body and not straight onto the panel, so that the
  // view can hide them together while the confirmation is up. The title and the close button
  // belong to the panel and are not affected.
  RectTransform* body = Ui::Rect(parts.panel->GetGameObject(), "Body", {0, 0}, {1, 1});
  stats->_basePopUpPanel = body->GetGameObject();
  GameObject* b = body->GetGameObject();
  // The columns split at 52 and 76 percent of the width. The headings here and the cells in the
  // loop below use the same fractions, so change them together.
  stats->_card1Title = Text(Ui::Rect(b, "Card1", {0.52f, 1}, {0.76f, 1}, {0, -160}, {0, -104}), "", 26, HAlign::Center,
                            true, ActionCellView::Gold);
  stats->_card3Title = Text(Ui::Rect(b, "Card3", {0.76f, 1}, {1, 1}, {0, -160}, {-24, -104}), "", 26, HAlign::Center,
                            true, ActionCellView::Gold);
  // The three vectors grow together, so index i names the same row in each. The view's RowCount
  // sets how many rows there are, and the panel's height has to leave room for them above the
  // reset button.
  for (int i = 0; i < StatsPopup::RowCount; ++i) {
    const float top = -170.0f - 74.0f * static_cast<float>(i);
    GameObject* row =
        Ui::Rect(b, "Row" + std::to_string(i), {0, 1}, {1, 1}, {24, top - 64}, {-24, top})->GetGameObject();
    Ui::Panel(Ui::Rect(row, "Background", {0, 0}, {1, 1}), Color(0, 0, 0, 0.18f));
    stats->_keys.push_back(Text(Ui::Rect(row, "Key", {0, 0}, {0.52f, 1}, {20, 0}, {0, 0}), "", 26, HAlign::Left));
    stats->_stats.push_back(Text(Ui::Rect(row, "Draw1", {0.52f, 0}, {0.76f, 1}), "", 28, HAlign::Center, true));
    stats->_stats3.push_back(Text(Ui::Rect(row, "Draw3", {0.76f, 0}, {1, 1}), "", 28, HAlign::Center, true));
  }
  // The lambda holds this very component, which suits a popup used in place. In a template it
  // would be wrong to capture like this, as a copied lambda would still point at the template's
  // component.
  PanelButton(
      body, "ResetButton", {0.5f, 0}, {0.5f, 0}, {-150, 40}, {150, 120}, Color::FromBytes(190, 60, 50),
      [stats] { stats->OnReset(); }, &stats->_resetText);
  // The confirmation takes the panel's place while it asks.
  RectTransform* box = Ui::Rect(parts.panel->GetGameObject(), "ResetDialog", {0, 0}, {1, 1});
  GameObject* d = box->GetGameObject();
  // A child of the panel and a sibling of the body, so the dialog can show while the body is
  // hidden.
  auto* dialog = d->AddComponent<DialogBox>();
  dialog->_headerText =
      Text(Ui::Rect(d, "Header", {0, 1}, {1, 1}, {40, -260}, {-40, -160}), "", 36, HAlign::Center, true);
  dialog->_contentText =
      Text(Ui::Rect(d, "Content", {0, 0.5f}, {1, 0.5f}, {60, -100}, {-60, 120}), "", 28, HAlign::Center);
  dialog->_contentText->SetWordWrapping(true);
  // Accept takes the right half and decline the left, each 240 units wide and 20 units from the
  // middle. The dialog component receives both buttons, so their own handlers are empty.
  dialog->_acceptButton = PanelButton(
      box, "AcceptButton", {0.5f, 0}, {0.5f, 0}, {20, 60}, {260, 140}, Color::FromBytes(190, 60, 50), [] {},
      &dialog->_acceptText);
  dialog->_declineButton = PanelButton(
      box, "DeclineButton", {0.5f, 0}, {0.5f, 0}, {-260, 60}, {-20, 140}, ButtonColour, [] {}, &dialog->_declineText);
  stats->_areYouSurePopUp = dialog;
  // Off until the player asks for a reset.
  d->SetActive(false);
  return parts.object;
}

Engine::UI::InputField* Input(GameObject* parent, const char* name, Vector2 offsetMin, Vector2 offsetMax,
                              bool multiLine, Engine::UI::Label** placeholderOut) {
  // Hangs from the parent's top edge, so both vertical offsets are negative: -320 and -246 make a
  // field 74 units high.
  RectTransform* rect = Ui::Rect(parent, name, {0, 1}, {1, 1}, offsetMin, offsetMax);
  auto* background = Ui::Panel(rect, Color(0, 0, 0, 0.3f));
  background->SetRaycastTarget(true);
  // The typed text and the placeholder have the same box, size and alignment, so the text does not
  // jump when the first character replaces the hint.
  Engine::UI::Label* text =
      Text(Ui::Rect(rect->GetGameObject(), "Text", {0, 0}, {1, 1}, {20, 10}, {-20, -10}), "", 26, HAlign::Left);
  Engine::UI::Label* placeholder =
      Text(Ui::Rect(rect->GetGameObject(), "Placeholder", {0, 0}, {1, 1}, {20, 10}, {-20, -10}), "", 26, HAlign::Left,
           false, Color(1, 1, 1, 0.4f));
  // A multi-line field fills from the top; the middle alignment set by Text would make the lines
  // shift as the player writes.
  if (multiLine) {
    text->SetAlignment(HAlign::Left, VAlign::Top);
    text->SetWordWrapping(true);
    placeholder->SetAlignment(HAlign::Left, VAlign::Top);
  } else {
    // One line, as typed: a long address is drawn a little smaller rather than broken over two.
    text->SetWordWrapping(false);
    placeholder->SetWordWrapping(false);
  }
  auto* input = rect->GetGameObject()->AddComponent<Engine::UI::InputField>();
  // The background takes the tap that starts the typing, which is why its raycast is on while the
  // two labels lie over it.
  input->SetTargetGraphic(background);
  input->SetTextComponent(text);
  input->SetPlaceholder(placeholder);
  input->SetLineType(multiLine ? Engine::UI::InputField::LineType::MultiLineNewline
                               : Engine::UI::InputField::LineType::SingleLine);
  input->SetCharacterLimit(multiLine ? 2000 : 120);
  // Callers that have no use for the hint's label pass null, as the e-mail field does.
  if (placeholderOut) { *placeholderOut = placeholder; }
  return input;
}

GameObject* BuildFeedbackPopup(GameObject* parent) {
  PopupParts parts = Popup(parent, "FeedbackPopup", {660, 900}, false);
  // Placed beside its handler before the handler wakes, so it finds it.
  GameObject* p = parts.panel->GetGameObject();
  auto* form = parts.object->AddComponent<FeedbackPopup>();
  form->_feedbackTitle = parts.title;
  form->_feedbackDescription =
      Text(Ui::Rect(p, "Description", {0, 1}, {1, 1}, {40, -190}, {-40, -100}), "", 26, HAlign::Center, false, Faint);
  form->_feedbackDescription->SetWordWrapping(true);
  form->_feedbackEmail = Text(Ui::Rect(p, "EmailLabel", {0, 1}, {1, 1}, {44, -240}, {-40, -196}), "", 24, HAlign::Left);
  // The fields are placed by distance from the panel's top: the e-mail field ends at 320 and the
  // message field runs from 340 to 640. The info line and the send button are placed from the
  // bottom, so a change of the panel's height moves the two groups apart or together.
  form->_emailInputField = Input(p, "EmailInput", {36, -320}, {-36, -246}, false, nullptr);
  form->_feedbackInputField = Input(p, "FeedbackInput", {36, -640}, {-36, -340}, true, &form->_feedbackTypeHere);
  form->_feedbackInfo =
      Text(Ui::Rect(p, "Info", {0, 0}, {1, 0}, {40, 140}, {-40, 200}), "", 22, HAlign::Center, false, Faint);
  form->_feedbackInfo->SetWordWrapping(true);
  // The form keeps the button as well as its caption, so the sending itself is left to
  // FeedbackPopup.
  form->_sendButton = PanelButton(
      parts.panel, "SendButton", {0.5f, 0}, {0.5f, 0}, {-150, 40}, {150, 120}, ButtonColour, [] {},
      &form->_feedbackSend);
  return parts.object;
}

AlertPopup* BuildAlertTemplate(GameObject* templates) {
  // Made without the shared close button, because the alert keeps its own in `_closeButton`; it is
  // built further down at the same place in the corner.
  PopupParts parts = Popup(templates, "Alert", {600, 480}, true, false);
  // Popup leaves its object off. The alert is switched on again, so just the inactive holder hides
  // the template, and a copy placed under an active parent is active without a further call.
  parts.object->SetActive(true);
  auto* alert = parts.object->AddComponent<AlertPopup>();
  alert->_titleText = parts.title;
  alert->_descriptionText =
      Text(Ui::Rect(parts.panel->GetGameObject(), "Description", {0, 0}, {1, 1}, {40, 150}, {-40, -110}), "", 28,
           HAlign::Center);
  alert->_descriptionText->SetWordWrapping(true);
  alert->_submitButton = PanelButton(
      parts.panel, "SubmitButton", {0.5f, 0}, {0.5f, 0}, {-130, 40}, {130, 116}, ButtonColour, [] {},
      &alert->_submitButtonText);
  alert->_cancelButton = PanelButton(
      parts.panel, "CancelButton", {0.5f, 0}, {0.5f, 0}, {-130, 40}, {130, 116}, ButtonColour, [] {},
      &alert->_cancelButtonText);
  RectTransform* close = Ui::Rect(parts.panel->GetGameObject(), "CloseButton", {1, 1}, {1, 1}, {-84, -84}, {-20, -20});
  Icon(close, "icon_close")->SetRaycastTarget(true);
  alert->_closeButton = close->GetGameObject()->AddComponent<Engine::UI::Button>();
  // Closing through the display handler is what the alert's cancel does too.
  close->GetGameObject()->AddComponent<ClosePopupButton>();
  return alert;
}

// An entry of the legal menu: a row with its caption and, for the terms entries, a badge.
Engine::UI::Label* LegalEntry(GameObject* parent, const char* name, float top, Engine::UI::Button** buttonOut,
                              GameObject** badge) {
  // `top` is the entry's upper edge, measured from the parent's top and so zero or negative; an
  // entry is 96 units high.
  RectTransform* rect = Ui::Rect(parent, name, {0, 1}, {1, 1}, {36, top - 96}, {-36, top});
  Engine::UI::Image* background = Ui::Panel(rect, RowColour);
  background->SetRaycastTarget(true);
  auto* button = rect->GetGameObject()->AddComponent<Engine::UI::Button>();
  button->SetTargetGraphic(background);
  *buttonOut = button;
  Engine::UI::Label* label =
      Text(Ui::Rect(rect->GetGameObject(), "Label", {0, 0}, {1, 1}, {28, 0}, {-90, 0}), "", 30, HAlign::Left);
  // The view uses the badge's object to show or hide the dot. Entries that never need one pass
  // null, and no dot is made.
  if (badge) { *badge = Badge(rect->GetGameObject(), {-50, 0}); }
  return label;
}

LegalPopup* BuildLegalTemplate(GameObject* templates) {
  // The panel has room for about three entries, so the list inside scrolls.
  PopupParts parts = Popup(templates, "LegalPopup", {640, 540}, true);
  auto* legal = parts.object->AddComponent<LegalPopup>();
  legal->_titleText = parts.title;
  RectTransform* viewport = Ui::Rect(parts.panel->GetGameObject(), "Entries", {0, 0}, {1, 1}, {0, 30}, {0, -110});
  // The mask needs a graphic to take its shape from, and this same image catches drags that start
  // between two entries. It is not drawn itself, as the mask hides it.
  Plain(viewport, Color(1, 1, 1, 0.01f), true);
  viewport->GetGameObject()->AddComponent<Engine::UI::Mask>()->SetShowMaskGraphic(false);
  RectTransform* content = Ui::Rect(viewport->GetGameObject(), "Content", {0, 1}, {1, 1});
  // With the pivot and anchors at the top, the content hangs from the viewport's upper edge and
  // the first entry is in view when the popup opens.
  content->SetPivot({0.5f, 1});
  content->SetAnchoredPosition({0, 0});
  // Entries start every 112 units, at 10, 122, 234 and 346, and the last container ends at 460, so
  // 470 leaves a margin of 10. The viewport is 540 - 30 - 110 = 400 units high, which leaves 70
  // units to scroll. A further entry needs a larger value here.
  content->SetSizeDelta({0, 470});
  auto* scroll = viewport->GetGameObject()->AddComponent<Engine::UI::ScrollRect>();
  scroll->SetViewport(viewport);
  scroll->SetContent(content);
  scroll->SetHorizontal(false);
  legal->scrollRect = scroll;
  GameObject* c = content->GetGameObject();
  legal->_tosText = LegalEntry(c, "TermsOfService", -10, &legal->_tosButton, &legal->_tosAccessory);
  legal->_ppText = LegalEntry(c, "PrivacyPolicy", -122, &legal->_ppButton, &legal->_ppAccessory);
  legal->_pdrText = LegalEntry(c, "PersonalDataRequest", -234, &legal->_pdrButton, nullptr);
  RectTransform* ccpa = Ui::Rect(c, "CCPA", {0, 1}, {1, 1}, {0, -460}, {0, -346});
  // The entry has a container of its own so that it can be shown or left out as a whole; being the
  // last, it leaves no gap between the others.
  legal->ccpaContainer = ccpa->GetGameObject();
  legal->_ccpaText = LegalEntry(ccpa->GetGameObject(), "CCPALink", 0, &legal->_ccpaButton, nullptr);
  return legal;
}

GameObject* BuildPdrTemplate(GameObject* templates) {
  PopupParts parts = Popup(templates, "PdrPopup", {640, 760}, true);
  GameObject* p = parts.panel->GetGameObject();
  auto* pdr = parts.object->AddComponent<PdrPopup>();
  pdr->_titleText = parts.title;
  pdr->_descText = Text(Ui::Rect(p, "Description", {0, 1}, {1, 1}, {40, -220}, {-40, -110}), "", 26, HAlign::Center);
  pdr->_descText->SetWordWrapping(true);
  pdr->_playerText = Text(Ui::Rect(p, "Player", {0, 1}, {1, 1}, {40, -290}, {-40, -230}), "", 30, HAlign::Center);
  // Lets the view use markup within the line, for example to set the value off from its label. The
  // pin line below works the same way.
  pdr->_playerText->SetRichText(true);
  pdr->_pinText = Text(Ui::Rect(p, "Pin", {0, 1}, {1, 1}, {40, -350}, {-40, -290}), "", 30, HAlign::Center);
  pdr->_pinText->SetRichText(true);
  pdr->_linkText =
      Text(Ui::Rect(p, "Link", {0, 1}, {1, 1}, {40, -410}, {-40, -360}), "", 24, HAlign::Center, false, Faint);
  // This group is placed from the panel's bottom and the texts above from its top. With a height
  // of 760 the link line ends at 410 from the top, that is 350 from the bottom, 24 units above
  // this button.
  pdr->_pdrButton = PanelButton(
      parts.panel, "PortalButton", {0.5f, 0}, {0.5f, 0}, {-250, 250}, {250, 326}, ButtonColour, [] {},
      &pdr->_pdrButtonText);
  pdr->_websiteText =
      Text(Ui::Rect(p, "Website", {0, 0}, {1, 0}, {40, 200}, {-40, 244}), "", 22, HAlign::Center, false, Faint);
  pdr->_csButton = PanelButton(
      parts.panel, "SupportButton", {0.5f, 0}, {0.5f, 0}, {-250, 120}, {250, 196}, QuietButton, [] {},
      &pdr->_csButtonText);
  // The view gets just the caption. The button itself need not be stored, as the added component
  // does the closing.
  PanelButton(
      parts.panel, "CancelButton", {0.5f, 0}, {0.5f, 0}, {-150, 30}, {150, 100}, QuietButton, [] {},
      &pdr->_cancelButtonText)
      ->GetGameObject()
      ->AddComponent<ClosePopupButton>();
  return parts.object;
}

// The privacy notices: a text and one or two buttons that close the notice.
template <class T>
GameObject* BuildNotice(GameObject* templates, const char* name, int buttons) {
  // `T` must have `_titleText`, `_descText` and `SetButtonTexts`. `buttons` may be 0, 1 or 2,
  // since `captions` has two places; with 0 the corner button is what closes the notice.
  PopupParts parts = Popup(templates, name, {600, 520}, true);
  auto* notice = parts.object->template AddComponent<T>();
  notice->_titleText = parts.title;
  notice->_descText =
      Text(Ui::Rect(parts.panel->GetGameObject(), "Description", {0, 0}, {1, 1}, {40, 150}, {-40, -110}), "", 28,
           HAlign::Center);
  notice->_descText->SetWordWrapping(true);
  // Starts as null, so a notice with fewer than two buttons passes null for the captions it does
  // not have.
  Engine::UI::Label* captions[2] = {};
  for (int i = 0; i < buttons; ++i) {
    // A single button is centred. Two buttons have their centres at -135 and 135 and are 250 wide,
    // so they run from -260 to -10 and from 10 to 260, with 20 units between them.
    const float centre = buttons == 1 ? 0.0f : (i == 0 ? -135.0f : 135.0f);
    Engine::UI::Button* button = PanelButton(
        parts.panel, i == 0 ? "Button" : "SecondButton", {0.5f, 0}, {0.5f, 0}, {centre - 125, 40}, {centre + 125, 116},
        i == 0 ? ButtonColour : QuietButton, [] {}, &captions[i]);
    GameObject* buttonObject = button->GetGameObject();
    // The click closes the notice whichever button is pressed, and the first and second button
    // differ in colour and caption.
    buttonObject->AddComponent<ClosePopupButton>();
  }
  notice->SetButtonTexts(captions[0], captions[1]);
  return parts.object;
}

GameObject* BuildMandatoryTosPpTemplate(GameObject* templates) {
  // Accepting is the only way out: no close button, and the back key is left to the sheet below.
  PopupParts parts = Popup(templates, "MandatoryTosPpPopup", {620, 640}, true, false);
  // Popup adds this handler to each popup it makes, so the lookup finds one.
  parts.object->GetComponent<BackButtonHandler>()->SetEnabled(false);
  GameObject* p = parts.panel->GetGameObject();
  auto* popup = parts.object->AddComponent<MandatoryTosPpPopup>();
  popup->_titleText = parts.title;
  // The text ends 330 units above the panel's bottom, 10 above the upper link. A long text has to
  // fit between there and the title.
  popup->_descText = Text(Ui::Rect(p, "Description", {0, 0}, {1, 1}, {40, 330}, {-40, -110}), "", 27, HAlign::Center);
  popup->_descText->SetWordWrapping(true);
  // Makes one text link and returns its label. `top` is measured from the panel's bottom and a
  // link is 64 units high, so the two links take 256 to 320 and 186 to 250, above the accept
  // button's top at 130.
  const auto link = [&](const char* name, float top, Engine::UI::Button** button) {
    RectTransform* rect = Ui::Rect(p, name, {0, 0}, {1, 0}, {60, top - 64}, {-60, top});
    // Makes the full width of the line tappable, not just the letters, while staying practically
    // invisible.
    Plain(rect, Color(1, 1, 1, 0.01f), true);
    *button = rect->GetGameObject()->AddComponent<Engine::UI::Button>();
    Engine::UI::Label* label = Text(Ui::Rect(rect->GetGameObject(), "Label", {0, 0}, {1, 1}), "", 28, HAlign::Center,
                                    false, ActionCellView::Gold);
    label->SetRichText(true);
    return label;
  };
  popup->_tosButtonText = link("TermsButton", 320, &popup->_tosButton);
  popup->_ppButtonText = link("PrivacyButton", 250, &popup->_ppButton);
  // Accepting also closes the popup.
  popup->_acceptButton = PanelButton(
      parts.panel, "AcceptButton", {0.5f, 0}, {0.5f, 0}, {-150, 50}, {150, 130}, ButtonColour, [] {},
      &popup->_acceptButtonText);
  popup->_acceptButton->GetGameObject()->AddComponent<ClosePopupButton>();
  return parts.object;
}

// ---- The sheet ------------------------------------------------------------------------------

GameObject* BuildSheet() {
  GameObject* root = GameObject::Create(SettingsCanvas::Tag);
  // The same constant serves as name and tag, so that other code can find the sheet by its tag.
  root->SetTag(SettingsCanvas::Tag);
  auto* rootRect = root->AddComponent<RectTransform>();
  auto* canvas = root->AddComponent<Engine::UI::Canvas>();
  // The lowest of the settings' canvases: the game's popup layer sorts at 60 and the settings
  // popups at 70, so both appear over the sheet.
  canvas->SetSortingOrder(40);
  // No scale mode is chosen here, unlike on the popups' canvas; the scaler is handed to
  // SettingsCanvas below.
  auto* scaler = root->AddComponent<Engine::UI::CanvasScaler>();
  auto* safeArea = root->AddComponent<SafeAreaCanvas>();
  root->AddComponent<BackButtonHandler>();
  auto* swipes = root->AddComponent<TKLSwipeDetector>();
  // The detector reports swipes to the right and leaves the others alone, so vertical drags stay
  // with the list.
  swipes->_swipesToDetect = SwipeDirection::Right;

  RectTransform* content = Ui::Rect(root, "Content", {0, 0}, {1, 1});
  // Covers the sheet and takes the pointer, so taps that miss a control do not reach the board
  // behind it.
  Plain(content, Backdrop, true);
  GameObject* c = content->GetGameObject();
  // The toolbar's height of 112 appears again as the container's top offset; the two must stay
  // equal, or the list would slide under the bar or leave a gap.
  RectTransform* toolbar = Ui::Rect(c, "Toolbar", {0, 1}, {1, 1}, {0, -112}, {0, 0});
  Plain(toolbar, Bar);
  Engine::UI::Label* title = Text(Ui::Rect(toolbar->GetGameObject(), "Title", {0, 0}, {1, 1}, {120, 0}, {-120, 0}), "",
                                  40, HAlign::Center, true);
  RectTransform* back = Ui::Rect(toolbar->GetGameObject(), "BackButton", {0, 0.5f}, {0, 0.5f}, {20, -40}, {100, 40});
  Icon(back, "icon_back")->SetRaycastTarget(true);
  back->GetGameObject()->AddComponent<Engine::UI::Button>()->OnClick().AddListener(
      [] { CanvasActions::CloseSettings(); });

  // Holds what lies below the toolbar: the offer slot and the list's viewport, side by side as
  // siblings so that one can make room for the other.
  RectTransform* container = Ui::Rect(c, "Container", {0, 0}, {1, 1}, {0, 0}, {0, -112});
  // The slot for the exclusive-offer wall: empty and off until the offers put their wall in it;
  // the list's viewport then starts below it.
  RectTransform* offerSlot = Ui::Rect(container->GetGameObject(), "OfferPanel", {0, 1}, {1, 1});
  // Anchored and pivoted at the top, the slot grows downwards: OfferWallHost gives it a height by
  // moving its lower edge to minus the wall's height.
  offerSlot->SetPivot({0.5f, 1});
  offerSlot->GetGameObject()->SetActive(false);
  // A column 710 units wide, centred and as high as the container, so rows do not stretch over a
  // wide window. OfferWallHost moves just the top edge and keeps the horizontal offset.
  RectTransform* viewport = Ui::Rect(container->GetGameObject(), "Viewport", {0.5f, 0}, {0.5f, 1}, {-355, 0}, {355, 0});
  // Gives the mask its shape and lets a drag on an empty part of the column scroll the list.
  Plain(viewport, Color(1, 1, 1, 0.01f), true);
  viewport->GetGameObject()->AddComponent<Engine::UI::Mask>()->SetShowMaskGraphic(false);
  RectTransform* list = Ui::Rect(viewport->GetGameObject(), "List", {0, 1}, {1, 1});
  // The list keeps its top edge fixed when its height changes, so its start stays in place as rows
  // are added.
  list->SetPivot({0.5f, 1});
  auto* scroll = viewport->GetGameObject()->AddComponent<Engine::UI::ScrollRect>();
  scroll->SetViewport(viewport);
  scroll->SetContent(list);
  scroll->SetHorizontal(false);
  // The recycler works on the scroll view beside it, so the scroll rect must have its viewport and
  // content before it is handed over.
  auto* recycler = viewport->GetGameObject()->AddComponent<Engine::UI::RecyclingListView>();
  recycler->SetScrollRect(scroll);
  recycler->SetPadding(12, 24);

  GameObject* templates = Ui::Rect(c, "RowTemplates", {0, 0}, {1, 1})->GetGameObject();
  auto* controller = container->GetGameObject()->AddComponent<ScrollerController>();
  controller->MyScroller = recycler;
  controller->_headerTemplate = HeaderRow(templates);
  controller->_separatorTemplate = SeparatorRow(templates);
  controller->_infoTemplate = InfoRow(templates);
  controller->_actionTemplate = ActionRow(templates);
  controller->_toggleTemplate = ToggleRow(templates);
  controller->_segmentedTemplate = SegmentedRow(templates);
  // The holder is switched off and not the templates in it, so they are never drawn, while a row
  // copied from one into the list is active straight away.
  templates->SetActive(false);
  // The controller gets its sprites here, so the row templates can do without the final icons.
  controller->DeckSprite = UiSprite("icon_cards");
  controller->BackgroundSprite = UiSprite("icon_customize");
  controller->ScoreSprite = UiSprite("icon_star");
  controller->ShareSprite = UiSprite("icon_share");
  controller->StatsSprite = UiSprite("icon_trophy");
  // Two sprites for one row, so that its icon can follow whether the sound is on.
  controller->VolumeOnSprite = UiSprite("icon_sound_on");
  controller->VolumeOffSprite = UiSprite("icon_sound_off");
  controller->FeedbackSprite = UiSprite("icon_mail");
  controller->InfoSprite = UiSprite("icon_info");

  auto* sheet = root->AddComponent<SettingsCanvas>();
  sheet->_canvas = canvas;
  sheet->_safeAreaCanvas = safeArea;
  sheet->_canvasRect = rootRect;
  sheet->_scaler = scaler;
  sheet->_content = content;
  sheet->_container = container;
  sheet->_toolbar = toolbar;
  sheet->_swipeDetector = swipes;
  sheet->_titleText = title;
  // The column is the viewport, which has the fixed width, and not the list inside it, which
  // follows the viewport.
  sheet->_column = viewport;
  sheet->_offerPanel = offerSlot;
  return root;
}

}  // namespace

GameObject* SettingsScreenBuilder::Build() {
  GameObject* sheet = BuildSheet();
  // The controller sits on the container below the root; `true` extends the search to inactive
  // objects, so the sheet's state does not matter.
  auto* controller = sheet->GetComponentInChildren<ScrollerController>(true);

  // The popups' canvas is always drawn, above the sheet and the customization screen.
  GameObject* popups = GameObject::Create(PopupsTag);
  popups->SetTag(PopupsTag);
  popups->AddComponent<RectTransform>();
  // Also above the game's own popup layer, which sorts at 60.
  popups->AddComponent<Engine::UI::Canvas>()->SetSortingOrder(70);
  auto* scaler = popups->AddComponent<Engine::UI::CanvasScaler>();
  scaler->SetUiScaleMode(Engine::UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({750, 750});
  // Same scaling as the game's popup layer: the shorter side measures 750 units, so the widest
  // panel here, 660, leaves 45 units free on each side.
  scaler->SetScreenMatchMode(Engine::UI::CanvasScaler::ScreenMatchMode::Expand);
  GameObject* templates = GameObject::Create("Templates", popups);
  templates->AddComponent<RectTransform>();
  // Off before the templates are built in it, so that none of them is shown on its own.
  templates->SetActive(false);

  auto* actions = popups->AddComponent<SettingsActions>();
  // These three are direct children of the canvas and are shown and hidden in place; Popup left
  // them switched off. The ones that follow go into the inactive holder and are copied when
  // needed.
  actions->ScorePopup = BuildScorePopup(popups);
  actions->StatsPopup = BuildStatsPopup(popups);
  actions->FeedbackPopup = BuildFeedbackPopup(popups);
  actions->_alertTemplate = BuildAlertTemplate(templates);
  actions->_legalPopup = BuildLegalTemplate(templates);
  actions->_pdrPopup = BuildPdrTemplate(templates);
  actions->_gdprSuspendPopup = BuildNotice<GdprSuspendedPopup>(templates, "GdprSuspendedPopup", 1);
  actions->_gdprPendingDeletePopup = BuildNotice<GdprPendingPopup>(templates, "GdprPendingPopup", 1);
  actions->_gdprDeletePopup = BuildNotice<GdprDeletedPopup>(templates, "GdprDeletedPopup", 2);
  actions->_mandatoryTosPpPopup = BuildMandatoryTosPpTemplate(templates);
  // No buttons of its own: the notice has just its text and the corner's close button.
  actions->_coppaDeletePopup = BuildNotice<CoppaDeletedPopup>(templates, "CoppaDeletedPopup", 0);

  // The lambdas hold `actions` by plain pointer although it lives on the popups' object and the
  // controller on the sheet, so the popups' object must last as long as the list can raise events.
  controller->OnDeckEvent = [actions] { actions->OnDeckAction(); };
  controller->OnBackgroundEvent = [actions] { actions->OnBackgroundAction(); };
  controller->OnScoreEvent = [actions] { actions->OnScoreAction(); };
  controller->OnStatsEvent = [actions] { actions->OnStatsAction(); };
  controller->OnFeedbackEvent = [actions] { actions->OnFeedbackAction(); };
  controller->OnShareEvent = [actions] { actions->OnShareAction(); };
  controller->OnLegalEvent = [actions] { actions->OnLegalAction(); };
  // Just the sheet is returned; the popups' canvas is a separate root object that can be found by
  // its tag.
  return sheet;
}

void SettingsScreenBuilder::AddSettingsButtonParts(GameObject* button, GameObject* icon) {
  using Engine::Effects::AnimationController;
  using Engine::Effects::AnimationState;
  // Each part rests in a still state until the teaser plays it (a controller starts its default
  // state, which would otherwise be the teaser itself, at every launch).
  auto teaserPart = [](GameObject* owner) {
    // Adds the still state before the caller adds the state to be played. Its length of 0 and its
    // lack of tracks mean that it changes nothing on the object.
    auto* animator = owner->AddComponent<AnimationController>();
    AnimationState still;
    still.name = "idle";
    still.length = 0;
    animator->AddState(still);
    return animator;
  };
  Engine::Transform* cog = icon->GetTransform();
  auto* cogAnimator = teaserPart(icon);
  AnimationState turn;
  turn.name = "cark";
  turn.length = 1.2f;
  // The keys are pairs of time and value: one full turn in 1.2 seconds, so the cog ends at the
  // angle where it began and needs no reset.
  turn.tracks.push_back({[cog](float z) { cog->SetLocalEulerAngles({0, 0, z}); }, {{0, 0}, {1.2f, -360}}});
  cogAnimator->AddState(turn);

  // A 28-unit dot centred on the icon's upper left corner. Being the icon's child, it is carried
  // round when the cog turns.
  RectTransform* mark = Ui::Rect(icon, "TeaserMark", {0, 1}, {0, 1}, {-14, -14}, {14, 14});
  Icon(mark, "circle")->SetColor(ActionCellView::Gold);
  Engine::Transform* markTransform = mark->GetTransform();
  // Scale 0 hides the dot until its animation plays, as the idle state does not touch the scale.
  markTransform->SetLocalScale({0, 0, 1});
  auto* markAnimator = teaserPart(mark->GetGameObject());
  AnimationState pop;
  pop.name = "settings_notification";
  pop.length = 1.6f;
  // Grows to 1.25 in a quarter of a second, settles at 1 by 0.4, holds until 1.3 and shrinks to 0
  // by 1.6, so it ends hidden as it began.
  pop.tracks.push_back({[markTransform](float s) {
                          markTransform->SetLocalScale({s, s, 1});
                        },
                        {{0, 0}, {0.25f, 1.25f}, {0.4f, 1}, {1.3f, 1}, {1.6f, 0}}});
  markAnimator->AddState(pop);

  auto* teaser = button->AddComponent<SettingsButtonAnimationHelper>();
  teaser->_cogwheelAnimator = cogAnimator;
  teaser->_accessoryAnimator = markAnimator;
  // Three court cards of the game's own deck rise from behind the button, fanned out, one after the
  // other, and sink back; hidden (scale 0) between plays.
  struct Court {
    const char* name;
    const char* face;  // the deck atlas's blank face, and the rank and suit written on it
    const char* rank;
    Color ink;
    float x;  // fan position and tilt
    float tilt;
    float delay;
    // Points at the teaser's field for this card, so that the loop below can store each animator
    // in its own place.
    AnimationController** slot;
  };
  const Color black = Color::FromBytes(20, 20, 20);
  const Color red = Color::FromBytes(210, 30, 30);
  // The delays differ by 0.12 seconds, and the positions and tilts mirror each other around the
  // queen, who stands upright in the middle.
  const Court courts[] = {{"Vigor_King", "face_13", "K\n\u2660", black, -34, 16, 0.0f, &teaser->_kingAnimator},
                          {"Vigor_Queen", "face_26", "Q\n\u2665", red, 0, 0, 0.12f, &teaser->_queenAnimator},
                          {"Vigor_Jack", "face_37", "J\n\u2666", red, 34, -16, 0.24f, &teaser->_jackAnimator}};
  for (const Court& court : courts) {
    // A card 44 by 60 units, centred on the middle of the button's top edge; the second track
    // below lifts it from there.
    RectTransform* card = Ui::Rect(button, court.name, {0.5f, 1}, {0.5f, 1}, {-22, -30}, {22, 30});
    auto* face = card->GetGameObject()->AddComponent<Engine::UI::Image>();
    face->SetSprite(ArtLibrary::Instance().GetSprite("Cards", court.face));
    face->SetPreserveAspect(true);
    face->SetRaycastTarget(false);
    Text(Ui::Rect(card->GetGameObject(), "Rank", {0, 0}, {1, 1}, {2, 2}, {-2, -2}), court.rank, 20, HAlign::Center,
         true, court.ink)
        ->SetRaycastTarget(false);
    // Hidden at rest. The tilt on the next line is set once and stays, as the tracks change just
    // scale and position.
    card->SetLocalScale({0, 0, 1});
    card->SetLocalEulerAngles({0, 0, court.tilt});
    const float d = court.delay;
    AnimationState rise;
    rise.name = court.name;
    // The last keys lie at d + 1.5, so the length leaves 0.1 seconds after them. For the queen, d
    // = 0.12: she starts at 0.12, is gone at 1.62, and the state ends at 1.72.
    rise.length = 1.6f + d;
    rise.tracks.push_back({[card](float s) {
                             card->SetLocalScale({s, s, 1});
                           },
                           {{d, 0}, {d + 0.25f, 1.1f}, {d + 0.4f, 1}, {d + 1.2f, 1}, {d + 1.5f, 0}}});
    // `x` is copied into the lambda because `court` refers to a local table that is gone when the
    // animation plays. The card rises 46 units in 0.3 seconds, stays up until d + 1.2 and sinks
    // while the other track shrinks it.
    rise.tracks.push_back({[card, x = court.x](float y) {
                             card->SetAnchoredPosition({x, y});
                           },
                           {{d, 0}, {d + 0.3f, 46}, {d + 1.2f, 46}, {d + 1.5f, 0}}});
    AnimationController* animator = teaserPart(card->GetGameObject());
    // The state has the card's own name, so the name in the table above is also the one needed to
    // play it.
    animator->AddState(rise);
    *court.slot = animator;
  }

  // A 32-unit red dot at the icon's upper right corner, opposite the teaser's mark. It is built
  // here and not with Badge, which places its dot at the middle of the right edge.
  RectTransform* badge = Ui::Rect(icon, "TermsBadge", {1, 1}, {1, 1}, {-12, -36}, {20, -4});
  Icon(badge, "circle")->SetColor(Color::FromBytes(214, 40, 40));
  badge->GetGameObject()->SetActive(false);
  // The warning view sits on the button and gets the dot's object, which stays off until the view
  // shows it.
  auto* warning = button->AddComponent<SettingsWarningView>();
  warning->_accessoryView = badge->GetGameObject();
}
