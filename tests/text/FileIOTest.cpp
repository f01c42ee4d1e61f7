/*
 * Checks that saving a file either replaces it completely or leaves it as it was, using real
 * files, links, child processes and signals. Each test starts from a temporary folder with one
 * known file and saves through WriteFileAtomically, or through Open, Write and Commit of
 * CAtomicFile in that order. It then looks at contents, attributes, signal handlers or the
 * folder's listing. Cases that kill the process or lower its limits run in a forked child, and the
 * parent judges the wait status and what is left on disk.
 */
#include "text/FileIO.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

using ETemporary = CAtomicFile::ETemporary;

std::vector<std::string> Entries(const std::string& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  // The iterator gives entries in no fixed order, so the names are sorted to compare equal to a
  // literal list.
  std::sort(names.begin(), names.end());
  return names;
}

struct stat Stat(const std::string& path) {
  struct stat info {};
  // ASSERT_EQ would need a function returning void. After a failure the caller gets the zeroed
  // struct.
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  return info;
}

// Runs body in a child process and gives its wait status.
int RunInChild(const std::function<int()>& body) {
  pid_t child = ::fork();
  // _exit skips the exit handlers and static destructors copied from the parent, and keeps the
  // child from running on into the other tests.
  if (child == 0) ::_exit(body());
  int status = 0;
  ::waitpid(child, &status, 0);
  // The status stays undecoded so that callers can tell an exit code from death by a signal.
  return status;
}

// Several tests compare the whole listing of dir_, so area.are must be the only entry when a test
// starts.
class FileIOTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testsupport::TempDir();
    target_ = dir_ + "/area.are";
    testsupport::WriteFile(target_, "old text\n");
  }
  std::string dir_;
  std::string target_;
};

TEST_F(FileIOTest, ReplacesTheFileAndLeavesNoTemporaryFile) {
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(target_, "new text\n", error)) << error;
  EXPECT_EQ(testsupport::ReadFile(target_), "new text\n");
  std::string added = dir_ + "/new.are";
  // Empty data is a valid save of a file that did not exist before.
  ASSERT_TRUE(WriteFileAtomically(added, "", error)) << error;
  EXPECT_EQ(testsupport::ReadFile(added), "");
  EXPECT_EQ(Entries(dir_), (std::vector<std::string>{"area.are", "new.are"}));
}

TEST_F(FileIOTest, SavesThroughSymbolicLinksToTheFileTheyName) {
  fs::create_directory(dir_ + "/real");
  std::string real = dir_ + "/real/area.are";
  testsupport::WriteFile(real, "old\n");
  fs::create_symlink("real/area.are", dir_ + "/first");  // relative to the link's folder
  fs::create_symlink(dir_ + "/first", dir_ + "/second");
  // Nothing exists at real/later.are yet, so the save has to create the file there and keep the
  // link.
  fs::create_symlink("real/later.are", dir_ + "/dangling");

  std::string error;
  // The chain runs from second to first to real/area.are. Renaming a new file over either link
  // would turn that link into a regular file and leave the real one old.
  ASSERT_TRUE(WriteFileAtomically(dir_ + "/second", "through two links\n", error)) << error;
  ASSERT_TRUE(WriteFileAtomically(dir_ + "/dangling", "made\n", error)) << error;
  EXPECT_TRUE(fs::is_symlink(dir_ + "/first"));
  EXPECT_TRUE(fs::is_symlink(dir_ + "/second"));
  EXPECT_TRUE(fs::is_symlink(dir_ + "/dangling"));
  EXPECT_EQ(testsupport::ReadFile(real), "through two links\n");
  EXPECT_EQ(testsupport::ReadFile(dir_ + "/real/later.are"), "made\n");
  EXPECT_EQ(Entries(dir_ + "/real"), (std::vector<std::string>{"area.are", "later.are"}));

  // A link that names itself leads to no file, so the save must give up with an error instead of
  // following it forever or replacing it.
  fs::create_symlink("loop", dir_ + "/loop");
  EXPECT_FALSE(WriteFileAtomically(dir_ + "/loop", "x", error));
  EXPECT_TRUE(fs::is_symlink(dir_ + "/loop"));
}

