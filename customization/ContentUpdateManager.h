#pragma once

// Drives the content system at start-up and on every experiment reply: points it at the content
// server, initialises it, checks for catalogue updates and then pre-downloads the deck and
// background content. Update checks and pre-downloads never overlap, and an initialisation that is
// still running is never started a second time (two replies before it succeeds start it once).

#include <string>

class ContentUpdateManager {
 public:
  static constexpr const char* EndpointKey = "AssetServerEndpointAddress";
  static constexpr const char* DeckExperiment = "Ruzaruvi_DeckCustomization";

  static ContentUpdateManager& Instance();

  void Initialize();
  void OnExperimentsAvailable();
  void CheckUpdate();

  bool ContentManagerInitialized() const { return _contentManagerInitialized; }
  bool ContentCacheInProgress() const { return _contentCacheInProgress; }
  bool UpdateCheckInProgress() const { return _updateCheckInProgress; }
  // Back to the state of a new run; for tests.
  void Reset();

 private:
  void InitializeContent(bool thenCheck);

  bool _contentManagerInitialized = false;
  bool _contentCacheInProgress = false;
  bool _updateCheckInProgress = false;
  bool _endpointSet = false;
  bool _initializationInProgress = false;
  bool _checkAfterInitialization = false;
  bool _listening = false;
};

// The built-in preview atlases ("DeckPreviewsLocal": "NormalBigBox", "NormalSmallBox";
// "BackgroundPreviewsLocal": "Default"), painted from the game's own card and table art.
void RegisterBuiltInCustomizationContent();
