// Shared test helpers.
#include "support/TestSupport.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/DebugLog.h"
#include "engine/Translate.h"

namespace testsupport {

// create_directory returns false when the path already exists, so a clashing name leads to a new
// draw rather than sharing a folder.
TempDir::TempDir() {
  std::random_device rd;
  const auto base = std::filesystem::temp_directory_path();
  for (;;) {
    path_ = base / ("tovel-test-" + std::to_string(rd()));
    if (std::filesystem::create_directory(path_)) break;
  }
}

// The error_code overload keeps a failed cleanup from throwing out of a destructor.
TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

namespace {

// The text tables are read relative to the working directory on first use and then kept, so
// texts read in one folder must not answer for another.
void ForgetTextsReadFromTheFolder() {
  ResetStringTable();
  ReleaseStringCaches();
}

}  // namespace

// old_ is captured in the initializer, before anything changes. The texts are forgotten before the
// move, so the new folder's tables are read fresh.
ScopedChdir::ScopedChdir(const std::filesystem::path& dir) : old_(std::filesystem::current_path()) {
  ForgetTextsReadFromTheFolder();
  std::filesystem::current_path(dir);
}

// It restores the folder first and forgets afterwards, so texts read inside the scope do not leak
// out of it.
ScopedChdir::~ScopedChdir() {
  std::error_code ec;
  std::filesystem::current_path(old_, ec);
  ForgetTextsReadFromTheFolder();
}

// The old value is copied into a string because later setenv calls may invalidate the pointer
// getenv returned. had_ tells an unset variable apart from one set to "".
ScopedEnv::ScopedEnv(const char* name, const char* value) : name_(name) {
  if (const char* old = std::getenv(name)) {
    had_ = true;
    old_ = old;
  }
  if (value) setenv(name, value, 1);
  else unsetenv(name);
}

ScopedEnv::~ScopedEnv() {
  if (had_) setenv(name_.c_str(), old_.c_str(), 1);
  else unsetenv(name_.c_str());
}

// The handler throws FatalStop carrying the message and exit code, which lets a test catch a fatal
// stop as an exception.
FatalCatcher::FatalCatcher() {
  SetFatalErrorHandler([](const std::string& text, int code) { throw FatalStop{text, code}; });
}

FatalCatcher::~FatalCatcher() { SetFatalErrorHandler(nullptr); }

// Parent folders are created first, and binary mode writes the bytes unchanged. An existing file
// is overwritten.
void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

// The result is the "DDS " magic plus a 124-byte zeroed header, 128 bytes in all. Each listed
// value is stored little-endian over four bytes: for example, a width of 256 puts 00 01 00 00 at
// offsets 16–19. The four-character code is placed at 84.
std::string DxtHeader(uint32_t width, uint32_t height, const char* fourCC) {
  std::string head = "DDS " + std::string(124, '\0');
  for (const auto& [at, value] : {std::pair<size_t, uint32_t>{4, 124}, {12, height}, {16, width},
                                  {76, 32}, {80, 0x4}})  // 0x4: a four-character code follows
    for (size_t i = 0; i < 4; ++i) head[at + i] = static_cast<char>(value >> (8 * i));
  return head.replace(84, 4, fourCC);
}

// A missing or unreadable file yields an empty string rather than an error.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace testsupport
