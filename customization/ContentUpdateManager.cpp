/*
 * Starts the content system, pumps it each frame and runs update checks, each followed by a
 * download of deck and background content. Initialize works with the address saved by an earlier
 * run, if there is one; the first experiment reply of the run then sets the current address and
 * asks for a check. Flags for the running initialisation, check and download decide whether a new
 * request starts, waits or is dropped. The preview atlases built from the game's own art are
 * registered here too.
 */
#include "customization/ContentUpdateManager.h"

#include "core/art/ArtLibrary.h"
#include "core/bus/Callback.h"
#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/log/Logger.h"
#include "customization/BackgroundCustomizationManager.h"
#include "customization/ContentManager.h"
#include "customization/DeckCustomizationManager.h"
#include "engine/art/AtlasBuilder.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/ScaledImageCache.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Handle.h"
#include "operations/ICustomizationOperations.h"

#include <algorithm>

namespace {

// Hands the content system's finished work to the main thread once per frame.
class ContentSystemPump : public Engine::Component {
 public:
  // The system is looked up anew each frame, so one handed over through UseSystem is pumped from
  // the next frame on.
  void Update() override { ContentManager::System().Pump(); }
};

// Cuts the sprite's rectangle out of its texture into a surface of its own. A missing sprite
// yields a 4 by 4 surface, so the atlas still gets an entry under that name.
Engine::Render::Surface Copy(const Engine::Render::SpritePtr& sprite) {
  if (!sprite) { return Engine::Render::Surface(4, 4); }
  const auto& r = sprite->Rect();
  Engine::Render::Surface out(r.w, r.h);
  for (int y = 0; y < r.h; ++y) {
    // A sprite at x 100, y 50 and 80 wide takes its first row from pixels 100 to 179 of texture
    // row 50.
    std::copy(sprite->Texture().Row(r.y + y) + r.x, sprite->Texture().Row(r.y + y) + r.x + r.w, out.Row(y));
  }
  out.Touch();
  return out;
}

// The sprite drawn smaller in the middle of a transparent picture of its own size: the small-card deck's
// preview stands beside the big one's at the same scale.
Engine::Render::Surface Shrunk(const Engine::Render::SpritePtr& sprite, float factor) {
  Engine::Render::Surface full = Copy(sprite);
  // A 200 by 300 picture at factor 0.5 becomes 100 by 150, with margins of 50 and 75 around it. At
  // least one pixel is kept each way. The factor must not exceed 1, or the offsets below turn
  // negative.
  const int w = std::max(1, static_cast<int>(static_cast<float>(full.Width()) * factor));
  const int h = std::max(1, static_cast<int>(static_cast<float>(full.Height()) * factor));
  Engine::Render::Surface small =
      Engine::Render::ScaledImageCache::Resample(full, {0, 0, full.Width(), full.Height()}, w, h);
  Engine::Render::Surface out(full.Width(), full.Height());
  const int x0 = (full.Width() - w) / 2, y0 = (full.Height() - h) / 2;
  for (int y = 0; y < h; ++y) { std::copy(small.Row(y), small.Row(y) + w, out.Row(y0 + y) + x0); }
  out.Touch();
  return out;
}

}  // namespace

void RegisterBuiltInCustomizationContent() {
  Engine::ContentSystem& system = ContentManager::System();
  system.RegisterBuiltIn(DeckCustomizationManager::DeckPreviewLocalKey, [] {
    Engine::Art::AtlasBuilder b;
    auto& art = ArtLibrary::Instance();
    b.Add("NormalBigBox", Copy(art.GetSprite("CardFaces", "face_1")));
    b.Add("NormalSmallBox", Shrunk(art.GetSprite("CardFaces", "face_1"), 0.78f));
    return b.Build(DeckCustomizationManager::DeckPreviewLocalKey);
  });
  system.RegisterBuiltIn(BackgroundCustomizationManager::PreviewsLocalKey, [] {
    Engine::Art::AtlasBuilder b;
    // GetPreviewSprite asks for this very name when the key is the default background, so the two
    // must stay equal.
    b.Add("Default", Copy(ArtLibrary::Instance().GetSprite("Backgrounds", "table_default")));
    return b.Build(BackgroundCustomizationManager::PreviewsLocalKey);
  });
}

ContentUpdateManager& ContentUpdateManager::Instance() {
  static ContentUpdateManager instance;
  return instance;
}