TEST_F(FileIOTest, RefusesWhatIsNotARegularFileAndLeavesItAsItWas) {
  std::string fifo = dir_ + "/pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  fs::create_directory(dir_ + "/folder");
  // kind is the wording expected inside the error message, and type is what must still be at the
  // path afterwards.
  struct SCase {
    std::string path;
    std::string kind;
    fs::file_type type;
  };
  std::vector<SCase> cases = {{fifo, "a named pipe", fs::file_type::fifo},
                              {dir_ + "/folder", "a folder", fs::file_type::directory}};
  // /dev/full is reached through a link only, so a faulty save could never replace the device.
  if (fs::exists("/dev/full")) {
    fs::create_symlink("/dev/full", dir_ + "/full");
    cases.push_back({dir_ + "/full", "a device", fs::file_type::character});
  }
  for (const SCase& c : cases) {
    SCOPED_TRACE(c.path);
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(c.path, "bytes\n", error));
    EXPECT_EQ(error, "Not a regular file but " + c.kind + "; nothing was written");
    // status follows links, so the case of the full link looks at the device behind it.
    EXPECT_EQ(fs::status(c.path).type(), c.type);
  }
  EXPECT_TRUE(fs::is_symlink(dir_ + "/full") || !fs::exists("/dev/full"));
  EXPECT_EQ(fs::status("/dev/full").type(), fs::file_type::character);
  std::vector<std::string> expected = {"area.are", "folder", "pipe"};
  // Index 2 keeps the list sorted: full comes after folder and before pipe.
  if (fs::exists("/dev/full")) expected.insert(expected.begin() + 2, "full");
  EXPECT_EQ(Entries(dir_), expected);
}

TEST_F(FileIOTest, KeepsTheModeInBothKindsOfTemporaryFile) {
  for (ETemporary temporary : {ETemporary::UnnamedWherePossible, ETemporary::Named}) {
    // 0444 has no write permission even for the owner, yet the save must succeed and give the new
    // file the same mode.
    for (mode_t mode : {0600, 0644, 0751, 0444}) {
      SCOPED_TRACE(mode);
      ASSERT_EQ(::chmod(target_.c_str(), mode), 0);
      CAtomicFile file;
      std::string error;
      // The chain stops at the first step that fails, so error holds the message of that step.
      ASSERT_TRUE(file.Open(target_, error, temporary) && file.Write("text", error) && file.Commit(error)) << error;
      // The mask drops the file type bits and keeps the permissions with the set-ID and sticky
      // bits.
      EXPECT_EQ(Stat(target_).st_mode & 07777, mode);
    }
  }
}

// A process may give a file any owner when privileged, and otherwise a group it belongs to;
// the test uses whichever it can, so it means the same run as root or not.
TEST_F(FileIOTest, KeepsTheOwnerAndGroupThisProcessMayGive) {
  uid_t owner = ::geteuid();
  gid_t group = ::getegid();
  if (owner == 0) {
    // Root may give a file to any number, whether or not an account has it.
    owner = 4242;
    group = 4343;
  } else {
    // Called with size 0, getgroups returns the count. A failure gives -1, which max turns into an
    // empty list.
    std::vector<gid_t> groups(static_cast<size_t>(std::max(::getgroups(0, nullptr), 0)));
    groups.resize(static_cast<size_t>(std::max(::getgroups(static_cast<int>(groups.size()), groups.data()), 0)));
    // The effective group is passed over because a new file commonly gets it anyway, and the test
    // would then pass without the group being carried over.
    auto other = std::find_if(groups.begin(), groups.end(), [](gid_t g) { return g != ::getegid(); });
    if (other == groups.end()) GTEST_SKIP() << "this user belongs to one group only";
    group = *other;
  }
  ASSERT_EQ(::chown(target_.c_str(), owner, group), 0);
  // The mode is set after chown, which may clear set-ID bits.
  ASSERT_EQ(::chmod(target_.c_str(), 02640), 0);  // set-group-ID survives the change of owner
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(target_, "new\n", error)) << error;
  struct stat info = Stat(target_);
  EXPECT_EQ(info.st_uid, owner);
  EXPECT_EQ(info.st_gid, group);
  EXPECT_EQ(info.st_mode & 07777, 02640u);
}

