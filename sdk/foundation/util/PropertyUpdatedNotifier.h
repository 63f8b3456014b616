/*
 * Stores a changed value before raising the event, so a handler that reads the property back
 * already sees the new value.
 */
#pragma once

#include <utility>

#include "sdk/foundation/util/Notification.h"

namespace Qavix::Core::Util {

template <typename TProp>
struct PropertyUpdatedEventArgs {
  explicit PropertyUpdatedEventArgs(TProp property) : Property(std::move(property)) {}
  TProp Property;
};

// Tells subscribers which property of an object changed; an unchanged value raises nothing.
template <typename TProp>
class PropertyUpdatedNotifier {
 public:
  // T is deduced from both field and value, so the two must have the same type. With field 3,
  // passing 3 returns false and raises nothing; passing 4 stores 4, raises once and returns true.
  template <typename T>
  bool TryNotifyPropertyUpdated(T& field, T value, TProp property) {
    if (field == value) return false;
    field = std::move(value);
    NotifyPropertyUpdated(std::move(property));
    return true;
  }

  void NotifyPropertyUpdated(TProp property) {
    if (!PropertyUpdated.HasSubscribers()) return;
    PropertyUpdated.Raise(*this, PropertyUpdatedEventArgs<TProp>(std::move(property)));
  }

  Notification<const PropertyUpdatedNotifier&, const PropertyUpdatedEventArgs<TProp>&> PropertyUpdated;
};

}  // namespace Qavix::Core::Util
