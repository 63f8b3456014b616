#pragma once

#include "core/bus/BusTypeName.h"
#include "core/bus/Callback.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

// The app-wide bus of named messages.
//
// Policy:
// - A name is bound to one exact signature (argument count and types; an enumeration is its own
//   type) from its first registration until its last one is removed. Adding, removing or
//   broadcasting with another signature throws and changes nothing.
// - A broadcast runs the registrations as they were when it started: a listener may add or remove
//   listeners (its own included) while it runs; removed ones still get this broadcast, added ones
//   only later broadcasts. The registration list is copy-on-write, so a broadcast copies nothing.
// - Exceptions of listeners pass through to the poster; later registrations miss that broadcast.
// - Main thread only; no locks.
class SolitaireMessenger {
 public:
  class ListenerException : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  class BroadcastException : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  template <typename... Args>
  static void AddListener(std::string_view name, const Callback<Args...>& listener) {
    Table& table = EventTable();
    auto found = table.find(name);
    if (found == table.end()) { found = table.emplace(std::string(name), Entry{}).first; }
    Entry& entry = found->second;
    if (entry.listener && entry.type != std::type_index(typeid(Callback<Args...>))) {
      throw ListenerException(SignatureText("add", "added", name, entry.typeName, CallbackTypeName<Args...>()));
    }
    auto combined = std::make_shared<List<Args...>>();
    if (entry.listener) { *combined = *std::static_pointer_cast<const List<Args...>>(entry.listener); }
    combined->insert(combined->end(), listener.Registrations().begin(), listener.Registrations().end());
    if (combined->empty()) {
      if (!entry.listener) { table.erase(found); }
      return;
    }
    if (!entry.listener) {
      entry.type = std::type_index(typeid(Callback<Args...>));
      entry.typeName = CallbackTypeName<Args...>();
    }
    entry.count = combined->size();
    entry.listener = std::move(combined);
  }

  template <typename... Args>
  static void RemoveListener(std::string_view name, const Callback<Args...>& listener) {
    Table& table = EventTable();
    auto found = table.find(name);
    if (found == table.end()) { return; }
    Entry& entry = found->second;
    if (entry.listener && entry.type != std::type_index(typeid(Callback<Args...>))) {
      throw ListenerException(SignatureText("remove", "removed", name, entry.typeName, CallbackTypeName<Args...>()));
    }
    if (!entry.listener) {
      table.erase(found);
      return;
    }
    const auto& current = *std::static_pointer_cast<const List<Args...>>(entry.listener);
    const auto& removed = listener.Registrations();
    std::optional<std::size_t> at = LastOccurrence(current, removed);
    if (!at) { return; }
    if (current.size() == removed.size()) {
      table.erase(found);
      return;
    }
    auto remaining = std::make_shared<List<Args...>>();
    remaining->reserve(current.size() - removed.size());
    remaining->insert(remaining->end(), current.begin(), current.begin() + static_cast<std::ptrdiff_t>(*at));
    remaining->insert(remaining->end(), current.begin() + static_cast<std::ptrdiff_t>(*at + removed.size()),
                      current.end());
    entry.count = remaining->size();
    entry.listener = std::move(remaining);
  }

  // The argument types are always written out (Broadcast<Setting, bool>(...)): the form used is
  // the signature, so it must never be left to deduction from the values.
  template <typename... Args>
  static void Broadcast(std::string_view name, std::type_identity_t<Args>... args) {
    Table& table = EventTable();
    auto found = table.find(name);
    if (found == table.end()) { return; }
    const Entry& entry = found->second;
    if (!entry.listener || entry.type != std::type_index(typeid(Callback<Args...>))) {
      throw BroadcastException("Broadcasting message \"" + std::string(name) +
                               "\" but listeners have a different signature than the broadcaster.");
    }
    std::shared_ptr<const List<Args...>> snapshot = std::static_pointer_cast<const List<Args...>>(entry.listener);
    for (const auto& registration : *snapshot) { registration.function(args...); }
  }

  static void MarkAsPermanent(std::string_view name);
  static void Cleanup();
  static void ClearRegistrations();

  // How many registrations a name holds; 0 when it has no entry.
  static std::size_t RegistrationCount(std::string_view name);

 private:
  template <typename... Args>
  using List = std::vector<typename Callback<Args...>::Registration>;

  struct Entry {
    std::type_index type = std::type_index(typeid(void));
    std::string typeName;
    std::shared_ptr<const void> listener;
    std::size_t count = 0;
  };

  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };

  using Table = std::unordered_map<std::string, Entry, NameHash, std::equal_to<>>;

  static Table& EventTable();
  static std::vector<std::string>& PermanentMessages();

  static std::string SignatureText(std::string_view verb, std::string_view participle, std::string_view name,
                                   const std::string& current, const std::string& given);

  template <typename Registration>
  static std::optional<std::size_t> LastOccurrence(const std::vector<Registration>& list,
                                                   const std::vector<Registration>& sequence) {
    if (sequence.empty() || sequence.size() > list.size()) { return std::nullopt; }
    for (std::size_t start = list.size() - sequence.size() + 1; start-- > 0;) {
      bool match = true;
      for (std::size_t k = 0; k < sequence.size() && match; ++k) { match = list[start + k].SameAs(sequence[k]); }
      if (match) { return start; }
    }
    return std::nullopt;
  }
};