// A file size limit makes the write fail part-way, as a full disk would.
TEST_F(FileIOTest, AFailedWriteLeavesTheOldFileAndNoTemporaryFile) {
  for (ETemporary temporary : {ETemporary::UnnamedWherePossible, ETemporary::Named}) {
    int status = RunInChild([&] {
      ::signal(SIGXFSZ, SIG_IGN);
      // 100000 bytes cannot fit under a limit of 4096. With SIGXFSZ ignored the write returns an
      // error instead of killing the child, and the lowered limit ends with the child.
      struct rlimit limit = {4096, 4096};
      ::setrlimit(RLIMIT_FSIZE, &limit);
      CAtomicFile file;
      std::string error;
      bool saved = file.Open(target_, error, temporary) && file.Write(std::string(100000, 'x'), error) &&
                   file.Commit(error);
      // The text is the system's message for EFBIG, so a failure for another reason also gives
      // exit code 1.
      return !saved && error == "File too large" ? 0 : 1;
    });
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(testsupport::ReadFile(target_), "old text\n");
    EXPECT_EQ(Entries(dir_), std::vector<std::string>{"area.are"});
  }
}

// A save stopped half-way leaves the old file and nothing else: an unnamed temporary file
// vanishes with the process even on SIGKILL, a named one is removed on SIGINT and SIGTERM.
TEST_F(FileIOTest, AnInterruptedSaveLeavesNoTemporaryFile) {
  struct SCase {
    ETemporary temporary;
    int signal;
  };
  // SIGKILL cannot be caught, so no handler could remove a named file then. It is paired with the
  // unnamed kind for that reason.
  for (SCase c : {SCase{ETemporary::UnnamedWherePossible, SIGKILL}, SCase{ETemporary::Named, SIGINT},
                  SCase{ETemporary::Named, SIGTERM}}) {
    SCOPED_TRACE(c.signal);
    int status = RunInChild([&] {
      CAtomicFile file;
      std::string error;
      // Exit codes 2 to 4 tell the parent how far the child got; 4 means that the signal did not
      // end it.
      if (!file.Open(target_, error, c.temporary) || !file.Write("half", error)) return 2;
      // Open may fall back to a named file, which SIGKILL would leave behind, so the child stops
      // before raising the signal.
      if (c.temporary == ETemporary::UnnamedWherePossible && !file.IsUnnamed()) return 3;
      ::raise(c.signal);
      return 4;
    });
    if (WIFEXITED(status) && WEXITSTATUS(status) == 3) {
      GTEST_LOG_(INFO) << "this file system has no unnamed temporary files";
      continue;
    }
    // The child must die of the signal itself; cleaning up and then exiting normally would fail
    // here.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << status;
    EXPECT_EQ(testsupport::ReadFile(target_), "old text\n");
    EXPECT_EQ(Entries(dir_), std::vector<std::string>{"area.are"});
  }
}

TEST_F(FileIOTest, GivesBackTheSignalHandlersItBorrowed) {
  struct sigaction before {};
  ASSERT_EQ(::sigaction(SIGTERM, nullptr, &before), 0);
  CAtomicFile file;
  std::string error;
  ASSERT_TRUE(file.Open(target_, error, ETemporary::Named)) << error;
  struct sigaction during {};
  ::sigaction(SIGTERM, nullptr, &during);
  EXPECT_NE(during.sa_handler, before.sa_handler);
  // file is still in scope at the next check, so Commit itself has to restore the handler, not the
  // destructor.
  ASSERT_TRUE(file.Commit(error)) << error;
  struct sigaction after {};
  ::sigaction(SIGTERM, nullptr, &after);
  EXPECT_EQ(after.sa_handler, before.sa_handler);
}

}  // namespace
