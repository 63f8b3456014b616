/*
 * Builds the tutorial overlay and hands back its TutorialCanvas with the references filled in. The
 * root stays inactive while its layers are stacked: a clear touch catcher, a mask with the tint
 * inside it, the tap-to-continue control and a hidden group of templates. Touch blocking and
 * dimming are separate layers, so one can be confined without the other. The info panel template
 * is not kept on the TutorialCanvas; callers get it through InfoPanelTemplate, which finds it by
 * name.
 */
#include "app/scenes/TutorialCanvasBuilder.h"

#include "app/scenes/UiParts.h"

#include "core/art/ArtLibrary.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CutoutOverlay.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "shell/tutorials/RaycastFilter.h"
#include "shell/tutorials/TutorialCanvas.h"
#include "shell/tutorials/TutorialInfoPanel.h"
#include "shell/tutorials/TutorialMask.h"
#include "shell/tutorials/TutorialPointer.h"
#include "shell/tutorials/TutorialSwipePointer.h"
#include "ui/SafeAreaCanvas.h"

namespace {
using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;
namespace UI = Engine::UI;

// Build creates the objects under these names and InfoPanelTemplate searches for them, so both
// must use the same constants. A mismatch would show up only as a null template.
constexpr const char* TemplatesName = "Templates";
constexpr const char* InfoPanelName = "InfoPanel";

// Lets the free function Hand use the short name. Inside the class's own methods, Rect means the
// static member, not this one.
RectTransform* Rect(GameObject* parent, const char* name, Vector2 anchorMin, Vector2 anchorMax, Vector2 size,
                    Vector2 position = {0, 0}, Vector2 pivot = {0.5f, 0.5f}) {
  return TutorialCanvasBuilder::Rect(parent, name, anchorMin, anchorMax, size, position, pivot);
}

using UiParts::Stretch;

// Returns the image and fills handRect as a second result, so one call sets both fields of a
// pointer. With its pivot at the top centre, the 72 × 96 hand hangs below the point it marks: the
// picture's top edge touches the spot and the rest reaches 96 down.
UI::Image* Hand(GameObject* parent, RectTransform*& handRect) {
  handRect = Rect(parent, "Hand", {0.5f, 0.5f}, {0.5f, 0.5f}, {72, 96}, {0, 0}, {0.5f, 1.0f});
  auto* image = handRect->GetGameObject()->AddComponent<UI::Image>();
  image->SetSprite(ArtLibrary::Instance().GetSprite("UI", "hand"));
  image->SetPreserveAspect(true);
  image->SetRaycastTarget(false);
  return image;
}
}  // namespace

// UiParts takes the pivot before size and position, while here it comes last so that it can have a
// default. All three are Vector2, so the compiler would not notice a swap.
RectTransform* TutorialCanvasBuilder::Rect(GameObject* parent, const char* name, Vector2 anchorMin, Vector2 anchorMax,
                                           Vector2 size, Vector2 position, Vector2 pivot) {
  return UiParts::Rect(parent, name, anchorMin, anchorMax, pivot, size, position);
}

