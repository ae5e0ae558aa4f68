// Authored data written to hurt: deep nesting, templates that build themselves, huge numbers and
// links that lead out of the resources folder. Each is refused with a message naming the file,
// and the rest of what was asked for still loads.
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/assets/templates.h"
#include "engine/core/json_read.h"
#include "engine/core/log.h"
#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "support/game_fixture.h"
#include "test_components.h"

namespace assets_test {
namespace {

namespace fs = std::filesystem;
using engine::GameObject;
using engine::LogLevel;
using engine::Vec2;
namespace Resources = engine::Resources;
namespace Templates = engine::Templates;

// An engine reading authored data from a temporary folder that each test fills.
class HostileDataTest : public ::testing::Test {
 protected:
  // The folders exist before the engine that reads from them is built. The resource cache is
  // shared between engines, so it is cleared to keep files of earlier tests out. Console output is
  // off because these tests cause errors on purpose; log_ still captures them.
  HostileDataTest() : root_(testing_support::MakeTempFolder("tarvek-res-")), outside_(root_ + "-outside") {
    engine::Log::SetConsoleEnabled(false);
    engine::EngineConfig c;
    c.headless = true;
    c.seed = 1;
    c.resourcesDir = root_ + "/res";
    fs::create_directories(c.resourcesDir);
    fs::create_directories(outside_);
    engine_ = std::make_unique<engine::Engine>(c);
    Resources::ClearCache();
    RegisterTestComponents();
  }
  ~HostileDataTest() override {
    // The engine goes first, while its folder still exists. The error_code overloads keep a failed
    // removal from throwing out of the destructor.
    engine_.reset();
    Resources::ClearCache();
    std::error_code ec;
    fs::remove_all(root_, ec);
    fs::remove_all(outside_, ec);
    engine::Log::SetConsoleEnabled(true);
  }

