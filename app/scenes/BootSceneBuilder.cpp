/*
 * Builds the boot scene from the back forward: a camera with a plain background colour, a splash
 * canvas with a picture and a title, and the entry that is handed the splash. The splash is
 * complete but inactive when building ends, so showing it is left to the components wired here.
 */
#include "app/scenes/BootSceneBuilder.h"

#include "core/art/ArtLibrary.h"
#include "engine/camera/Camera.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "shell/boot/Entry.h"
#include "shell/boot/SplashScreen.h"

void BootSceneBuilder::Build(const std::string& /*gameScene*/) {
  using Engine::GameObject;
  namespace UI = Engine::UI;
  GameObject* camera = GameObject::Create("Main Camera");
  camera->SetTag(Engine::Camera::MainCameraTag);
  camera->AddComponent<Engine::Camera>()->SetBackgroundColor(Engine::Color::FromBytes(22, 105, 62));

  GameObject* splash = GameObject::Create("Splash");
  splash->AddComponent<Engine::RectTransform>();
  splash->AddComponent<UI::Canvas>();
  GameObject* picture = GameObject::Create("Picture", splash);
  auto* pictureRect = picture->AddComponent<Engine::RectTransform>();
  // Both anchors sit at the centre, so the picture keeps a size of its own and does not stretch
  // with the window.
  pictureRect->SetAnchorMin({0.5f, 0.5f});
  pictureRect->SetAnchorMax({0.5f, 0.5f});
  auto* image = picture->AddComponent<UI::Image>();
  image->SetSprite(ArtLibrary::Instance().GetSprite("Backgrounds", "table_default"));
  image->SetRaycastTarget(false);

  GameObject* title = GameObject::Create("Title", splash);
  auto* titleRect = title->AddComponent<Engine::RectTransform>();
  // The anchors span the full width at mid-height. A size delta of 0 by 160 therefore means as
  // wide as the canvas and 160 tall, and the position lifts it 60 above the middle.
  titleRect->SetAnchorMin({0, 0.5f});
  titleRect->SetAnchorMax({1, 0.5f});
  titleRect->SetSizeDelta({0, 160});
  titleRect->SetAnchoredPosition({0, 60});
  auto* label = title->AddComponent<UI::Label>();
  label->SetText("Ruzaruvi");
  label->SetFont("CardFace");
  label->SetFontSize(84);
  label->SetAlignment(UI::HorizontalAlignment::Center, UI::VerticalAlignment::Middle);
  label->SetRaycastTarget(false);

  auto* splashScreen = splash->AddComponent<SplashScreen>();
  splashScreen->_splashImage = image;
  splash->SetActive(false);

  // The entry has an object of its own: under the inactive splash it would be inactive too and
  // would not start.
  auto* entry = GameObject::Create("Entry")->AddComponent<Entry>();
  entry->_splashScreen = splashScreen;
}
