/*
 * Keeps the last keywords of each format and closes them with a marker on reading, so "a:1"
 * becomes "a:1,endofKeywords:YES" while missing or empty keywords stay empty without it.
 */
#include "ads/KeywordProvider.h"

#include "core/log/Logger.h"

KeywordProvider& KeywordProvider::Instance() {
  static KeywordProvider instance;
  return instance;
}

std::string KeywordProvider::GetKeywordsWithDTBKeywords(const std::optional<std::string>& dtbKeywords) {
  if (!dtbKeywords || dtbKeywords->empty()) { return {}; }
  std::string keywords = *dtbKeywords + ",endofKeywords:YES";
  Logger::Info("Keywords: " + keywords);
  return keywords;
}

void KeywordProvider::Clear() {
  _bannerKeywords.reset();
  _interstitialKeywords.reset();
}
