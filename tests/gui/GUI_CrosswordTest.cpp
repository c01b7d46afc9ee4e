// The crossword, played through the keyboard's scan codes against the window's stopwatch.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/Translate.h"
#include "engine/Utilities.h"
#include "gui/GUI_ButtonText.h"
#include "gui/GUI_CloseButton.h"
#include "gui/GUI_GUI.h"
#include "gui/GUI_HintHelp.h"
#include "gui/GUI_Services.h"
#include "gui/PlayFixture.h"
#include "gui/windows/GUI_Crossword.h"
#include "gui/windows/GUI_SoloActivityChooser.h"
#include "sim/SIM_MiniGames.h"
#include "sim/SIM_SIM.h"
#include "sim/SIM_Statistics.h"
#include "sim/SIM_Vesk.h"
#include "sim/SimTestWorld.h"

using testsupport::WriteFile;

namespace guitest {
namespace {

class CrosswordTest : public PlayTest {
 protected:
  void SetUp() override {
    PlayTest::SetUp();
    // Saves the shared word pool and empties it, so each test puts in only the words it needs;
    // TearDown restores the saved pool.
    poolBefore = CrosswordPool();
    CrosswordPool().clear();
    // Maps each character to the lowest scan code that gives it: codes that give no character
    // (zero) are skipped, and a later code for a character already mapped is ignored.
    for (int code = 0; code < 256; ++code)
      if (const char c = ScanCodeToChar(code); c && !codes.count(c)) codes[c] = code;
    // Two acts with none used, so starting the crossword from the chooser has an act to spend; the
    // first test expects exactly one used afterwards.
    SIM_SIM::Instance().SetActs(2, 0);
    SIM_SIM::Instance().SetPhase(1);
    GUI_GUI::Instance().StartGame();
    // One frame after StartGame, so the tests start from a screen that has already been drawn
    // once.
    Frame();
  }
  void TearDown() override {
    // Closes any window a test left open before the pool is put back.
    GUI_Crossword::Close();
    CrosswordPool() = poolBefore;
    PlayTest::TearDown();
  }
  GUI_Crossword* Window() { return GUI_Crossword::Instance(); }
  // Each frame is 12 ms by default; the recorded texts are cleared first, so Queued only sees what
  // this frame drew.
  void Frame(double ms = 12) {
    clock.Advance(ms);
    GUI_Services::RecordedTexts().clear();
    InGameFrame();
  }
  // Sends each character as its scan code; a character with no code fails the assertion with that
  // character shown, and the assertion ends only this helper, not the test.
  void Type(const std::string& text) {
    for (char c : text) {
      ASSERT_TRUE(codes.count(c)) << c;
      Key(codes[c]);
    }
  }
  // The only word of the pool, so the window takes it.
  void OnlyWord(const std::string& answer) {
    CrosswordPool() = {{"Clue: \"a test\"", answer}};
  }
  int Revealed() {
    const auto& r = Window()->GetRevealed();
    return static_cast<int>(std::count(r.begin(), r.end(), true));
  }
  // A wrong letter for every position that is not given.
  std::string Wrong() {
    std::string typed;
    // Puts 'q' where the answer's letter is not 'q' and 'z' where it is, so every position differs
    // from the answer; "cat" gives "qqq" and "quiz" gives "zqqq".
    for (char c : Window()->GetWord().answer) typed += c == 'q' ? 'z' : 'q';
    return typed;
  }