  // Takes a file name with its extension, while the Resources and Templates calls name the same
  // file without it: "Good.json" is written, "Good" is loaded.
  std::string Res(const std::string& name) const { return root_ + "/res/" + name; }
  void Write(const std::string& file, const std::string& text) {
    fs::create_directories(fs::path(file).parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_->Tick(engine_->time().fixedDeltaTime);
  }
  int Objects() const { return engine_->activeScene().ObjectCount(); }
  std::string Logged() const {
    std::string all;
    for (const auto& line : log_.lines()) all += line.text + "\n";
    return all;
  }

  // The order matters: members are initialised as declared, and outside_ is built from root_.
  std::string root_, outside_;
  std::unique_ptr<engine::Engine> engine_;
  engine::LogCapture log_;
};

// Objects nested `depth` deep, each named D<level>; `innermost` is the last one's extra text.
std::string NestedObjects(int depth, const std::string& innermost = "") {
  // NestedObjects(2, "X") gives {"name": "D0", "children": [{"name": "D1", "children": [X]}]}.
  // Every object adds two levels of JSON nesting, its own braces and the children array.
  std::string text;
  for (int i = 0; i < depth; ++i) text += "{\"name\": \"D" + std::to_string(i) + "\", \"children\": [";
  text += innermost;
  for (int i = 0; i < depth; ++i) text += "]}";
  return text;
}

TEST_F(HostileDataTest, LinksLeadingOutOfTheFolderAreRefused) {
  Write(outside_ + "/Secret.json", "{\"name\": \"Secret\"}");
  Write(Res("Good.json"), "{\"name\": \"Good\"}");
  fs::create_symlink("/etc/passwd", Res("Passwd.txt"));
  fs::create_symlink(outside_ + "/Secret.json", Res("Secret.json"));
  // Here the folder is the link and the file in it is an ordinary one, so a check of the last part
  // of the path alone would miss it.
  fs::create_symlink(outside_, Res("Outside"));
  // A relative target is resolved from the folder that holds the link, so this one stays inside.
  fs::create_symlink("Good.json", Res("Alias.json"));
  struct Case {
    const char* path;
    const char* leadsTo;
  };
  const Case refused[] = {{"Passwd", "/etc/passwd"}, {"Secret", "Secret.json"}, {"Outside/Secret", "Secret.json"}};
  for (const Case& c : refused) {
    // Cleared for each case, so a message found below belongs to this path and not to an earlier
    // one.
    log_.Clear();
    // Each way in is tried, since a refusal in one of them would not show that the others refuse
    // too.
    EXPECT_FALSE(Resources::Exists(c.path)) << c.path;
    EXPECT_EQ(Resources::LoadText(c.path), nullptr) << c.path;
    EXPECT_EQ(Resources::LoadJson(c.path), nullptr) << c.path;
    EXPECT_EQ(Templates::Instantiate(c.path), nullptr) << c.path;
    EXPECT_TRUE(log_.Contains(LogLevel::Error, std::string("Resource '") + c.path + "' was refused")) << c.path;
    EXPECT_TRUE(log_.Contains(c.leadsTo)) << c.path;
    EXPECT_TRUE(log_.Contains("outside the resources folder")) << c.path;
  }
  // A link that stays inside the folder is an ordinary file.
  log_.Clear();
  ASSERT_NE(Resources::LoadJson("Alias"), nullptr);
  EXPECT_EQ((*Resources::LoadJson("Alias"))["name"], "Good");
  EXPECT_TRUE(log_.lines().empty());
  // The refused templates must not have left half-built objects in the scene.
  EXPECT_EQ(Objects(), 0);
}

TEST_F(HostileDataTest, TooDeepOrTooLargeFilesAreRefusedBeforeParsing) {
  // Nesting this deep could exhaust the stack of a reader that recurses once per level, so the
  // depth has to be found out before parsing. The 20000 objects below come to 40000 levels, as
  // each one brings an array with it.
  Write(Res("DeepArray.json"), std::string(100000, '[') + std::string(100000, ']'));
  Write(Res("DeepObjects.json"), NestedObjects(20000));
  for (const char* path : {"DeepArray", "DeepObjects"}) {
    log_.Clear();
    EXPECT_EQ(Resources::LoadJson(path), nullptr) << path;
    EXPECT_TRUE(log_.Contains(LogLevel::Error, std::string("Resource '") + path + "'")) << path;
    EXPECT_TRUE(log_.Contains(std::string(path) + ".json")) << path;
    EXPECT_TRUE(log_.Contains("levels deep, more than the 128 allowed")) << path;
  }
  // A file past the size limit is not even read (a sparse file: no disk is spent on it).
  Write(Res("Huge.json"), "{}");
  // One byte over the limit is the smallest size that must be refused.
  fs::resize_file(Res("Huge.json"), engine::kMaxDataFileBytes + 1);
  log_.Clear();
  // Read as plain text here, so the size limit is shown to hold outside JSON loading as well.
  EXPECT_EQ(Resources::LoadText("Huge"), nullptr);
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "Resource 'Huge'")) << Logged();
  EXPECT_TRUE(log_.Contains("bytes a data file may have")) << Logged();
  // Comments stay allowed in authored files.
  Write(Res("Commented.json"), "// a door\n{\"name\": /* the name */ \"Door\"}");
  ASSERT_NE(Resources::LoadJson("Commented"), nullptr);
}

TEST_F(HostileDataTest, ObjectsNestedTooDeepAcrossTemplatesAreLeftOutAndTheRestLoads) {
  // 40 levels in each file, the inner file included at the bottom of the outer one: 80 in all.
  Write(Res("Inner.json"), NestedObjects(40));
  // Each file passes the reader's limit of 128 JSON levels by itself: 40 objects make 80 levels,
  // and the outer file adds 3 more. Only the built objects go past 64, which leaves the cut to the
  // template builder.
  Write(Res("Outer.json"), "{\"name\": \"Outer\", \"children\": [" +
                               NestedObjects(40, "{\"template\": \"Inner\", \"name\": \"In\"}") +
                               ", {\"name\": \"After\"}]}");
  GameObject* root = Templates::Instantiate("Outer");
  ASSERT_NE(root, nullptr);
  // The root, 40 outer and 40 inner objects would be 81, so 17 are left out. They go as one branch
  // with one message, not one message each.
  EXPECT_EQ(log_.Count("objects nest deeper than 64 levels: this one is left out with what it holds"), 1);
  // The message names the inner template and the path within it, which is the file an author would
  // have to change.
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "Template 'Inner': object 'D0/D1/D2/")) << Logged();
  // This child comes after the branch that was cut, so finding it shows that building went on.
  EXPECT_NE(root->transform()->Find("After"), nullptr);
  int depth = 0;
  // The walk follows first children and counts the steps between objects, so the root is added
  // afterwards.
  for (engine::Transform* t = root->transform(); t->childCount() > 0; t = t->GetChild(0)) ++depth;
  EXPECT_EQ(depth + 1, Templates::kMaxObjectDepth);  // 64 objects in a row, the root among them
}

