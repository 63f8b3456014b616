/*
 * Holds the one name-to-entry table and the list of names that survive a cleanup, both created on
 * first use and reached through accessors by the header's templates. A mark matters only when
 * Cleanup runs, so a name has to be marked before that.
 */
#include "core/bus/SolitaireMessenger.h"

#include <algorithm>

SolitaireMessenger::Table& SolitaireMessenger::EventTable() {
  static Table table;
  return table;
}

std::vector<std::string>& SolitaireMessenger::PermanentMessages() {
  static std::vector<std::string> names;
  return names;
}

std::string SolitaireMessenger::SignatureText(std::string_view verb, std::string_view participle, std::string_view name,
                                              const std::string& current, const std::string& given) {
  std::string text = "Attempting to ";
  text += verb;
  text += " listener with inconsistent signature for event type ";
  text += name;
  text += ". Current listeners have type ";
  text += current;
  text += " and listener being ";
  text += participle;
  text += " has type ";
  text += given;
  return text;
}

void SolitaireMessenger::MarkAsPermanent(std::string_view name) {
  PermanentMessages().emplace_back(name);
}

// Names are collected first and erased afterwards, because erasing inside the range-for would
// invalidate its iterator. With A and B in the table and only A marked, B goes.
void SolitaireMessenger::Cleanup() {
  Table& table = EventTable();
  const std::vector<std::string>& permanent = PermanentMessages();
  std::vector<std::string> doomed;
  for (const auto& [name, entry] : table) {
    if (std::find(permanent.begin(), permanent.end(), name) == permanent.end()) { doomed.push_back(name); }
  }
  for (const std::string& name : doomed) { table.erase(name); }
}

// Marked names lose their listeners here too, but the marks stay for later cleanups.
void SolitaireMessenger::ClearRegistrations() {
  EventTable() = Table{};
}

std::size_t SolitaireMessenger::RegistrationCount(std::string_view name) {
  const Table& table = EventTable();
  auto found = table.find(name);
  return found == table.end() ? 0 : found->second.count;
}
