// Decoding through FreeImage. Every source depth is converted to 32 bits first, so a
// greyscale, paletted or CMYK file never has its rows read at the wrong width.
//
// FreeImage trusts a header: it allocates whatever size it claims (its DDS reader even when
// asked for the header alone), and it takes a DDS or BMP cut short as whole, with its missing
// rows left as they were. So the header is read here first, and the decoder is given only a
// file of a usable size that holds every byte its header promises. A JPEG's decoder, hidden
// behind FreeImage, takes as long as its scans ask and warns of damage only once: its
// markers are walked and its work bounded first, and any message while it decodes is damage.
#include "engine/TextureImage.h"

#include <FreeImage.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "platform/Files.h"

namespace {

using Header = TextureImage::Header;
using Format = TextureImage::Format;

uint32_t U32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
         static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}
uint32_t U16(const uint8_t* p) { return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8; }

bool Usable(int64_t side) { return side >= 1 && side <= TextureImage::kLargestSide; }

Header Refuse(Header header, const char* why) {
  header.refusal = why;
  return header;
}

constexpr uint32_t FourCC(const char (&code)[5]) {
  return static_cast<uint32_t>(code[0]) | static_cast<uint32_t>(code[1]) << 8 |
         static_cast<uint32_t>(code[2]) << 16 | static_cast<uint32_t>(code[3]) << 24;
}

constexpr uint32_t kDdsPitchGiven = 0x8;  // surface flags
constexpr uint32_t kDdsFourCC = 0x4;      // pixel format flags
constexpr uint32_t kDdsRgb = 0x40;

// As FreeImage reads a DDS: the top level only, straight after the 128-byte header, as rows
// `pitch` apart or as DXT1/3/5 blocks, of which it takes whole ones only.
Header Dds(const uint8_t* b, size_t count, uint64_t length) {
  Header h{Format::kDds, 0, 0, "damaged DDS header"};
  if (count < 128 || U32(b + 4) != 124 || U32(b + 76) != 32) return h;
  h.height = U32(b + 12);
  h.width = U32(b + 16);
  if (!Usable(h.width) || !Usable(h.height)) return Refuse(h, "image size out of range");
  const uint64_t width = static_cast<uint64_t>(h.width), height = static_cast<uint64_t>(h.height);
  const uint32_t flags = U32(b + 80);
  uint64_t needed = 128;
  if (flags & kDdsRgb) {
    const uint32_t bits = U32(b + 88);
    if (bits != 24 && bits != 32) return Refuse(h, "unsupported DDS format");
    const uint64_t line = width * bits / 8;
    const uint64_t pitch = (U32(b + 8) & kDdsPitchGiven) ? U32(b + 20) : line;
    if (pitch < line || pitch > TextureImage::kLargestSide * 4u) return h;
    needed += pitch * (height - 1) + line;
  } else if (flags & kDdsFourCC) {
    const uint32_t code = U32(b + 84);
    const uint64_t block = code == FourCC("DXT1")                             ? 8
                           : code == FourCC("DXT3") || code == FourCC("DXT5") ? 16
                                                                              : 0;
    if (block == 0) return Refuse(h, "unsupported DDS format");
    if (width < 4 || height < 4) return Refuse(h, "image smaller than a block");
    needed += width / 4 * (height / 4) * block;
  } else {
    return Refuse(h, "unsupported DDS format");
  }
  h.refusal = needed > length ? "image cut short" : nullptr;
  return h;
}

// A Windows or OS/2 bitmap of rows padded to 4 bytes from the data offset. Run-length coded
// ones are refused: the game's bitmaps are plain rows, and coded data has no length to check.
Header Bmp(const uint8_t* b, size_t count, uint64_t length) {
  Header h{Format::kBmp, 0, 0, "damaged BMP header"};
  if (count < 18) return h;
  const uint32_t info = U32(b + 14);
  uint32_t bits = 0, compression = 0;
  if (info == 12 && count >= 26) {
    h.width = U16(b + 18);
    h.height = U16(b + 20);
    bits = U16(b + 24);
  } else if (info >= 40 && count >= 34) {
    h.width = static_cast<int32_t>(U32(b + 18));
    h.height = static_cast<int32_t>(U32(b + 22));  // below 0 for rows from the top
    if (h.height < 0) h.height = -h.height;
    bits = U16(b + 28);
    compression = U32(b + 30);
  } else {
    return h;
  }
  if (!Usable(h.width) || !Usable(h.height)) return Refuse(h, "image size out of range");
  constexpr uint32_t kBitFields = 3, kAlphaBitFields = 6;
  const bool rows = compression == 0 ||
                    (bits >= 16 && (compression == kBitFields || compression == kAlphaBitFields));
  if ((bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) || !rows)
    return Refuse(h, "unsupported BMP format");
  const uint64_t pitch = (static_cast<uint64_t>(h.width) * bits + 31) / 32 * 4;
  const uint64_t needed = U32(b + 10) + pitch * static_cast<uint64_t>(h.height);
  h.refusal = needed > length ? "image cut short" : nullptr;
  return h;
}

