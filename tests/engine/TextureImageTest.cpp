// Pictures from outside the game (downloads, the player's own folder): a header is judged
// before anything is decoded. No test here decodes a header that lies about its size: were
// the judgement lost, that decoding would take gigabytes and never end.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "engine/TextureImage.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

const fs::path kBitmaps = fs::path(TOVEL_SOURCE_DIR) / "data/bitmaps";
const fs::path kKept = fs::path(TOVEL_SOURCE_DIR) / "tests/fuzz/pictures";

TextureImage::Header Verdict(const std::string& head, uint64_t fileLength) {
  return TextureImage::HeaderVerdict(reinterpret_cast<const uint8_t*>(head.data()), head.size(),
                                     fileLength);
}

std::string Head(const fs::path& file) {
  return testsupport::ReadFile(file).substr(0, TextureImage::kHeaderBytes);
}

using testsupport::DxtHeader;

// A grey JPEG of that side with `scans` scans of one byte each.
std::string JpegScans(int side, int scans) {
  std::string jpeg = std::string("\xFF\xD8\xFF\xC0\x00\x0B\x08", 7);
  for (int i = 0; i < 2; ++i) jpeg += {char(side >> 8), char(side)};
  jpeg += std::string("\x01\x01\x11\x00", 4);
  for (int i = 0; i < scans; ++i)  // a scan header and one byte of data
    jpeg += std::string("\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00\x00", 11);
  return jpeg + "\xFF\xD9";
}

// A JPEG with the size in its frame header replaced.
std::string JpegClaiming(const fs::path& file, const std::string& heightAndWidth) {
  std::string jpeg = testsupport::ReadFile(file);
  return jpeg.replace(jpeg.find("\xFF\xC0") + 5, 4, heightAndWidth);
}

TEST(TextureImageTest, AHeaderIsTakenOnlyForAUsableSizeAndEveryByteItPromises) {
  int shipped = 0;
  for (const auto& entry : fs::recursive_directory_iterator(kBitmaps)) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".dds" && ext != ".bmp" && ext != ".jpg") continue;
    const std::string bytes =
        ext == ".jpg" ? testsupport::ReadFile(entry.path()) : Head(entry.path());
    EXPECT_EQ(Verdict(bytes, fs::file_size(entry.path())).refusal, nullptr) << entry.path();
    ++shipped;
  }
  EXPECT_GT(shipped, 400);
  EXPECT_EQ(Verdict(Head(kKept / "bmp-32-3x3-top-down.bmp"), 1000).refusal, nullptr);

  // A header that claims more than the game could use, whatever the file's length: 60000 x
  // 60000 in 1,128 bytes. And a file in a format the game does not ship, whatever its name.
  EXPECT_STREQ(Verdict(DxtHeader(60000, 60000, "DXT5"), 1128).refusal, "image size out of range");
  EXPECT_STREQ(Verdict("\x89PNG\r\n\x1a\n", 5000).refusal, "unknown image format");
  const std::string wide = JpegClaiming(kBitmaps / "room/composite_sun.jpg", "\xEA\x60\xEA\x60");
  EXPECT_STREQ(Verdict(wide, wide.size()).refusal, "image size out of range");
  // Formats the game does not ship: a run-length bitmap, a 16-bit DDS.
  EXPECT_STREQ(Verdict(Head(kKept / "bmp-rle8-2x2.bmp"), 1000).refusal, "unsupported BMP format");
  std::string rgb16 = Head(kKept / "dds-rgb24-4x4.dds");
  rgb16[88] = 16;
  EXPECT_STREQ(Verdict(rgb16, 1000).refusal, "unsupported DDS format");
  // A JPEG's work: 14 scans over 4096 x 4096 are the most, and 33 scans too many at any size.
  for (const auto& [jpeg, refusal] : {std::pair{JpegScans(4096, 14), ""},
                                      {JpegScans(4096, 15), "JPEG asks too much work"},
                                      {JpegScans(8, 33), "too many scans in JPEG"}}) {
    const char* got = Verdict(jpeg, jpeg.size()).refusal;
    EXPECT_STREQ(got ? got : "", refusal) << jpeg.size();
  }

  // Fewer bytes than the header promises: a DXT1 1024 x 1024 with 100 bytes of data, a
  // shipped avatar cut to its first 60,000 bytes, a bitmap without its last rows.
  EXPECT_STREQ(Verdict(DxtHeader(1024, 1024, "DXT1"), 228).refusal, "image cut short");
  EXPECT_STREQ(Verdict(Head(kBitmaps / "avatars/m_alex.dds"), 60000).refusal, "image cut short");
  // Every byte, not some: an avatar less its last row, a DXT5 file cut at half.
  const uint64_t avatar = fs::file_size(kBitmaps / "avatars/m_alex.dds");
  EXPECT_STREQ(Verdict(Head(kBitmaps / "avatars/m_alex.dds"), avatar - 512 * 4).refusal,
               "image cut short");
  EXPECT_STREQ(Verdict(DxtHeader(64, 64, "DXT5"), 128 + 16 * 16 * 16 / 2).refusal,
               "image cut short");
  const uint64_t progbar = fs::file_size(kBitmaps / "room/progbar.bmp");
  EXPECT_STREQ(Verdict(Head(kBitmaps / "room/progbar.bmp"), progbar / 2).refusal,
               "image cut short");
}

