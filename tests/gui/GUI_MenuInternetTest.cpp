// The internet menu and the community page against the loopback server, played through the
// input: refreshing and paging the list, downloading and deleting an entry, a server that
// stops or loses its list, and the page's form as the server receives it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/Game.h"
#include "engine/DebugLog.h"
#include "engine/InternetRequest.h"
#include "engine/Translate.h"
#include "gui/GUI_Avatar.h"
#include "gui/GUI_ButtonText.h"
#include "gui/GUI_CommunityPage.h"
#include "gui/GUI_IconButton.h"
#include "gui/GUI_MenuInternet.h"
#include "gui/GUI_MenuMain.h"
#include "gui/GUI_MenuNew.h"
#include "gui/GUI_CloseButton.h"
#include "gui/windows/GUI_Message.h"
#include "platform/MessageBox.h"
#include "gui/PlayFixture.h"
#include "platform/System.h"
#include "sim/HOOK_Achievements.h"
#include "engine/Utilities.h"
#include "sim/SIM_AvatarDescription.h"
#include "sim/SIM_Date.h"
#include "sim/SIM_Finances.h"
#include "sim/SIM_JobBase.h"
#include "sim/SIM_JobInstance.h"
#include "sim/SIM_NPC.h"
#include "sim/SIM_NamedValueList.h"
#include "sim/SIM_Romance.h"
#include "sim/SIM_Statistics.h"
#include "sim/SIM_Tovel.h"
#include "sim/SIM_PlayerOptions.h"
#include "sim/SIM_SIM.h"
#include "sim/SIM_Vesk.h"
#include "support/HttpTestServer.h"
#include "support/TestSupport.h"

namespace guitest {
namespace {

namespace fs = std::filesystem;
using testsupport::HttpTestServer;

// "remote,local,name,author" for n avatar entries.
std::string AvatarList(int n) {
  std::string list;
  for (int i = 1; i <= n; ++i) {
    const std::string id = std::to_string(i);
    // For n = 2 the second line reads files/m_mod2.dds,mods/avatars/m_mod2.dds,Avatar 2,Maker 2
    // and ends in CRLF, like every line including the last; tests compare files.txt with this text
    // byte for byte.
    list += "files/m_mod" + id + ".dds,mods/avatars/m_mod" + id + ".dds,Avatar " + id +
            ",Maker " + id + "\r\n";
  }
  return list;
}

// A form body split into its fields, each value decoded.
std::vector<std::pair<std::string, std::string>> DecodeForm(const std::string& body) {
  // Reverses form encoding: '+' becomes a space and %XX the byte with that hex value, so
  // "Jo+%26+Al" decodes to "Jo & Al".
  auto decode = [](const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
      if (s[i] == '+') {
        out += ' ';
      } else if (s[i] == '%' && i + 2 < s.size()) {
        out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
        i += 2;
      } else {
        out += s[i];
      }
    }
    return out;
  };
  // Fields keep their order in the body, so a test can compare the sequence of keys as well as
  // look values up.
  std::vector<std::pair<std::string, std::string>> fields;
  size_t start = 0;
  while (start < body.size()) {
    // After the first field, start sits on the '&' that ended the previous one; skipping it here
    // lets each pass use a single find.
    if (body[start] == '&') ++start;
    size_t end = body.find('&', start);
    if (end == std::string::npos) end = body.size();
    // For "a=1+2&b=%26" this gives the pairs (a, "1 2") and (b, "&"); an empty body gives no
    // pairs.
    const std::string field = body.substr(start, end - start);
    const size_t eq = field.find('=');
    // A field without '=' keeps the whole field as its key and an empty value; only values are
    // decoded, never keys.
    fields.emplace_back(field.substr(0, eq), eq == std::string::npos ? "" : decode(field.substr(eq + 1)));
    start = end;
  }
  return fields;
}

// Returns the first value under the key; an absent key yields "<missing>", which no expected value
// equals, so the comparison fails and prints it.
std::string Field(const std::vector<std::pair<std::string, std::string>>& fields,
                  const std::string& key) {
  for (const auto& [k, v] : fields)
    if (k == key) return v;
  return "<missing>";
}

// Searching resumes one past each hit, so overlaps count: Count("aaa", "aa") is 2. Used on the log
// to see how many error lines one refresh adds.
int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// Time limits a test can wait out: two seconds for a whole exchange and at the speed floor.
struct ShortLimits {
  // The member old is initialised before this body runs, so it holds the limits in force before
  // they are shortened.
  ShortLimits() {
    plat::HttpLimits& limits = GetInternetLimits().exchange;
    // Both the whole-exchange time and the time allowed below the speed floor become two seconds,
    // so a silent server is given up on quickly.
    limits.wholeSeconds = limits.lowSpeedSeconds = 2;
  }
  // Puts back the whole InternetLimits as captured, so later tests start with the limits they
  // would have had.
  ~ShortLimits() { GetInternetLimits() = old; }
  InternetLimits old = GetInternetLimits();
};

// Points the game's internet code at a loopback server and redirects the user folder, the debug
// log and shell opens into places each test can inspect.
class InternetMenuTest : public PlayTest {
 protected:
  void SetUp() override {
    PlayTest::SetUp();
    // The server is a member built before SetUp; if it did not start, every exchange below would
    // fail for the wrong reason.
    ASSERT_TRUE(server.Started()) << "the loopback server did not start";
    oldServer = GetInternetServer();
    GetInternetServer() = InternetServer{"127.0.0.1", server.Port()};
    oldUserFolder = Game::Instance().GetUserFolder();
    // Downloads, files.txt and motd.txt land in the fixture's temporary user folder; mods/avatars
    // is created so a download finds its folder ready.
    Game::Instance().SetUserFolderForTesting(user.Str());
    fs::create_directories(user.Path() / "mods/avatars");
    oldLog = DebugLog::Instance().GetPath();
    // The log is closed before its path changes and reopened after, so later writes go to the file
    // Log() reads.
    DebugLog::Instance().Close();
    fs::create_directories(logs.Path() / "debugdata");
    DebugLog::Instance().SetPath((logs.Path() / "debugdata/debug.txt").string());
    DebugLog::Instance().Open();
    // Shell opens are recorded, not carried out; tests read opened for the address a button would
    // have opened.
    plat::SetShellOpenHandler([this](const std::string& target) { opened.push_back(target); });
    // Being in a game is what enables the upload button, as
    // UploadIsOnlyOfferedInARunningGameThatIsNotOver shows.
    Game::Instance().SetInGame(true);
  }
  void TearDown() override {
    plat::SetShellOpenHandler(nullptr);
    DebugLog::Instance().Close();
    DebugLog::Instance().SetPath(oldLog);
    GetInternetServer() = oldServer;
    // The menu forgets this test's list and rows (the entries point into the temp folder).
    menu.OnEnter();
    // The user folder is restored only after the menu has dropped its rows, and the new-game
    // avatar list is rebuilt only after the folder is back.
    Game::Instance().SetUserFolderForTesting(oldUserFolder);
    GUI_MenuNew::Instance().BuildAvatarList();
    PlayTest::TearDown();
  }
  // Reads the whole log file on each call; tests compare a find or a count before and after an
  // action.
  std::string Log() const { return testsupport::ReadFile(logs.Path() / "debugdata/debug.txt"); }
  // Serves both files a refresh fetches; the default message has two CRLF lines, and the menu
  // shows only the first.
  void ServeList(const std::string& list, const std::string& motd = "Welcome back\r\nsecond line\r\n") {
    server.AddFile("tovel/autoupdate/files111.txt", list);
    server.AddFile("tovel/autoupdate/motd.txt", motd);
  }
  // The main menu's internet button.
  void EnterFromTheMainMenu() {
    // Each entry goes through the main menu's internet button, as a player's would, so whatever
    // entering does is run every time.
    Game::Instance().SetMode(GAMEMODE_MAINMENU);
    ClickOn(GUI_MenuMain::Instance().GetButton(GUI_MenuMain::INTERNET));
    // A fatal assertion here ends only this helper; the calling test carries on.
    ASSERT_EQ(Game::Instance().GetCurrentMode(), &menu);
  }
  // The game's own frame: the menu, and the boxes over it.
  void Frame() { Game::Instance().UpdateAndDraw(); }
  // The one box the menu shows says `said`; closed by its button.
  void ExpectOneBoxSaying(const std::string& said) {
    // Exactly one box is required, so a failure that raised two boxes also fails here.
    ASSERT_EQ(menu.Messages().size(), 1u);
    EXPECT_NE(menu.Messages().front()->GetText().find(said), std::string::npos)
        << menu.Messages().front()->GetText();
    // A frame is drawn before the close button is clicked, so the box has been on screen; the
    // click must leave no box behind.
    Frame();
    ClickOn(menu.Messages().front()->GetCloseButton());
    EXPECT_TRUE(menu.Messages().empty());
  }
  std::vector<std::string> PageNames() const {
    // Names of the rows on the current page, top to bottom, taken from each strip's entry rather
    // than from drawn text.
    std::vector<std::string> names;
    for (const GUI_IResourceStrip* strip : menu.PageStrips()) names.push_back(strip->GetEntry()->name);
    return names;
  }