void ContentUpdateManager::Initialize() {
  // Guards only the listener; a repeated call runs the rest of the method again.
  if (!_listening) {
    SolitaireMessenger::AddListener(SolitaireMessengerEvents::ExperimentsAvailable,
                                    Callback<>(this, &ContentUpdateManager::OnExperimentsAvailable));
    SolitaireMessenger::MarkAsPermanent(SolitaireMessengerEvents::ExperimentsAvailable);
    _listening = true;
  }
  ContentManager::SetInternalIdTransform();
  RegisterBuiltInCustomizationContent();
  static Engine::Handle<ContentSystemPump> pump;
  // The static handle keeps repeated calls from adding a second pump. Without a current
  // application no object is created, and a later call can still do it.
  if (!pump && Engine::Application::HasCurrent()) {
    Engine::GameObject* object = Engine::GameObject::Create("ContentSystem");
    pump = object->AddComponent<ContentSystemPump>();
    Engine::GameObject::DontDestroyOnLoad(object);
  }
  // With no saved address, as on a first run, initialisation waits for the experiment reply.
  if (Engine::Preferences::HasKey(EndpointKey)) {
    ContentManager::ServerEndPoint = Engine::Preferences::GetString(EndpointKey);
    InitializeContent(false);
  }
}

void ContentUpdateManager::InitializeContent(bool thenCheck) {
  // A wish for a check is remembered even when a start is already running. If Initialize began one
  // without a check and a reply then asks for one, the pending callback carries it out.
  _checkAfterInitialization = _checkAfterInitialization || thenCheck;
  if (_initializationInProgress) { return; }
  _initializationInProgress = true;
  ContentManager::Initialize([this](bool ok) {
    _initializationInProgress = false;
    // Taken and cleared before the result is looked at, so a failed start leaves no old wish
    // behind; the next reply asks anew.
    const bool check = _checkAfterInitialization;
    _checkAfterInitialization = false;
    if (!ok) { return; }
    _contentManagerInitialized = true;
    if (check) { CheckUpdate(); }
  });
}

void ContentUpdateManager::OnExperimentsAvailable() {
  // Only the first reply of a run sets the address; later ones go straight to the check or to
  // another try at initialising.
  if (!_endpointSet) {
    ContentManager::ServerEndPoint =
        ICustomizationOperations::Current().GetVariableValueForExperiment(DeckExperiment, "endpoint").value_or("");
    // Must be read before the address is written, since writing creates the key. The settings are
    // reloaded only when no address had been stored before.
    const bool existed = Engine::Preferences::HasKey(EndpointKey);
    Engine::Preferences::SetString(EndpointKey, ContentManager::ServerEndPoint);
    if (!existed) { SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::ReloadSettings); }
    _endpointSet = true;
  }
  if (_contentManagerInitialized) {
    CheckUpdate();
  } else {
    InitializeContent(true);
  }
}

void ContentUpdateManager::CheckUpdate() {
  // A refused check is logged and dropped, not queued; the next experiment reply brings another
  // chance.
  if (_updateCheckInProgress || _contentCacheInProgress || !_contentManagerInitialized || !_endpointSet) {
    Logger::Info(std::string("Update check cancelled. Cache In Progress: ") +
                 (_contentCacheInProgress ? "True" : "False") +
                 " | Update In Progress: " + (_updateCheckInProgress ? "True" : "False") + " ");
    return;
  }
  _updateCheckInProgress = true;
  ContentManager::CheckUpdate([this](bool) {
    // The cache flag rises before the check flag falls, so no other check fits between them. It
    // must also precede the two requests, whose answers may arrive within the calls and clear it.
    // The result of the check is not looked at: the download runs after a failed one too.
    _contentCacheInProgress = true;
    _updateCheckInProgress = false;
    auto both = BothAnswers([this](bool) { _contentCacheInProgress = false; });
    DeckCustomizationManager::Instance().CacheRemoteContent(both);
    BackgroundCustomizationManager::Instance().CacheRemoteContent(both);
  });
}

void ContentUpdateManager::Reset() {
  // Comes first because the assignment below clears _listening; the next Initialize can then add
  // the listener again without doubling it.
  if (_listening) {
    SolitaireMessenger::RemoveListener(SolitaireMessengerEvents::ExperimentsAvailable,
                                       Callback<>(this, &ContentUpdateManager::OnExperimentsAvailable));
  }
  *this = ContentUpdateManager();
}
