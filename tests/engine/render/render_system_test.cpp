// Drawing order, overlays, on-demand drawing and the PNG writer.
#include "engine/render/render_system.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <fstream>
#include <iterator>

#include "engine/object/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/png_writer.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine_fixture.h"

namespace {

using engine::Color;
using engine::RenderSystem;
using engine::SpriteRenderer;

// Shared pieces for the tests that go through the render system. The squares are created at the
// origin, in the middle of the camera's view, so when several overlap the centre pixel tells which
// was drawn last.
class RenderSystemTest : public testing_support::EngineTest {
 protected:
  // The MainCamera tag is what makes Camera::main() find it. The background is an unusual colour,
  // so a pixel that shows it cannot be confused with a square's pure colours.
  engine::Camera* MakeCamera() {
    auto* o = Create("Cam");
    o->SetTag("MainCamera");
    auto* c = o->AddComponent<engine::Camera>();
    c->orthographicSize = 16;
    c->backgroundColor = Color::FromRgba8(10, 20, 30);
    return c;
  }
  SpriteRenderer* Square(const char* name, const char* layer, int order, Color color) {
    auto* r = Create(name)->AddComponent<SpriteRenderer>();
    r->SetSprite("Square");
    r->SetSortingLayer(layer);
    r->sortingOrder = order;
    r->color = color;
    r->transform()->SetLocalScale({4, 4});
    return r;
  }
  // Pixel (270, 480) is the middle of the 540x960 frame, where the camera looks at world (0, 0).
  // It reads the last drawn image, so a frame has to run after a change before this shows it.
  uint32_t Centre() { return engine_.GetSystem<RenderSystem>().framebuffer().At(270, 480); }
};

// Layer outranks order: Bg with order 100 is still drawn before Fg with order -5. Within Props the
// lower order goes first, and the two squares at 3 keep their creation order, so PropsLate,
// created first, lies under PropsEarly.
TEST_F(RenderSystemTest, SortsByLayerThenOrderThenSceneOrder) {
  MakeCamera();
  auto* fg = Square("Fg", "Foreground", -5, {1, 0, 0, 1});
  auto* bg = Square("Bg", "Background", 100, {0, 1, 0, 1});
  auto* propsLate = Square("PropsLate", "Props", 3, {0, 0, 1, 1});
  auto* propsEarly = Square("PropsEarly", "Props", 3, {1, 1, 0, 1});
  auto* propsLow = Square("PropsLow", "Props", -1, {1, 0, 1, 1});
  auto& rs = engine_.GetSystem<RenderSystem>();
  std::vector<engine::Renderer*> want = {bg, propsLow, propsLate, propsEarly, fg};
  EXPECT_EQ(rs.CollectRenderers(), want);
  Frames(1);
  EXPECT_EQ(Centre(), engine::PremultipliedPixel({1, 0, 0, 1}));  // the foreground is on top
  fg->SetEnabled(false);
  Frames(1);
  EXPECT_EQ(Centre(), engine::PremultipliedPixel({1, 1, 0, 1}));  // equal layer and order: later wins
  // The object was active already and the renderer's own enabled flag is still off, so this does
  // not bring Fg back. With PropsEarly lowered to 2, PropsLate at 3 is on top and the centre turns
  // blue, not red.
  fg->gameObject()->SetActive(true);
  propsEarly->sortingOrder = 2;
  Frames(1);
  EXPECT_EQ(Centre(), engine::PremultipliedPixel({0, 0, 1, 1}));
}

TEST_F(RenderSystemTest, UnknownLayerFallsBackToDefaultWithAWarning) {
  engine::LogCapture log;
  auto* r = Square("R", "Nope", 0, {1, 1, 1, 1});
  EXPECT_EQ(r->sortingLayerName(), "Default");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Nope"));
}

TEST_F(RenderSystemTest, OverlaysRunAfterTheWorldInOrder) {
  MakeCamera();
  Square("World", "Foreground", 0, {1, 1, 1, 1});
  auto& rs = engine_.GetSystem<RenderSystem>();
  std::vector<int> calls;
  // The passes hold calls by reference and stay registered, so frames may be drawn only while that
  // vector exists. Order 10 is added first and must still run after order 0.
  rs.AddOverlayPass(10, [&](engine::Painter& p) {
    calls.push_back(10);
    // The rectangle is in pixels and spans (260, 470) to (280, 490), covering the centre. Blue
    // there instead of the white square shows that overlays are painted over the world.
    p.FillRect({260, 470, 20, 20}, engine::Paint::Solid({0, 0, 1, 1}));
  });
  int removed = rs.AddOverlayPass(0, [&](engine::Painter&) { calls.push_back(99); });
  rs.AddOverlayPass(0, [&](engine::Painter&) { calls.push_back(0); });
  rs.RemoveOverlayPass(removed);
  Frames(1);
  EXPECT_EQ(calls, (std::vector<int>{0, 10}));
  EXPECT_EQ(Centre(), engine::PremultipliedPixel({0, 0, 1, 1}));
}

// With drawing on demand, ordinary frames leave the image alone and the screenshot itself causes
// the drawing. The counter goes 0, 1, 1: a second screenshot within the same frame reuses the
// image.
TEST_F(RenderSystemTest, OnDemandDrawsOnlyForScreenshotsAndClearsToBackground) {
  MakeCamera();
  auto& rs = engine_.GetSystem<RenderSystem>();
  rs.SetDrawEveryFrame(false);
  Frames(3);
  EXPECT_EQ(rs.framesDrawn(), 0);
  std::string path = ::testing::TempDir() + "on_demand.png";
  ASSERT_TRUE(rs.SaveScreenshotPng(path));
  EXPECT_EQ(rs.framesDrawn(), 1);
  EXPECT_EQ(rs.framebuffer().At(3, 3), engine::PremultipliedPixel(Color::FromRgba8(10, 20, 30)));
  ASSERT_TRUE(rs.SaveScreenshotPng(path));  // same frame: no second drawing
  EXPECT_EQ(rs.framesDrawn(), 1);
}

// The directory does not exist, so the file cannot be opened. The failure has to reach the caller
// as false and the log as an error that names the path.
TEST_F(RenderSystemTest, ScreenshotToAnUnwritablePlaceFailsWithAnError) {
  engine::LogCapture log;
  auto& rs = engine_.GetSystem<RenderSystem>();
  EXPECT_FALSE(rs.SaveScreenshotPng("/nonexistent-dir/shot.png"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "shot.png"));
}

// Reads back the PNG our writer made: signature, header, and pixels through zlib.
TEST(PngWriter, RoundTripsSizeSignatureAndPixels) {
  engine::Framebuffer fb(3, 2);
  fb.At(0, 0) = engine::PremultipliedPixel({1, 0, 0, 1});
  fb.At(2, 1) = engine::PremultipliedPixel({0, 1, 0, 0.5f});  // translucent: stored straight
  std::string path = ::testing::TempDir() + "roundtrip.png";
  ASSERT_TRUE(engine::WritePngFile(path, fb));
  std::ifstream f(path, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  // The signature takes 8 bytes and the header chunk 4 + 4 + 13 + 4 = 25, so image data starts at
  // byte 33. The fixed offsets below rely on the file being longer than that.
  ASSERT_GT(bytes.size(), 33u);
  const uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  EXPECT_TRUE(std::equal(sig, sig + 8, bytes.begin()));
  // PNG stores its integers with the most significant byte first, so they are assembled by hand
  // and do not depend on the machine's byte order.
  auto u32 = [&](size_t at) {
    return uint32_t(bytes[at]) << 24 | uint32_t(bytes[at + 1]) << 16 | uint32_t(bytes[at + 2]) << 8 | bytes[at + 3];
  };
  EXPECT_EQ(std::string(bytes.begin() + 12, bytes.begin() + 16), "IHDR");
  EXPECT_EQ(u32(16), 3u);
  EXPECT_EQ(u32(20), 2u);
  EXPECT_EQ(bytes[24], 8);  // bit depth
  EXPECT_EQ(bytes[25], 6);  // RGBA
  // The header chunk's CRC covers its type and data.
  EXPECT_EQ(u32(29), static_cast<uint32_t>(crc32(0, bytes.data() + 12, 17)));
  size_t idat = 33;
  ASSERT_EQ(std::string(bytes.begin() + idat + 4, bytes.begin() + idat + 8), "IDAT");
  // Each of the 2 rows has one filter byte and 3 pixels of 4 bytes, 26 in total. uncompress reads
  // rawSize as the room available and overwrites it with the size produced, hence the check
  // afterwards.
  uLongf rawSize = 2 * (1 + 3 * 4);
  std::vector<uint8_t> raw(rawSize);
  ASSERT_EQ(uncompress(raw.data(), &rawSize, bytes.data() + idat + 8, u32(idat)), Z_OK);
  ASSERT_EQ(rawSize, 26u);
  EXPECT_EQ(raw[0], 0);  // filter byte
  EXPECT_EQ((std::vector<uint8_t>(raw.begin() + 1, raw.begin() + 5)), (std::vector<uint8_t>{255, 0, 0, 255}));
  // Row 1 starts at byte 13; one filter byte and two pixels later, pixel (2, 1) is at 13 + 1 + 8 =
  // 22. Green reads 255 because the premultiplied value has been divided by its alpha again, and
  // 0.5 is stored as 128.
  EXPECT_EQ((std::vector<uint8_t>(raw.begin() + 22, raw.begin() + 26)), (std::vector<uint8_t>{0, 255, 0, 128}));
}

}  // namespace

namespace {

// The two culling masks are complements: bit 8 belongs to the texture camera alone, and the main
// camera draws the other layers. The hero also stands at x = 100, far outside the main view, so
// red in the final frame can come only from the overlay that paints the texture.
TEST_F(RenderSystemTest, RenderTextureCameraDrawsItsLayersIntoItsImage) {
  auto* main = MakeCamera();
  main->cullingMask = ~(1u << 8);
  auto* texObj = Create("TextureCam");
  texObj->transform()->SetPosition({100, 0});
  auto* texCam = texObj->AddComponent<engine::Camera>();
  texCam->orthographicSize = 2;
  texCam->backgroundColor = {0, 0, 0, 0};
  texCam->cullingMask = 1u << 8;
  texCam->targetTexture = std::make_shared<engine::Framebuffer>(64, 64);
  auto* hero = Square("Hero", "Characters", 0, {1, 0, 0, 1});
  hero->gameObject()->SetLayer(8);
  hero->transform()->SetPosition({100, 0});
  hero->transform()->SetLocalScale({2, 2});
  // A second camera does not displace the main one, since only the first carries the tag.
  EXPECT_EQ(engine::Camera::main(), main);
  auto& rs = engine_.GetSystem<RenderSystem>();
  // The 64x64 texture is drawn at twice its size, so its centre (32, 32) appears at (64, 64) on
  // screen. It must already hold this frame's picture when overlays run, because only one frame is
  // drawn.
  rs.AddOverlayPass(0, [&](engine::Painter& p) { p.DrawImage(*texCam->targetTexture, {0, 0, 128, 128}); });
  Frames(1);
  const auto& tex = *texCam->targetTexture;
  EXPECT_EQ(tex.At(32, 32), engine::PremultipliedPixel({1, 0, 0, 1}));
  // The top byte of a pixel is its alpha.
  EXPECT_EQ(tex.At(2, 2) >> 24, 0u);  // transparent around the hero
  const auto& fb = rs.framebuffer();
  EXPECT_EQ(fb.At(64, 64), engine::PremultipliedPixel({1, 0, 0, 1}));                // shown by the overlay
  EXPECT_EQ(fb.At(5, 5), engine::PremultipliedPixel(Color::FromRgba8(10, 20, 30)));  // texture's clear is see-through
  EXPECT_EQ(fb.At(270, 480), engine::PremultipliedPixel(Color::FromRgba8(10, 20, 30)));
}

TEST(PainterImage, ScalesAndFlipsAnImage) {
  engine::Framebuffer img(2, 2);
  img.At(0, 0) = engine::PremultipliedPixel({1, 0, 0, 1});
  img.At(1, 0) = engine::PremultipliedPixel({0, 1, 0, 1});
  img.At(0, 1) = engine::PremultipliedPixel({0, 0, 1, 1});
  img.At(1, 1) = engine::PremultipliedPixel({1, 1, 1, 1});
  engine::Framebuffer fb(40, 20);
  engine::Painter p(fb);
  // Each source pixel becomes a 10x10 block, so samples at 1 and 18 lie well inside the first and
  // second block, away from the seams.
  p.DrawImage(img, {0, 0, 20, 20});
  // A negative height makes the rectangle run from y = 20 back to 0. The image's first row
  // therefore ends up at the bottom: (21, 18) shows source pixel (0, 0).
  p.DrawImage(img, {20, 20, 20, -20});  // upside down
  EXPECT_EQ(fb.At(1, 1), img.At(0, 0));
  EXPECT_EQ(fb.At(18, 1), img.At(1, 0));
  EXPECT_EQ(fb.At(1, 18), img.At(0, 1));
  EXPECT_EQ(fb.At(21, 18), img.At(0, 0));
  EXPECT_EQ(fb.At(21, 1), img.At(0, 1));
  p.DrawImage(fb, {0, 0, 10, 10});  // itself: refused, nothing changes
  EXPECT_EQ(fb.At(1, 1), img.At(0, 0));
}

}  // namespace
