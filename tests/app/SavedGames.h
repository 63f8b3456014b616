#pragma once

// Saved games the game tests start from.

#include "core/cards/RawIndicesTestSupport.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <vector>

// The longest column a game can have (six face-down cards under King to Ace) on the last tableau;
// lone tens on the first two tableaus, with bare felt above them; the waste fanned in draw-three
// mode as "8 3 10", the fan a player reported running together.
inline nlohmann::json LongColumnGame() {
  std::vector<int> run;
  for (int rank = 13; rank >= 1; --rank) { run.push_back(rank % 2 ? Heart(rank) : Spade(rank)); }
  std::vector<int> fan = {Club(8), Diamond(3), Heart(10)};
  std::vector<std::vector<int>> open = {{Club(10)}, {Diamond(10)}};
  std::vector<int> used = run;
  used.insert(used.end(), fan.begin(), fan.end());
  used.push_back(Club(10));
  used.push_back(Diamond(10));
  std::vector<int> rest;
  for (int raw = 1; raw <= 52; ++raw) {
    if (std::find(used.begin(), used.end(), raw) == used.end()) { rest.push_back(raw); }
  }
  auto take = [&](std::size_t n) {
    std::vector<int> out(rest.begin(), rest.begin() + static_cast<long>(n));
    rest.erase(rest.begin(), rest.begin() + static_cast<long>(n));
    return out;
  };
  using nlohmann::json;
  json tableaus = json::array();
  for (const auto& o : open) { tableaus.push_back({{"closeCards", json::array()}, {"openCards", o}}); }
  for (std::size_t t = 2; t < 6; ++t) {
    std::vector<int> closed = take(t);
    tableaus.push_back({{"closeCards", closed}, {"openCards", take(1)}});
  }
  tableaus.push_back({{"closeCards", take(6)}, {"openCards", run}});
  std::vector<int> stock = take(8);
  std::vector<int> talon = rest;
  talon.insert(talon.end(), fan.begin(), fan.end());
  json foundations = json::array();
  for (int f = 0; f < 4; ++f) { foundations.push_back({{"foundation", json::array()}}); }
  return {{"stock", stock}, {"talon", talon}, {"foundations", foundations}, {"tableaus", tableaus}};
}

// Every card home but the king of the last suit, which lies alone on the first tableau: one move wins.
inline nlohmann::json OneMoveFromAWin() {
  using nlohmann::json;
  json snapshot = {{"stock", json::array()}, {"talon", json::array()}};
  for (int s = 0; s < 4; ++s) {
    json pile = json::array();
    for (int r = 1; r <= 13; ++r) {
      if (s * 13 + r != 52) { pile.push_back(s * 13 + r); }
    }
    snapshot["foundations"].push_back({{"foundation", pile}});
  }
  for (int t = 0; t < 7; ++t) {
    snapshot["tableaus"].push_back(
        {{"closeCards", json::array()}, {"openCards", t == 0 ? json::array({52}) : json::array()}});
  }
  return snapshot;
}