TutorialCanvas* TutorialCanvasBuilder::Build() {
  GameObject* root = GameObject::Create("TutorialCanvas");
  // Woken only once every reference is set.
  root->SetActive(false);
  root->AddComponent<RectTransform>();
  auto* canvas = root->AddComponent<UI::Canvas>();
  canvas->SetSortingOrder(SortingOrder);
  root->AddComponent<UI::CanvasScaler>();
  root->AddComponent<SafeAreaCanvas>();

  // The touch catcher covers the whole screen whatever the background mask does, so a tutorial
  // that confines the dimming to a list still lets nothing but its cut-outs take touches.
  RectTransform* catcherRect = Stretch(root, "TouchCatcher");
  // Fully clear, yet left able to take touches, unlike the decorative images here that switch this
  // off. The RaycastFilter beside it decides which touches the image catches.
  catcherRect->GetGameObject()->AddComponent<UI::Image>()->SetColor({0, 0, 0, 0});
  catcherRect->GetGameObject()->AddComponent<RaycastFilter>();

  // The tint inside the background mask: confining the mask to a list confines the dimming.
  RectTransform* maskRect = Stretch(root, "BackgroundMask");
  auto* maskImage = maskRect->GetGameObject()->AddComponent<UI::Image>();
  maskImage->SetRaycastTarget(false);
  // The image only gives the mask its shape. Showing it would paint a plain picture over the game,
  // even with a clear tint.
  maskRect->GetGameObject()->AddComponent<UI::Mask>()->SetShowMaskGraphic(false);
  auto* backgroundMask = maskRect->GetGameObject()->AddComponent<TutorialMask>();
  backgroundMask->_image = maskImage;
  RectTransform* tintRect = Stretch(maskRect->GetGameObject(), "Tint");
  auto* tint = tintRect->GetGameObject()->AddComponent<UI::CutoutOverlay>();
  tint->SetColor({0, 0, 0, 0});
  tint->SetRaycastTarget(false);

  // A strip as wide as the screen: the anchors stretch it from left to right, so width 0 adds
  // nothing. With the pivot at the bottom, offset 60 and height 160, it covers 60 to 220 above the
  // lower edge. Its clear image gives the button an area to touch.
  RectTransform* tapRect = Rect(root, "TapToContinue", {0, 0}, {1, 0}, {0, 160}, {0, 60}, {0.5f, 0});
  auto* tapImage = tapRect->GetGameObject()->AddComponent<UI::Image>();
  tapImage->SetColor({0, 0, 0, 0});
  auto* tapButton = tapRect->GetGameObject()->AddComponent<UI::Button>();
  RectTransform* tapTextRect = Stretch(tapRect->GetGameObject(), "Text");
  auto* tapText = tapTextRect->GetGameObject()->AddComponent<UI::Label>();
  tapText->SetFontSize(36);
  tapText->SetBold(true);
  tapText->SetAlignment(UI::HorizontalAlignment::Center, UI::VerticalAlignment::Middle);
  tapText->SetRaycastTarget(false);
  tapRect->GetGameObject()->SetActive(false);

  GameObject* templates = GameObject::Create(TemplatesName, root);
  templates->AddComponent<RectTransform>();
  // Only the group is switched off; the templates under it keep their own active flags on.
  templates->SetActive(false);

  RectTransform* cutoutRect = Rect(templates, "Cutout", {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100});
  auto* cutoutImage = cutoutRect->GetGameObject()->AddComponent<UI::Image>();
  cutoutImage->SetSprite(ArtLibrary::Instance().GetSprite("UI", "panel"));
  cutoutImage->SetType(UI::Image::Type::Sliced);
  cutoutImage->SetCutsHole(true);
  cutoutImage->SetRaycastTarget(false);
  cutoutRect->GetGameObject()->AddComponent<TutorialMask>()->_image = cutoutImage;

  // The pointer's own rectangle has no size. It is just a point, from which the hand hangs.
  RectTransform* pointerRect = Rect(templates, "Pointer", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0});
  auto* pointer = pointerRect->GetGameObject()->AddComponent<TutorialPointer>();
  pointer->_image = Hand(pointerRect->GetGameObject(), pointer->_pointerRectTransform);

  RectTransform* swipeRect = Rect(templates, "SwipePointer", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0});
  auto* swipe = swipeRect->GetGameObject()->AddComponent<TutorialSwipePointer>();
  swipe->_image = Hand(swipeRect->GetGameObject(), swipe->_pointerRectTransform);

  RectTransform* infoRect = Rect(templates, InfoPanelName, {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 150});
  auto* infoImage = infoRect->GetGameObject()->AddComponent<UI::Image>();
  infoImage->SetSprite(ArtLibrary::Instance().GetSprite("UI", "panel"));
  infoImage->SetType(UI::Image::Type::Sliced);
  infoImage->SetColor(Engine::Color::FromBytes(250, 246, 232));
  infoImage->SetRaycastTarget(false);
  auto* info = infoRect->GetGameObject()->AddComponent<TutorialInfoPanel>();
  info->_group = infoRect->GetGameObject()->AddComponent<UI::CanvasGroup>();
  // The box explains and must not get in the way: touches pass through it to whatever lies
  // beneath.
  info->_group->SetBlocksRaycasts(false);
  // Stretched to the parent, so the size is a difference: -40 and -24 turn the 600 × 150 box into
  // a text area of 560 × 126, with margins of 20 at the sides and 12 above and below.
  RectTransform* infoTextRect = Rect(infoRect->GetGameObject(), "Text", {0, 0}, {1, 1}, {-40, -24});
  info->_text = infoTextRect->GetGameObject()->AddComponent<UI::Label>();
  info->_text->SetFontSize(30);
  info->_text->SetColor(Engine::Color::FromBytes(40, 34, 24));
  info->_text->SetAlignment(UI::HorizontalAlignment::Center, UI::VerticalAlignment::Middle);
  info->_text->SetRaycastTarget(false);

  auto* overlay = root->AddComponent<TutorialCanvas>();
  overlay->_maskTemplate = cutoutRect->GetGameObject();
  overlay->_pointerTemplate = pointerRect->GetGameObject();
  overlay->_swipePointerTemplate = swipeRect->GetGameObject();
  overlay->_backgroundTint = tint;
  overlay->_mask = backgroundMask;
  overlay->_canvas = canvas;
  overlay->_tapToContinueButton = tapButton;
  overlay->_tapToContinueText = tapText;
  // Wakes the finished overlay. The tap control and the template group stay hidden, because their
  // own flags are still off.
  root->SetActive(true);
  return overlay;
}

// Hands out the template itself, not a copy, so changes made to it would show in later copies. The
// result is null if either name is not found.
GameObject* TutorialCanvasBuilder::InfoPanelTemplate(TutorialCanvas& canvas) {
  GameObject* templates = canvas.GetGameObject()->FindChild(TemplatesName);
  return templates != nullptr ? templates->FindChild(InfoPanelName) : nullptr;
}
