#pragma once

// The scratch lists the pull reader's object model gathers a structure's members and elements on before
// it makes its dictionary or list at its exact size: one allocation for a structure's contents, not one
// for every doubling. A structure's own entries stand after those of the structures around it. The
// lists are the thread's own and keep their room from one text to the next, up to a bound.

#include <cstddef>
#include <vector>

#include "sdk/foundation/json/JsonObject.h"
#include "sdk/foundation/json/JsonValue.h"

namespace Qavix::Core::Json {

class JsonScratch {
 public:
  static std::vector<JsonObject::Entry>& Members() {
    thread_local std::vector<JsonObject::Entry> members;
    return members;
  }
  static JsonArray& Elements() {
    thread_local JsonArray elements;
    return elements;
  }

  // Drops what a structure put on a list, however its reading ends; the outermost one gives back room
  // beyond the bound.
  template <typename List>
  class Mark {
   public:
    explicit Mark(List& list) : _list(list), _base(list.size()) {}
    ~Mark() {
      _list.erase(_list.begin() + static_cast<std::ptrdiff_t>(_base), _list.end());
      if (_base == 0 && _list.capacity() * sizeof(typename List::value_type) > kKept) List().swap(_list);
    }
    Mark(const Mark&) = delete;
    Mark& operator=(const Mark&) = delete;

    size_t Base() const { return _base; }

   private:
    List& _list;
    size_t _base;
  };

  // The members gathered since `mark`, as a dictionary (a repeated key keeps its last value).
  static std::shared_ptr<JsonObject> TakeMembers(const Mark<std::vector<JsonObject::Entry>>& mark) {
    auto& members = Members();
    auto dictionary = std::make_shared<JsonObject>();
    dictionary->Reserve(members.size() - mark.Base());
    for (size_t i = mark.Base(); i < members.size(); ++i) {
      dictionary->Add(std::move(members[i].first), std::move(members[i].second));
    }
    return dictionary;
  }
  // The elements gathered since `mark`, as a list.
  static std::shared_ptr<JsonArray> TakeElements(const Mark<JsonArray>& mark) {
    auto& elements = Elements();
    const auto first = elements.begin() + static_cast<std::ptrdiff_t>(mark.Base());
    return std::make_shared<JsonArray>(std::make_move_iterator(first), std::make_move_iterator(elements.end()));
  }

 private:
  static constexpr size_t kKept = 256 * 1024;
};

}  // namespace Qavix::Core::Json
