// Image files decoded for textures: DDS, BMP and JPEG, as 32-bit ARGB rows from the top.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct TextureImage {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // ARGB, row 0 at the top

  // The formats the game's pictures come in. A file in any other is damaged, whatever its
  // name says.
  enum class Format { kNone, kDds, kBmp, kJpeg };
  // No side of a picture the game can use is longer (its largest is 1024 x 768); a header
  // claiming more would have gigabytes allocated for a file of a few bytes.
  static constexpr int kLargestSide = 4096;
  // How many of a file's first bytes the header verdict reads of a DDS or BMP. A JPEG's
  // markers run through the whole file, so it is judged whole.
  static constexpr size_t kHeaderBytes = 128;
  // A JPEG's decoder works through every block of the picture once a scan, however few
  // bytes the scan takes: a thousand scans of end-of-band runs in 155 KB held the game for a
  // minute. So the work is bounded before decoding, at what the largest usable colour picture
  // (4:4:4) asks in the progressive script image tools write by default: 14 component scans
  // (3 + 1 + 1 + 1 + 1 + 1 + 3 + 1 + 1 + 1 over its ten scans) of every 8 x 8 block, about
  // 0.7 s of scan decoding on a desktop machine. The game's own JPEGs are baseline: one scan.
  static constexpr int64_t kMostJpegBlockScans =
      14 * int64_t{kLargestSide / 8} * int64_t{kLargestSide / 8};
  // Scans, whatever their size: each costs its set-up, and no ordinary file has 32.
  static constexpr int kMostJpegScans = 32;
  // A JPEG is read whole into memory to be judged; none the game could use is near this.
  static constexpr uint64_t kLargestJpegBytes = 16u << 20;

  // What a file's first bytes and its length say of it before anything is decoded; for a
  // JPEG, what its markers say, so `bytes` must then hold the whole file.
  struct Header {
    Format format = Format::kNone;
    // The size claimed (a JPEG's by its frame header).
    int64_t width = 0, height = 0;
    // Why the file is damaged: another format, a size beyond kLargestSide, fewer bytes than
    // the header's own size needs, or a JPEG whose markers cannot be followed or whose scans
    // ask more work than the bounds above. Null when it may be decoded.
    const char* refusal = nullptr;
  };
  static Header HeaderVerdict(const uint8_t* bytes, size_t count, uint64_t fileLength);
  // Whether a picture file may be drawn, by its verdict (read as Load reads it, a JPEG whole
  // and anything else by its first kHeaderBytes, without decoding; a file that cannot be
  // opened or read is refused): the one judge of the player's
  // pictures (the avatar list, the avatar and room shown, the portraits), which lists a
  // folder of large pictures in the time an empty one takes. A file is judged once a run, and
  // again only once it changed (its length or its time of writing); a missing file is not
  // drawable.
  static bool Drawable(const std::string& path);

  // The game's own pictures are at most this size; a picture from outside that is larger
  // than both this and the screen holds more pixels than are ever drawn.
  static constexpr int kLargestOwnWidth = 1024, kLargestOwnHeight = 768;

  // Decodes the file; `opaque` forces every alpha to 255 (JPEG has no alpha, and a
  // greyscale or CMYK JPEG is converted like any other). False with a reason on failure:
  // a file the header verdict refuses, or a JPEG its decoder warns of, is never taken.
  // A picture wider than `mostWidth` or taller than `mostHeight` (when they are above 0) is
  // scaled down to them, each side on its own: a texture is drawn through its whole
  // width and height, so nothing drawn loses detail, and the 4096 x 4096 picture a player may
  // drop into a mod folder takes a few megabytes rather than 64.
  static bool Load(const std::string& path, bool opaque, TextureImage& out, std::string& error,
                   int mostWidth = 0, int mostHeight = 0);
};
