#pragma once
// Whole-file reading, and saving that never leaves a half-written file.
//
// A save replaces the regular file the path names, following symbolic links to it; it
// refuses devices, pipes, sockets and folders. The bytes go to a temporary file in the
// target's folder, which takes the old file's mode, owner and group (as far as the system
// lets this process set them) and replaces the target by rename only once everything was
// written and flushed. The temporary file is unnamed (O_TMPFILE) where the file system has
// it, so a killed save leaves nothing behind; elsewhere it is a hidden ".NAME.tmp-..." file
// that SIGINT and SIGTERM remove before the process ends.
#include <string>
#include <string_view>

// False when the file cannot be opened or read, or is not a regular file (a device, a pipe or
// a folder, refused at once), with the reason in error when given.
bool ReadWholeFile(const std::string& path, std::string& bytes, std::string* error = nullptr);

// A line of a file as an error message quotes it: its first 200 bytes, then "..." when it is
// longer, so one endless line in a damaged file cannot flood the screen.
constexpr size_t kQuotedLineBytes = 200;
std::string QuotedLine(std::string_view line);

// False with an error text when the file could not be written; the old file is untouched.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error);

// The save above in steps, for writers that produce their bytes piece by piece: Open, any
// number of Write calls, then Commit. Destroying it before Commit, or a failed step, discards
// the temporary file and leaves the target as it was.
class CAtomicFile {
 public:
  enum class ETemporary { UnnamedWherePossible, Named };

  CAtomicFile() = default;
  CAtomicFile(const CAtomicFile&) = delete;
  CAtomicFile& operator=(const CAtomicFile&) = delete;
  ~CAtomicFile();

  bool Open(const std::string& path, std::string& error,
            ETemporary temporary = ETemporary::UnnamedWherePossible);
  bool Write(std::string_view bytes, std::string& error);
  bool Commit(std::string& error);

  // True while the bytes go to an unnamed temporary file.
  bool IsUnnamed() const { return unnamed_; }

 private:
  bool OpenUnnamed();
  bool OpenNamed(std::string& error);
  bool CopyOwnership(std::string& error);
  bool LinkUnnamed(std::string& error);
  void Discard();

  std::string target_;         // the regular file to replace, symbolic links followed
  std::string folder_;         // its folder, where the temporary file lives
  bool targetExists_ = false;
  unsigned targetMode_ = 0;    // st_mode, uid, gid of the file replaced
  unsigned targetUid_ = 0;
  unsigned targetGid_ = 0;
  int fd_ = -1;
  bool unnamed_ = false;
  std::string temporaryName_;  // empty while the temporary file has no name
  int slot_ = -1;              // its entry in the table the signal handler clears, or -1
};
