#include "engine/render/png_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

// A screenshot is written like a save: what is not a regular file at its path stays as it is.
TEST(PngWriterTargets, RefusesToReplaceASymlinkOrADevice) {
  engine::Framebuffer fb(2, 2);
  std::string dir = ::testing::TempDir() + "png-targets";
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir + "/real.png") << "keep";
  fs::create_symlink(dir + "/real.png", dir + "/link.png");
  for (const std::string& path : {dir + "/link.png", std::string("/dev/full")}) {
    auto before = fs::symlink_status(path).type();
    std::string error;
    EXPECT_FALSE(engine::WritePngFile(path, fb, &error)) << path;
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    EXPECT_EQ(fs::symlink_status(path).type(), before) << path;
  }
  std::ifstream in(dir + "/real.png");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), "keep");
  fs::remove_all(dir);
}

}  // namespace
