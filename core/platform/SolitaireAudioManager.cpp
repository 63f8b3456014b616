/*
 * Finds the scene's audio manager by tag, caches it, and sends the five play methods through one
 * private Play that decides whether a sound is heard. The sources must be set before that, by the
 * scene or by UseGeneratedSounds.
 */
#include "core/platform/SolitaireAudioManager.h"

#include "core/game/SettingsManager.h"
#include "core/platform/ClipAudioSource.h"
#include "engine/audio/SoundEffects.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"

Engine::Handle<SolitaireAudioManager>& SolitaireAudioManager::Cached() {
  static Engine::Handle<SolitaireAudioManager> cached;
  return cached;
}

SolitaireAudioManager* SolitaireAudioManager::MainAudioManager() {
  Engine::Handle<SolitaireAudioManager>& cached = Cached();
  // The search runs again whenever the handle is empty, so a failed search is not remembered and a
  // manager that appears later is still found.
  if (!cached) {
    Engine::GameObject* object = Engine::GameObject::FindWithTag(Tag);
    cached = object ? object->GetComponent<SolitaireAudioManager>() : nullptr;
  }
  return cached.Get();
}

void SolitaireAudioManager::DescribeReferences(Engine::References& refs) {
  refs.Required("_cardOnAudioSource", _cardOnAudioSource);
  refs.Required("_cardOffAudioSource", _cardOffAudioSource);
  refs.Required("_cardDrawAudioSource", _cardDrawAudioSource);
  refs.Required("_dealAudioSource", _dealAudioSource);
  refs.Required("_winAudioSource", _winAudioSource);
}

void SolitaireAudioManager::UseGeneratedSounds() {
  auto source = [this](std::shared_ptr<const Engine::AudioClip> clip) {
    // Each call adds a new component, which keeps its default volume of 1.
    auto* s = GetGameObject()->AddComponent<ClipAudioSource>();
    s->clip = std::move(clip);
    return s;
  };
  _cardOnAudioSource = source(Engine::SoundEffects::CardOn());
  _cardOffAudioSource = source(Engine::SoundEffects::CardOff());
  _cardDrawAudioSource = source(Engine::SoundEffects::CardDraw());
  _dealAudioSource = source(Engine::SoundEffects::Deal());
  _winAudioSource = source(Engine::SoundEffects::Win());
}

void SolitaireAudioManager::Play(IAudioSource* source) {
  // A sound without a source is skipped silently. The setting is read at each play, so a change
  // counts from the next sound on; one already playing is not stopped here.
  if (source && SettingsManager::Instance().GetSetting(Setting::VolumeOn)) { source->Play(); }
}

void SolitaireAudioManager::PlayCardOnAudio() {
  Play(_cardOnAudioSource);
}

void SolitaireAudioManager::PlayCardOffAudio() {
  Play(_cardOffAudioSource);
}

void SolitaireAudioManager::PlayCardDrawAudio() {
  Play(_cardDrawAudioSource);
}

void SolitaireAudioManager::PlayDealAudio() {
  Play(_dealAudioSource);
}

void SolitaireAudioManager::PlayWinAudio() {
  Play(_winAudioSource);
}
