/*
 * Exercises the engine::Files helpers on a real file system, inside a temporary folder made for
 * each test. The special-target tests hand a write function to a shared loop, which tries it on a
 * folder, a FIFO, symlinks and a device and checks that nothing was replaced or followed. The
 * others cover appending, temporary files, size limits on reading and the naming of kept copies.
 */
#include "engine/platform/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "support/game_fixture.h"

namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
 protected:
  FilesTest() : dir_(testing_support::MakeTempFolder("tarvek-files-")) {}
  // Runs after a failed assertion too. remove_all deletes symlinks themselves and does not follow
  // them.
  ~FilesTest() override { fs::remove_all(dir_); }
  std::string At(const std::string& name) const { return dir_ + "/" + name; }
  std::string dir_;
};

// What may stand where a save or a log goes: each must be refused with the reason and left as it is.
struct SpecialTarget {
  const char* what;
  std::function<std::string(const std::string& dir)> make;  // returns the target path
  const char* reason;
};

const std::vector<SpecialTarget>& SpecialTargets() {
  static const std::vector<SpecialTarget> targets = {
      {"a folder", [](const std::string& d) { fs::create_directory(d + "/t"); return d + "/t"; }, "a folder"},
      {"a FIFO", [](const std::string& d) { mkfifo((d + "/t").c_str(), 0644); return d + "/t"; }, "a FIFO"},
      {"a symlink to a file",
       [](const std::string& d) {
         // The unnamed stream closes at the end of the statement, so "keep" is in the file before
         // anything links to it.
         std::ofstream(d + "/real") << "keep";
         fs::create_symlink(d + "/real", d + "/t");
         return d + "/t";
       },
       "a symlink"},
      {"a dangling symlink", [](const std::string& d) { fs::create_symlink(d + "/none", d + "/t"); return d + "/t"; },
       "a symlink"},
      {"a device", [](const std::string&) { return std::string("/dev/full"); }, "a device"},
  };
  return targets;
}

class SpecialTargetTest : public FilesTest {
 protected:
  // Runs `write` against each special target and checks it was refused and nothing changed.
  void ExpectEachRefused(const std::function<bool(const std::string& target, std::string* error)>& write) {
    for (const SpecialTarget& c : SpecialTargets()) {
      // Every recipe that creates its target uses the name "t", so the folder is emptied first; a
      // leftover would make the next creation fail.
      fs::remove_all(dir_);
      fs::create_directory(dir_);
      std::string target = c.make(dir_);
      // symlink_status examines the link itself. status would follow it and report the regular
      // file behind, hiding a replaced link.
      auto before = fs::symlink_status(target).type();
      std::string error;
      EXPECT_FALSE(write(target, &error)) << c.what;
      EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
      EXPECT_EQ(fs::symlink_status(target).type(), before) << c.what;
      EXPECT_FALSE(fs::exists(target + ".tmp")) << c.what;
      // "none" is what the dangling symlink points to; it would come into being if a write
      // followed the link.
      EXPECT_FALSE(fs::exists(At("none"))) << c.what;
      std::string kept;
      // "real" exists only in the case of the symlink to a file; a write through the link would
      // have changed its text.
      if (fs::exists(At("real")) && engine::Files::ReadAll(At("real"), kept)) {
        EXPECT_EQ(kept, "keep") << c.what;
      }
    }
  }
};

TEST_F(SpecialTargetTest, AWriteReplacesNothingButARegularFile) {
  ExpectEachRefused([](const std::string& t, std::string* e) { return engine::Files::WriteAtomic(t, "new", e); });
}

// A FIFO without a reader must fail at once rather than block the game.
TEST_F(SpecialTargetTest, AnAppendGoesOnlyToARegularFile) {
  ExpectEachRefused([](const std::string& t, std::string* e) { return engine::Files::Append(t, "line\n", e); });
}

TEST_F(FilesTest, AppendsCreateTheFileThenAddToItsEnd) {
  ASSERT_TRUE(engine::Files::Append(At("log.jsonl"), "one\n"));
  ASSERT_TRUE(engine::Files::Append(At("log.jsonl"), "two\n"));
  std::string text;
  ASSERT_TRUE(engine::Files::ReadAll(At("log.jsonl"), text));
  EXPECT_EQ(text, "one\ntwo\n");
}

TEST_F(FilesTest, ATemporaryFileThatIsASymlinkIsNeverFollowed) {
  std::ofstream(At("victim")) << "keep";
  // The link sits at the target's name plus ".tmp", where the write puts its temporary file.
  // Following it would overwrite the victim with "new".
  fs::create_symlink(At("victim"), At("save.dat.tmp"));
  std::string error;
  EXPECT_FALSE(engine::Files::WriteAtomic(At("save.dat"), "new", &error));
  EXPECT_NE(error.find("a symlink"), std::string::npos) << error;
  std::string kept;
  ASSERT_TRUE(engine::Files::ReadAll(At("victim"), kept));
  EXPECT_EQ(kept, "keep");
}

TEST_F(FilesTest, ReadsRefuseSpecialFilesAtOnceAndHoldASizeLimit) {
  mkfifo(At("fifo").c_str(), 0644);  // no writer: an open that waited would never return
  std::ofstream(At("big")) << std::string(100, 'x');
  struct Case {
    std::string path;
    std::size_t limit;
    const char* reason;
  };
  // "big" holds 100 bytes: a limit of 99 refuses it, and the limit of 100 tried after the loop
  // admits it, so the limit is inclusive.
  const Case cases[] = {
      {At("fifo"), 0, "a FIFO"},
      {"/dev/zero", 0, "a device"},
      {dir_, 0, "is a folder"},
      {At("big"), 99, "more than the 99"},
      {At("missing"), 0, "No such file"},
  };
  for (const Case& c : cases) {
    // Starts non-empty so that the last check proves a failed read clears the output rather than
    // leaving old data in it.
    std::string out = "stale", error;
    EXPECT_FALSE(engine::Files::ReadAll(c.path, out, &error, c.limit)) << c.path;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.path << ": " << error;
    EXPECT_EQ(out, "");
  }
  std::string out;
  EXPECT_TRUE(engine::Files::ReadAll(At("big"), out, nullptr, 100));
  EXPECT_EQ(out.size(), 100u);
}

TEST_F(FilesTest, AKeptCopyNeverReplacesAnEarlierOneEvenASpecialFile) {
  std::ofstream(At("save.dat")) << "broken";
  // The FIFO occupies the first name for a kept copy, so the copy has to move on to ".damaged.2".
  // Existence alone makes a name taken, whatever kind of file holds it.
  mkfifo(At("save.dat.damaged").c_str(), 0644);
  std::string kept;
  ASSERT_TRUE(engine::Files::KeepAside(At("save.dat"), &kept));
  EXPECT_EQ(kept, At("save.dat.damaged.2"));
  EXPECT_EQ(fs::symlink_status(At("save.dat.damaged")).type(), fs::file_type::fifo);
  std::string copy;
  ASSERT_TRUE(engine::Files::ReadAll(kept, copy));
  EXPECT_EQ(copy, "broken");
}

}  // namespace
