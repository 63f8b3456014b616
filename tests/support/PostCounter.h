#pragma once

#include "core/bus/Callback.h"
#include "core/bus/SolitaireMessenger.h"

#include <string_view>

// Counts the posts of one bus message without arguments while it lives.
class PostCounter {
 public:
  explicit PostCounter(std::string_view name) : _name(name) {
    SolitaireMessenger::AddListener(_name, Callback<>(this, &PostCounter::Count));
  }
  ~PostCounter() { SolitaireMessenger::RemoveListener(_name, Callback<>(this, &PostCounter::Count)); }
  PostCounter(const PostCounter&) = delete;
  PostCounter& operator=(const PostCounter&) = delete;
  int count = 0;

 private:
  void Count() { ++count; }
  std::string_view _name;
};