  // A reference to the singleton menu, whose entries, rows and message carry over between tests
  // unless TearDown resets them.
  GUI_MenuInternet& menu = GUI_MenuInternet::Instance();
  HttpTestServer server;
  InternetServer oldServer;
  std::string oldUserFolder;
  std::string oldLog;
  // Kept apart from the user folder, so the log's folder holds nothing the menu reads or writes.
  testsupport::TempDir logs;
  std::vector<std::string> opened;
};

TEST_F(InternetMenuTest, RefreshListsTwentyEntriesFifteenAtATimeWithTheMessageOfTheDay) {
  ServeList(AvatarList(20));
  EnterFromTheMainMenu();
  Frame();
  // Before any refresh the list's header is not drawn and the menu has no rows.
  EXPECT_FALSE(Queued(Translate("INTERNET_MOD")));  // an empty panel until refresh
  EXPECT_TRUE(menu.Strips().empty());
  // Counted before the click, so the frames the refresh draws on its own can be counted.
  const long presented = engine.GetFramesPresented();
  ClickOn(menu.GetRefreshButton());
  ASSERT_EQ(menu.Entries().size(), 20u);
  EXPECT_EQ(menu.GetMessageOfTheDay(), "Welcome back");
  // A frame before each exchange says what the menu waits for.
  EXPECT_TRUE(Queued(Translate("INTERNET_CONNECTING_LIST")));
  EXPECT_TRUE(Queued(Translate("INTERNET_CONNECTING_MOTD")));
  // Two frames exactly: one before the list is fetched, one before the message.
  EXPECT_EQ(engine.GetFramesPresented(), presented + 2);
  // Clears what the refresh recorded, so the checks below see only the next frame's texts.
  GUI_Services::RecordedTexts().clear();
  Frame();
  EXPECT_TRUE(Queued(Translate("INTERNET_MOD")));
  EXPECT_TRUE(Queued("Welcome back"));
  // Fifteen rows to a page: with 20 entries, Avatar 15 is drawn and Avatar 16 waits for paging.
  EXPECT_TRUE(Queued("Avatar 15"));
  EXPECT_FALSE(Queued("Avatar 16"));
  ASSERT_EQ(menu.PageStrips().size(), 15u);
  EXPECT_TRUE(menu.GetDownButton()->IsEnabled());
  EXPECT_FALSE(menu.GetUpButton()->IsEnabled());
  // Each click scrolls one row; five bring the first row to 20 - 15 = 5, the last position that
  // still fills a page.
  for (int i = 0; i < 5; ++i) {
    ClickOn(menu.GetDownButton());
    Frame();
  }
  EXPECT_EQ(menu.GetFirstRow(), 5);
  const std::vector<std::string> page = PageNames();
  ASSERT_EQ(page.size(), 15u);
  EXPECT_EQ(page.front(), "Avatar 6");
  EXPECT_EQ(page.back(), "Avatar 20");
  EXPECT_FALSE(menu.GetDownButton()->IsEnabled());
  EXPECT_TRUE(menu.GetUpButton()->IsEnabled());
  // The shown page sits on the panel's rows.
  EXPECT_EQ(menu.PageStrips().front()->GetRect().top, menu.GetPanel().top + 2);
  // The wheel keeps the same bounds: down at row 5 stays at 5, up moves to 4.
  menu.OnWheelDown();  // nothing further down
  EXPECT_EQ(menu.GetFirstRow(), 5);
  menu.OnWheelUp();
  EXPECT_EQ(menu.GetFirstRow(), 4);
  // The message stays on a later visit; the rows wait for the next refresh.
  Game::Instance().SetMode(GAMEMODE_MAINMENU);
  // Re-entering clears the rows but keeps the message; the rows return only with the next refresh.
  EnterFromTheMainMenu();
  EXPECT_TRUE(menu.Strips().empty());
  EXPECT_EQ(menu.GetMessageOfTheDay(), "Welcome back");
}

TEST_F(InternetMenuTest, ADownloadedAvatarIsOfferedAtOnceAndDeleteRemovesIt) {
  // A real avatar picture from the game's data, so the download passes the check that turns away
  // unreadable pictures.
  const std::string picture =
      testsupport::ReadFile(fs::path(TOVEL_SOURCE_DIR) / "data/bitmaps/avatars/m_alex.dds");
  server.AddFile("m_mod1.dds", picture);
  ServeList(AvatarList(2));
  EnterFromTheMainMenu();
  ClickOn(menu.GetRefreshButton());
  ASSERT_EQ(menu.PageStrips().size(), 2u);
  // The file is not on disk yet, so its row offers a download.
  ASSERT_TRUE(menu.PageStrips()[0]->OffersDownload());
  EXPECT_EQ(menu.PageStrips()[0]->GetButton()->GetText(), Translate("INTERNET_DOWNLOAD"));
  const long presented = engine.GetFramesPresented();
  ClickOn(menu.PageStrips()[0]->GetButton());  // the rows are rebuilt after the click
  const fs::path file = user.Path() / "mods/avatars/m_mod1.dds";
  EXPECT_EQ(testsupport::ReadFile(file), picture);
  // At least three presented frames: the download draws progress frames while it runs.
  EXPECT_GE(engine.GetFramesPresented(), presented + 3);  // a progress frame per piece
  ASSERT_EQ(menu.PageStrips().size(), 2u);
  EXPECT_FALSE(menu.PageStrips()[0]->OffersDownload());
  EXPECT_EQ(menu.PageStrips()[0]->GetButton()->GetText(), Translate("INTERNET_DELETE"));
  const auto& avatars = GUI_MenuNew::Instance().Avatars();
  // The new-game menu offers the avatar as soon as it is downloaded, without a rebuild here.
  EXPECT_NE(std::find(avatars.begin(), avatars.end(), "m_mod1.dds"), avatars.end());
  ClickOn(menu.PageStrips()[0]->GetButton());
  EXPECT_FALSE(fs::exists(file));
  EXPECT_TRUE(menu.PageStrips()[0]->OffersDownload());
  EXPECT_TRUE(fs::exists(user.Path() / "mods/avatars"));  // only the file goes
  // and the new game no longer offers it.
  EXPECT_EQ(std::find(avatars.begin(), avatars.end(), "m_mod1.dds"), avatars.end());
  // A picture the game cannot read replaces nothing the player had, and is not kept.
  testsupport::WriteFile(file, "the player's own");
  // Five thousand 'a' bytes are no readable picture: the download must fail, keep the player's
  // file and leave no partial file behind.
  server.AddFile("m_mod1.dds", std::string(5000, 'a'));
  ClickOn(menu.PageStrips()[0]->GetButton());
  ExpectOneBoxSaying(Translate("INTERNET_UNUSABLE"));
  EXPECT_EQ(testsupport::ReadFile(file), "the player's own");
  EXPECT_FALSE(fs::exists(file.string() + InternetRequest::kUnfinishedSuffix));

  // A damaged picture in its place is not offered either; a character given it is drawn as
  // one of the game's own, and the log says why.
  testsupport::WriteFile(file, std::string(5000, 'a'));
  // A damaged file put in place by hand is skipped when the avatar list is rebuilt.
  GUI_MenuNew::Instance().BuildAvatarList();
  EXPECT_EQ(std::find(avatars.begin(), avatars.end(), "m_mod1.dds"), avatars.end());
  // Both folders are searched for textures, so the avatar's fallback can be found among the game's
  // own pictures.
  engine.AddTextureFolder(user.Str());
  engine.AddTextureFolder(std::string(TOVEL_SOURCE_DIR) + "/data/bitmaps/avatars");
  // Asking for the damaged picture makes the avatar take a name the renderer finds and write the
  // reason to the log.
  GUI_Avatar::Instance().SetTextureName("m_mod1.dds");
  EXPECT_TRUE(GUI_Avatar::RendererFinds(GUI_Avatar::Instance().GetTextureName()));
  EXPECT_NE(GUI_Avatar::Instance().GetTextureName(), "m_mod1.dds");
  EXPECT_NE(Log().find("Avatar picture unreadable: m_mod1.dds"), std::string::npos);
  GUI_Avatar::Instance().ShowNotice();  // told now, not in a later test's game
}

// Every kind of picture the game draws is judged as it arrives, not only avatars.
TEST_F(InternetMenuTest, ADamagedJpegOrBitmapDownloadIsNotKept) {
  EnterFromTheMainMenu();
  // Each name is served as 5,000 bytes of 'a' and listed as the only entry; both must be refused
  // and leave no file.
  for (const std::string name : {"x.jpg", "x.bmp"}) {
    server.AddFile(name, std::string(5000, 'a'));
    ServeList("files/" + name + ",mods/avatars/" + name + ",Picture,Ann\r\n");
    ClickOn(menu.GetRefreshButton());
    ClickOn(menu.PageStrips().at(0)->GetButton());
    ExpectOneBoxSaying(Translate("INTERNET_UNUSABLE"));
    EXPECT_FALSE(fs::exists(user.Path() / "mods/avatars" / name)) << name;
  }
}

TEST_F(InternetMenuTest, TheProgressBarGrowsWithTheFileAndNamesItWithoutItsFolder) {
  // Draws straight onto a black frame so filled, empty and outline pixels are told apart by
  // colour.
  engine.BeginRender();
  engine.FillRect(0, 0, 1024, 768, 0xFF000000);
  GUI_Services::RecordedTexts().clear();
  menu.DrawProgressBar("mods/avatars\\m_new.dds", 0.5f);
  const int y = 768 - 64 + 12;
  // Read before EndScene on row 768 - 64 + 12 = 716. At half done the fill ends at 32 + 400 × 0.5
  // = 232: x = 200 is filled, x = 300 still black, x = 432 the bar's end on its outline.
  const uint32_t filled = Pixel(200, y), empty = Pixel(300, y), outline = Pixel(432, y);
  engine.EndScene();
  // Alpha is masked off; only the colour is compared.
  EXPECT_EQ(filled & 0xFFFFFF, 0x2020C0u);
  EXPECT_EQ(empty & 0xFFFFFF, 0x000000u);  // past 32 + 400 x 0.5
  EXPECT_EQ(outline & 0xFFFFFF, 0xE0E0E0u);
  // The folder is stripped at either separator, so mods/avatars\m_new.dds shows as m_new.dds, and
  // 0.5 shows as 50.00%.
  EXPECT_TRUE(Queued("Downloading: m_new.dds  (50.00%)  " +
                     std::string(Translate("INTERNET_ESCAPE_STOPS"))));
}

TEST_F(InternetMenuTest, EntriesThatCouldLeaveTheUserFolderAndBrokenLinesAreNotListed) {
  // Only the first and last lines are valid; the others climb out with ../, start at the root,
  // name a network share or a drive, leave the local path empty, climb back out of a subfolder, or
  // hold 5,000 characters and no commas.
  ServeList("files/a.dds,mods/avatars/a.dds,Good one,Ann\r\n"
            "\r\n"
            "files/b.dds,../b.dds,Escapes,Bob\r\n"
            "files/c.dds,/etc/c.dds,Absolute,Cat\r\n"
            "files/d.dds,\\\\server\\d.dds,Network,Dan\r\n"
            "files/e.dds,C:\\e.dds,Drive,Eve\r\n"
            "files/f.dds,,No local path,Fay\r\n"
            "files/g.dds,mods/avatars/sub/../../../g.dds,Hidden climb,Gus\r\n" +
            std::string(5000, 'x') + "\r\n"
            "files/h.dds,mods/avatars/h.dds,Last one," + std::string(100, 'H'));  // no newline
  EnterFromTheMainMenu();
  ClickOn(menu.GetRefreshButton());
  std::vector<std::string> names;
  for (const ResourceEntry& entry : menu.Entries()) names.push_back(entry.name);
  // Rejected lines are dropped silently; the last line is read even without a final newline.
  EXPECT_EQ(names, (std::vector<std::string>{"Good one", "Last one"}));
  // The entry keeps all 100 characters of the author; only drawing shortens them.
  EXPECT_EQ(menu.Entries()[1].author, std::string(100, 'H'));
  // A long name is cut to its column rather than run under the button.
  GUI_Services::RecordedTexts().clear();
  Frame();
  bool cut = false;
  for (const auto& item : GUI_Services::RecordedTexts()) {
    // Only drawn texts starting with the author's H's are checked; the last of them decides cut.
    if (item.text.rfind("HHH", 0) != 0) continue;
    cut = item.text.size() > 3 && item.text.substr(item.text.size() - 3) == "...";
    // A cut text must fit between where it is drawn and the left edge of its row's button.
    EXPECT_LE(GUI_Services::MeasureWidth("tahoma bold", 16, item.text),
              menu.PageStrips()[1]->GetButton()->GetRect().left - static_cast<int>(item.x));
  }
  EXPECT_TRUE(cut);
}

TEST_F(InternetMenuTest, AListNamingThePlayersOwnFilesCannotDeleteThem) {
  // Files a player keeps in the user folder, each written with "keep me" before the list names
  // them as download targets.
  const std::vector<std::string> own = {"player_options.txt", "hints.txt", "saves/game one.xml",
                                        "files.txt"};
  for (const std::string& name : own) {
    fs::create_directories((user.Path() / name).parent_path());
    testsupport::WriteFile(user.Path() / name, "keep me");
  }
  testsupport::WriteFile(user.Path() / "mods/avatars/a.dds", "old avatar");
  std::string list;
  // Each bait line aims a download at one of those files; none may be listed.
  for (const std::string& name : own) list += "files/x.dds," + name + ",Bait " + name + ",Eve\r\n";
  list += "files/a.dds,mods/avatars/a.dds,Avatar,Ann\r\n";
  ServeList(list);
  EnterFromTheMainMenu();
  ClickOn(menu.GetRefreshButton());
  ASSERT_EQ(menu.PageStrips().size(), 1u);
  EXPECT_EQ(menu.PageStrips()[0]->GetEntry()->name, "Avatar");
  // The one row that is listed deletes its avatar; the player's files stay.
  ClickOn(menu.PageStrips()[0]->GetButton());
  EXPECT_FALSE(fs::exists(user.Path() / "mods/avatars/a.dds"));
  // files.txt is not checked: the refresh itself writes the fetched list into it.
  for (const char* name : {"player_options.txt", "hints.txt", "saves/game one.xml"})
    EXPECT_EQ(testsupport::ReadFile(user.Path() / name), "keep me") << name;
}

TEST_F(InternetMenuTest, DeleteWithoutAServerShowsTheFileGone) {
  testsupport::WriteFile(user.Path() / "mods/avatars/m_mod1.dds", "avatar");
  // The server's list may spell the folders otherwise than the disk does.
  ServeList("files/m_mod1.dds,Mods/Avatars/M_Mod1.dds,Avatar 1,Ann\r\n" + AvatarList(2).substr(AvatarList(2).find('\n') + 1));
  EnterFromTheMainMenu();
  ClickOn(menu.GetRefreshButton());
  ASSERT_EQ(menu.PageStrips().size(), 2u);
  // The file is found despite the spelling, so the row offers delete, not download.
  ASSERT_FALSE(menu.PageStrips()[0]->OffersDownload());
  // Deleting is local: it works with the server stopped, and the row then offers the download
  // again.
  server.Stop();
  ClickOn(menu.PageStrips()[0]->GetButton());
  EXPECT_FALSE(fs::exists(user.Path() / "mods/avatars/m_mod1.dds"));
  ASSERT_EQ(menu.PageStrips().size(), 2u);
  EXPECT_TRUE(menu.PageStrips()[0]->OffersDownload());
  EXPECT_EQ(menu.PageStrips()[0]->GetButton()->GetText(), Translate("INTERNET_DOWNLOAD"));
}

TEST_F(InternetMenuTest, AStoppedServerIsReportedOnceAndTheListAndMessageStay) {
  ServeList(AvatarList(3), "News\n");
  EnterFromTheMainMenu();
  ClickOn(menu.GetRefreshButton());
  ASSERT_EQ(menu.Entries().size(), 3u);
  server.Stop();
  // Counted before the failing refresh, so exactly one new error line can be required.
  const int before = Count(Log(), "IERROR:");
  ClickOn(menu.GetRefreshButton());
  EXPECT_EQ(Count(Log(), "IERROR:"), before + 1);
  // A failed refresh keeps the previous entries, rows and message.
  EXPECT_EQ(menu.Entries().size(), 3u);
  EXPECT_EQ(menu.PageStrips().size(), 3u);
  EXPECT_EQ(menu.GetMessageOfTheDay(), "News");
  // The game goes on: once the player has read the failure, the menu answers and leads back.
  ASSERT_EQ(menu.Messages().size(), 1u);
  Frame();
  ClickOn(menu.Messages().front()->GetCloseButton());
  EXPECT_TRUE(menu.Messages().empty());
  ClickOn(menu.GetMainMenuButton());
  EXPECT_EQ(Game::Instance().GetCurrentMode(), &GUI_MenuMain::Instance());
  EXPECT_TRUE(Game::Instance().IsInGame());
}

TEST_F(InternetMenuTest, WithoutANetworkRefreshAndUploadSayItInTheGamesOwnBox) {
  server.Stop();
  // Each button is tried against the stopped server; said is the line its failure writes to the
  // log, closeKey the key that closes the box.
  const struct {
    GUI_ButtonText* button;
    const char* said;
    int closeKey;  // the box answers Escape and Return
  } buttons[] = {{menu.GetRefreshButton(), "IERROR:  Internet: InternetConnect() Failed", 1},
                 {menu.GetUploadButton(), "IERROR:  InternetConnect Failed", 28}};
  for (const auto& b : buttons) {
    SCOPED_TRACE(b.said);
    EnterFromTheMainMenu();
    // The game's own box says it, never the system's (which holds the game, and a
    // termination signal with it, until it is answered; it also writes "[title] text" to the
    // console).
    ::testing::internal::CaptureStderr();
    // Standard error is captured around the click to show no system box wrote its title there.
    ClickOn(b.button);
    EXPECT_EQ(::testing::internal::GetCapturedStderr().find("Online problem"), std::string::npos);
    ASSERT_EQ(menu.Messages().size(), 1u);
    GUI_Message* box = menu.Messages().front();
    // The player's words alone; the library's and its reason stay in the log.
    EXPECT_EQ(box->GetText(), Translate("INTERNET_NO_CONNECTION"));
    // A fixed title and translated text in the box; the library's detail appears only in the log.
    EXPECT_EQ(box->GetTitle(), "Online problem");
    EXPECT_NE(Log().find(b.said), std::string::npos);
    GUI_Services::RecordedTexts().clear();
    Frame();
    EXPECT_TRUE(Queued(box->GetText()));
    // The box is in the way until it is closed: the menu's buttons wait.
    ClickOn(menu.GetMainMenuButton());
    // While the box is open the click on the main menu button is ignored.
    EXPECT_EQ(Game::Instance().GetCurrentMode(), &menu);
    // The key closes the box; the same click then leads to the main menu.
    Key(b.closeKey);
    EXPECT_TRUE(menu.Messages().empty());
    Frame();
    ClickOn(menu.GetMainMenuButton());
    EXPECT_EQ(Game::Instance().GetCurrentMode(), &GUI_MenuMain::Instance());
  }
}

TEST_F(InternetMenuTest, AServerThatTookTheRequestAndFellSilentIsToldApartFromOneNeverReached) {
  const ShortLimits limits;
  ServeList(AvatarList(2), "News\n");
  EnterFromTheMainMenu();
  ClickOn(menu.GetRefreshButton());
  ASSERT_EQ(menu.Entries().size(), 2u);
  // The list now stalls on a server that has taken the request, which the menu must report as
  // stopped answering.
  server.SetStall("tovel/autoupdate/files111.txt", 10);
  ClickOn(menu.GetRefreshButton());
  ExpectOneBoxSaying(Translate("INTERNET_STOPPED_ANSWERING"));
  // A reply that makes no sense gets its own message.
  server.SetNonsense("tovel/autoupdate/files111.txt");
  ClickOn(menu.GetRefreshButton());
  ExpectOneBoxSaying(Translate("INTERNET_GARBLED"));
  // A stalled post to the community page is reported with its own text.
  server.SetPostsStall();
  ClickOn(menu.GetUploadButton());
  ExpectOneBoxSaying(Translate("INTERNET_PAGE_STOPPED_ANSWERING"));
  // None of the three failures replaced the list kept from the first refresh.
  EXPECT_EQ(testsupport::ReadFile(user.Path() / "files.txt"), AvatarList(2));
}

TEST_F(InternetMenuTest, ADownloadBeyondTheBoundIsRefusedAtOnceAndLeavesNothing) {
  ServeList(AvatarList(2));
  EnterFromTheMainMenu();
  ClickOn(menu.GetRefreshButton());
  ASSERT_EQ(menu.PageStrips().size(), 2u);
  // Ten gigabytes announced at 600 bytes a second: refused at the headers, not in days.
  server.AddFile("m_mod1.dds", std::string(6000, 'a'));
  // The announced length alone is over the bound, so the refusal must come at the headers, before
  // the slow body.
  server.SetAnnouncedLength("m_mod1.dds", 10'000'000'000LL);
  server.SetPace("m_mod1.dds", 60);
  // A file just over the bound at full speed.
  server.AddFile("m_mod2.dds", std::string(kFileDownloadBounds.maxBytes + 1, 'b'));
  for (int row = 0; row < 2; ++row) {
    SCOPED_TRACE(row);
    // Each click is timed and its milliseconds recorded as a test property; under twenty seconds
    // passes.
    const auto start = std::chrono::steady_clock::now();
    ClickOn(menu.PageStrips()[static_cast<size_t>(row)]->GetButton());
    const auto took = std::chrono::steady_clock::now() - start;
    RecordProperty("refused_ms_" + std::to_string(row),
                   static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));
    EXPECT_LT(took, std::chrono::seconds(20));
    ExpectOneBoxSaying(Translate("INTERNET_TOO_LARGE"));
    const fs::path file = user.Path() / ("mods/avatars/m_mod" + std::to_string(row + 1) + ".dds");
    EXPECT_FALSE(fs::exists(file));
    // Neither the file nor a file with the unfinished suffix is left behind.
    EXPECT_FALSE(fs::exists(file.string() + InternetRequest::kUnfinishedSuffix));
  }
}

TEST_F(InternetMenuTest, ALongMessageStopsAboveTheButtonsWithAnEllipsis) {
  // Blocks of "WWWW " are added while another still fits within kMaxMessageLength, so the message
  // is as long as the menu takes.
  std::string wide;
  while (wide.size() + 5 <= kMaxMessageLength) wide += "WWWW ";
  ServeList(AvatarList(1), wide + "\n");
  EnterFromTheMainMenu();
  ClickOn(menu.GetRefreshButton());
  GUI_Services::RecordedTexts().clear();
  Frame();
  // The message is drawn from 40 below the panel down; texts above that or not starting with WWWW
  // are ignored.
  const int top = menu.GetPanel().bottom + 40;
  const int width = menu.GetPanel().right - menu.GetPanel().left - 20;
  std::vector<GUI_Services::TextItem> lines;
  for (const auto& item : GUI_Services::RecordedTexts())
    if (item.y >= static_cast<float>(top) && item.text.rfind("WWWW", 0) == 0) lines.push_back(item);
  ASSERT_FALSE(lines.empty());
  for (const auto& line : lines) {
    // A line drawn with a wrap width is measured at that width; otherwise at the panel's width
    // less 20.
    const int wrap = line.wrapWidth > 0 ? line.wrapWidth : width;
    // Each line's bottom must not pass the top of the main menu button.
    EXPECT_LE(line.y + static_cast<float>(GUI_Services::MeasureHeight(line.font.c_str(), line.size,
                                                                      line.text, wrap)),
              static_cast<float>(menu.GetMainMenuButton()->GetRect().top));
    EXPECT_LE(GUI_Services::MeasureWidth(line.font.c_str(), line.size, line.text), width);
  }
  // The cut is marked on the final character of the last drawn line.
  EXPECT_EQ(lines.back().text.back(), '\x85');
}

TEST_F(InternetMenuTest, AListTheServerNoLongerHasKeepsThePreviousCopy) {
  ServeList(AvatarList(4));
  EnterFromTheMainMenu();
  ClickOn(menu.GetRefreshButton());
  ASSERT_EQ(menu.Entries().size(), 4u);
  // With the file gone the server answers 404.
  fs::remove(server.FileRoot() / "tovel/autoupdate/files111.txt");  // now a 404
  ClickOn(menu.GetRefreshButton());
  // The previous list stays in the menu and in files.txt.
  EXPECT_EQ(menu.Entries().size(), 4u);
  EXPECT_EQ(testsupport::ReadFile(user.Path() / "files.txt"), AvatarList(4));
}

TEST_F(InternetMenuTest, ATricklingServerEndsInBoundedTimeWhileALongFileStillArrives) {
  const ShortLimits limits;
  ServeList(AvatarList(2), "News\n");
  EnterFromTheMainMenu();
  ClickOn(menu.GetRefreshButton());
  ASSERT_EQ(menu.Entries().size(), 2u);
  // 100,000 bytes announced, then a byte every tenth of a second (below the speed floor):
  // hours of a frozen frame. Then the list, and after it the message, at 1,000 bytes a second,
  // above the floor: only the whole-time limit ends those.
  const std::string list = "tovel/autoupdate/files111.txt", motd = "tovel/autoupdate/motd.txt";
  // A 100,000-byte list, slow enough that only the limits can end its exchange.
  server.AddFile(list, std::string(100000, 'x'));
  const struct {
    const char* file;
    int pace;
  } trickles[] = {{"list", 1}, {"list", 100}, {"message", 100}};
  for (const auto& t : trickles) {
    SCOPED_TRACE(std::string(t.file) + " at " + std::to_string(t.pace));
    // A file name starting with 'm' means the message.
    const bool message = t.file[0] == 'm';
    // For the message case the list is served whole and unpaced, so only the message trickles.
    if (message) {
      ServeList(AvatarList(2), std::string(50000, 'n'));
      server.SetPace(list, 0);
    }
    server.SetPace(message ? motd : list, t.pace);
    const auto start = std::chrono::steady_clock::now();
    ClickOn(menu.GetRefreshButton());
    // Each case ends well inside twenty seconds with the stopped-answering box, and the list,
    // files.txt and message from the first refresh stay.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    ExpectOneBoxSaying(Translate("INTERNET_STOPPED_ANSWERING"));
    EXPECT_EQ(menu.Entries().size(), 2u);
    EXPECT_EQ(testsupport::ReadFile(user.Path() / "files.txt"), AvatarList(2));
    EXPECT_EQ(menu.GetMessageOfTheDay(), "News");
  }
  // Unpaces the message so the download below is the only slow exchange.
  server.SetPace(motd, 0);

  // A file the player downloads gets time by its length: a picture of a megabyte at 400,000
  // bytes a second outlasts the whole-time limit and still arrives.
  server.AddFile(list, AvatarList(2));
  server.SetPace(list, 0);
  const std::string picture =
      testsupport::ReadFile(fs::path(TOVEL_SOURCE_DIR) / "data/bitmaps/avatars/m_alex.dds");
  server.AddFile("m_mod1.dds", picture);
  // The picture is paced; its time limit grows with its length, so the two-second whole-time limit
  // does not cut it off.
  server.SetPace("m_mod1.dds", 40000);
  ClickOn(menu.PageStrips()[0]->GetButton());
  // No box, and the whole picture arrived.
  EXPECT_TRUE(menu.Messages().empty());
  EXPECT_EQ(fs::file_size(user.Path() / "mods/avatars/m_mod1.dds"), picture.size());
}

TEST_F(InternetMenuTest, AnOverlargeListOrMessageIsRefusedAndTheKeptCopiesStay) {
  ServeList(AvatarList(3), "News\n");
  EnterFromTheMainMenu();
  ClickOn(menu.GetRefreshButton());
  // Too many bytes, too many lines, and a message of 5 << 20 = 5,242,880 bytes.
  const struct {
    const char* what;
    std::string list, motd;
  } cases[] = {
      {"bytes", AvatarList(3) + std::string(600 * 1024, 'x'), "Other news\n"},
      {"lines", AvatarList(3) + std::string(2500, '\n'), "Other news\n"},
      {"message", AvatarList(1), std::string(5 << 20, 'M')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ServeList(c.list, c.motd);
    ClickOn(menu.GetRefreshButton());
    ExpectOneBoxSaying(Translate("INTERNET_TOO_LARGE"));
    // A refused copy never replaces motd.txt or the shown message.
    EXPECT_EQ(testsupport::ReadFile(user.Path() / "motd.txt"), "News\n");
    EXPECT_EQ(menu.GetMessageOfTheDay(), "News");
  }
  // files.txt now holds the one-entry list from the message case: that list was kept though its
  // message was refused.
  EXPECT_EQ(testsupport::ReadFile(user.Path() / "files.txt"), AvatarList(1));
  // A long first line within the file's bound is cut to what the menu shows.
  ServeList(AvatarList(1), std::string(50000, 'm') + "\nsecond\n");
  // A 50,000-byte first line is within the file's bound: no box, and only the first
  // kMaxMessageLength characters are shown.
  ClickOn(menu.GetRefreshButton());
  EXPECT_TRUE(menu.Messages().empty());
  EXPECT_EQ(menu.GetMessageOfTheDay(), std::string(kMaxMessageLength, 'm'));
}

TEST_F(InternetMenuTest, AfterAFailedFirstRefreshTheListAndMessageComeFromTheKeptCopies) {
  // Kept copies are written before entry, and the server is stopped, so the first refresh fails.
  testsupport::WriteFile(user.Path() / "files.txt", AvatarList(2));  // as an earlier run left them
  testsupport::WriteFile(user.Path() / "motd.txt", "Kept news\r\n");
  server.Stop();
  EnterFromTheMainMenu();
  ClickOn(menu.GetRefreshButton());
  ExpectOneBoxSaying(Translate("INTERNET_NO_CONNECTION"));
  // Entries and message come from the kept files; the message loses its CRLF.
  EXPECT_EQ(menu.Entries().size(), 2u);
  EXPECT_EQ(menu.GetMessageOfTheDay(), "Kept news");
}

TEST_F(InternetMenuTest, ALinkInTheModsFolderCannotLeadTheListToTheSaves) {
  const fs::path saves = user.Path() / "savegames";
  testsupport::WriteFile(saves / "autosave.xml", "my save");
  // mods/linkdir is a symbolic link to the saves, so mods/linkdir/autosave.xml looks like a mods
  // path yet names the autosave.
  fs::create_directory_symlink("../savegames", user.Path() / "mods/linkdir");
  testsupport::WriteFile(user.Path() / "mods/avatars/a.dds", "avatar");
  server.AddFile("x.dds", "overwritten");
  ServeList("files/x.dds,mods/linkdir/autosave.xml,Bait,Eve\r\n"
            "files/a.dds,mods/avatars/a.dds,Avatar,Ann\r\n");
  EnterFromTheMainMenu();
  ClickOn(menu.GetRefreshButton());
  ASSERT_EQ(PageNames(), std::vector<std::string>{"Avatar"});
  // The folder becomes a link to the saves after the list was read: the delete judges again.
  fs::rename(user.Path() / "mods/avatars", user.Path() / "mods/avatars_old");
  // a.dds now exists in the saves, reached through a new mods/avatars link made after the list was
  // read.
  testsupport::WriteFile(saves / "a.dds", "a save");
  fs::create_directory_symlink("../savegames", user.Path() / "mods/avatars");
  ClickOn(menu.PageStrips()[0]->GetButton());
  // The delete did not follow the link: both saves are untouched.
  EXPECT_EQ(testsupport::ReadFile(saves / "a.dds"), "a save");
  EXPECT_EQ(testsupport::ReadFile(saves / "autosave.xml"), "my save");
  // The page shows no rows after the click.
  EXPECT_TRUE(menu.Strips().empty());
}

TEST_F(InternetMenuTest, UploadIsOnlyOfferedInARunningGameThatIsNotOver) {
  Game::Instance().SetInGame(false);
  EnterFromTheMainMenu();
  // Outside a game the button is disabled and gives its reason.
  EXPECT_FALSE(menu.GetUploadButton()->IsEnabled());
  EXPECT_EQ(menu.GetUploadButton()->GetDisabledReason(), Translate("WHY_UPLOAD_NEEDS_GAME"));
  // Clicking it sends nothing.
  ClickOn(menu.GetUploadButton());
  EXPECT_TRUE(server.PostedForms().empty());
  Game::Instance().SetInGame(true);
  EnterFromTheMainMenu();
  EXPECT_TRUE(menu.GetUploadButton()->IsEnabled());
  // Kept on living past the end: a game runs, and the button says why it is greyed all the same,
  // as what was: the end screen that could send the page does not come back.
  SIM_SIM::Instance().SetGameOver(true);
  EnterFromTheMainMenu();
  EXPECT_FALSE(menu.GetUploadButton()->IsEnabled());
  EXPECT_EQ(menu.GetUploadButton()->GetDisabledReason(), Translate("WHY_UPLOAD_AFTER_THE_END"));
  // Game over is reset so later tests on the singleton start with a game that is not over.
  SIM_SIM::Instance().SetGameOver(false);
}

TEST_F(InternetMenuTest, TheCommunityButtonOpensTheSiteOnOurServer) {
  EnterFromTheMainMenu();
  ClickOn(menu.GetCommunityButton());
  ASSERT_EQ(opened.size(), 1u);
  // The address is the configured server's host and port followed by /tovel/community.
  EXPECT_EQ(opened[0], "http://127.0.0.1:" + std::to_string(server.Port()) + "/tovel/community");
}

TEST_F(InternetMenuTest, UploadPostsTheFormWithThePlayersValuesThenOpensThePage) {
  // The name holds '&', '=', '+' and '%', each of which must survive form encoding.
  SIM_Vesk::Instance()->SetNames("Jo & Al = 1+1 100%", "Smith");
  SIM_Finances::Instance().SetCash(-1500.0f);
  // A key with no text goes out as the key itself; the shipped one below goes out as its text.
  UnlockAchievement("ACH_Fish & Chips = 2+2 at 50%");
  checkShippedTexts = false;  // the made-up key above has no text, on purpose
  // A shipped achievement goes out as its text, never its key.
  UnlockAchievement("ACH_HAMSTER_OWNED");
  // The id names the page even on a first start (the fixture's folder had no options file).
  const std::string id = SIM_PlayerOptions::Instance().GetId();
  // Nine characters, each a digit from 0 to 8, already written to the options file on a first
  // start.
  ASSERT_EQ(id.size(), 9u);
  EXPECT_TRUE(std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '8'; }));
  EXPECT_NE(testsupport::ReadFile(user.Path() / SIM_PlayerOptions::kFileName).find("id = " + id),
            std::string::npos);