// FreeImage reads through the one handle the header was read from, so the file judged is
// the file decoded.
unsigned Read(void* buffer, unsigned size, unsigned count, fi_handle handle) {
  return static_cast<unsigned>(std::fread(buffer, size, count, static_cast<FILE*>(handle)));
}
unsigned Write(void*, unsigned, unsigned, fi_handle) { return 0; }
int Seek(fi_handle handle, long offset, int origin) {
  return std::fseek(static_cast<FILE*>(handle), offset, origin);
}
long Tell(fi_handle handle) { return std::ftell(static_cast<FILE*>(handle)); }

// libjpeg decodes damaged data (a segment ended early, stray bytes, a file cut short) by
// padding or skipping it, and succeeds; it passes on only its first warning. So any message
// while a JPEG decodes marks it damaged. Per thread: the listener stays installed for good,
// so that a decode on one thread never removes another's.
thread_local bool t_jpegMessage = false;
void NoteMessage(FREE_IMAGE_FORMAT fif, const char*) {
  if (fif == FIF_JPEG) t_jpegMessage = true;
}

uint32_t Be16(const uint8_t* p) { return static_cast<uint32_t>(p[0]) << 8 | p[1]; }

bool IsJpeg(const uint8_t* b, size_t count) {
  return count >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF;
}

// A JPEG walked as its decoder reads it: segments by their lengths after any fill bytes
// (0xFF), and after each start of scan the entropy-coded data up to the next marker that is
// neither a stuffed byte (FF 00) nor a restart (FF D0-D7). A scan of one component is
// decoded over that component's own blocks; one of several, over whole units of the largest
// sampling factors, each unit holding h x v blocks of each. Anything the walk cannot follow
// is refused, not skipped: a decoder that resynchronises past stray bytes or a marker it
// does not know could find scans in data the walk took for something else.
//
// With `decoded`, the file as the decoder is to see it: the application segments and
// comments are left out (the Adobe one, which says how the colours are coded, stays). The
// decoder's reader decodes a thumbnail it finds in them in full, a picture of its own whose
// work and size nothing here judged; the game never uses them.
Header Jpeg(const uint8_t* b, size_t count, uint64_t length, std::vector<uint8_t>* decoded) {
  Header h{Format::kJpeg, 0, 0, "damaged JPEG"};
  if (length > TextureImage::kLargestJpegBytes) return Refuse(h, "image file too large");
  const char* cut = "image cut short";
  struct Component {
    uint8_t id, h, v;
  };
  Component parts[4];
  int partCount = 0, scans = 0;
  int64_t hMost = 1, vMost = 1, work = 0;
  const auto units = [](int64_t side, int64_t factor, int64_t most) {
    return (side * factor + 8 * most - 1) / (8 * most);
  };
  size_t at = 2;
  if (decoded) decoded->assign(b, b + 2);
  const auto keep = [decoded, b](size_t from, size_t to) {
    if (decoded) decoded->insert(decoded->end(), b + from, b + to);
  };
  for (;;) {
    if (at >= count) return Refuse(h, cut);
    if (b[at] != 0xFF) return h;
    while (at < count && b[at] == 0xFF) ++at;
    if (at >= count) return Refuse(h, cut);
    const uint8_t marker = b[at++];
    if (marker == 0xD9) {  // end of image
      keep(at - 2, at);
      break;
    }
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
                       marker != 0xCC;
    // Huffman and quantisation tables, restart interval, line count, application data, comment
    const bool table = marker == 0xC4 || (marker >= 0xDB && marker <= 0xDD) ||
                       (marker >= 0xE0 && marker <= 0xEF) || marker == 0xFE;
    if (!frame && !table && marker != 0xDA) return h;
    if (frame && marker > 0xC2) return Refuse(h, "unsupported JPEG format");  // not DCT, Huffman
    if (count - at < 2 || Be16(b + at) < 2) return count - at < 2 ? Refuse(h, cut) : h;
    const size_t size = Be16(b + at) - 2;
    const uint8_t* s = b + at + 2;
    if (count - at - 2 < size) return Refuse(h, cut);
    const bool metadata = (marker >= 0xE0 && marker <= 0xEF && marker != 0xEE) || marker == 0xFE;
    if (!metadata) keep(at - 2, at + 2 + size);
    at += 2 + size;
    if (frame) {
      if (partCount > 0 || size < 6) return h;  // one picture a file
      h.height = Be16(s + 1);
      h.width = Be16(s + 3);
      if (!Usable(h.width) || !Usable(h.height)) return Refuse(h, "image size out of range");
      partCount = s[5];
      if (partCount < 1 || partCount > 4 || size != 6 + 3u * partCount) return h;
      for (int i = 0; i < partCount; ++i) {
        const uint8_t* c = s + 6 + 3 * i;
        parts[i] = {c[0], static_cast<uint8_t>(c[1] >> 4), static_cast<uint8_t>(c[1] & 15)};
        if (parts[i].h < 1 || parts[i].h > 4 || parts[i].v < 1 || parts[i].v > 4) return h;
        for (int j = 0; j < i; ++j)
          if (parts[j].id == parts[i].id) return h;
        hMost = std::max<int64_t>(hMost, parts[i].h);
        vMost = std::max<int64_t>(vMost, parts[i].v);
      }
    }
    if (marker != 0xDA) continue;
    const unsigned inScan = size > 0 ? s[0] : 0;
    if (partCount == 0 || inScan < 1 || inScan > 4 || size != 4 + 2u * inScan) return h;
    if (++scans > TextureImage::kMostJpegScans) return Refuse(h, "too many scans in JPEG");
    unsigned seen = 0;
    for (unsigned i = 0; i < inScan; ++i) {
      const auto named = [&](const Component& c) { return c.id == s[1 + 2 * i]; };
      const int p = static_cast<int>(std::find_if(parts, parts + partCount, named) - parts);
      if (p == partCount || (seen & 1u << p)) return h;
      seen |= 1u << p;
      const Component& c = parts[p];
      work += inScan == 1 ? units(h.width, c.h, hMost) * units(h.height, c.v, vMost)
                          : c.h * c.v * units(h.width, 1, hMost) * units(h.height, 1, vMost);
    }
    if (work > TextureImage::kMostJpegBlockScans) return Refuse(h, "JPEG asks too much work");
    const size_t data = at;
    for (;;) {  // the entropy-coded data
      while (at < count && b[at] != 0xFF) ++at;
      size_t next = at;
      while (next < count && b[next] == 0xFF) ++next;
      if (next >= count) return Refuse(h, cut);
      if (b[next] != 0 && (b[next] < 0xD0 || b[next] > 0xD7)) break;
      at = next + 1;
    }
    keep(data, at);
  }
  h.refusal = scans > 0 ? nullptr : "damaged JPEG";
  return h;
}

}  // namespace

