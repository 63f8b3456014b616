#pragma once

#include "core/platform/IAudioSource.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"

// Plays the five card sounds, only while the VolumeOn setting is on. Lives on the object tagged
// "MainAudioManager"; the scene sets the five sources.
class SolitaireAudioManager : public Engine::Component {
 public:
  void DescribeReferences(Engine::References& refs) override;
  static constexpr const char* Tag = "MainAudioManager";

  static SolitaireAudioManager* MainAudioManager();

  IAudioSource* _cardOnAudioSource = nullptr;
  IAudioSource* _cardOffAudioSource = nullptr;
  IAudioSource* _cardDrawAudioSource = nullptr;
  IAudioSource* _dealAudioSource = nullptr;
  IAudioSource* _winAudioSource = nullptr;

  void PlayCardOnAudio();
  void PlayCardOffAudio();
  void PlayCardDrawAudio();
  void PlayDealAudio();
  void PlayWinAudio();

  // Gives each of the five sources one of the sounds the game makes itself, on this object.
  void UseGeneratedSounds();

 private:
  static void Play(IAudioSource* source);
  static Engine::Handle<SolitaireAudioManager>& Cached();
};