TEST_F(HostileDataTest, AnInMemoryTreeThousandsDeepIsCutAtTheLimit) {
  // Built by code, so never checked by the file reader: the builder bounds itself.
  nlohmann::json tree = {{"name", "Leaf"}};
  // Moving the tree into its new parent avoids copying everything built so far at each of the
  // 20000 steps.
  for (int i = 0; i < 20000; ++i)
    tree = nlohmann::json{{"name", "N"}, {"children", nlohmann::json::array({std::move(tree)})}};
  GameObject* root = Templates::InstantiateTree(tree, "Generated");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(log_.Count("objects nest deeper than 64 levels"), 1);
  // Each level holds a single object, so the scene's count equals the depth that was built.
  EXPECT_EQ(Objects(), Templates::kMaxObjectDepth);
  // Dismantled level by level: the library's own destruction of a deep tree recurses.
  while (!tree["children"].empty()) {
    // The child is moved into a local first, so it no longer belongs to the tree when the tree is
    // overwritten. On the leaf, the subscript adds a null "children", which counts as empty and
    // ends the loop.
    nlohmann::json child = std::move(tree["children"][0]);
    tree = std::move(child);
  }
}

// Files are pairs of a name without extension and its text. The message holds only the chain of
// templates, which the test appends to the common start of the error.
struct CycleCase {
  const char* name;
  std::vector<std::pair<std::string, std::string>> files;
  const char* message;
};

TEST_F(HostileDataTest, TemplatesThatBuildThemselvesThroughReferencesAreRefused) {
  // Writes a template whose one component instantiates another template, on waking if early is
  // true and at start otherwise. The two happen at different times, so the loop has to be caught
  // in both.
  auto factory = [](const std::string& name, const std::string& spawn, bool early) {
    return "{\"name\": \"" + name + "\", \"components\": [{\"type\": \"Factory\", \"spawn\": \"" + spawn +
           "\", \"early\": " + (early ? "true" : "false") + "}]}";
  };
  const CycleCase cases[] = {
      {"itself at start", {{"Self", factory("Self", "Self", false)}}, "Self -> Self"},
      {"itself on waking", {{"Self", factory("Self", "Self", true)}}, "Self -> Self"},
      {"A, B, A at start",
       {{"Self", factory("A", "B", false)}, {"B", factory("B", "Self", false)}},
       "Self -> B -> Self"},
      {"through a nested template",
       {{"Self", "{\"name\": \"A\", \"children\": [{\"template\": \"Maker\"}]}"},
        {"Maker", factory("M", "Self", false)}},
       "Self -> Maker -> Self"},
  };
  for (const CycleCase& c : cases) {
    log_.Clear();
    // The cases write different text to the same file names. Without clearing, a later case would
    // get the "Self" cached by an earlier one.
    Resources::ClearCache();
    for (const auto& [file, text] : c.files) Write(Res(file + ".json"), text);
    GameObject* root = Templates::Instantiate("Self");
    // The outermost build still succeeds; what is refused is the instantiation that would close
    // the circle.
    ASSERT_NE(root, nullptr) << c.name;
    // Components that spawn at start do so while frames run, and each new object could start
    // another, so a few frames give a runaway chain time to show.
    Frames(3);
    // An upper bound is enough: the cases build different numbers of objects, but an endless chain
    // would soon pass 4.
    EXPECT_LE(Objects(), 4) << c.name;
    EXPECT_TRUE(log_.Contains(LogLevel::Error,
                              "Template 'Self' couldn't be built: it instantiates itself through an "
                              "object reference: " +
                                  std::string(c.message)))
        << c.name;
    // Removed at once so that the next case counts its own objects from a scene without this tree.
    engine_->DestroyImmediate(root);
  }
}

TEST_F(HostileDataTest, AFactoryMakingOtherTemplatesStillWorks) {
  Write(Res("Spark.json"), "{\"name\": \"Spark\"}");
  Write(Res("Maker.json"), "{\"name\": \"Maker\", \"components\": [{\"type\": \"Factory\", \"spawn\": \"Spark\"}]}");
  // Using the same template twice side by side is not a circle. A check that only asked whether a
  // template had been seen before would wrongly refuse the second one.
  Write(Res("Room.json"), "{\"name\": \"Room\", \"children\": [{\"template\": \"Maker\"}, {\"template\": \"Maker\"}]}");
  GameObject* room = Templates::Instantiate("Room");
  ASSERT_NE(room, nullptr);
  Frames(2);
  // One room, two makers and the spark each of them made.
  EXPECT_EQ(Objects(), 5);
  EXPECT_TRUE(log_.lines().empty());
  // Made again later, from outside any build, the reference still builds.
  GameObject* maker = room->transform()->GetChild(0)->gameObject();
  // The chain of templates being built must be empty again by now; an entry left behind could make
  // this ordinary call look like a circle.
  EXPECT_NE(maker->GetComponent<Factory>()->spawn.Instantiate(), nullptr);
}

