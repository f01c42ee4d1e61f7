#include "text/FileIO.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <iterator>
#include <utility>
#include <vector>

namespace {

// What a read or a save refuses, worded for the message.
const char* KindOfNonRegularFile(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

std::string NotRegularFileText(mode_t mode) {
  return std::string("Not a regular file but ") + KindOfNonRegularFile(mode);
}

}  // namespace

namespace {

// Opens a regular file for reading, with its size (and its modification time when asked);
// -1 with the reason otherwise.
int OpenRegularFile(const std::string& path, size_t& size, std::string* error, timespec* modified = nullptr) {
  // Without O_NONBLOCK, opening a named pipe would wait for a writer.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    if (error) *error = std::strerror(errno);
    return -1;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    // A device or a pipe may never end (/dev/zero), and a folder has no bytes to read.
    if (error) *error = NotRegularFileText(info.st_mode);
    ::close(fd);
    return -1;
  }
  size = info.st_size > 0 ? static_cast<size_t>(info.st_size) : 0;
  if (modified) *modified = info.st_mtim;
  return fd;
}

// Reads up to `length` bytes into `into`: the bytes read, 0 at the end, -1 on an error.
ssize_t ReadSome(int fd, char* into, size_t length, std::string* error) {
  for (;;) {
    ssize_t got = ::read(fd, into, length);
    if (got >= 0) return got;
    if (errno == EINTR) continue;
    if (error) *error = std::strerror(errno);
    return -1;
  }
}

}  // namespace

bool ReadWholeFile(const std::string& path, std::string& bytes, std::string* error) {
  size_t size = 0;
  int fd = OpenRegularFile(path, size, error);
  if (fd < 0) return false;
  bytes.clear();
  if (size > 0) bytes.reserve(size);
  char chunk[1 << 16];
  for (;;) {
    ssize_t got = ReadSome(fd, chunk, sizeof chunk, error);
    if (got < 0) {
      ::close(fd);
      return false;
    }
    if (got == 0) break;
    bytes.append(chunk, static_cast<size_t>(got));
  }
  ::close(fd);
  return true;
}

namespace {

size_t PageSize() {
  static const size_t size = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
  return size;
}

size_t WholePages(size_t bytes) { return (bytes + PageSize() - 1) / PageSize() * PageSize(); }

}  // namespace

CFileBytes::~CFileBytes() { Unmap(); }

