#pragma once

// Ad consent. Without the consent experiments the dialog is never due.
class AdConsentManager {
 public:
  bool ShouldShowAdConsent() const { return false; }
  bool IsVisibleAdConsent() const { return _visible; }
  void DidShowAdConsent() { _visible = true; }

 private:
  bool _visible = false;
};
