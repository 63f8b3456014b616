#pragma once

#include "core/bus/Callback.h"
#include "core/bus/SolitaireMessenger.h"

#include <functional>
#include <string_view>
#include <vector>

// The bus registrations of one scene component, kept so the component can take them all out
// again when it goes: the bus outlives every scene.
class BusListeners {
 public:
  BusListeners() = default;
  // A copied component registers its own listeners.
  BusListeners(const BusListeners&) {}
  BusListeners& operator=(const BusListeners&) = delete;
  ~BusListeners() { RemoveAll(); }

  template <typename... Args>
  void Add(std::string_view name, Callback<Args...> callback) {
    SolitaireMessenger::AddListener(name, callback);
    _removers.push_back([name, callback] { SolitaireMessenger::RemoveListener(name, callback); });
  }

  void RemoveAll() {
    std::vector<std::function<void()>> removers;
    removers.swap(_removers);
    for (auto it = removers.rbegin(); it != removers.rend(); ++it) { (*it)(); }
  }

  bool Empty() const { return _removers.empty(); }

 private:
  std::vector<std::function<void()>> _removers;
};
