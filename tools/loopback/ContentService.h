#pragma once

// The content server of the loopback services: the themed decks and backgrounds of the game's
// customization, as the content system fetches them.
//   GET /content/catalog.json   the catalogue (keys -> bundles, sizes and CRC-32 of every file)
//   GET /content/catalog.hash   its hash, for update checks
//   GET /content/bundles/ID.png and ID.json   a bundle: atlas texture and sprite rectangles
// Bundle locations carry "Custom.Server.Address" in place of the server address, as the game's
// content catalogue does.
//
// The art is our own: tinted and patterned variants of the game's painted cards and table, made once
// per process on the first content request. Three decks ("Royals", "Ocean", "Ember") in the graphics
// variant "Mid", their box previews, three backgrounds ("Meadow", "Dusk", "Sand") and their previews.
// The two experiments that list them are built here too.

#include "tools/loopback/ScriptedHttpServer.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Loopback {

class ContentService {
 public:
  static constexpr const char* DeckExperiment = "Ruzaruvi_DeckCustomization";
  static constexpr const char* BackgroundExperiment = "Ruzaruvi_BackgroundCustomization";
  static constexpr const char* Variant = "Mid";

  static const std::vector<std::string>& DeckKeys();
  static const std::vector<std::string>& BackgroundKeys();
  // The "decks" and "backgrounds" variable texts.
  static std::string DecksCatalogue(int durabilityLimit = 3, int unlockLimit = 1);
  static std::string BackgroundsCatalogue(int durabilityLimit = 3, int unlockLimit = 1);

  // The reply for a content route, or nullopt when the request is no content request.
  std::optional<ScriptedReply> Answer(const RecordedRequest& request);

  // A new catalogue version: the same bundles under a new hash (update checks then find one).
  void BumpVersion();
  // Drops a key from the catalogue (a bundle that is gone from the server).
  void RemoveKey(const std::string& key);
  // Serves a bundle's texture damaged at the source, the catalogue describing the damaged bytes
  // (so only decoding can find the fault): cut to its first half, or text that is no image.
  enum class Damage { Truncated, NotAnImage };
  void DamageBundle(const std::string& id, Damage damage);
  // How many times a bundle file ("ID.png") was asked for.
  int Requests(const std::string& file);
  std::string CatalogueText();
  std::string Hash();

 private:
  struct Bundle {
    std::string png;
    std::string json;
  };
  static const std::map<std::string, Bundle>& Bundles();    // id -> files
  static const std::map<std::string, std::string>& Keys();  // key -> bundle id

  std::mutex _mutex;
  int _version = 1;
  std::vector<std::string> _removed;
  std::map<std::string, Damage> _damaged;  // bundle id -> damage
  std::map<std::string, int> _requests;    // file -> count
  std::string Png(const std::string& id, const std::string& png);
};

}  // namespace Loopback