TextureImage::Header TextureImage::HeaderVerdict(const uint8_t* bytes, size_t count,
                                                 uint64_t fileLength) {
  if (count >= 4 && std::memcmp(bytes, "DDS ", 4) == 0) return Dds(bytes, count, fileLength);
  if (count >= 2 && bytes[0] == 'B' && bytes[1] == 'M') return Bmp(bytes, count, fileLength);
  if (IsJpeg(bytes, count)) return Jpeg(bytes, count, fileLength, nullptr);
  return Header{Format::kNone, 0, 0, "unknown image format"};
}

namespace {

// A picture file as it is judged: its first bytes, its length and, for a JPEG, all of it,
// read through the one handle it is then decoded from.
struct OpenedImage {
  std::unique_ptr<FILE, int (*)(FILE*)> handle{nullptr, &std::fclose};
  uint8_t bytes[TextureImage::kHeaderBytes] = {};
  size_t count = 0;
  uint64_t length = 0;
  std::vector<uint8_t> whole;
};

const char* OpenImage(const std::string& file, OpenedImage& image) {
  image.handle.reset(plat::OpenFile(plat::ResolvePath(file), "rb"));
  FILE* f = image.handle.get();
  if (!f) return "cannot open image";
  image.count = std::fread(image.bytes, 1, sizeof image.bytes, f);
  const long end = std::fseek(f, 0, SEEK_END) == 0 ? std::ftell(f) : -1;
  image.length = end < 0 ? 0 : static_cast<uint64_t>(end);
  if (IsJpeg(image.bytes, image.count) && image.length <= TextureImage::kLargestJpegBytes) {
    image.whole.resize(image.length);
    if (std::fseek(f, 0, SEEK_SET) != 0 ||
        std::fread(image.whole.data(), 1, image.whole.size(), f) != image.length)
      return "cannot read image";
  }
  return nullptr;
}

// The contents say what a file is. One whose contents no decoder recognises is damaged (a
// download cut short, text saved under a picture's name): decoded by its name's format
// alone, its garbage header was trusted for the picture's size.
Header Judge(const OpenedImage& image, std::vector<uint8_t>* decoded) {
  return image.whole.empty()
             ? TextureImage::HeaderVerdict(image.bytes, image.count, image.length)
             : Jpeg(image.whole.data(), image.whole.size(), image.length, decoded);
}

// The verdict on a file, read as Load reads it, without decoding it.
Header FileVerdict(const std::string& path) {
  OpenedImage image;
  if (const char* error = OpenImage(path, image))
    return Header{TextureImage::Format::kNone, 0, 0, error};
  return Judge(image, nullptr);
}

}  // namespace

