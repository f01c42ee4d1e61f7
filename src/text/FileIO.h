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
#include <ctime>
#include <memory>
#include <string>
#include <string_view>

// False when the file cannot be opened or read, or is not a regular file (a device, a pipe or
// a folder, refused at once), with the reason in error when given.
bool ReadWholeFile(const std::string& path, std::string& bytes, std::string* error = nullptr);

class CKeptFile;

// A file's bytes in memory of their own, which a reader that keeps nothing of them gives back
// page by page as it passes them, so that a large file and the document read from it are not
// held at once. The same refusals as ReadWholeFile.
class CFileBytes {
 public:
  CFileBytes() = default;
  CFileBytes(const CFileBytes&) = delete;
  CFileBytes& operator=(const CFileBytes&) = delete;
  ~CFileBytes();

  bool Read(const std::string& path, std::string* error = nullptr);
  std::string_view View() const { return {base_ ? base_ : "", size_}; }
  // Gives back the whole pages before the offset, once they come to the release step (1 MB
  // unless set); those bytes must not be read again.
  void ReleaseBefore(size_t offset) {
    if (offset >= released_ + releaseStep_) ReleasePagesBefore(offset);  // asked at every line
  }
  void SetReleaseStep(size_t bytes) { releaseStep_ = bytes; }
  // The file read, kept open to read its bytes again later (CKeptFile); none when it was not read.
  std::shared_ptr<const CKeptFile> KeepFile();

 private:
  void Unmap();
  void ReleasePagesBefore(size_t offset);

  char* base_ = nullptr;
  size_t size_ = 0;
  size_t mapped_ = 0;    // the mapping's length, whole pages
  size_t released_ = 0;  // the pages before this offset are given back
  size_t releaseStep_ = size_t{1} << 20;
  int fd_ = -1;           // the file read, open until the bytes go or KeepFile takes it
  timespec modified_{};   // its modification time when it was opened
};

// A file read earlier, kept open so that its bytes can be read again rather than held in
// memory for as long as a document is open. The open descriptor holds on to those bytes even
// when the file is replaced by another (renamed over it, as every save here does); a file
// changed in place since (another size or modification time) is refused.
class CKeptFile {
 public:
  CKeptFile(int fd, size_t size, timespec modified) : fd_(fd), size_(size), modified_(modified) {}
  CKeptFile(const CKeptFile&) = delete;
  CKeptFile& operator=(const CKeptFile&) = delete;
  ~CKeptFile();

  size_t Size() const { return size_; }
  // The bytes [offset, offset + length) as they were read; false with the reason when the
  // file changed in place or cannot be read.
  bool Read(size_t offset, size_t length, char* into, std::string& error) const;
  bool ReadAll(std::string& bytes, std::string& error) const;
  // Whether the file is still as it was read (its size and modification time); the reason when not.
  bool Unchanged(std::string& error) const;

 private:
  friend class CAtomicFile;

  int fd_;
  size_t size_;
  timespec modified_;
};

// Lets the process keep as many files open as the system allows it (the hard limit, not the
// usual soft 1024): every open area keeps its file open, and a world may have hundreds.
void RaiseOpenFileLimit();

// A line of a file as an error message quotes it: its first 200 bytes, then "..." when it is
// longer, so one endless line in a damaged file cannot flood the screen.
constexpr size_t kQuotedLineBytes = 200;
std::string QuotedLine(std::string_view line);

// False with an error text when the file could not be written; the old file is untouched.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error);
// The same with the bytes of a kept file (CAtomicFile::WriteCopyOf); it fails as well when
// that file changed since it was read.
bool WriteFileAtomically(const std::string& path, const CKeptFile& source, std::string& error);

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
  // The bytes of a kept file, copied by the system where it can (no copy through this process);
  // fails as well when that file changed since it was read.
  bool WriteCopyOf(const CKeptFile& source, std::string& error);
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