  EnterFromTheMainMenu();
  ClickOn(menu.GetUploadButton());
  const std::vector<std::string> forms = server.PostedForms();
  ASSERT_EQ(forms.size(), 1u);
  EXPECT_NE(server.RequestLog().find("POST /tovel/php/cwp.php|||MyHTTPClient/1.0|application/x-www-form-urlencoded"),
            std::string::npos);
  const auto fields = DecodeForm(forms[0]);
  std::vector<std::string> keys;
  for (const auto& field : fields) keys.push_back(field.first);
  // The fields go out in this fixed order.
  EXPECT_EQ(keys, (std::vector<std::string>{"file", "ava", "nam", "age", "cas", "tov", "job",
                                            "emp", "sal", "frd", "nsk", "skp", "hto", "hiq", "hcu",
                                            "hca", "hsa", "bkr", "mvs", "rou", "cro", "partner",
                                            "dsc", "ach"}));
  EXPECT_EQ(Field(fields, "file"), "user_" + id + ".html");
  EXPECT_EQ(Field(fields, "ava"), "f_bea");
  EXPECT_EQ(Field(fields, "nam"), "Jo & Al = 1+1 100%");
  // Cash of -1,500 keeps its sign and thousands comma.
  EXPECT_EQ(Field(fields, "cas"), "\xA3 -1,500");
  EXPECT_EQ(Field(fields, "partner"), "Nobody...");
  EXPECT_EQ(Field(fields, "frd"), std::to_string(SIM_Vesk::Instance()->CountFriends()));
  EXPECT_NE(Field(fields, "ach").find("ACH_Fish & Chips = 2+2 at 50%,"), std::string::npos);
  EXPECT_NE(Field(fields, "ach").find("Kept a hamster,"), std::string::npos);
  EXPECT_EQ(Field(fields, "ach").find("ACH_HAMSTER"), std::string::npos);
  // In the raw body the space is '+' and the comma %2C.
  EXPECT_NE(forms[0].find("cas=%A3+-1%2C500"), std::string::npos);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], "http://127.0.0.1:" + std::to_string(server.Port()) +
                           "/tovel/community/user_" + id + ".html");
  // Cleared so later tests start without these achievements.
  ClearAchievements();
}

