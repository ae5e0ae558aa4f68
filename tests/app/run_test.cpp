// Runs the real tarvek executable: exit codes, messages, and repeatable traces.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Result {
  // Stays -1 when the shell did not exit normally; a real exit status lies between 0 and 255, so
  // the two cannot be confused.
  int exitCode = -1;
  std::string out, err;
};

// Returns the bytes unchanged. A file that cannot be opened gives an empty string, so a missing
// output shows up as a failed search in the caller and not as an error here.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Gives each test a folder of its own and drives the program through it: Write puts input files
// there, Run starts the executable with that folder as its working directory, and Read fetches
// what it left behind. Nothing is linked in from the program, so the tests see just its exit code,
// its output and its files.
class RunTest : public ::testing::Test {
 protected:
  RunTest() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The test name and the process id keep tests that run in parallel apart. An old process may
    // have had the same id, so leftovers are deleted before the folder is made.
    dir_ = fs::temp_directory_path() / ("tarvek_run_" + std::string(info->name()) + "_" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  // Also runs after a failed ASSERT or a skip, so the folder goes away however the test ended.
  ~RunTest() override { fs::remove_all(dir_); }

  // Runs tarvek in the test's folder with a private data folder, and with no display at all,
  // as under CI: a headless run that touched SDL video would fail here.
  // `shell` goes before the command, in the same shell (limits, traps).
  Result Run(const std::vector<std::string>& args, const std::string& shell = "") {
    // The cd comes first, so relative paths in the arguments, and the two output files below,
    // resolve inside the test's folder.
    std::string cmd = "cd '" + dir_.string() + "' && " + shell + " env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 " +
                      "XDG_DATA_HOME='" + (dir_ / "xdg").string() + "' '" + TARVEK_BINARY + "'";
    // Single quotes carry spaces and shell characters through unchanged. An argument must not
    // itself hold a single quote, which would end the quoting early.
    for (const std::string& a : args) cmd += " '" + a + "'";
    // Each run overwrites out.txt and err.txt, which is why their text is copied into the Result
    // before returning. Standard input is empty, so a program that waited for input would see its
    // end at once.
    cmd += " >out.txt 2>err.txt </dev/null";
    Result r;
    int status = std::system(cmd.c_str());
    // std::system returns a wait status, not an exit code: the code must be unpacked, and is
    // meaningful only after a normal exit.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = ReadFile(dir_ / "out.txt");
    r.err = ReadFile(dir_ / "err.txt");
    return r;
  }
  // Replaces a file of the same name. The temporary stream closes at the end of the statement, so
  // the text is in place before a following Run reads it.
  void Write(const std::string& name, const std::string& text) { std::ofstream(dir_ / name) << text; }
  // A resources folder that holds the game's folders but nothing in them.
  std::string BareResources() {
    fs::create_directories(dir_ / "bare_resources" / "Scenes");
    fs::create_directories(dir_ / "bare_resources" / "GameModes");
    return (dir_ / "bare_resources").string();
  }
  std::string Read(const std::string& name) { return ReadFile(dir_ / name); }

  fs::path dir_;
};

TEST_F(RunTest, HelpPrintsUsage) {
  Result r = Run({"--help"});
  EXPECT_EQ(r.exitCode, 0);
  // rfind with position 0 can match only at the very start, so this asks whether the output begins
  // with the usage line.
  EXPECT_EQ(r.out.rfind("usage: tarvek", 0), 0u) << r.out;
}

TEST_F(RunTest, UsageErrorsExitWithTwo) {
  const std::vector<std::vector<std::string>> cases = {
      {"--bogus"}, {"--headless", "--seconds"}, {"--seed", "x"}, {"--mode", "Arcade"}};
  for (const auto& args : cases) {
    Result r = Run(args);
    // Code 2 is for a command line that cannot be used; the runs that fail for other reasons in
    // these tests end with 1.
    EXPECT_EQ(r.exitCode, 2) << args[0];
    EXPECT_NE(r.err.find("tarvek: "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("usage: tarvek"), std::string::npos) << r.err;
  }
}

TEST_F(RunTest, BadScriptStopsTheRunBeforeItStarts) {
  // Entry 0 is valid, so the message must carry the index of the bad one, 1.
  Write("bad.json", R"([{"t": 0, "press": [0, 0]}, {"t": 1, "key": "Esc"}])");
  Result r = Run({"--headless", "--script", "bad.json", "--trace", "t.jsonl"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("bad.json: entry 1: unknown key \"Esc\""), std::string::npos) << r.err;
  // The script has to be checked before the trace file is opened, or a refused run would leave a
  // trace behind or wipe an older one.
  EXPECT_FALSE(fs::exists(dir_ / "t.jsonl"));

  r = Run({"--headless", "--script", "missing.json"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("missing.json: cannot read the script"), std::string::npos) << r.err;
}

TEST_F(RunTest, HeadlessRunStopsAtTheGivenGameTime) {
  // Resources without a start-up scene: the run stands in an empty one.
  Result r = Run({"--headless", "--seconds", "0.5", "--trace", "t.jsonl", "--data-dir", "data/deep", "--resources",
                  BareResources()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  std::string trace = Read("t.jsonl");
  EXPECT_NE(trace.find("No start-up scene in the resources"), std::string::npos) << trace;
  EXPECT_NE(trace.find(R"("kind":"scene","name":"Empty")"), std::string::npos) << trace;
  // Frame 25 at 0.50 s means steps of 0.02 s.
  EXPECT_NE(trace.find("tarvek run ended at frame 25, 0.50 s of game time"), std::string::npos) << trace;
  // Neither data nor data/deep existed before, so the program has to create the whole path.
  EXPECT_TRUE(fs::is_directory(dir_ / "data/deep"));
}

// The whole start-up, from a fresh data folder each time, repeats byte for byte too.
TEST_F(RunTest, GameStartsInTheStartUpSceneTheSameWayEachTime) {
  // The start-up scene is looked for in the real resources, and the test is skipped rather than
  // failed while it is absent.
  if (!fs::exists(fs::path(TARVEK_RESOURCES_DIR) / "Scenes/Startup.json")) GTEST_SKIP() << "no start-up scene yet";
  // All three entries fall before the end at 2.5 s. The points have no "screen" flag, so they are
  // world positions, and the press is held for 0.1 s.
  Write("back.json", R"([{"t": 1.5, "key": "Escape"}, {"t": 1.8, "press": [0, 10]}, {"t": 1.9, "release": [0, 10]}])");
  std::string traces[2];
  for (int i = 0; i < 2; ++i) {
    // Between the two runs only the data folder and the trace file have different names, so a
    // trace that recorded either name would break the comparison below.
    std::string name = "run" + std::to_string(i);
    Result r = Run({"--headless", "--seed", "9", "--seconds", "2.5", "--script", "back.json", "--data-dir",
                    name + "-data", "--trace", name + ".jsonl"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    traces[i] = Read(name + ".jsonl");
  }
  EXPECT_EQ(traces[0], traces[1]);
  size_t first = traces[0].find(R"("kind":"scene")");
  ASSERT_NE(first, std::string::npos) << traces[0];
  // Finding the Startup record at the same offset as the first scene record proves that it comes
  // first; a plain search would also accept it later in the trace.
  EXPECT_EQ(traces[0].find(R"("kind":"scene","name":"Startup")"), first) << traces[0];
  EXPECT_NE(traces[0].find(R"("kind":"event")"), std::string::npos) << traces[0];
}

TEST_F(RunTest, UnwritableTraceFailsTheRun) {
  // A missing parent folder is an error for a trace, while the data folder is created on demand.
  Result r = Run({"--headless", "--seconds", "0.1", "--trace", "no/such/folder/t.jsonl"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("Cannot write the trace file 'no/such/folder/t.jsonl'"), std::string::npos) << r.err;
}

TEST_F(RunTest, AResourcesFolderWithoutTheGameIsRefused) {
  Write("a_file", "x");
  fs::create_directories(dir_ / "empty");
  fs::create_directories(dir_ / "scenes_only" / "Scenes");
  struct Case {
    std::string folder;
    const char* message;
  };
  // Each case gets one check further than the one before: the path exists, it is a folder, it
  // holds Scenes, it holds GameModes.
  const Case cases[] = {
      {"missing", "--resources 'missing': no such folder"},
      {"a_file", "--resources 'a_file': not a folder"},
      {"empty", "--resources 'empty': no game data there (no Scenes folder)"},
      {"scenes_only", "--resources 'scenes_only': no game data there (no GameModes folder)"},
  };
  for (const Case& c : cases) {
    Result r = Run({"--headless", "--seconds", "0.1", "--resources", c.folder});
    EXPECT_EQ(r.exitCode, 1) << c.folder;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}

// A trace or a screenshot never replaces a device, a symlink, a FIFO or a folder: the run is
// refused before it starts and what stands there is left as it is.
TEST_F(RunTest, OutputsReplaceOnlyRegularFiles) {
  // The link below points to this file, so its text shows whether anything was written through the
  // link.
  Write("real.png", "keep");
  fs::create_symlink(dir_ / "real.png", dir_ / "link.png");
  // Nothing reads from this FIFO, so a plain blocking open for writing would hang the run instead
  // of failing it.
  mkfifo((dir_ / "fifo").c_str(), 0644);
  fs::create_directories(dir_ / "folder");
  struct Case {
    const char* option;
    std::string target;
    const char* kind;
  };
  const Case cases[] = {
      {"--screenshot", "/dev/full", "a device"}, {"--screenshot", "link.png", "a symlink"},
      {"--screenshot", "fifo", "a FIFO"},       {"--trace", "/dev/full", "a device"},
      {"--trace", "link.png", "a symlink"},     {"--trace", "fifo", "a FIFO"},
      {"--trace", "folder", "a folder"},
  };
  for (const Case& c : cases) {
    // The test process does not run inside dir_, so relative targets are joined to it here, while
    // /dev/full is used as it stands. symlink_status looks at the link itself, so a link replaced
    // by a regular file counts as a change.
    const auto before = fs::symlink_status(fs::path(c.target).is_absolute() ? fs::path(c.target) : dir_ / c.target);
    Result r = Run({"--headless", "--seconds", "0.1", "--template", "Sandbox/PhysicsSandbox", c.option, c.target});
    EXPECT_EQ(r.exitCode, 1) << c.option << " " << c.target;
    EXPECT_NE(r.err.find("'" + c.target + "': it is " + c.kind), std::string::npos) << r.err;
    const auto after = fs::symlink_status(fs::path(c.target).is_absolute() ? fs::path(c.target) : dir_ / c.target);
    EXPECT_EQ(after.type(), before.type()) << c.target;
  }
  // The type check alone would miss a write that followed the link and left it standing.
  EXPECT_EQ(Read("real.png"), "keep");
  // A screenshot asked for by the script is refused the same way, and fails the run.
  Write("shot.json", R"([{"t": 0.05, "screenshot": "link.png"}])");
  // The entry at 0.05 s falls inside the 0.1 s run, so the request is really reached.
  Result r = Run({"--headless", "--seconds", "0.1", "--template", "Sandbox/PhysicsSandbox", "--script", "shot.json"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("Screenshot \"link.png\" failed: it is a symlink"), std::string::npos) << r.err;
  EXPECT_TRUE(fs::is_symlink(dir_ / "link.png"));
  EXPECT_EQ(Read("real.png"), "keep");
}

// The empty trap makes the shell ignore XFSZ, and a program started from it inherits that. A write
// over the limit then returns an error instead of killing the process, which leaves an ordinary
// exit code to check. Three seconds of a physics scene make the trace long enough to hit the
// limit.
TEST_F(RunTest, ATraceThatCannotBeWrittenWholeFailsTheRun) {
  // The file-size limit makes writes past the first kilobyte fail, as a full disk would.
  Result r = Run({"--headless", "--seconds", "3", "--template", "Sandbox/PhysicsSandbox", "--trace", "t.jsonl"},
                 "trap '' XFSZ; ulimit -f 1;");
  EXPECT_EQ(r.exitCode, 1) << r.err;
  EXPECT_NE(r.err.find("Cannot write the trace file 't.jsonl'"), std::string::npos) << r.err;
}

TEST_F(RunTest, WindowRunWithoutADisplayFailsCleanly) {
  // Without --headless the program needs a window, and Run has removed both display variables, so
  // opening one must fail with a message and a normal exit.
  Result r = Run({"--seconds", "0.1"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("Cannot open the window"), std::string::npos) << r.err;
}

TEST_F(RunTest, ModeAndLevelStartInTheGameRoom) {
  // The bare folders pass the check for game data, so the run gets as far as looking for the game
  // room and fails there.
  Result r = Run({"--headless", "--mode", "Kunais", "--seconds", "0.1", "--resources", BareResources()});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("No game room in the resources"), std::string::npos) << r.err;

  // The refusal above needs no real resources and has already been checked when the rest is
  // skipped.
  if (!fs::exists(fs::path(TARVEK_RESOURCES_DIR) / "Scenes/GameRoom.json")) GTEST_SKIP() << "no game room yet";
  r = Run({"--headless", "--mode", "Kunais", "--level", "2", "--seconds", "0.1", "--trace", "t.jsonl"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  std::string trace = Read("t.jsonl");
  size_t first = trace.find(R"("kind":"scene")");
  ASSERT_NE(first, std::string::npos) << trace;
  // Equal offsets mean the game room is the first scene entered, with no start-up scene ahead of
  // it.
  EXPECT_EQ(trace.find(R"("kind":"scene","name":"GameRoom")"), first) << trace;

  // Nobody plays: no win or loss comes, and a run that waited for one says so.
  r = Run({"--headless", "--mode", "Standard", "--until-outcome", "--seconds", "0.5"});
  // The run above also ended at its time limit and returned 0; with --until-outcome the same
  // ending counts as a failure.
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("The run ended at 0.50 s with no outcome"), std::string::npos) << r.err;
}

TEST_F(RunTest, MissingTemplateFailsTheRun) {
  Result r = Run({"--headless", "--template", "NoSuch/Template", "--seconds", "0.1"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("The template 'NoSuch/Template' could not be loaded"), std::string::npos) << r.err;
}

TEST_F(RunTest, ScreenshotsAreWrittenAsPng) {
  // One picture is asked for by the script during the run and the other by the option, so both
  // ways are covered by one run.
  Write("shots.json", R"([{"t": 0.1, "screenshot": "mid.png"}])");
  Result r = Run({"--headless", "--script", "shots.json", "--seconds", "0.2", "--screenshot", "end.png", "--width",
                  "90", "--height", "160"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  for (const char* name : {"mid.png", "end.png"}) {
    std::string png = Read(name);
    // Stops here if the file is too short, since byte 23 is read below.
    ASSERT_GE(png.size(), 24u) << name;
    // Byte 0 of the PNG signature is not a letter; the name stands in bytes 1 to 3.
    EXPECT_EQ(png.substr(1, 3), "PNG") << name;
    // The IHDR chunk holds the width and height, big-endian, at bytes 16 and 20.
    EXPECT_EQ(static_cast<unsigned char>(png[19]), 90) << name;
    // This is the lowest of the four height bytes, enough because 160 fits in one byte. The cast
    // matters: as a signed char that byte would read as -96.
    EXPECT_EQ(static_cast<unsigned char>(png[23]), 160) << name;
  }
  r = Run({"--headless", "--seconds", "0.1", "--screenshot", "no/such/folder/x.png"});
  EXPECT_EQ(r.exitCode, 1);
}

// The same build, inputs and seed give the same trace, byte for byte, on a scene with physics.
TEST_F(RunTest, SameSeedAndScriptGiveTheSameTrace) {
  const fs::path sandbox = fs::path(TARVEK_RESOURCES_DIR) / "Sandbox/PhysicsSandbox.json";
  std::vector<std::string> common = {"--headless", "--seed", "42", "--script", "tap.json", "--seconds", "3"};
  // Uses the game's own physics scene when it is there, and otherwise a small one from the test
  // data, so the comparison runs either way.
  if (fs::exists(sandbox)) {
    common.insert(common.end(), {"--template", "Sandbox/PhysicsSandbox"});
  } else {
    common.insert(common.end(), {"--template", "FallingBoxes", "--resources", TARVEK_TEST_DATA_DIR "/app"});
  }
  Write("tap.json", R"([{"t": 0.2, "press": [-2, 3]}, {"t": 0.4, "move": [1, 2]}, {"t": 0.6, "release": [2, 2]},
                         {"t": 1.0, "key": "Escape"}])");
  // The two argument lists differ just in the name of the trace file, so any difference in content
  // comes from the run itself.
  std::vector<std::string> first = common, second = common;
  first.insert(first.end(), {"--trace", "a.jsonl"});
  second.insert(second.end(), {"--trace", "b.jsonl"});
  Result a = Run(first);
  Result b = Run(second);
  ASSERT_EQ(a.exitCode, 0) << a.err;
  ASSERT_EQ(b.exitCode, 0) << b.err;
  std::string ta = Read("a.jsonl"), tb = Read("b.jsonl");
  EXPECT_EQ(ta, tb);
  EXPECT_NE(ta.find(R"("kind":"scene")"), std::string::npos) << ta;
  EXPECT_NE(ta.find(R"("kind":"input","action":"press")"), std::string::npos) << ta;
  EXPECT_NE(ta.find(R"("kind":"input","action":"key","key":"Escape")"), std::string::npos) << ta;
  // Two broken runs could also match byte for byte, so the trace must be free of errors too.
  EXPECT_EQ(ta.find(R"("level":"error")"), std::string::npos) << ta;
}

// The trace ends with where each object came to rest, so a comparison covers the simulation.
TEST_F(RunTest, TraceEndsWithTheObjectsEndState) {
  Result r = Run({"--headless", "--template", "FallingBoxes", "--resources", TARVEK_TEST_DATA_DIR "/app", "--seconds",
                  "2", "--trace", "t.jsonl"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  std::string trace = Read("t.jsonl");
  // Frame 100 at 2.0 s is the last step of the run, at 0.02 s each. The record is searched for
  // with its frame, so an earlier one for the same object cannot match.
  size_t at = trace.find(R"({"frame":100,"t":2.0,"kind":"object","name":"Ball","x":)");
  ASSERT_NE(at, std::string::npos) << trace;
  // The search starts at the Ball's record, so the value found is the first "y" from there on.
  size_t y = trace.find("\"y\":", at);
  ASSERT_NE(y, std::string::npos);
  // The label "y": is four characters long, so the number starts at y + 4; stod stops at the first
  // character that is not part of it.
  EXPECT_LT(std::stod(trace.substr(y + 4)), 0.0) << trace.substr(at, 100);              // it started at y = 6
  EXPECT_NE(trace.find(R"("kind":"object","name":"Main Camera")"), std::string::npos);  // the default view
}

}  // namespace
