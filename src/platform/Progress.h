#pragma once
// Progress shown while long operations run: the status text, the status-bar progress
// bar, and the progress dialog with its Cancel button.
#include <string>

class CProgress {
 public:
  virtual ~CProgress() = default;

  virtual void SetStatusText(const std::string& text) = 0;

  // Starts the status-bar bar; a maximum of 0 or less makes no bar and answers 1.
  virtual int BeginStatusProgress(const std::string& text, long long maximum) = 0;
  virtual void SetStatusProgress(long long position) = 0;
  virtual void EndStatusProgress() = 0;

  virtual void BeginProgressDialog(const std::string& caption, int lower, int upper) = 0;
  virtual void SetProgressDialogStatus(const std::string& text) = 0;
  virtual void SetProgressDialogPosition(int position) = 0;
  virtual bool ProgressDialogCancelled() = 0;
  virtual void EndProgressDialog() = 0;
};

// Progress nobody sees: the command-line driver's, and a benchmark's.
class CSilentProgress : public CProgress {
 public:
  void SetStatusText(const std::string&) override {}
  int BeginStatusProgress(const std::string&, long long maximum) override { return maximum > 0 ? 0 : 1; }
  void SetStatusProgress(long long) override {}
  void EndStatusProgress() override {}
  void BeginProgressDialog(const std::string&, int, int) override {}
  void SetProgressDialogStatus(const std::string&) override {}
  void SetProgressDialogPosition(int) override {}
  bool ProgressDialogCancelled() override { return false; }
  void EndProgressDialog() override {}
};
