/*
 * Checks how the data folder is chosen, created and reported, how paths are joined, and how whole
 * files are written, read and kept aside. The tests work on the real environment and the real file
 * system, so they clean up after themselves: ScopedEnv restores variables, and folders from
 * FreshDir are removed at the end of a test. FreshDir only clears a path, so a test that needs the
 * folder to exist creates it first. Two tests use the cleared path in other ways, one as a plain
 * file and one as a folder that the engine must create.
 */
#include "engine/platform/paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/files.h"
#include "support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  // A null value unsets the variable, which is a different case from setting it to an empty
  // string. The old value is copied before the change, because the pointer from getenv may not
  // survive setenv. The name is kept as a bare pointer and must outlive the object, as string
  // literals do.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  // Empty when the variable was not set before, so that the destructor unsets it again instead of
  // leaving it set to an empty string.
  std::optional<std::string> old_;
};

// The process id in the name keeps test processes running side by side apart, and remove_all
// clears what an earlier run with the same id may have left.
fs::path FreshDir(const char* name) {
  fs::path dir = fs::temp_directory_path() / ("tarvek_platform_" + std::string(name) + "_" + std::to_string(getpid()));
  fs::remove_all(dir);
  return dir;
}

TEST(Paths, DefaultDataDirFollowsTheEnvironment) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* expected;
  };
  const Case cases[] = {
      {"/data/xdg", "/home/p", "/data/xdg/tarvek"},
      {"/data/xdg/", "/home/p", "/data/xdg/tarvek"},
      {"relative/xdg", "/home/p", "/home/p/.local/share/tarvek"},  // a relative XDG path is ignored
      {"", "/home/p", "/home/p/.local/share/tarvek"},
      {nullptr, nullptr, "tarvek-data"},
  };
  for (const Case& c : cases) {
    // Both guards live for one pass of the loop, so the environment is back to its old state
    // before the next case sets its own.
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    ScopedEnv home("HOME", c.home);
    // Streaming a null char pointer is undefined, so the unset case prints a placeholder.
    EXPECT_EQ(engine::Paths::DefaultDataDir(), c.expected) << (c.xdg ? c.xdg : "(unset)");
  }
}

TEST(Paths, ConfiguredDataDirIsCreated) {
  // Two missing levels below the fresh folder make sure that parent folders are created too.
  fs::path dir = FreshDir("data") / "nested" / "deeper";
  engine::EngineConfig config = testing_support::TestConfig();
  // The trailing slash must not show up in the path that is reported back.
  config.dataDir = dir.string() + "/";
  engine::Engine engine(config);
  EXPECT_EQ(engine::Paths::persistentDataPath(), dir.string());
  EXPECT_TRUE(fs::is_directory(dir));
  // Two steps up from "nested/deeper" is the folder from FreshDir, so nothing of the test is left
  // behind.
  fs::remove_all(dir.parent_path().parent_path());
}

TEST(Paths, DataDirThatCannotBeCreatedIsLogged) {
  fs::path blocker = FreshDir("blocker");
  // A plain file now stands where a parent folder is needed, so creating "sub" below it has to
  // fail.
  ASSERT_TRUE(engine::Files::WriteAtomic(blocker.string(), "x"));
  engine::EngineConfig config = testing_support::TestConfig();
  config.dataDir = (blocker / "sub").string();
  engine::Engine engine(config);
  engine::Log::SetConsoleEnabled(false);
  engine::LogCapture log;
  engine::Paths::persistentDataPath();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Cannot create the data folder"));
  engine::Log::SetConsoleEnabled(true);
  fs::remove(blocker);
}

TEST(Paths, Join) {
  EXPECT_EQ(engine::Paths::Join("a", "b"), "a/b");
  EXPECT_EQ(engine::Paths::Join("a/", "b"), "a/b");
  EXPECT_EQ(engine::Paths::Join("", "b"), "b");
  EXPECT_EQ(engine::Paths::Join("a", "/b"), "/b");
}

TEST(Files, AtomicWriteReplacesWholeFile) {
  fs::path dir = FreshDir("files");
  fs::create_directories(dir);
  std::string path = (dir / "save.dat").string();
  // The explicit length of 5 keeps the zero byte and what follows it; without it the string would
  // end after "a".
  std::string binary("a\0b\nc", 5);
  ASSERT_TRUE(engine::Files::WriteAtomic(path, "a much longer first version"));
  // The second content is shorter than the first, so a write that did not replace the whole file
  // would leave the old tail behind.
  ASSERT_TRUE(engine::Files::WriteAtomic(path, binary));
  std::string back;
  ASSERT_TRUE(engine::Files::ReadAll(path, back));
  EXPECT_EQ(back, binary);
  EXPECT_FALSE(fs::exists(path + ".tmp"));

  // Kept aside as a copy: the original stays until a write replaces it.
  ASSERT_TRUE(engine::Files::KeepAside(path));
  std::string kept;
  ASSERT_TRUE(engine::Files::ReadAll(path + ".damaged", kept));
  EXPECT_EQ(kept, binary);
  EXPECT_TRUE(engine::Files::Exists(path));
  fs::remove_all(dir);
}

TEST(Files, FailuresSayWhy) {
  fs::path dir = FreshDir("fail");
  // The old text shows that a failed read empties the output instead of leaving earlier content in
  // it.
  std::string out = "stale", error;
  EXPECT_FALSE(engine::Files::ReadAll((dir / "missing").string(), out, &error));
  EXPECT_EQ(out, "");
  EXPECT_FALSE(error.empty());
  error.clear();
  // The parent folder "no" does not exist, and the write must fail rather than create it.
  EXPECT_FALSE(engine::Files::WriteAtomic((dir / "no" / "folder").string(), "x", &error));
  EXPECT_FALSE(error.empty());
  fs::create_directories(dir);
  error.clear();
  EXPECT_FALSE(engine::Files::ReadAll(dir.string(), out, &error));
  EXPECT_EQ(error, "is a folder");
  fs::remove_all(dir);
}

}  // namespace

// The first copy takes the name ".damaged" and the second ".damaged.2", so the older content
// survives. KeepAside reports the name it used through its second argument, and after the loop
// that is the name of the second copy.
TEST(Files, EarlierDamagedCopiesAreNeverReplaced) {
  fs::path dir = FreshDir("aside");
  fs::create_directories(dir);
  std::string path = (dir / "save.dat").string(), kept;
  for (const char* content : {"first", "second"}) {
    ASSERT_TRUE(engine::Files::WriteAtomic(path, content));
    ASSERT_TRUE(engine::Files::KeepAside(path, &kept));
  }
  EXPECT_EQ(kept, path + ".damaged.2");
  std::string first, second;
  ASSERT_TRUE(engine::Files::ReadAll(path + ".damaged", first));
  ASSERT_TRUE(engine::Files::ReadAll(path + ".damaged.2", second));
  EXPECT_EQ(first, "first");
  EXPECT_EQ(second, "second");
  fs::remove_all(dir);
}