bool TextureImage::Drawable(const std::string& path) {
  namespace fs = std::filesystem;
  struct Judged {
    uintmax_t length;
    fs::file_time_type written;
    bool drawable;
  };
  static std::map<std::string, Judged> judged;
  std::error_code sized, dated;
  const fs::path file = plat::ResolvePath(path);
  const uintmax_t length = fs::file_size(file, sized);
  const fs::file_time_type written = fs::last_write_time(file, dated);
  if (sized || dated) return false;
  const auto known = judged.find(path);
  if (known != judged.end() && known->second.length == length && known->second.written == written)
    return known->second.drawable;
  const bool drawable = FileVerdict(path).refusal == nullptr;
  judged[path] = {length, written, drawable};
  return drawable;
}

bool TextureImage::Load(const std::string& file, bool opaque, TextureImage& out,
                        std::string& error, int mostWidth, int mostHeight) {
  OpenedImage image;
  if (const char* failure = OpenImage(file, image)) {
    error = failure;
    return false;
  }
  FILE* f = image.handle.get();
  // A JPEG is decoded from the very bytes judged, less what is no picture.
  std::vector<uint8_t> decoded;
  const Header header = Judge(image, &decoded);
  if (header.refusal || std::fseek(f, 0, SEEK_SET) != 0) {
    error = header.refusal ? header.refusal : "cannot read image";
    return false;
  }
  FIBITMAP* loaded = nullptr;
  if (header.format == Format::kJpeg) {
    static const bool listening = (FreeImage_SetOutputMessage(&NoteMessage), true);
    (void)listening;
    FIMEMORY* memory = FreeImage_OpenMemory(decoded.data(), static_cast<DWORD>(decoded.size()));
    t_jpegMessage = false;
    loaded = memory ? FreeImage_LoadFromMemory(FIF_JPEG, memory, 0) : nullptr;
    if (memory) FreeImage_CloseMemory(memory);
    if (loaded && t_jpegMessage) {
      FreeImage_Unload(loaded);
      error = "damaged JPEG data";
      return false;
    }
  } else {
    FreeImageIO io{&Read, &Write, &Seek, &Tell};
    loaded = FreeImage_LoadFromHandle(header.format == Format::kDds ? FIF_DDS : FIF_BMP, &io, f, 0);
  }
  if (!loaded) {
    error = "cannot decode image";
    return false;
  }
  FIBITMAP* bmp = FreeImage_ConvertTo32Bits(loaded);
  FreeImage_Unload(loaded);
  const int width = bmp ? static_cast<int>(FreeImage_GetWidth(bmp)) : 0;
  const int height = bmp ? static_cast<int>(FreeImage_GetHeight(bmp)) : 0;
  const int toWidth = mostWidth > 0 ? std::min(width, mostWidth) : width;
  const int toHeight = mostHeight > 0 ? std::min(height, mostHeight) : height;
  if (bmp && (toWidth != width || toHeight != height)) {
    FIBITMAP* scaled = FreeImage_Rescale(bmp, toWidth, toHeight, FILTER_BOX);
    FreeImage_Unload(bmp);
    bmp = scaled;
  }
  if (!bmp) {
    error = "cannot convert image to 32 bits";
    return false;
  }
  out.width = static_cast<int>(FreeImage_GetWidth(bmp));
  out.height = static_cast<int>(FreeImage_GetHeight(bmp));
  out.pixels.assign(static_cast<size_t>(out.width) * static_cast<size_t>(out.height), 0);
  for (int y = 0; y < out.height; ++y) {
    // FreeImage keeps rows bottom-up; 32-bit pixels are B, G, R, A in memory, which is ARGB
    // read as a little-endian word.
    const BYTE* src = FreeImage_GetScanLine(bmp, out.height - 1 - y);
    uint32_t* dst = out.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(out.width);
    for (int x = 0; x < out.width; ++x) {
      const BYTE* p = src + x * 4;
      dst[x] = static_cast<uint32_t>(p[FI_RGBA_BLUE]) |
               static_cast<uint32_t>(p[FI_RGBA_GREEN]) << 8 |
               static_cast<uint32_t>(p[FI_RGBA_RED]) << 16 |
               static_cast<uint32_t>(opaque ? 255 : p[FI_RGBA_ALPHA]) << 24;
    }
  }
  FreeImage_Unload(bmp);
  if (out.width <= 0 || out.height <= 0) {
    error = "empty image";
    return false;
  }
  return true;
}
