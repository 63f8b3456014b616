#pragma once

#include <optional>
#include <string>

// The last header-bidding keywords of each format; they stay until the next answer replaces them,
// so a banner refresh on resume reuses the last banner keywords.
class KeywordProvider {
 public:
  static KeywordProvider& Instance();

  void AddDTBBannerKeywords(const std::string& keywords) { _bannerKeywords = keywords; }
  void AddDTBInterstitialKeywords(const std::string& keywords) { _interstitialKeywords = keywords; }
  std::string GetBannerKeywords() const { return GetKeywordsWithDTBKeywords(_bannerKeywords); }
  std::string GetInterstitialKeywords() const { return GetKeywordsWithDTBKeywords(_interstitialKeywords); }
  // Empty for no keywords; else the keywords with the end marker ",endofKeywords:YES".
  static std::string GetKeywordsWithDTBKeywords(const std::optional<std::string>& dtbKeywords);

  void Clear();

 private:
  KeywordProvider() = default;
  std::optional<std::string> _bannerKeywords;
  std::optional<std::string> _interstitialKeywords;
};
