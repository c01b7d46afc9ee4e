// Path rules: separators, case, listings, text reads and the documents folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <future>
#include <thread>

#include "platform/Files.h"
#include "support/TestSupport.h"

using testsupport::ReadFile;
using testsupport::ScopedEnv;
using testsupport::TempDir;
using testsupport::WriteFile;

namespace {

// A path written with backslashes and in the wrong case resolves to the file as it is on disk, in
// its own case and with forward slashes, and the checks, reads and opens all go through that
// resolution.
TEST(FilesTest, BackslashAndCaseResolveToTheFileOnDisk) {
  TempDir dir;
  WriteFile(dir.Path() / "Data/Bitmaps/Room.JPG", "jpeg");
  // Every part differs from the disk in case, so only a case-blind match per component can find
  // the file.
  const std::string asWritten = dir.Str() + "\\data\\bitmaps\\room.jpg";
  EXPECT_EQ(plat::ResolvePath(asWritten), dir.Str() + "/Data/Bitmaps/Room.JPG");
  EXPECT_TRUE(plat::IsRegularFile(asWritten));
  std::string bytes;
  ASSERT_TRUE(plat::ReadFileBytes(asWritten, bytes));
  EXPECT_EQ(bytes, "jpeg");
  // A new file in a folder whose case differs lands in the existing folder.
  FILE* f = plat::OpenFile(dir.Str() + "\\DATA\\new.txt", "w");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  EXPECT_TRUE(std::filesystem::exists(dir.Path() / "Data/new.txt"));
  // A name that matches nothing on disk is reported missing, even when its folder resolves.
  EXPECT_FALSE(plat::PathExists(dir.Str() + "/data/missing.txt"));
}

TEST(FilesTest, ListingsMatchIgnoringCaseAndAreSortedIgnoringCase) {
  TempDir dir;
  for (const char* name : {"b.OGG", "A.ogg", "c.ogg", "notes.txt", "Dance.ogg"})
    WriteFile(dir.Path() / "music" / name, "x");
  // A folder whose name fits the pattern is listed like a file, flagged as a directory.
  std::filesystem::create_directory(dir.Path() / "music/sub.ogg");
  const auto entries = plat::ListMatching(dir.Str() + "\\MUSIC\\*.ogg");
  ASSERT_EQ(entries.size(), 5u);
  // The order ignores case: a byte order would put "A.ogg" and "Dance.ogg" before "b.OGG" and
  // "c.ogg".
  EXPECT_EQ(entries[0].name, "A.ogg");
  EXPECT_EQ(entries[1].name, "b.OGG");
  EXPECT_EQ(entries[2].name, "c.ogg");
  EXPECT_EQ(entries[3].name, "Dance.ogg");
  EXPECT_EQ(entries[4].name, "sub.ogg");
  EXPECT_TRUE(entries[4].isDirectory);
  const auto all = plat::ListMatching(dir.Str() + "/music/*.*");
  // Five ".ogg" entries and "notes.txt"; "*.*" also matches names without a dot.
  EXPECT_EQ(all.size(), 6u);  // never "." or ".."
}

// A FIFO, a device and a file beyond the bound are neither listed nor read, and never waited on.
TEST(FilesTest, OnlyRegularFilesAndFoldersAreListedOrRead) {
  TempDir dir;
  const auto saves = dir.Path() / "saves";
  const std::string fifo = (saves / "fifo.xml").string(), big = (saves / "big.xml").string();
  // One byte past 16 MiB (16777216 + 1 bytes), so it lies beyond the bound.
  WriteFile(big, std::string((16u << 20) + 1, 'x'));
  std::filesystem::create_directory(saves / "folder.xml");
  // A link to a regular file is listed; the link to a device is not.
  std::filesystem::create_symlink("big.xml", saves / "link.xml");
  std::filesystem::create_symlink("/dev/zero", saves / "zero.xml");
  ASSERT_EQ(std::system(("mkfifo '" + fifo + "'").c_str()), 0);
  EXPECT_EQ(plat::ListMatching(saves.string() + "/*.xml").size(), 3u);  // big, folder, link
  std::promise<void> done;  // a writer frees a read that waits on the FIFO: a fault fails
  // Until the promise is set, the writer opens the FIFO again every three seconds, so a read
  // wrongly blocked on it is released rather than left hanging.
  std::thread writer([&, finished = done.get_future()] {
    while (finished.wait_for(std::chrono::seconds(3)) != std::future_status::ready)
      std::fstream(fifo, std::ios::in | std::ios::out);  // both ends: never waits itself
  });
  std::string bytes;
  EXPECT_FALSE(plat::ReadFileBytes(fifo, bytes));
  // Opening is refused as well, not only the whole-file read.
  EXPECT_EQ(plat::OpenFile(fifo, "rb"), nullptr);
  // A device reached through a link is refused; a read of it would never end.
  EXPECT_FALSE(plat::ReadFileBytes((saves / "zero.xml").string(), bytes));
  EXPECT_FALSE(plat::ReadFileBytes(big, bytes));
  // Set before the join, or the writer's loop would never end.
  done.set_value();
  writer.join();
}

TEST(FilesTest, WildcardMatching) {
  // Matching ignores case, "?" takes exactly one character, and "*.*" fits a name without a dot.
  EXPECT_TRUE(plat::WildcardMatch("*.ogg", "Song.OGG"));
  EXPECT_TRUE(plat::WildcardMatch("a?c*", "abcdef"));
  EXPECT_TRUE(plat::WildcardMatch("*.*", "README"));
  EXPECT_FALSE(plat::WildcardMatch("*.ogg", "song.wav"));
  EXPECT_FALSE(plat::WildcardMatch("a?c", "ac"));
}

TEST(FilesTest, TextReadsDropCarriageReturnsBeforeNewlines) {
  TempDir dir;
  WriteFile(dir.Path() / "t.csv", "#,a,b\r\n#,c\rd,e\r\nlast\r");
  std::string text;
  ASSERT_TRUE(plat::ReadTextFile((dir.Path() / "t.csv").string(), text));
  // Only a carriage return before a newline or at the end goes; the one inside "c\rd" stays.
  EXPECT_EQ(text, "#,a,b\n#,c\rd,e\nlast");
}

// With both XDG variables unset and no settings file, the folder is HOME/Documents, created if
// absent.
TEST(FilesTest, DocumentsFolderIsMadeUnderAHomeWithoutOne) {
  TempDir home;
  ScopedEnv h("HOME", home.Str().c_str());
  ScopedEnv x("XDG_DOCUMENTS_DIR", nullptr);
  ScopedEnv c("XDG_CONFIG_HOME", nullptr);
  std::string docs;
  ASSERT_TRUE(plat::DocumentsFolder(docs));
  EXPECT_EQ(docs, home.Str() + "/Documents");
  EXPECT_TRUE(std::filesystem::is_directory(docs));
}

TEST(FilesTest, DocumentsFolderFollowsUserDirs) {
  TempDir home;
  ScopedEnv h("HOME", home.Str().c_str());
  ScopedEnv x("XDG_DOCUMENTS_DIR", nullptr);
  ScopedEnv c("XDG_CONFIG_HOME", nullptr);
  // Found under HOME/.config because XDG_CONFIG_HOME is unset; the comment line is skipped and
  // $HOME is expanded.
  WriteFile(home.Path() / ".config/user-dirs.dirs", "# comment\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
  std::string docs;
  ASSERT_TRUE(plat::DocumentsFolder(docs));
  EXPECT_EQ(docs, home.Str() + "/Dokumente");
  EXPECT_TRUE(std::filesystem::is_directory(docs));
}

TEST(FilesTest, DocumentsFolderFailsOnlyWithoutHome) {
  ScopedEnv h("HOME", nullptr);
  std::string docs;
  EXPECT_FALSE(plat::DocumentsFolder(docs));
}

TEST(FilesTest, AtomicWriteReplacesWholeFile) {
  TempDir dir;
  const auto path = dir.Path() / "f.txt";
  WriteFile(path, "old old old");
  ASSERT_TRUE(plat::WriteFileAtomically(path.string(), "new"));
  EXPECT_EQ(ReadFile(path), "new");
  // One entry only: no temporary file is left beside the target.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST(FilesTest, AnAtomicWriteNeverWritesThroughALinkAtItsTemporaryName) {
  TempDir dir;
  WriteFile(dir.Path() / "victim.txt", "kept");
  // The temporary name is the target's with ".tmp" and the process id.
  const std::string pid = std::filesystem::read_symlink("/proc/self").string();
  const std::filesystem::path target = dir.Path() / "options.txt";
  // A link planted at the exact temporary name; the write must replace the target without
  // following it.
  std::filesystem::create_symlink(dir.Path() / "victim.txt", target.string() + ".tmp" + pid);
  ASSERT_TRUE(plat::WriteFileAtomically(target.string(), "new options"));
  EXPECT_EQ(ReadFile(dir.Path() / "victim.txt"), "kept");
  EXPECT_EQ(ReadFile(target), "new options");
  EXPECT_FALSE(std::filesystem::is_symlink(target));
}

}  // namespace