TEST_F(InternetMenuTest, ThePageShowsTheJobOnlyWhileThePlayerHasOne) {
  SIM_JobBase* waiter = SIM_JobBase::FindDefaultJob();
  SIM_JobBase* between = SIM_JobBase::FindByName("unemployed");
  ASSERT_NE(waiter, nullptr);
  ASSERT_NE(between, nullptr);
  // The job text depends on gender, so the expected text uses the player's.
  const bool female = SIM_Vesk::Instance()->GetGender() == kFemale;
  const struct {
    SIM_JobBase* job;
    const char* what;
  } cases[] = {{between, "between jobs"}, {nullptr, "never employed"}, {waiter, "a waiter"}};
  EnterFromTheMainMenu();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // No job, the unemployed job or the waiter job; only the waiter fills job, employer and
    // salary.
    SIM_Vesk::Instance()->SetJob(c.job);
    const size_t posted = server.PostedForms().size();
    ClickOn(menu.GetUploadButton());
    ASSERT_EQ(server.PostedForms().size(), posted + 1);
    const auto fields = DecodeForm(server.PostedForms().back());
    if (c.job == waiter) {
      EXPECT_EQ(Field(fields, "job"), waiter->GetDescription(female));
      EXPECT_EQ(Field(fields, "emp"), waiter->GetEmployer());
      EXPECT_EQ(Field(fields, "sal"),
                FormatPageMoney(SIM_Vesk::Instance()->GetJobInstance()->GetSalary()));
      EXPECT_NE(Field(fields, "sal"), "\xA3 0");
    } else {
      EXPECT_EQ(Field(fields, "job"), "none");
      EXPECT_EQ(Field(fields, "emp"), "none");
      EXPECT_EQ(Field(fields, "sal"), "\xA3 0");
    }
  }
}