// A JPEG's data length is not in its header: one cut short, or holding less than its frame
// claims, is known by its decoder's warnings; one of a thousand scans, by its markers alone.
TEST(TextureImageTest, AJpegIsTakenOnlyWholeAndWithinItsWork) {
  for (const auto& entry : fs::recursive_directory_iterator(kBitmaps)) {
    if (entry.path().extension() != ".jpg") continue;
    TextureImage image;
    std::string error;
    EXPECT_TRUE(TextureImage::Load(entry.path().string(), true, image, error)) << entry << error;
  }
  testsupport::TempDir dir;
  const std::string whole = testsupport::ReadFile(kBitmaps / "room/composite_sun.jpg");
  testsupport::WriteFile(dir.Path() / "cut.jpg", whole.substr(0, whole.size() / 2));
  testsupport::WriteFile(dir.Path() / "large.jpg",
                         JpegClaiming(kBitmaps / "room/rusty.jpg", std::string("\x10\0\x10\0", 4)));
  std::string stray = whole;
  stray.insert(stray.find("\xFF\xDB"), "\x01\x02");
  testsupport::WriteFile(dir.Path() / "stray.jpg", stray.substr(0, stray.size() - 100));
  for (const auto& [file, why] :
       {std::pair{dir.Path() / "cut.jpg", "image cut short"},
        {dir.Path() / "large.jpg", "damaged JPEG data"},
        {dir.Path() / "stray.jpg", "damaged JPEG"},
        {kKept / "jpeg-256x256-1000-scans.jpg", "too many scans in JPEG"}}) {
    TextureImage image;
    std::string error;
    EXPECT_FALSE(TextureImage::Load(file.string(), true, image, error)) << file;
    EXPECT_EQ(error, why) << file;
  }
  // A thumbnail inside is never decoded: its work was never judged.
  const std::string thumb = testsupport::ReadFile(dir.Path() / "large.jpg");
  const size_t length = thumb.size() + 8;  // the length itself, "JFXX", its end and the code
  std::string carrying = testsupport::ReadFile(kBitmaps / "room/rusty.jpg");
  carrying.insert(2, std::string("\xFF\xE0") + static_cast<char>(length >> 8) +
                         static_cast<char>(length & 255) + std::string("JFXX\0\x10", 6) + thumb);
  testsupport::WriteFile(dir.Path() / "thumb.jpg", carrying);
  TextureImage image;
  std::string error;
  EXPECT_TRUE(TextureImage::Load((dir.Path() / "thumb.jpg").string(), true, image, error)) << error;
}

// A JPEG is walked as its decoder reads it; a picture is judged again once it changed.
TEST(TextureImageTest, AJpegIsWalkedAsItsDecoderReadsItAndAChangedFileIsJudgedAgain) {
  const std::string restarts = testsupport::ReadFile(kKept / "jpeg-rusty-restart-every-block.jpg");
  EXPECT_EQ(Verdict(restarts, restarts.size()).refusal, nullptr);  // rusty.jpg, a restart a block
  // 4:2:0 at 4096: nine interleaved scans (4 + 1 + 1 blocks a unit), two of Cb: the bound.
  const auto colour = [](int chromaScans) {
    std::string jpeg("\xFF\xD8\xFF\xC0\x00\x11\x08\x10\x00\x10\x00\x03\x01\x22\x00\x02\x11\x00\x03\x11\x00", 21);
    for (int i = 0; i < 9 + chromaScans; ++i)
      jpeg += i < 9 ? std::string("\xFF\xDA\x00\x0C\x03\x01\x00\x02\x00\x03\x00\x00\x3F\x00\x00", 15)
                    : std::string("\xFF\xDA\x00\x08\x01\x02\x00\x00\x3F\x00\x00", 11);
    return jpeg + "\xFF\xD9";
  };
  const std::string arithmetic = JpegScans(8, 1).replace(3, 1, "\xC9"),
                    unknown = JpegScans(8, 1).insert(2, "\xFF\xF7\x00\x02", 4);
  for (const auto& [jpeg, refusal] :
       {std::pair{colour(2), ""}, {colour(3), "JPEG asks too much work"},
        {arithmetic, "unsupported JPEG format"}, {unknown, "damaged JPEG"}}) {
    const char* got = Verdict(jpeg, jpeg.size()).refusal;
    EXPECT_STREQ(got ? got : "", refusal) << refusal;
  }
  testsupport::TempDir dir;
  const std::string file = (dir.Path() / "m_judged.dds").string();
  for (const auto& [kept, drawable] : {std::pair{"dds-dxt1-8x8.dds", true}, {"dds-avatar-cut-short.dds", false}}) {
    testsupport::WriteFile(file, testsupport::ReadFile(kKept / kept));
    EXPECT_EQ(TextureImage::Drawable(file), drawable) << kept;
  }
}

}  // namespace