  ManualTimerClock clock;
  std::map<char, int> codes;
  std::vector<CrosswordWord> poolBefore;
};

TEST_F(CrosswordTest, TheActivityOpensItAndTheTypedAnswerSolvesItOnceWithItsEffects) {
  WriteFile(user.Path() / "hints.txt", "[hints]\nsolo_dialog = 1\n");
  LoadHints();
  OnlyWord("kettle");
  const float knowledge = SIM_Vesk::Instance()->GetValue("iq_knowledge");
  const int solved = SIM_Statistics::Instance().GetInt(GUI_Crossword::kSolvedStatistic);
  GUI_SoloActivityChooser::Open();
  GUI_SoloActivityChooser::SelectByName("crossword");
  Frame();
  ClickOn(GUI_SoloActivityChooser::Instance()->StartButton());
  ASSERT_NE(Window(), nullptr);
  EXPECT_TRUE(Window()->IsEasy());
  // Starting the activity from the chooser spends one act.
  EXPECT_EQ(SIM_SIM::Instance().GetActsUsed(), 1);
  EXPECT_EQ(SIM_Vesk::Instance()->GetValue("iq_knowledge"), knowledge);  // not yet
  EXPECT_EQ(GUI_GUI::Instance().GetKeyCapture(), Window());
  EXPECT_TRUE(Window()->IsModal());
  EXPECT_NE(Window()->GetCloseButton(), nullptr);
  EXPECT_EQ(Window()->GetWord().answer, "kettle");
  EXPECT_TRUE(CrosswordPool().empty());  // the word left the pool
  // The easy window gives one or two letters of the answer.
  EXPECT_GE(Revealed(), 1);
  EXPECT_LE(Revealed(), 2);
  EXPECT_EQ(CountSound(GUI_Crossword::kStopwatchSound), 1);
  EXPECT_EQ(GUI_Services::RecordedMusic(), std::vector<std::string>{"mute"});
  Frame();
  EXPECT_TRUE(Queued("Clue: \"a test\""));
  // The window's time limit is 25 s, so after 12 ms 24,988 ms are left; the timer shows whole
  // seconds rounded down, which is 24.
  EXPECT_TRUE(Queued("24 " + std::string(Translate("CROSSWORD_TIMER"))));  // 12 ms gone

  // Solved with the last letter that is not given.
  const std::vector<bool> given = Window()->GetRevealed();
  // Walks back from the end past the given letters; with given = {F,T,F,F,F,T} for "kettle", last
  // is 4, so "kett" is typed first and then "l".
  size_t last = given.size() - 1;
  while (given[last]) --last;
  Type(std::string("kettle").substr(0, last));
  EXPECT_EQ(Window()->GetState(), GUI_Crossword::kPlaying);
  Type(std::string(1, "kettle"[last]));
  EXPECT_EQ(Window()->GetState(), GUI_Crossword::kSolved);
  const std::string typed = Window()->GetTyped();
  // Letters after the last position that is not given never need typing: the word is solved once
  // every position that is not given is right.
  EXPECT_EQ(typed, std::string("kettle").substr(0, last + 1));
  EXPECT_EQ(SIM_Statistics::Instance().GetInt(GUI_Crossword::kSolvedStatistic), solved + 1);
  const float after = SIM_Vesk::Instance()->GetValue("iq_knowledge");
  EXPECT_GT(after, knowledge);
  EXPECT_EQ(PlayerEffects("iq_knowledge", "crossword").size(), 1u);
  const std::vector<std::string> music = GUI_Services::RecordedMusic();
  ASSERT_FALSE(music.empty());
  EXPECT_EQ(music.back(), "restart");
  EXPECT_FALSE(GUI_Services::IsSoundPlaying(GUI_Crossword::kStopwatchSound));
  Frame();
  EXPECT_TRUE(Queued(Translate("CROSSWORD_CORRECT")));
  // The countdown text is no longer drawn once the word is solved.
  EXPECT_FALSE(Queued("24 " + std::string(Translate("CROSSWORD_TIMER"))));

  // Typing now changes nothing, and nothing more is applied or counted.
  Type("ab");
  // Backspace is ignored after solving as well, so the typed text keeps its value.
  Key(GUI_Crossword::kKeyBackspace);
  EXPECT_EQ(Window()->GetTyped(), typed);
  EXPECT_EQ(SIM_Statistics::Instance().GetInt(GUI_Crossword::kSolvedStatistic), solved + 1);
  EXPECT_EQ(SIM_Vesk::Instance()->GetValue("iq_knowledge"), after);
  EXPECT_EQ(PlayerEffects("iq_knowledge", "crossword").size(), 1u);

  // Closing gives the keys back and uses no slot; the music was restarted once.
  Frame();
  ClickOn(Window()->GetCloseButton());
  EXPECT_EQ(Window(), nullptr);
  EXPECT_EQ(GUI_GUI::Instance().GetKeyCapture(), nullptr);
  EXPECT_EQ(SIM_SIM::Instance().GetActsUsed(), 1);
  EXPECT_EQ(std::count(GUI_Services::RecordedMusic().begin(), GUI_Services::RecordedMusic().end(),
                       "restart"),
            1);
}

TEST_F(CrosswordTest, GivenLettersNeedNotBeTypedRightAndTheBoxesHoldOnlyTheAnswersLength) {
  OnlyWord("abcdefghij");
  GUI_Crossword::Open(true);
  ASSERT_TRUE(Window()->HasWord());
  // Backspace with nothing typed leaves the text empty.
  Key(GUI_Crossword::kKeyBackspace);
  EXPECT_EQ(Window()->GetTyped(), "");
  // Escape and characters that are not letters or digits type nothing; nothing past the
  // tenth box.
  Key(GUI_Crossword::kKeyEscape);
  EXPECT_NE(Window(), nullptr);
  Type(" -.,");
  EXPECT_EQ(Window()->GetTyped(), "");
  const std::string wrong = Wrong();
  // Ten wrong letters plus four more: only ten boxes exist, so the four extra keys are dropped and
  // the word stays unsolved.
  Type(wrong + "qqqq");
  EXPECT_EQ(Window()->GetTyped(), wrong);
  EXPECT_EQ(Window()->GetState(), GUI_Crossword::kPlaying);
  // Twelve backspaces on ten letters; the two extra ones do nothing.
  for (int i = 0; i < 12; ++i) Key(GUI_Crossword::kKeyBackspace);
  EXPECT_EQ(Window()->GetTyped(), "");

  // Every given position takes any key; the others must be right.
  std::string typed;
  const std::string& answer = Window()->GetWord().answer;
  // '7' goes in the given positions, to show that any typeable key is accepted there; every other
  // position gets the answer's letter.
  for (size_t i = 0; i < answer.size(); ++i) typed += Window()->GetRevealed()[i] ? '7' : answer[i];
  Type(typed.substr(0, typed.size() - 1));
  // If the last position is given, typing all but the last key already solves the word.
  EXPECT_EQ(Window()->GetState(), Window()->GetRevealed().back() ? GUI_Crossword::kSolved
                                                                 : GUI_Crossword::kPlaying);
  Type(typed.substr(typed.size() - 1));
  EXPECT_EQ(Window()->GetState(), GUI_Crossword::kSolved);

  // A short answer takes only as many keys as it has letters.
  OnlyWord("cat");
  // A second window with a three-letter answer, this time not easy.
  GUI_Crossword::Open(false);
  EXPECT_FALSE(Window()->IsEasy());
  const std::string shortWrong = Wrong();
  Type(shortWrong + "qq");
  EXPECT_EQ(Window()->GetTyped(), shortWrong);
}

TEST_F(CrosswordTest, TheHelpSaysHowManyLettersTheRoundGives) {
  // The number of given letters is random, so twenty rounds are run; with "ab" the help text
  // appears exactly when both letters are given.
  for (int round = 0; round < 20; ++round) {
    OnlyWord("ab");
    GUI_Crossword::Open(true);
    Frame();
    EXPECT_EQ(Queued(Translate("CROSSWORD_HELP")), Revealed() == 2) << Revealed();
  }
}

TEST_F(CrosswordTest, AfterTwentyFiveSecondsItTimesOutAndARightAnswerDoesNothing) {
  OnlyWord("garden");
  GUI_Crossword::Open(true);
  const int solved = SIM_Statistics::Instance().GetInt(GUI_Crossword::kSolvedStatistic);
  const float knowledge = SIM_Vesk::Instance()->GetValue("iq_knowledge");
  // 25,000 − 1,500 = 23,500 ms left, which the timer shows as 23.
  Frame(1500);
  EXPECT_TRUE(Queued("23 " + std::string(Translate("CROSSWORD_TIMER"))));
  // One millisecond before the limit the game is still playing and the music is still muted.
  Frame(25000 - 1500 - 1);
  EXPECT_EQ(Window()->GetState(), GUI_Crossword::kPlaying);
  EXPECT_EQ(GUI_Services::RecordedMusic(), std::vector<std::string>{"mute"});
  // At exactly 25,000 ms the window times out and the music restarts.
  Frame(1);
  EXPECT_EQ(Window()->GetState(), GUI_Crossword::kTimedOut);
  EXPECT_EQ(GUI_Services::RecordedMusic().back(), "restart");
  Frame();
  EXPECT_TRUE(Queued(Translate("CROSSWORD_TIMEOUT")));
  EXPECT_TRUE(Queued("0 " + std::string(Translate("CROSSWORD_TIMER"))));
  Type("garden");
  EXPECT_EQ(Window()->GetState(), GUI_Crossword::kTimedOut);
  EXPECT_EQ(SIM_Statistics::Instance().GetInt(GUI_Crossword::kSolvedStatistic), solved);
  EXPECT_EQ(SIM_Vesk::Instance()->GetValue("iq_knowledge"), knowledge);
  EXPECT_TRUE(PlayerEffects("iq_knowledge", "crossword").empty());
  // The answer shows in full once the time is up.
  Frame();
  // Once the time is up, the answer's letters are drawn in capitals.
  for (char c : std::string("GARDEN")) EXPECT_TRUE(Queued(std::string(1, c))) << c;
}

TEST_F(CrosswordTest, ACrypticCrosswordUsesEasyWordsLeftInThePoolAndLoadsTheHardListWhenEmpty) {
  // Loading with true fills the pool with a list of at least sixty distinct answers, all taken as
  // easy words.
  LoadCrosswordWords(true);
  std::set<std::string> easy;
  for (const CrosswordWord& w : CrosswordPool()) easy.insert(w.answer);
  ASSERT_GE(easy.size(), 60u);
  const size_t loaded = CrosswordPool().size();
  GUI_Crossword::Open(false);
  ASSERT_TRUE(Window()->HasWord());
  EXPECT_TRUE(easy.count(Window()->GetWord().answer));
  // Taking the word removes it from the pool.
  EXPECT_EQ(CrosswordPool().size(), loaded - 1);

  // With the pool empty, a window that is not easy loads the hard list instead.
  CrosswordPool().clear();
  GUI_Crossword::Open(false);
  ASSERT_TRUE(Window()->HasWord());
  // The word just taken counts too, since it has already left the pool.
  std::set<std::string> inPool{Window()->GetWord().answer};
  for (const CrosswordWord& w : CrosswordPool()) inPool.insert(w.answer);
  // The hard list's own words are there; the easy list's are not.
  EXPECT_TRUE(inPool.count("dormitory"));
  EXPECT_TRUE(inPool.count("astronomer"));
  EXPECT_FALSE(inPool.count("umbrella"));
  EXPECT_FALSE(inPool.count("kettle"));
}

TEST_F(CrosswordTest, WithEveryWordListMissingTheWindowShowsNoWordAndStillCloses) {
  // An empty working directory, so none of the word lists can be found.
  testsupport::TempDir empty;
  {
    testsupport::ScopedChdir there(empty.Path());
    GUI_Crossword::Open(true);
    ASSERT_NE(Window(), nullptr);
    EXPECT_FALSE(Window()->HasWord());
    Type("abc");
    EXPECT_EQ(Window()->GetTyped(), "");
    Frame();
    // Well past the 25 s limit, even though no word was shown.
    Frame(30000);
    EXPECT_EQ(Window()->GetState(), GUI_Crossword::kTimedOut);  // the clock still runs down
    ClickOn(Window()->GetCloseButton());
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(GUI_GUI::Instance().GetKeyCapture(), nullptr);
  }
  // A window opened directly, not through the chooser, spends no act.
  EXPECT_EQ(SIM_SIM::Instance().GetActsUsed(), 0);
}

}  // namespace
}  // namespace guitest
