// The crossword.
#include "gui/windows/GUI_Crossword.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/D3DEngine.h"
#include "engine/Random.h"
#include "engine/Translate.h"
#include "engine/Utilities.h"
#include "gui/GUI_CloseButton.h"
#include "gui/GUI_GUI.h"
#include "gui/GUI_Services.h"
#include "gui/GUI_WindowManager.h"
#include "sim/SIM_SoloActivityType.h"
#include "sim/SIM_Statistics.h"

// The open crossword, or null; Open and Close delete through it, and the destructor clears it only
// while it still names that window.
GUI_Crossword* GUI_Crossword::instance = nullptr;

namespace {

constexpr const char* kFont = "tahoma bold";
constexpr int kBox = 25;

char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

}  // namespace

// Any open crossword is deleted first, which also stops its stopwatch and releases its key capture
// before the new one takes them.
void GUI_Crossword::Open(bool easy) {
  delete instance;
  new GUI_Crossword(easy);
}

void GUI_Crossword::Close() { delete instance; }

GUI_Crossword::GUI_Crossword(bool easy) : GUI_Dialog(true), easy_(easy) {
  // The instance and its kind are set before the word is picked, so a cryptic crossword that
  // finds the pool empty loads the hard list.
  instance = this;
  SetSize(kWidth, kHeight);
  CentreOnScreen();
  UpdateClientRect();
  MakeModal();
  // Key capture sends the keys to OnKeyDown; the destructor releases it.
  GUI_GUI::Instance().SetKeyCapture(this);
  SetTitle(Translate("CROSSWORD_TITLE"));
  PickWord();
  // The slot is kept so StopStopwatch can stop this sound; ticking_ makes that stop, and the
  // music's restart, happen once.
  stopwatchSlot_ = GUI_Services::PlaySoundInSlot(kStopwatchSound, true);
  ticking_ = true;
  clock_.Start();
  // The music stays silent while the stopwatch runs; StopStopwatch brings it back.
  GUI_Services::MuteMusic();
}

GUI_Crossword::~GUI_Crossword() {
  // A no-op when the round already ended, since ticking_ is then false.
  StopStopwatch();
  GUI_GUI::Instance().ReleaseKeyCapture(this);
  if (instance == this) instance = nullptr;
}

void GUI_Crossword::PickWord() {
  hasWord_ = PickCrosswordWord(easy_, word_);
  // One flag per answer letter; empty when the pool gave no word.
  revealed_.assign(hasWord_ ? word_.answer.size() : 0, false);
  if (!hasWord_) return;
  // Two letters given; both draws may land on the same one.
  const int length = static_cast<int>(word_.answer.size());
  // For a six-letter answer, draws of 3 and 3 give box 3 alone.
  for (int i = 0; i < 2; ++i) revealed_[static_cast<size_t>(LookRandomBelow(length))] = true;
}

void GUI_Crossword::StopStopwatch() {
  // Reached from a time-out, a solve and the destructor; only the first call acts.
  if (!ticking_) return;
  ticking_ = false;
  // The slot is stopped only while the stopwatch sound still plays.
  if (stopwatchSlot_ >= 0 && GUI_Services::IsSoundPlaying(kStopwatchSound))
    GUI_Services::StopSlot(stopwatchSlot_);
  stopwatchSlot_ = -1;
  GUI_Services::RestartMusic();
}

int GUI_Crossword::SecondsLeft() const {
  // With 12,400 ms elapsed this gives 12.6, truncated to 12; past 25,000 ms it gives 0.
  const double left = (kTimeMs - clock_.elapsed) / 1000.0;
  return left > 0 ? static_cast<int>(std::trunc(left)) : 0;
}

void GUI_Crossword::CheckTime() {
  // Called from both Draw and OnKeyDown: a key pressed at 25.1 seconds finds the round already
  // timed out, so it is not typed.
  clock_.Update();
  if (state_ == kPlaying && clock_.elapsed >= kTimeMs) {
    StopStopwatch();
    state_ = kTimedOut;
  }
}

void GUI_Crossword::OnKeyDown(int key) {
  CheckTime();
  // A finished round only informs: Return and Escape close it, as its close button does.
  if (state_ != kPlaying && (key == kKeyReturn || key == kKeyEscape)) {
    // The close button's activation deletes this window; the guard holds its memory until this
    // call has returned.
    GUI_WindowManager::DispatchGuard guard;
    closeButton->Activate();
    return;
  }
  // Keys other than Return and Escape do nothing once the round is over.
  if (!hasWord_ || state_ != kPlaying || key == kKeyEscape) return;
  if (key == kKeyBackspace) {
    if (!typed_.empty()) typed_.pop_back();
  } else {
    // The boxes hold the answer's letters, never more than the longest answer there is.
    const size_t room = std::min(kMaxCrosswordAnswer, word_.answer.size());
    const char c = ScanCodeToChar(key);
    if (std::isalnum(static_cast<unsigned char>(c)) && typed_.size() < room) typed_ += c;
  }
  // Checked after Backspace as well, since every key changes typed_.
  CheckAnswer();
}

