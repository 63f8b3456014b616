#pragma once

// Terms and privacy acceptance. Until its flows are built the manager reports what it has read
// from the preferences and accepts nothing by itself.
class TosPpManager {
 public:
  TosPpManager();
  bool AcceptedTosPp() const { return _acceptedTosPp; }

 private:
  bool _acceptedTosPp = false;
};