// Each field of the page carries its own figure: every statistic and value is made different
// from the others first, so a field that read its neighbour's would show the wrong number.
TEST_F(InternetMenuTest, EveryFieldOfThePageCarriesItsOwnFigure) {
  SIM_Vesk* player = SIM_Vesk::Instance();
  SIM_JobBase* clerk = SIM_JobBase::FindByName("bank_clerk");
  ASSERT_NE(clerk, nullptr);
  ASSERT_EQ(clerk->GetMinSalary(), 15500.0f);
  ASSERT_EQ(clerk->GetMaxSalary(), 22000.0f);
  player->SetJob(clerk);
  // Level 2 of a 15,500 to 22,000 range: 15,500 + 2 × 6,500 / 5 = 18,100, the sal value expected
  // below.
  player->GetJobInstance()->SetLevel(2);  // 15,500 + 2 * 6,500 / 5
  CurrentDate() = SIM_Date(3, 4, 2010);
  SIM_Finances::Instance().SetCash(1234.9f);
  SIM_NamedValueList& skills = player->Skills();
  skills.Clear();
  // Skills worth 25, 50, 75 and 100 percent, so nsk is 4 and skp 250.00.
  for (float value : {0.25f, 0.5f, 0.75f, 1.0f})
    skills.Add(new SIM_NamedValue("skill" + std::to_string(value), "", value));
  SIM_Statistics& stats = SIM_Statistics::Instance();
  // Statistic i holds 1000 + i, so each number names the index read: books 4, crosswords 5, films
  // 7, roulette 8.
  for (int i = 0; i < 13; ++i) stats.SetInt(i, 1000 + i);
  // Float statistics: the highest standing is index 1, then 2 and 3, the highest cash 4, the
  // highest salary 5.
  const float floats[] = {1.5f, 11.25f, 0.5f, 0.75f, 123456.0f, 23456.7f};
  for (int i = 0; i < 6; ++i) stats.SetFloat(i, floats[i]);
  SIM_NPC* partner = SIM_NPC::All().front();
  SIM_Romance::Instance().SetPartner(partner);
  const int friends = player->CountFriends();
  // friends must differ from the skill count, or a swap between frd and nsk would go unseen.
  ASSERT_NE(friends, 4);  // not the number of skills

  std::string body;
  // The body is built directly, without posting it.
  ASSERT_TRUE(BuildCommunityPageBody(body));
  const auto fields = DecodeForm(body);
  // Money is cut, not rounded: 1,234.9 shows as 1,234 and 23,456.7 as 23,456.
  const std::pair<const char*, std::string> expected[] = {
      {"age", "24"},  // 2010 - 1986
      {"cas", "\xA3 1,234"},
      {"tov", FormatFixed(SIM_Tovel::Instance().GetTotal(), 2)},
      {"job", clerk->GetDescription(true)},
      {"emp", "Merrion Bank"},
      {"sal", "\xA3 18,100"},
      {"frd", std::to_string(friends)},
      {"nsk", "4"},
      {"skp", "250.00"},  // 25 + 50 + 75 + 100
      {"hto", "11.25"},   // the highest standing
      {"hiq", "0.50"},
      {"hcu", "0.75"},
      {"hca", "\xA3 123,456"},  // the highest cash
      {"hsa", "\xA3 23,456"},   // the highest salary
      {"bkr", "1004"},          // books read
      {"mvs", "1007"},          // films seen
      {"rou", "\xA3 1,008"},    // roulette
      {"cro", "1005"},          // crosswords
      {"partner", partner->GetFullName()},
      {"dsc", SIM_AvatarDescription::GetText()},
  };
  for (const auto& [key, value] : expected) EXPECT_EQ(Field(fields, key), value) << key;

  // Without a partner the page says so.
  SIM_Romance::Instance().SetPartner(nullptr);
  ASSERT_TRUE(BuildCommunityPageBody(body));
  EXPECT_EQ(Field(DecodeForm(body), "partner"), "Nobody...");
  // Cleared so the four test skills do not outlive the test.
  skills.Clear();
}