void GUI_Crossword::CheckAnswer() {
  // Once state_ leaves kPlaying, later calls return here, so a round counts toward the statistic
  // at most once.
  if (state_ != kPlaying || !CrosswordSolved(word_.answer, typed_, revealed_)) return;
  state_ = kSolved;
  // Statistic 5 is the one the end-game screen lists as crosswords finished.
  SIM_Statistics::Instance().AddInt(1, kSolvedStatistic);
  if (SIM_SoloActivityType* type =
          SIM_SoloActivityType::TryFind(easy_ ? "crossword" : "crypticcrossword"))
    type->ApplyModifiers(1.0f);
  StopStopwatch();
}

void GUI_Crossword::Draw() {
  GUI_Dialog::Draw();
  CheckTime();
  // Without a word, only the dialog frame and its queued text are drawn.
  if (!hasWord_) {
    GUI_Services::FlushText();
    return;
  }
  D3DEngine& engine = D3DEngine::Instance();
  const int count = static_cast<int>(word_.answer.size());
  const int middle = (rect.left + rect.right) / 2;
  // The row is centred on the whole window: six boxes span 150, from middle - 75 to middle + 75.
  const int rowLeft = middle - count * kBox / 2;
  const int top = clientRect.top + 112;
  const auto cl = static_cast<float>(clientRect.left);
  const int clientWidth = clientRect.right - clientRect.left;
  for (int i = 0; i < count; ++i) {
    const auto index = static_cast<size_t>(i);
    const int left = rowLeft + i * kBox;
    const bool given = revealed_[index];
    engine.FillRect(left, top, left + kBox, top + kBox,
                    given && state_ == kPlaying ? 0xFFDCDCDCu : 0xFFF5F5F5u);
    engine.DrawRectOutline(left, top, left + kBox, top + kBox, 0xFF080808u);
    // The two bars mark the next box to fill; once typed_ fills the row, no box shows them.
    if (state_ == kPlaying && i == static_cast<int>(typed_.size())) {
      engine.FillRect(left + 4, top + 2, left + kBox - 4, top + 5, 0xFF0C0C0Cu);
      engine.FillRect(left + 4, top + kBox - 5, left + kBox - 4, top + kBox - 2, 0xFF0C0C0Cu);
    }
    // After the round, every box shows the answer. While playing, a given box shows its letter and
    // any typed letter at that index is hidden; the other boxes show typed letters in red.
    if (state_ != kPlaying || given) {
      GUI_Services::QueueText(static_cast<float>(left + 4), static_cast<float>(top),
                              std::string(1, Upper(word_.answer[index])), kFont, 23, 0, 0, 0, 0, 0);
    } else if (index < typed_.size()) {
      GUI_Services::QueueText(static_cast<float>(left + 4), static_cast<float>(top),
                              std::string(1, Upper(typed_[index])), kFont, 23, 0, 0, 224, 16, 16);
    }
  }
  // Hidden once solved; after a time-out it stays, reading 0.
  if (state_ != kSolved)
    GUI_Services::QueueText(cl, static_cast<float>(clientRect.top + 25),
                            std::to_string(SecondsLeft()) + " " + Translate("CROSSWORD_TIMER"),
                            kFont, 23, clientWidth, 1, 255, 255, 255);
  GUI_Services::QueueText(cl + 20, static_cast<float>(clientRect.top + 60), word_.text, kFont, 16,
                          clientWidth - 40, 0, 255, 255, 255);
  if (state_ == kPlaying) {
    // Both draws may have landed on the same letter: the help says how many the round gives.
    const bool twoGiven = std::count(revealed_.begin(), revealed_.end(), true) >= 2;
    GUI_Services::QueueText(cl + 20, static_cast<float>(clientRect.top + 200),
                            Translate(twoGiven ? "CROSSWORD_HELP" : "CROSSWORD_HELP_ONE"), kFont,
                            20, clientWidth - 40, 0, 255, 255, 255);
  } else {
    const bool solved = state_ == kSolved;
    GUI_Services::QueueText(cl, static_cast<float>(clientRect.top + 170),
                            Translate(solved ? "CROSSWORD_CORRECT" : "CROSSWORD_TIMEOUT"), kFont,
                            28, clientWidth, 1, 255, 255, 255);
    GUI_Services::QueueText(cl, static_cast<float>(clientRect.top + 200),
                            Translate(solved ? "CROSSWORD_CORRECT_TEXT" : "CROSSWORD_TIMEOUT_TEXT"),
                            kFont, 20, clientWidth, 1, 255, 255, 255);
  }
  GUI_Services::FlushText();
}