void CFileBytes::Unmap() {
  if (base_ && mapped_ > released_) ::munmap(base_ + released_, mapped_ - released_);
  base_ = nullptr;
  size_ = mapped_ = released_ = 0;
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

std::shared_ptr<const CKeptFile> CFileBytes::KeepFile() {
  if (fd_ < 0) return nullptr;
  return std::make_shared<const CKeptFile>(std::exchange(fd_, -1), size_, modified_);
}

bool CFileBytes::Read(const std::string& path, std::string* error) {
  Unmap();
  size_t expected = 0;
  int fd = OpenRegularFile(path, expected, error, &modified_);
  if (fd < 0) return false;
  // A page more than the size, so that a file that grew is seen to have grown.
  size_t capacity = WholePages(expected + 1);
  for (;;) {
    if (!base_) {
      void* mapped = ::mmap(nullptr, capacity, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
      if (mapped == MAP_FAILED) break;
      base_ = static_cast<char*>(mapped);
      mapped_ = capacity;
    } else if (size_ == mapped_) {
      void* moved = ::mremap(base_, mapped_, mapped_ * 2, MREMAP_MAYMOVE);
      if (moved == MAP_FAILED) break;
      base_ = static_cast<char*>(moved);
      mapped_ *= 2;
    }
    ssize_t got = ReadSome(fd, base_ + size_, mapped_ - size_, error);
    if (got < 0) {
      ::close(fd);
      Unmap();
      return false;
    }
    if (got == 0) {
      fd_ = fd;  // open until KeepFile takes it or the bytes go
      return true;
    }
    size_ += static_cast<size_t>(got);
  }
  if (error) *error = std::strerror(errno);
  ::close(fd);
  Unmap();
  return false;
}

void CFileBytes::ReleasePagesBefore(size_t offset) {
  size_t before = std::min(offset, size_) / PageSize() * PageSize();
  if (before < released_ + releaseStep_) return;
  ::munmap(base_ + released_, before - released_);
  released_ = before;
}

namespace {

const char* const kChangedOnDisk = "The file changed on disk since it was read";

}  // namespace

CKeptFile::~CKeptFile() { ::close(fd_); }

bool CKeptFile::Unchanged(std::string& error) const {
  struct stat info {};
  if (::fstat(fd_, &info) != 0) {
    error = std::strerror(errno);
    return false;
  }
  if (static_cast<size_t>(info.st_size) == size_ && info.st_mtim.tv_sec == modified_.tv_sec &&
      info.st_mtim.tv_nsec == modified_.tv_nsec)
    return true;
  error = kChangedOnDisk;
  return false;
}

bool CKeptFile::Read(size_t offset, size_t length, char* into, std::string& error) const {
  if (offset > size_ || length > size_ - offset) {
    error = "Beyond the end of the file as read";
    return false;
  }
  if (!Unchanged(error)) return false;
  for (size_t done = 0; done < length;) {
    ssize_t got = ::pread(fd_, into + done, length - done, static_cast<off_t>(offset + done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      error = got < 0 ? std::strerror(errno) : kChangedOnDisk;
      return false;
    }
    done += static_cast<size_t>(got);
  }
  // A change while the bytes were read shows once they are read.
  return Unchanged(error);
}

bool CKeptFile::ReadAll(std::string& bytes, std::string& error) const {
  bytes.resize(size_);
  if (Read(0, size_, bytes.data(), error)) return true;
  bytes.clear();
  bytes.shrink_to_fit();
  return false;
}

void RaiseOpenFileLimit() {
  rlimit limit{};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= limit.rlim_max) return;
  limit.rlim_cur = limit.rlim_max;
  ::setrlimit(RLIMIT_NOFILE, &limit);
}

std::string QuotedLine(std::string_view line) {
  if (line.size() <= kQuotedLineBytes) return std::string(line);
  return std::string(line.substr(0, kQuotedLineBytes)) + "...";
}

namespace {

std::string FolderOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string ErrorText(int error) { return std::strerror(error); }

// Follows symbolic links from path to the name a save replaces. `exists` is false when
// that name does not exist yet (a new file, or a link to a file still to be made).
bool ResolveSaveTarget(std::string path, std::string& target, struct stat& info, bool& exists, std::string& error) {
  constexpr int kMaxLinks = 40;
  for (int hop = 0; hop <= kMaxLinks; ++hop) {
    if (::lstat(path.c_str(), &info) != 0) {
      if (errno != ENOENT) {
        error = ErrorText(errno);
        return false;
      }
      exists = false;
      target = path;
      return true;
    }
    if (!S_ISLNK(info.st_mode)) {
      exists = true;
      target = path;
      return true;
    }
    std::vector<char> link(static_cast<size_t>(info.st_size > 0 ? info.st_size : PATH_MAX) + 1);
    ssize_t length = ::readlink(path.c_str(), link.data(), link.size());
    if (length < 0 || static_cast<size_t>(length) >= link.size()) {
      error = length < 0 ? ErrorText(errno) : "the symbolic link changed while it was read";
      return false;
    }
    std::string next(link.data(), static_cast<size_t>(length));
    path = next.starts_with('/') ? next : FolderOf(path) + "/" + next;
  }
  error = ErrorText(ELOOP);
  return false;
}

// The hidden name a temporary file takes beside the target. The base name is shortened so
// the whole name stays within the file system's limit of 255 bytes.
std::string TemporaryPattern(const std::string& folder, const std::string& target) {
  constexpr size_t kMaxBase = 200;
  return (folder == "/" ? "" : folder) + "/." + BaseOf(target).substr(0, kMaxBase) + ".tmp-";
}

// Names of temporary files that SIGINT and SIGTERM remove before the process ends. The
// handler touches only lock-free atomics and fixed buffers and calls unlink, sigaction and
// raise, which are async-signal-safe. It is installed while a name is armed, and the
// previous disposition is restored after; a signal the process ignores stays ignored. With
// every slot in use (sixteen saves at once) a further save goes unguarded.
struct STemporarySlot {
  std::atomic<bool> taken{false};
  std::atomic<bool> armed{false};
  char path[PATH_MAX] = {};
};
static_assert(std::atomic<bool>::is_always_lock_free);

constexpr int kCleanupSignals[] = {SIGINT, SIGTERM};
constexpr int kCleanupSignalCount = sizeof kCleanupSignals / sizeof kCleanupSignals[0];

STemporarySlot gTemporarySlots[16];
struct sigaction gPreviousActions[kCleanupSignalCount];
bool gHandlerInstalled[kCleanupSignalCount] = {};
std::mutex gHandlerMutex;  // guards the two above and gArmedCount
int gArmedCount = 0;

// Removes every armed temporary file, then hands the signal to the disposition that was
// there before (by default: the process ends).
void RemoveTemporariesAndRaise(int signal) {
  int savedErrno = errno;
  for (STemporarySlot& slot : gTemporarySlots)
    if (slot.armed.load()) ::unlink(slot.path);
  for (int i = 0; i < kCleanupSignalCount; ++i)
    if (kCleanupSignals[i] == signal && gHandlerInstalled[i]) ::sigaction(signal, &gPreviousActions[i], nullptr);
  ::raise(signal);
  errno = savedErrno;
}

void InstallCleanupHandler() {
  struct sigaction ours {};
  ours.sa_handler = &RemoveTemporariesAndRaise;
  ours.sa_flags = SA_RESTART;
  sigemptyset(&ours.sa_mask);
  for (int signal : kCleanupSignals) sigaddset(&ours.sa_mask, signal);
  for (int i = 0; i < kCleanupSignalCount; ++i) {
    struct sigaction current {};
    gHandlerInstalled[i] = ::sigaction(kCleanupSignals[i], nullptr, &current) == 0 &&
                           current.sa_handler != SIG_IGN &&
                           ::sigaction(kCleanupSignals[i], &ours, &gPreviousActions[i]) == 0;
  }
}

void RestoreCleanupHandler() {
  for (int i = 0; i < kCleanupSignalCount; ++i)
    if (gHandlerInstalled[i]) {
      ::sigaction(kCleanupSignals[i], &gPreviousActions[i], nullptr);
      gHandlerInstalled[i] = false;
    }
}

// The slot now guarding the name, or -1 when none is free or the name is too long.
int ArmTemporaryName(const std::string& name) {
  if (name.size() >= sizeof(STemporarySlot::path)) return -1;
  for (int i = 0; i < static_cast<int>(std::size(gTemporarySlots)); ++i) {
    STemporarySlot& slot = gTemporarySlots[i];
    bool expected = false;
    if (!slot.taken.compare_exchange_strong(expected, true)) continue;
    std::memcpy(slot.path, name.c_str(), name.size() + 1);
    std::lock_guard<std::mutex> lock(gHandlerMutex);
    slot.armed.store(true);
    if (gArmedCount++ == 0) InstallCleanupHandler();
    return i;
  }
  return -1;
}

void DisarmTemporaryName(int index) {
  if (index < 0) return;
  STemporarySlot& slot = gTemporarySlots[index];
  {
    std::lock_guard<std::mutex> lock(gHandlerMutex);
    slot.armed.store(false);
    if (--gArmedCount == 0) RestoreCleanupHandler();
  }
  slot.taken.store(false);
}

// Holds SIGINT and SIGTERM back while a temporary file gets its name and is armed, so no
// signal comes between the two.
class CCleanupSignalsHeld {
 public:
  CCleanupSignalsHeld() {
    sigset_t signals;
    sigemptyset(&signals);
    for (int signal : kCleanupSignals) sigaddset(&signals, signal);
    ::pthread_sigmask(SIG_BLOCK, &signals, &previous_);
  }
  ~CCleanupSignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
  CCleanupSignalsHeld(const CCleanupSignalsHeld&) = delete;
  CCleanupSignalsHeld& operator=(const CCleanupSignalsHeld&) = delete;

 private:
  sigset_t previous_;
};

// Gives the new file the owner and group of the file it replaces, or as much of that as
// this process may give (an unprivileged process may give a group it belongs to); what it
// may not give stays its own.
void KeepOwnerAndGroup(int fd, uid_t uid, gid_t gid) {
  if (::fchown(fd, uid, gid) != 0 && ::fchown(fd, static_cast<uid_t>(-1), gid) != 0) {
    // Neither may be given: the file keeps this process's owner and group.
  }
}

bool WriteAll(int fd, std::string_view bytes, std::string& error) {
  size_t written = 0;
  while (written < bytes.size()) {
    ssize_t put = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (put < 0) {
      if (errno == EINTR) continue;
      error = ErrorText(errno);
      return false;
    }
    written += static_cast<size_t>(put);
  }
  return true;
}

mode_t NewFileMode() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Flushes the folder entry of a rename to disk; a folder that cannot be opened is left as is.
void SyncFolder(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

CAtomicFile::~CAtomicFile() { Discard(); }

bool CAtomicFile::Open(const std::string& path, std::string& error, ETemporary temporary) {
  Discard();
  struct stat info {};
  if (!ResolveSaveTarget(path, target_, info, targetExists_, error)) return false;
  if (targetExists_ && !S_ISREG(info.st_mode)) {
    error = NotRegularFileText(info.st_mode) + "; nothing was written";
    return false;
  }
  folder_ = FolderOf(target_);
  targetMode_ = targetExists_ ? info.st_mode & 07777 : NewFileMode();
  targetUid_ = info.st_uid;
  targetGid_ = info.st_gid;
  if (temporary == ETemporary::UnnamedWherePossible && OpenUnnamed()) return true;
  return OpenNamed(error);
}

bool CAtomicFile::OpenUnnamed() {
  fd_ = ::open(folder_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  unnamed_ = fd_ >= 0;
  return unnamed_;
}

bool CAtomicFile::OpenNamed(std::string& error) {
  CCleanupSignalsHeld held;
  std::string name = TemporaryPattern(folder_, target_) + "XXXXXX";
  fd_ = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd_ < 0) {
    error = ErrorText(errno);
    return false;
  }
  temporaryName_ = name;
  slot_ = ArmTemporaryName(temporaryName_);
  return true;
}

bool CAtomicFile::Write(std::string_view bytes, std::string& error) {
  if (fd_ < 0) {
    error = ErrorText(EBADF);
    return false;
  }
  if (WriteAll(fd_, bytes, error)) return true;
  Discard();
  return false;
}

bool CAtomicFile::WriteCopyOf(const CKeptFile& source, std::string& error) {
  if (fd_ < 0) {
    error = ErrorText(EBADF);
    return false;
  }
  bool copied = source.Unchanged(error);
  off_t from = 0;
  const auto size = static_cast<off_t>(source.Size());
  while (copied && from < size) {
    ssize_t done = ::copy_file_range(source.fd_, &from, fd_, nullptr, static_cast<size_t>(size - from), 0);
    if (done > 0 || (done < 0 && errno == EINTR)) continue;
    if (done < 0 && (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP)) break;
    error = done < 0 ? ErrorText(errno) : kChangedOnDisk;
    copied = false;
  }
  // Where the system cannot copy between these files, through this process a piece at a time.
  std::vector<char> chunk(std::min(source.Size(), size_t{1} << 20));
  for (auto at = static_cast<size_t>(from); copied && at < source.Size(); at += chunk.size()) {
    size_t length = std::min(chunk.size(), source.Size() - at);
    copied = source.Read(at, length, chunk.data(), error) && WriteAll(fd_, {chunk.data(), length}, error);
  }
  // A change while the bytes were copied shows once they are.
  if (copied && source.Unchanged(error)) return true;
  Discard();
  return false;
}

// Owner and group first, since a change of owner clears the set-user-ID and set-group-ID bits.
bool CAtomicFile::CopyOwnership(std::string& error) {
  if (targetExists_) KeepOwnerAndGroup(fd_, targetUid_, targetGid_);
  if (::fchmod(fd_, targetMode_) == 0) return true;
  error = ErrorText(errno);
  return false;
}

// Gives the finished unnamed file a unique hidden name beside the target, which the signal
// handler removes if the process is stopped before the rename.
bool CAtomicFile::LinkUnnamed(std::string& error) {
  static std::atomic<unsigned> counter{0};
  std::string procPath = "/proc/self/fd/" + std::to_string(fd_);
  std::string pattern = TemporaryPattern(folder_, target_);
  CCleanupSignalsHeld held;
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = pattern + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    int linked = ::linkat(AT_FDCWD, procPath.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW);
    if (linked != 0 && errno == ENOENT) linked = ::linkat(fd_, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH);
    if (linked == 0) {
      temporaryName_ = name;
      slot_ = ArmTemporaryName(temporaryName_);
      return true;
    }
    if (errno != EEXIST) break;
  }
  error = ErrorText(errno);
  return false;
}

bool CAtomicFile::Commit(std::string& error) {
  if (fd_ < 0) {
    error = ErrorText(EBADF);
    return false;
  }
  bool ready = CopyOwnership(error);
  if (ready && ::fsync(fd_) != 0) {
    error = ErrorText(errno);
    ready = false;
  }
  if (ready && unnamed_) ready = LinkUnnamed(error);
  if (ready) {
    int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) {
      error = ErrorText(errno);
      ready = false;
    }
  }
  if (ready && ::rename(temporaryName_.c_str(), target_.c_str()) != 0) {
    error = ErrorText(errno);
    ready = false;
  }
  if (!ready) {
    Discard();
    return false;
  }
  DisarmTemporaryName(slot_);
  slot_ = -1;
  temporaryName_.clear();
  unnamed_ = false;
  SyncFolder(folder_);
  return true;
}

void CAtomicFile::Discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temporaryName_.empty()) ::unlink(temporaryName_.c_str());
  temporaryName_.clear();
  DisarmTemporaryName(slot_);
  slot_ = -1;
  unnamed_ = false;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error) {
  CAtomicFile file;
  return file.Open(path, error) && file.Write(bytes, error) && file.Commit(error);
}

bool WriteFileAtomically(const std::string& path, const CKeptFile& source, std::string& error) {
  CAtomicFile file;
  return file.Open(path, error) && file.WriteCopyOf(source, error) && file.Commit(error);
}