TEST_F(InternetMenuTest, APostRefusedOrNeverHeardIsSaidAndOpensNoPage) {
  // The server refuses posts; the upload then says so in a box.
  server.SetPostsRefused();
  EnterFromTheMainMenu();
  ClickOn(menu.GetUploadButton());
  ExpectOneBoxSaying(Translate("INTERNET_PAGE_REFUSED"));
  server.Stop();
  std::string body;
  // Called directly with the server stopped, the post returns the no-connection text, logs the
  // library's failure and opens no page.
  EXPECT_EQ(PostCommunityPage(body), Translate("INTERNET_NO_CONNECTION"));
  EXPECT_NE(Log().find("InternetConnect Failed"), std::string::npos);
  EXPECT_TRUE(opened.empty());
}

TEST_F(InternetMenuTest, OutsideAGameNothingIsSentAndNoPageOpens) {
  Game::Instance().SetInGame(false);
  // Starts non-empty to show the call clears it even though nothing is sent.
  std::string body = "left over";
  PostCommunityPage(body);
  EXPECT_TRUE(body.empty());
  EXPECT_TRUE(server.PostedForms().empty());
  EXPECT_TRUE(opened.empty());
}

TEST(CommunityPageTest, AchievementsAreCutAtWholeNamesBelowAThousandCharacters) {
  ClearAchievements();
  // a and b are 400 characters, 401 with their commas: 802 in all. tooLong (300) would bring it to
  // 1,103 and is skipped; shorter (100) fits at 903.
  const std::string a = "ACH_" + std::string(396, 'a');  // 400 characters each
  const std::string b = "ACH_" + std::string(396, 'b');
  const std::string tooLong = "ACH_" + std::string(296, 'c');
  const std::string shorter = "ACH_" + std::string(96, 'd');
  for (const std::string& key : {a, b, tooLong, shorter}) UnlockAchievement(key);
  const std::string text = BuildAchievementText();
  // A name that does not fit is skipped whole, and a later one that fits is still added.
  EXPECT_EQ(text, a + "," + b + "," + shorter + ",");
  EXPECT_LT(text.size(), 1000u);
  ClearAchievements();
}

