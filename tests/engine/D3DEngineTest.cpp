// The renderer: start-up rules, scenes, present, primitives read back from the software
// back buffer, the error boxes, and textures found by name.
#include "engine/D3DEngine.h"

#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/BaseSprite.h"
#include "engine/RenderStats.h"

namespace {

using rendertest::RenderTest;
using testsupport::WriteFile;

uint8_t Red(uint32_t c) { return static_cast<uint8_t>(c >> 16); }
uint8_t Blue(uint32_t c) { return static_cast<uint8_t>(c); }

class D3DEngineTest : public RenderTest {};

TEST_F(D3DEngineTest, FillRectBlendsHalfRedOverBlackInExactlyTheRectangle) {
  engine.BeginRender();
  // Alpha 0x80 is 128/255, so red 255 blended over black lands near 128, and the tolerance of 2
  // absorbs rounding. The right and bottom coordinates are exclusive, so (19,19) is the last lit
  // pixel.
  engine.FillRect(10, 10, 20, 20, 0x80FF0000u);
  EXPECT_NEAR(Red(Pixel(10, 10)), 128, 2);
  EXPECT_NEAR(Red(Pixel(19, 19)), 128, 2);
  // Each probe sits one pixel outside a side of the rectangle, at x 9 or 20 and y 9 or 20, and
  // must stay opaque black.
  for (auto [x, y] : {std::pair{9, 15}, {20, 15}, {15, 9}, {15, 20}})
    EXPECT_EQ(Pixel(x, y), 0xFF000000u) << x << "," << y;
  // A quarter-white veil over it lightens without hiding.
  engine.FillRect(0, 0, 64, 48, 0x40FFFFFFu);
  // (2,2) lies outside the red square, so it is still black. Black under 0x40 white gives about 64
  // in every channel, and blue is read there.
  EXPECT_NEAR(Blue(Pixel(2, 2)), 64, 2);
}

TEST_F(D3DEngineTest, GradientEdgesTakeTheTwoColours) {
  // The gradient runs left to right over 40 columns, from red in column 0 to blue in column 39.
  engine.FillRectHorizontalGradient(0, 0, 40, 10, 0xFFFF0000u, 0xFF0000FFu);
  // Each end column must carry nearly the pure colour, above 240, and almost none of the other,
  // below 16.
  EXPECT_GT(Red(Pixel(0, 5)), 240);
  EXPECT_LT(Blue(Pixel(0, 5)), 16);
  EXPECT_GT(Blue(Pixel(39, 5)), 240);
  EXPECT_LT(Red(Pixel(39, 5)), 16);
}

TEST_F(D3DEngineTest, OutlinesTouchTheEdgesAndRoundedCornersStayClear) {
  // Unlike FillRect, the outline includes its right and bottom coordinates. Pixels at x 20 and y
  // 14 are lit, and so are the corners (4,4) and (20,14).
  engine.DrawRectOutline(4, 4, 20, 14, 0xFFFFFFFFu);
  for (auto [x, y] : {std::pair{10, 4}, {10, 14}, {4, 9}, {20, 9}, {4, 4}, {20, 14}})
    EXPECT_EQ(Pixel(x, y), 0xFFFFFFFFu) << x << "," << y;
  // (10,9) is inside the outline, which must leave the interior black.
  EXPECT_EQ(Pixel(10, 9), 0xFF000000u);
  // A rounded outline leaves its exact corner pixels black but still draws the middle of its top
  // edge (40,4) and left edge (30,12).
  engine.DrawRoundedRectOutline(30, 4, 50, 20, 0xFFFFFFFFu);
  for (auto [x, y] : {std::pair{30, 4}, {50, 4}, {30, 20}, {50, 20}})
    EXPECT_EQ(Pixel(x, y), 0xFF000000u) << "corner " << x << "," << y;
  EXPECT_EQ(Pixel(40, 4), 0xFFFFFFFFu);
  EXPECT_EQ(Pixel(30, 12), 0xFFFFFFFFu);
}

TEST_F(D3DEngineTest, FullScreenDrawsReallyDraw) {
  // Painting white first makes the black fill visible at both extreme pixels.
  engine.FillRect(0, 0, 64, 48, 0xFFFFFFFFu);
  engine.FillScreenBlack();
  EXPECT_EQ(Pixel(0, 0), 0xFF000000u);
  EXPECT_EQ(Pixel(63, 47), 0xFF000000u);
  // A sprite exactly covering the screen has every corner on the edge and still draws.
  BaseSprite sprite;
  sprite.width = 64;
  sprite.height = 48;
  // The position is the sprite's centre, so a 64×48 sprite at (32,24) spans the whole 64×48 back
  // buffer.
  sprite.SetPosition(32, 24);
  sprite.SetColourARGB(0xFF00FF00u);
  // With no texture bound, the quad takes only its diffuse colour, so every covered pixel is
  // exactly 0xFF00FF00.
  engine.SetTexture(0, nullptr);
  sprite.Draw();
  EXPECT_EQ(Pixel(32, 24), 0xFF00FF00u);
  // (0,47) is the bottom-left corner pixel. It is lit even though the quad's corners lie on the
  // screen edge.
  EXPECT_EQ(Pixel(0, 47), 0xFF00FF00u);
}

TEST_F(D3DEngineTest, ScenesOpenOncePerFrameAndFlipPresentsOnBlack) {
  // A second BeginRender in the same frame opens no further scene, so the per-frame count stays 1.
  engine.BeginRender();
  engine.BeginRender();
  EXPECT_EQ(engine.GetBegunThisFrame(), 1);
  // g_inScene is raised by BeginRender and dropped by EndScene.
  EXPECT_TRUE(g_inScene);
  engine.FillRect(0, 0, 64, 48, 0xFFFFFFFFu);
  engine.EndScene();
  EXPECT_FALSE(g_inScene);
  // A statistic added before Flip must read 0 after it, which shows that Flip resets the per-frame
  // stats.
  RenderStats::Instance().Add(RenderStats::kGdiLocks, 2.0f);
  const long frames = engine.GetFramesPresented();
  // Flip adds exactly one to the presented-frame count and resets the begin counter. It also
  // leaves the back buffer black, so the white fill is gone at (30,30).
  engine.Flip();
  EXPECT_EQ(engine.GetFramesPresented(), frames + 1);
  EXPECT_EQ(engine.GetBegunThisFrame(), 0);
  EXPECT_EQ(RenderStats::Instance().Get(RenderStats::kGdiLocks), 0.0f);
  EXPECT_EQ(Pixel(30, 30), 0xFF000000u);
}

TEST_F(D3DEngineTest, ReleaseLogsOnceAndThenOnlySaysSo) {
  // One frame is presented before Release. With no redundant binds, the per-frame redundant-call
  // figure is then logged as 0.000000.
  engine.Flip();
  engine.Release();
  // The second Release logs only that the engine is already released, so the banner and figures
  // appear once.
  engine.Release();
  EXPECT_EQ(CountInLog("Release D3DEngine\n"), 1);
  EXPECT_EQ(CountInLog("Redundant calls/frame = 0.000000\n"), 1);
  EXPECT_EQ(CountInLog("Engine already released\n"), 1);
  // Without a device every operation is a harmless no-op.
  engine.BeginRender();
  engine.FillRect(0, 0, 10, 10, 0xFFFFFFFFu);
  engine.SetTextureByName("anything.bmp");
  engine.Flip();
  // Once released, BeginRender opens no scene and a failed texture lookup shows no box.
  EXPECT_FALSE(g_inScene);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(D3DEngineTest, EachErrorShowsOneBoxAndFocusCodesNever) {
  // These two codes are handled as losses of focus and never raise a box.
  engine.ReportError(D3DEngine::kErrSurfaceLost, "Flip");
  engine.ReportError(D3DEngine::kErrNoExclusiveMode, "Flip");
  EXPECT_TRUE(boxes.empty());
  // Two identical device errors at the same step produce one box between them.
  engine.ReportError(D3DEngine::kErrDevice, "Fill rect");
  engine.ReportError(D3DEngine::kErrDevice, "Fill rect");
  // A later, different error is not hidden by the first.
  engine.ReportError(D3DEngine::kErrDevice, "SetTexture");
  // Each box is recorded as "title|text".
  ASSERT_EQ(boxes.size(), 2u);
  // The box is the player's: what happened and what to do; the step is in the log.
  EXPECT_EQ(boxes[0], "Display problem|The display stopped working. Restart the game; if this "
                      "happens again, reinstall the game.");
  // The name of the failing step goes to the log, not into the box.
  EXPECT_EQ(CountInLog("SetTexture\n"), 1);
  // When a file name is given, the box names the picture and explains how to restore it instead of
  // giving the generic restart advice.
  engine.ReportError(D3DEngine::kErrDevice, "CreateTextureFromFile", "mods/avatars/m_x.dds");
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[2], "Display problem|The game could not draw the picture mods/avatars/m_x.dds. "
                      "If it lies in the mods folder of your user folder, remove it from there; if "
                      "it is one of the game's own, reinstall the game to restore its data.");
}

// Start-up on no window: the settings and rules are logged, the device fails cleanly.
class D3DEngineInitTest : public RenderTest {
 protected:
  // Writes a config with a [config] header and CRLF line ends, releases any running device, and
  // starts again with a null window at 320×200 and the given depth and skipSafe.
  bool InitWith(const std::string& config, int depth = 32, int skipSafe = 0) {
    WriteFile(dir.Path() / "data/config.muf", "[config]\r\n" + config);
    // Releasing first lets one engine be started several times in a test, each time with a fresh
    // config.
    engine.Release();
    return engine.Init(nullptr, 320, 200, depth, skipSafe, 0);
  }
};

TEST_F(D3DEngineInitTest, NoWindowFailsThroughTheFallbackAndLeavesNoDevice) {
  // With an empty config, fullscreen is tried and context creation fails. The fallback then fails
  // on the null window.
  EXPECT_FALSE(InitWith(""));
  EXPECT_FALSE(engine.IsInitialised());
  // Even with no device, the width and the global screen height keep the requested size.
  EXPECT_EQ(engine.GetWidth(), 320);
  EXPECT_FLOAT_EQ(g_screenHeight, 200.0f);
  const std::string log = LogText();
  // These log lines must appear contiguously and in this order.
  EXPECT_NE(log.find("Initialising Direct Draw\nAttempting fullscreen mode\n"
                     "Creating Context at 320 200 32\nD3DXCreateContext failed"),
            std::string::npos);
  EXPECT_NE(log.find("Attempting Fallback Init\nNULL window handle\n"), std::string::npos);
}

TEST_F(D3DEngineInitTest, SettingsSteerTheStart) {
  // Windowed mode, the RGB renderer and a forced fallback together skip context creation, so its
  // failure is never logged.
  InitWith("IsWindowed=1\r\nForceFallback=1\r\nUseRGB=1\r\n");
  EXPECT_EQ(CountInLog("Attempting windowed mode"), 1);
  EXPECT_EQ(CountInLog("Using RGB renderer"), 1);
  EXPECT_EQ(CountInLog("Forcing Fallback Init"), 1);
  EXPECT_EQ(CountInLog("D3DXCreateContext failed"), 0);
  // CountInLog searches the whole log across all Inits, so the windowed-mode count rises from 1 to
  // 2 here.
  InitWith("SafeMode=1\r\n");
  EXPECT_EQ(CountInLog("Forcing to safe mode, fullscreen not stable"), 1);
  EXPECT_EQ(CountInLog("Attempting windowed mode"), 2);
  // With skipSafe at 1, SafeMode is ignored. No new safe-mode line appears, and this is the first
  // start that tries fullscreen.
  InitWith("SafeMode=1\r\n", 32, 1);
  EXPECT_EQ(CountInLog("Forcing to safe mode"), 1);
  EXPECT_EQ(CountInLog("Attempting fullscreen mode"), 1);
}

TEST_F(D3DEngineInitTest, DepthRulesForSixteenBitDesktopsAndIntelAdapters) {
  // Replaces the desktop depth and adapter description that Init reads, so the depth rules run
  // without real hardware.
  engine.OverrideDisplayInfo(16, "software");
  InitWith("");
  // A 32-bit request on a 16-bit desktop is lowered to 16.
  EXPECT_EQ(engine.GetDepth(), 16);
  EXPECT_EQ(CountInLog("Can't use 32 bit color on a 16bit desktop, swapping to 16 bit"), 1);
  // This adapter description triggers the adapter rule, which forces 16 bits even on a 32-bit
  // desktop.
  engine.OverrideDisplayInfo(32, "Mobile Intel(R) 945");
  InitWith("");
  EXPECT_EQ(engine.GetDepth(), 16);
  EXPECT_EQ(CountInLog("Intel video card detected, forcing to 16 bit mode"), 1);
  // With IgnoreIntel set, the depth stays 32 and the detection line is not logged again; its count
  // stays 1.
  InitWith("IgnoreIntel=1\r\n");
  EXPECT_EQ(engine.GetDepth(), 32);
  EXPECT_EQ(CountInLog("Intel video card detected"), 1);
}

TEST_F(D3DEngineInitTest, FoldersAreListedOnceHoweverOftenTheDisplayStarts) {
  // Creates a dot-folder under a, and in b a directory link that points back up to data, forming a
  // cycle.
  std::filesystem::create_directories(dir.Path() / "data/bitmaps/a/.hidden");
  std::filesystem::create_directories(dir.Path() / "data/bitmaps/b");
  std::filesystem::create_directory_symlink(dir.Path() / "data", dir.Path() / "data/bitmaps/b/loop");
  // Two starts and four registrations of the same root still give one listing.
  for (int i = 0; i < 2; ++i) {
    InitWith("");
    engine.AddTextureFolder("data/bitmaps");
    engine.AddTextureFolder("data/bitmaps");
  }
  // The list holds the root, a, b and the link itself once each. It excludes the dot-folder and
  // anything reached through the loop.
  const std::vector<std::string> expected = {"data/bitmaps", "data/bitmaps/a", "data/bitmaps/b",
                                             "data/bitmaps/b/loop"};
  EXPECT_EQ(engine.GetTextureFolders(), expected);
}

// --- Textures ---

class TextureTest : public RenderTest {
 protected:
  // Puts a red Red.bmp in data and a blue one in user, plus green.bmp in a user sub-folder. It
  // registers data before user, opens a scene, and selects point filtering so sampled texels keep
  // their exact colour.
  void SetUp() override {
    RenderTest::SetUp();
    rendertest::WriteBmp24(dir.Path() / "data/bitmaps/Red.bmp", 2, 2,
                           std::vector<uint32_t>(4, 0xFFFF0000u));
    rendertest::WriteBmp24(dir.Path() / "user/Red.bmp", 2, 2, std::vector<uint32_t>(4, 0xFF0000FFu));
    rendertest::WriteBmp24(dir.Path() / "user/sub/green.bmp", 2, 2,
                           std::vector<uint32_t>(4, 0xFF00FF00u));
    engine.AddTextureFolder("data/bitmaps");
    engine.AddTextureFolder("user");
    engine.BeginRender();
    engine.SetPointFiltering();
  }
  // The colour a full-screen quad gets with the texture bound now.
  uint32_t DrawnColour() {
    // An 8×8 sprite centred at (4,4) covers pixels 0..7 with its default colour. The tests expect
    // the bound texel's colour unchanged at (4,4).
    BaseSprite s;
    s.width = 8;
    s.height = 8;
    s.SetPosition(4, 4);
    s.DrawQuad();
    return Pixel(4, 4);
  }
};

TEST_F(TextureTest, NamesAreExactAndTheDataTreeComesFirst) {
  // Red.bmp resolves to the data copy because that folder was added first, as the first record's
  // fullPath shows.
  EXPECT_NE(engine.GetTexture("Red.bmp"), nullptr);
  EXPECT_EQ(engine.GetTextureRecords().front()->fullPath, "data/bitmaps/Red.bmp");
  engine.SetTextureByName("Red.bmp");
  // The drawn colour is the data tree's red, not the user copy's blue.
  EXPECT_EQ(DrawnColour(), 0xFFFF0000u);
  EXPECT_NE(engine.GetTexture("green.bmp"), nullptr);  // found in a sub-folder
  EXPECT_EQ(engine.GetTexture("red.bmp"), nullptr);    // wrong case
  // Lookup adds no extension, so "Red" matches nothing.
  EXPECT_EQ(engine.GetTexture("Red"), nullptr);        // searched among .bmp, no such name
  // Only the two lookups that succeeded left records.
  EXPECT_EQ(engine.GetTextureRecords().size(), 2u);
}

TEST_F(TextureTest, ABindOfTheBoundNameIsRedundantUntilTheSceneEnds) {
  // The second call uses the std::string overload. Binding the already-bound name counts as one
  // redundant call.
  engine.SetTextureByName("Red.bmp");
  engine.SetTextureByName(std::string("Red.bmp"));
  EXPECT_EQ(engine.GetRedundantCalls(), 1.0f);
  EXPECT_EQ(engine.GetCurrentTextureName(), "Red.bmp");
  // EndScene forgets the bound name, so the next bind of that name is not redundant.
  engine.EndScene();
  EXPECT_EQ(engine.GetCurrentTextureName(), "");
  engine.SetTextureByName("Red.bmp");
  EXPECT_EQ(engine.GetRedundantCalls(), 1.0f);
  // SetTextureByName opens a scene when none is open.
  EXPECT_TRUE(g_inScene);  // binding opened the scene
}


TEST_F(TextureTest, TheDeviceSeesOnlyBindsThatChangeTheTexture) {
  // The device counts binds that change its texture (changes) separately from binds of the one
  // already bound (repeats).
  plat::RenderDevice& device = *engine.GetDevice();
  const auto before = device.GetBindCounts();
  TexturePtr red = engine.GetTexture("Red.bmp");
  // Three binds by name and one by pointer to the same texture reach the device as a single
  // change.
  for (int i = 0; i < 3; ++i) engine.SetTextureByName("Red.bmp");
  engine.SetTexture(0, red);  // as a textured sprite binds: by pointer, the same texture
  EXPECT_EQ(engine.GetCurrentTextureName(), "Red.bmp");
  EXPECT_EQ(DrawnColour(), 0xFFFF0000u);
  // FillRect unbinds the texture and clears the remembered name. The second FillRect finds nothing
  // bound and adds no change.
  engine.FillRect(0, 0, 4, 4, 0xFF00FF00u);
  engine.FillRect(4, 4, 8, 8, 0xFF00FF00u);
  EXPECT_EQ(engine.GetCurrentTextureName(), "");
  engine.SetTextureByName("Red.bmp");
  EXPECT_EQ(DrawnColour(), 0xFFFF0000u);
  const auto after = device.GetBindCounts();
  // The three changes are red, then untextured, then red again.
  EXPECT_EQ(after.changes - before.changes, 3);  // red, untextured, red again
  EXPECT_EQ(after.repeats - before.repeats, 0);
}
TEST_F(TextureTest, ReleaseMidSceneForgetsTheBindingAndTexturesComeBackByName) {
  engine.SetTextureByName("Red.bmp");
  // Releasing mid-scene drops every record and unbinds the device's texture.
  engine.ReleaseTexturesAndSurfaces();
  EXPECT_TRUE(engine.GetTextureRecords().empty());
  EXPECT_EQ(engine.GetDevice()->BoundTexture(), nullptr);
  engine.FillRect(0, 0, 64, 48, 0xFF000000u);
  // The remembered name was forgotten, so this bind is not treated as redundant.
  engine.SetTextureByName("Red.bmp");  // the same name binds for real, from a new record
  EXPECT_EQ(engine.GetTextureRecords().size(), 1u);
  EXPECT_EQ(DrawnColour(), 0xFFFF0000u);
}

TEST_F(TextureTest, AMissingNameIsSearchedAndReportedOnce) {
  engine.SetTextureByName("Red.bmp");
  // Five failed binds search, log and show a box only once, so the failure is remembered per name.
  for (int i = 0; i < 5; ++i) engine.SetTextureByName("nothere.bmp");
  EXPECT_EQ(engine.GetTexture("nothere.bmp"), nullptr);
  EXPECT_EQ(CountInLog("Failed to locate texture: nothere.bmp\n"), 1);
  EXPECT_EQ(CountInLog("Failed to create texture on demand\n"), 1);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("picture nothere.bmp. If it lies"), std::string::npos);
  // A failed bind leaves the earlier red texture bound.
  EXPECT_EQ(DrawnColour(), 0xFFFF0000u);  // the previous binding stays
  // After a release the name is looked for again (the box is still shown only once).
  engine.ReleaseTexturesAndSurfaces();
  engine.SetTextureByName("nothere.bmp");
  // Release also forgets the failed name, so it is searched and logged again, while its box is not
  // repeated.
  EXPECT_EQ(CountInLog("Failed to locate texture: nothere.bmp\n"), 2);
  EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(TextureTest, JpegsAreUprightAndOpaqueGreyscaleIncluded) {
  // A 16×16 image in row order: rows 0..7 are white and rows 8..15 black.
  std::vector<uint32_t> px(16 * 16, 0xFFFFFFFFu);
  for (int i = 8 * 16; i < 16 * 16; ++i) px[static_cast<size_t>(i)] = 0xFF000000u;
  rendertest::WriteJpeg(dir.Path() / "data/bitmaps/half.jpg", 16, 16, px, false);
  // The final argument true writes the same picture as a greyscale JPEG.
  rendertest::WriteJpeg(dir.Path() / "data/bitmaps/grey.jpg", 16, 16, px, true);
  for (const char* name : {"half.jpg", "grey.jpg"}) {
    // The first bind loads the texture. FillRect then unbinds it while clearing to black, so the
    // second bind is needed before drawing.
    engine.SetTextureByName(name);
    BaseSprite s;
    s.width = 16;
    s.height = 16;
    s.SetPosition(8, 8);
    s.SetColourARGB(0x80FFFFFFu);  // half the diffuse alpha: an opaque texel gives half white
    engine.FillRect(0, 0, 64, 48, 0xFF000000u);
    engine.SetTextureByName(name);
    s.DrawQuad();
    // The sprite covers 0..15. (8,2) lies in the white top half and, at half alpha, shows about
    // 128, which proves the picture is upright and opaque. (8,13) lies in the black half and stays
    // near 0.
    EXPECT_NEAR(Red(Pixel(8, 2)), 128, 4) << name;
    EXPECT_LT(Red(Pixel(8, 13)), 8) << name;
  }
  // Both files, colour and greyscale, take the JPEG path, which logs once each.
  EXPECT_EQ(CountInLog("Created jpg surface\n"), 2);
}

TEST_F(TextureTest, DdsCarriesItsAlphaAndDxtIsUpright) {
  rendertest::WriteDdsArgb(dir.Path() / "data/bitmaps/glass.dds", 2, 2,
                           std::vector<uint32_t>(4, 0x80FFFFFFu));
  rendertest::WriteDxt1RedOverBlue(dir.Path() / "data/bitmaps/flag.dds");
  engine.SetTextureByName("glass.dds");
  // Texels of 0x80 white over black give red near 128, so the DDS alpha is used.
  EXPECT_NEAR(Red(DrawnColour()), 128, 3);
  engine.SetTextureByName("flag.dds");
  // A 4×8 sprite centred at (20,20) covers x 18..21 and y 16..23. (19,17) in the top half is red
  // and (19,22) in the bottom half is blue, so the DXT1 picture is upright.
  BaseSprite s;
  s.width = 4;
  s.height = 8;
  s.SetPosition(20, 20);
  s.DrawQuad();
  EXPECT_EQ(Pixel(19, 17), 0xFFFF0000u);
  EXPECT_EQ(Pixel(19, 22), 0xFF0000FFu);
}

TEST_F(TextureTest, LongUserPathsWork) {
  std::string deep = "user";
  while (deep.size() < 200) deep += "/a_rather_long_folder_name";
  rendertest::WriteBmp24(dir.Path() / deep / "deep.bmp", 2, 2, std::vector<uint32_t>(4, 0xFFFFFFFFu));
  engine.AddTextureFolder(deep);
  ASSERT_NE(engine.GetTexture("deep.bmp"), nullptr);
  // The record keeps a full path longer than 200 characters.
  EXPECT_GT(engine.GetTextureRecords().back()->fullPath.size(), 200u);
}

TEST_F(TextureTest, AnUndecodableFileKeepsAnEmptyRecordAndIsNotSearchedAgain) {
  WriteFile(dir.Path() / "data/bitmaps/broken.bmp", "not a picture");
  // The second lookup finds the empty record and does not open the file again. That leaves one
  // record, one log line and one box.
  EXPECT_EQ(engine.GetTexture("broken.bmp"), nullptr);
  EXPECT_EQ(engine.GetTexture("broken.bmp"), nullptr);
  EXPECT_EQ(engine.GetTextureRecords().size(), 1u);
  EXPECT_EQ(CountInLog("CreateTextureFromFile: data/bitmaps/broken.bmp\n"), 1);
  ASSERT_EQ(boxes.size(), 1u);
  // For a file that exists but cannot be decoded, the box names its full path.
  EXPECT_NE(boxes[0].find("picture data/bitmaps/broken.bmp. If it lies in the mods folder"),
            std::string::npos) << boxes[0];
}

}  // namespace
