#pragma once

// Called after each change to the log files, for platforms whose file system must be told to
// persist them.
class IFileSystemSyncer {
 public:
  virtual ~IFileSystemSyncer() = default;
  virtual void Sync() = 0;
};

// Desktop file systems need no extra step: every line is handed to the kernel when written.
class EmptyFileSystemSyncer final : public IFileSystemSyncer {
 public:
  void Sync() override {}
};
