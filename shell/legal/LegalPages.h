#pragma once

// Opens the legal pages in the browser: the addresses of the operations' managers, or the built-in
// ones while the operations are not there.
struct LegalPages {
  static void OpenTermsOfService();
  static void OpenPrivacyPolicy();
  static void OpenAdsPolicy();
};