struct BadNumber {
  const char* json;  // one object's text
  const char* message;
};

TEST_F(HostileDataTest, HugeAndWrongNumbersKeepTheDefaultAndNameTheField) {
  // The values fail for different reasons. 1e39 does not fit in a float, whose largest value is
  // about 3.4e38. 3000000000 is whole but above 2147483647, the largest 32-bit int, while 1e30 is
  // not accepted as a whole number at all. -20000000 would fit in a float, so scale has a tighter
  // range of its own.
  const BadNumber cases[] = {
      {R"("position": [1e39, 0])", "object 'N', field 'position': 1e+39 is outside"},
      {R"("rotation": 1e300)", "object 'N', field 'rotation': 1e+300 is outside"},
      {R"("scale": 1e39)", "object 'N', field 'scale': 1e+39 is outside"},
      {R"("scale": [1, -2e7])", "object 'N', field 'scale': -20000000 is outside"},
      {R"("components": [{"type": "Spinner", "rotationSpeed": 1e39}])",
       "object 'N', field 'Spinner.rotationSpeed': 1e+39 is outside"},
      {R"("components": [{"type": "Spinner", "offset": {"x": 0, "y": -1e10}}])",
       "object 'N', field 'Spinner.offset': -10000000000 is outside"},
      {R"("components": [{"type": "Spinner", "teeth": 3000000000}])",
       "object 'N', field 'Spinner.teeth': 3000000000 is outside"},
      {R"("components": [{"type": "Spinner", "teeth": 1e30}])",
       "object 'N', field 'Spinner.teeth': expected a whole number"},
      {R"("components": [{"type": "Spinner", "cause": 1e12}])",
       "object 'N', field 'Spinner.cause': 1000000000000 is outside"},
      {R"("components": [{"type": "Spinner", "tint": [2, 0, 0]}])",
       "object 'N', field 'Spinner.tint': colour channels go from 0 to 1"},
      {R"("components": [{"type": "Spinner", "speeds": [1, 1e39]}])",
       "object 'N', field 'Spinner.speeds[1]': 1e+39 is outside"},
      {R"("layer": 1e30)", "object 'N', field 'layer': expected a whole number"},
  };
  for (const BadNumber& c : cases) {
    log_.Clear();
    // Each case is only a fragment, one field that is put behind the name to complete the object.
    nlohmann::json tree = nlohmann::json::parse(std::string("{\"name\": \"N\", ") + c.json + "}");
    GameObject* n = Templates::InstantiateTree(tree, "Numbers");
    ASSERT_NE(n, nullptr) << c.json;
    EXPECT_TRUE(log_.Contains(LogLevel::Error, std::string("Template 'Numbers': ") + c.message)) << Logged();
    // Exactly one line: the bad field is reported once and causes no further errors.
    EXPECT_EQ(log_.lines().size(), 1u) << c.json;
    // A pair with one bad number is dropped whole. For "scale": [1, -2e7] the result is the
    // default (1, 1), and no half of the pair is mixed with it. Fields the case does not mention
    // hold their defaults anyway, so the same checks fit all cases.
    EXPECT_EQ(n->transform()->localPosition(), Vec2(0, 0)) << c.json;
    EXPECT_EQ(n->transform()->localScale(), Vec2(1, 1)) << c.json;
    EXPECT_EQ(n->transform()->localRotation(), 0.0f) << c.json;
    // Only the cases that list a component have a Spinner, so the others skip this block.
    if (auto* s = n->GetComponent<Spinner>()) {
      EXPECT_EQ(s->rotationSpeed, 90.0f) << c.json;
      EXPECT_EQ(s->offset, Vec2(0, 0)) << c.json;
      EXPECT_EQ(s->teeth, 0) << c.json;
      EXPECT_EQ(s->cause, Cause::DEFAULT) << c.json;
    }
    engine_->DestroyImmediate(n);
  }
  // Values made by code can hold what JSON text cannot.
  log_.Clear();
  // Infinity lies beyond any finite bound, so it is refused as out of range like the large numbers
  // above, and the position stays at its default.
  nlohmann::json tree = {{"name", "N"}, {"position", {std::numeric_limits<double>::infinity(), 0}}};
  GameObject* n = Templates::InstantiateTree(tree, "Numbers");
  EXPECT_TRUE(log_.Contains("object 'N', field 'position': inf is outside"));
  EXPECT_EQ(n->transform()->localPosition(), Vec2(0, 0));
}

}  // namespace
}  // namespace assets_test