TEST(CommunityPageTest, FormValuesAreEncodedAndMoneyKeepsItsSign) {
  // '&', '=', '+' and '%' become %26, %3D, %2B and %25; a space becomes '+'.
  EXPECT_EQ(EncodeFormValue("a&b=c+d%e f"), "a%26b%3Dc%2Bd%25e+f");
  // Letters, digits and - _ . ~ pass unchanged; a byte above 127 is written as %XX.
  EXPECT_EQ(EncodeFormValue("Caf\xE9-2_x.y~"), "Caf%E9-2_x.y~");
  // Money is truncated toward zero and keeps its sign.
  EXPECT_EQ(FormatPageMoney(-1500.7f), "\xA3 -1,500");
  EXPECT_EQ(FormatPageMoney(1234567.0), "\xA3 1,234,567");
  // Values beyond an int's range are held at 2,147,483,647.
  EXPECT_EQ(FormatPageMoney(1e30), "\xA3 2,147,483,647");  // held within range
}

TEST(InternetListTest, OnlyFilesInTheModsFoldersAreDownloadPaths) {
  // Accepted: a file inside mods at any depth, with either separator and any letter case. Refused:
  // paths outside mods, the folder itself, a trailing separator, '.' or '..' segments, a leading
  // slash, a drive prefix, a lookalike prefix and the empty path.
  const struct {
    const char* path;
    bool allowed;
  } cases[] = {
      {"mods/avatars/m_x.dds", true},  {"MODS\\Avatars\\m_x.dds", true},
      {"mods/song.ogg", true},         {"mods/jobs/cook.txt", true},
      {"player_options.txt", false},   {"hints.txt", false},
      {"saves/game.xml", false},       {"files.txt", false},
      {"mods", false},                 {"mods/", false},
      {"mods/avatars/", false},        {"mods/./x.dds", false},
      {"modsx/a.dds", false},          {"data/mods/a.dds", false},
      {"mods/../hints.txt", false},    {"/mods/a.dds", false},
      {"C:mods/a.dds", false},         {"", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(InternetRequest::IsDownloadFolderPath(c.path), c.allowed) << c.path;
}

TEST(InternetListTest, FieldsAreTrimmedMissingOnesEmptyAndTheMessageIsTheFirstLine) {
  // The folder does not exist, so no entry is marked as present.
  const auto entries = ReadMenuResourceList("r1 ,mods/l1.dds , Name one ,\nr2,mods/l2.dds\n", "/nonexistent");
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].remotePath, "r1");
  EXPECT_EQ(entries[0].localPath, "mods/l1.dds");
  // Trailing blanks are trimmed, leading ones kept; the paths lose their trailing blanks too.
  EXPECT_EQ(entries[0].name, " Name one");  // trailing blanks only
  EXPECT_EQ(entries[1].name, "");
  // A line with two fields leaves name and author empty.
  EXPECT_EQ(entries[1].author, "");
  EXPECT_FALSE(entries[1].exists);
  std::string message = "old";
  // An empty text returns false and leaves the old message; otherwise the first line, without its
  // CR, is taken.
  EXPECT_FALSE(ReadMessageOfTheDay("", message));
  EXPECT_EQ(message, "old");
  EXPECT_TRUE(ReadMessageOfTheDay("Hello\r\nworld", message));
  EXPECT_EQ(message, "Hello");
}

}  // namespace
}  // namespace guitest
