// The match-3 video game.
#include "gui/windows/GUI_Match3Game.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/D3DEngine.h"
#include "engine/Random.h"
#include "engine/Translate.h"
#include "gui/GUI_ButtonText.h"
#include "gui/GUI_Frame.h"
#include "gui/GUI_GUI.h"
#include "gui/GUI_Services.h"
#include "sim/SIM_MiniGames.h"
#include "sim/SIM_SoloActivityType.h"

GUI_Match3Game* GUI_Match3Game::instance = nullptr;

namespace {

constexpr const char* kFont = "tahoma bold";
// Gems move 6 px for each 12 ms of the in-game screen's frame step.
constexpr float kGemSpeed = 6.0f;
// Gem sprites fill 80% of a cell, leaving a gap between neighbours.
constexpr float kGemScale = 0.8f;
// The cursor is this cell of the gem sheet.
constexpr int kCursorCell = 6;

void OnStart(void*) {
  if (GUI_Match3Game* game = GUI_Match3Game::Instance()) game->Start();
}

void OnFinish(void*) { GUI_Match3Game::Close(); }

// Hiding and disabling go together, so a hidden button cannot be pressed.
void Show(GUI_ButtonBase* button, bool on) {
  button->SetVisible(on);
  button->SetEnabled(on);
}

// Moves at most step toward target without overshooting; from 10 toward 14 with step 6, the result
// is 14.
float Toward(float now, float target, float step) {
  if (now < target) return std::min(now + step, target);
  if (now > target) return std::max(now - step, target);
  return now;
}

}  // namespace

// --- Gems ---

M3_Gem::M3_Gem(int kind) {
  sprite_.SetTexture(kSheet);
  sprite_.width = sprite_.height = GUI_Match3Game::kCell * kGemScale;
  sprite_.SetColourARGB(0xFFFFFFFFu);
  SetKind(kind);
}

void M3_Gem::SetKind(int kind) {
  // Wraps any kind, negatives too, into 0 to kKinds-1: -1 gives kKinds-1 and kKinds gives 0.
  kind_ = ((kind % kKinds) + kKinds) % kKinds;
  sprite_.SetGridFrame(kSheetCells, kind_);
}

void M3_Gem::Place() { sprite_.SetPosition(x_, y_); }

// Reports whether the gem moved; a step of 0 only syncs the sprite to x_ and y_.
bool M3_Gem::Move(float step) {
  const float oldX = x_, oldY = y_;
  x_ = Toward(x_, targetX_, step);
  y_ = Toward(y_, targetY_, step);
  Place();
  return x_ != oldX || y_ != oldY;
}

void M3_Gem::Draw(float boardTop) {
  // Gems whose centre is above the board's top are not drawn, so falling gems appear at the top
  // edge.
  if (y_ < boardTop) return;
  Place();
  sprite_.Draw();
}

// --- The game window ---

void GUI_Match3Game::Open() {
  // Any open game is deleted first; the constructor registers the new one as instance.
  delete instance;
  new GUI_Match3Game();
}

void GUI_Match3Game::Close() { delete instance; }

GUI_Match3Game::GUI_Match3Game() : GUI_Dialog(false) {
  instance = this;
  SetSize(kWidth, kHeight);
  CentreOnScreen();
  SetTitle("");
  MakeModal();
  UpdateClientRect();
  // The 34 px left margin holds the time bar, drawn from board_.left-18 to board_.left+2.
  board_ = {clientRect.left + 34, clientRect.top + 10, clientRect.right - 10,
            clientRect.bottom - 10};
  const auto cl = static_cast<float>(clientRect.left), cr = static_cast<float>(clientRect.right);
  const auto cb = static_cast<float>(clientRect.bottom);
  finish_ = new GUI_ButtonText(Translate("MATCH3GAME_FINISH"), OnFinish, nullptr);
  finish_->SetRect(cl + 20, cb - 32, cr - 20, cb - 10);
  AddButton(finish_);
  // Start and finish share one rect; only one of them is shown at a time.
  Show(finish_, false);
  start_ = new GUI_ButtonText(Translate("MATCH3GAME_START"), OnStart, nullptr);
  start_->SetRect(cl + 20, cb - 32, cr - 20, cb - 10);
  AddButton(start_);
  // The finished game's result only informs: Return and Escape both press its finish button
  // (hidden, and so not pressed, until the round is over).
  SetKeyAnswers(finish_, finish_);
  cursor_.SetTexture(M3_Gem::kSheet);
  cursor_.width = cursor_.height = kCell;
  cursor_.SetColourARGB(0xFFFFFFFFu);
  cursor_.SetGridFrame(M3_Gem::kSheetCells, kCursorCell);
  background_.SetTexture(kBackground);
  background_.width = 316;
  background_.height = 300;
  background_.SetColourARGB(0xFFFFFFFFu);
  NewBoard();
  // The gems cycle their kinds while the instructions show; the round's clock waits for Start.
  cycle_.Start();
}

GUI_Match3Game::~GUI_Match3Game() {
  DeleteGems();
  if (instance == this) instance = nullptr;
}

bool GUI_Match3Game::IsSettled() const {
  // Not settled while gems move, while a check waits, while any cell is empty, or while any gem is
  // away from its target.
  if (animating_ || checkPending_) return false;
  return std::all_of(cells_.begin(), cells_.end(),
                     [](const M3_Gem* gem) { return gem && gem->AtTarget(); });
}

float GUI_Match3Game::CellX(int column) const {
  // The centre of a cell: column 0 lies half a cell right of the board's left edge.
  return static_cast<float>(board_.left) + kCell * static_cast<float>(column) + kCell / 2;
}

float GUI_Match3Game::CellY(int row) const {
  return static_cast<float>(board_.top) + kCell * static_cast<float>(row) + kCell / 2;
}

int GUI_Match3Game::NewKind() {
  // Queued kinds are used first, oldest first; after that, kinds are random.
  if (!planned_.empty()) {
    const int kind = planned_.front();
    planned_.pop_front();
    return kind;
  }
  return LookRandomBelow(M3_Gem::kKinds);
}

void GUI_Match3Game::DeleteGems() {
  for (M3_Gem*& gem : cells_) {
    delete gem;
    // Nulling each slot keeps the empty-cell checks elsewhere valid after deletion.
    gem = nullptr;
  }
}

M3_Gem* GUI_Match3Game::NewFallingGem(int row, int column) {
  auto* gem = new M3_Gem(NewKind());
  gem->targetX_ = CellX(column);
  gem->targetY_ = CellY(row);
  gem->x_ = gem->targetX_;
  // The gem starts in its column, a random distance above the top row's centre, and falls to its
  // own row.
  gem->y_ = static_cast<float>(board_.top) + kCell / 2 - static_cast<float>(LookRandomBelow(100));
  return gem;
}

void GUI_Match3Game::NewBoard() {
  DeleteGems();
  for (int r = 0; r < kSize; ++r)
    for (int c = 0; c < kSize; ++c) cells_[Index(r, c)] = NewFallingGem(r, c);
  // No board starts with a line: the middle of each line found takes another kind until
  // none is left.
  int row = 0, column = 0;
  bool horizontal = false;
  while (FindLine(row, column, horizontal)) {
    M3_Gem* middle = cells_[Index(row, column)];
    // Adding 1 plus a value below kKinds-1 always yields a different kind after wrapping, so this
    // line breaks; any new line it makes is found on the next pass.
    middle->SetKind(middle->GetKind() + 1 + LookRandomBelow(M3_Gem::kKinds - 1));
  }
  ClearSelection();
  animating_ = checkPending_ = false;
}

void GUI_Match3Game::SetBoardForTesting(const std::array<int, kSize * kSize>& kinds) {
  DeleteGems();
  for (int r = 0; r < kSize; ++r) {
    for (int c = 0; c < kSize; ++c) {
      auto* gem = new M3_Gem(kinds[static_cast<size_t>(Index(r, c))]);
      gem->x_ = gem->targetX_ = CellX(c);
      gem->y_ = gem->targetY_ = CellY(r);
      // Move(0) only syncs the sprite; test boards start settled, with no falling.
      gem->Move(0);
      cells_[Index(r, c)] = gem;
    }
  }
  ClearSelection();
  animating_ = checkPending_ = false;
}

// Rows are scanned before columns, and the middle of the first run of three is reported; empty
// cells never match.
bool GUI_Match3Game::FindLine(int& row, int& column, bool& horizontal) const {
  auto same = [this](int a, int b, int c) {
    return cells_[a] && cells_[b] && cells_[c] && cells_[a]->GetKind() == cells_[b]->GetKind() &&
           cells_[b]->GetKind() == cells_[c]->GetKind();
  };
  for (int r = 0; r < kSize; ++r) {
    for (int c = 1; c < kSize - 1; ++c) {
      if (same(Index(r, c - 1), Index(r, c), Index(r, c + 1))) {
        row = r, column = c, horizontal = true;
        return true;
      }
    }
  }
  for (int c = 0; c < kSize; ++c) {
    for (int r = 1; r < kSize - 1; ++r) {
      if (same(Index(r - 1, c), Index(r, c), Index(r + 1, c))) {
        row = r, column = c, horizontal = false;
        return true;
      }
    }
  }
  return false;
}

void GUI_Match3Game::RemoveLines() {
  int row = 0, column = 0;
  bool horizontal = false;
  while (FindLine(row, column, horizontal)) {
    // The kind is read before the cells are deleted, because it is needed to extend the line.
    const int kind = cells_[Index(row, column)]->GetKind();
    const int dr = horizontal ? 0 : 1, dc = horizontal ? 1 : 0;
    auto remove = [this](int r, int c) {
      delete cells_[Index(r, c)];
      cells_[Index(r, c)] = nullptr;
    };
    // For five in a row at columns 0 to 4, FindLine reports column 1, this removes 0 to 2, and the
    // loop below removes 3 and 4.
    for (int k = -1; k <= 1; ++k) remove(row + k * dr, column + k * dc);
    // The line goes on both ways while the gems are of its kind.
    for (int step : {-1, 1}) {
      int r = row + 2 * step * dr, c = column + 2 * step * dc;
      while (r >= 0 && r < kSize && c >= 0 && c < kSize && cells_[Index(r, c)] &&
             cells_[Index(r, c)]->GetKind() == kind) {
        remove(r, c);
        r += step * dr;
        c += step * dc;
      }
    }
  }
}

void GUI_Match3Game::Refill() {
  for (;;) {
    // Each pass fills the lowest empty cell, scanning rows from the bottom and each row from the
    // left, until none is left.
    int empty = -1;
    for (int r = kSize - 1; r >= 0 && empty < 0; --r)
      for (int c = 0; c < kSize && empty < 0; ++c)
        if (!cells_[Index(r, c)]) empty = Index(r, c);
    if (empty < 0) return;
    const int row = empty / kSize, column = empty % kSize;
    int above = row - 1;
    while (above >= 0 && !cells_[Index(above, column)]) --above;
    // The nearest gem above drops into the gap and keeps its drawn position, so it slides down;
    // its old cell becomes the next gap.
    if (above >= 0) {
      M3_Gem* gem = cells_[Index(above, column)];
      cells_[Index(above, column)] = nullptr;
      gem->targetX_ = CellX(column);
      gem->targetY_ = CellY(row);
      cells_[empty] = gem;
    } else {
      cells_[empty] = NewFallingGem(row, column);
    }
  }
}

void GUI_Match3Game::SwapCells(int a, int b) {
  // Pointers and targets swap, but drawn positions do not, so the two gems slide into each other's
  // places.
  std::swap(cells_[a], cells_[b]);
  if (cells_[a] && cells_[b]) {
    std::swap(cells_[a]->targetX_, cells_[b]->targetX_);
    std::swap(cells_[a]->targetY_, cells_[b]->targetY_);
  }
}

void GUI_Match3Game::ClearSelection() { firstRow_ = firstColumn_ = secondRow_ = secondColumn_ = -1; }

void GUI_Match3Game::Start() {
  // The best score is recorded before the round so ResultKey can tell whether a new best was set.
  bestBefore_ = GetVideoGameHiscore();
  round_.Start();
  cycle_.Start();
  state_ = kPlaying;
  Show(start_, false);
}

void GUI_Match3Game::SelectCell(int row, int column) {
  GUI_Services::PlaySound(kClickSound);
  if (secondRow_ >= 0) return;  // a swap waits for its check
  if (firstRow_ < 0) {
    firstRow_ = row;
    firstColumn_ = column;
    return;
  }
  // Only an orthogonal neighbour swaps; clicking the same cell (distance 0) or any farther cell
  // clears the selection.
  const int dr = std::abs(row - firstRow_), dc = std::abs(column - firstColumn_);
  if (dr + dc == 1) {
    secondRow_ = row;
    secondColumn_ = column;
    SwapCells(Index(firstRow_, firstColumn_), Index(row, column));
    checkPending_ = true;
  } else {
    ClearSelection();
  }
}

bool GUI_Match3Game::OnClick(float x, float y) {
  if (visible && state_ == kPlaying && HitTest(x, y)) {
    // While the board moves, clicks on the game are taken but ignored.
    if (!IsSettled()) return true;
    for (int r = 0; r < kSize; ++r) {
      for (int c = 0; c < kSize; ++c) {
        const M3_Gem* gem = cells_[Index(r, c)];
        if (gem && gem->ContainsPoint(x, y)) {
          SelectCell(r, c);
          return true;
        }
      }
    }
  }
  // Clicks the game does not take, such as button presses, go to the dialog.
  return GUI_Dialog::OnClick(x, y);
}

void GUI_Match3Game::SettledCheck() {
  checkPending_ = false;
  int row = 0, column = 0;
  bool horizontal = false;
  if (!FindLine(row, column, horizontal)) {
    // With no line, a pending player swap is undone; checks after a fall have no selection, so
    // they only clear it.
    if (firstRow_ >= 0 && secondRow_ >= 0)
      SwapCells(Index(firstRow_, firstColumn_), Index(secondRow_, secondColumn_));
    ClearSelection();
    return;
  }
  RemoveLines();
  ClearSelection();
  Refill();
  // The score rises by one for each check that finds lines, however many lines it removes.
  ++score_;
  if (score_ > GetVideoGameHiscore()) SetVideoGameHiscore(score_);
  GUI_Services::PlaySound(kScoreSound);
}

void GUI_Match3Game::EndRound() {
  state_ = kFinished;
  // The activity's modifiers apply only when the target is reached.
  if (score_ >= kTarget)
    if (SIM_SoloActivityType* type = SIM_SoloActivityType::TryFind("playvideogames"))
      type->ApplyModifiers(1.0f);
  Show(finish_, true);
}

void GUI_Match3Game::PlayFrame() {
  const float midY = static_cast<float>(board_.top + board_.bottom) / 2;
  background_.SetPosition(static_cast<float>(board_.right) - 158, midY);
  background_.Draw();
  if (firstRow_ >= 0) {
    cursor_.SetPosition(CellX(firstColumn_), CellY(firstRow_));
    cursor_.Draw();
  }
  // Scaled by the frame step, so gem speed does not depend on frame rate.
  const float step = kGemSpeed * GUI_GUI::Instance().GetFrameStep();
  bool moved = false;
  for (M3_Gem* gem : cells_) {
    if (!gem) continue;
    // Move is called before the ||, so every gem moves even once one has.
    moved = gem->Move(step) || moved;
    gem->Draw(static_cast<float>(board_.top));
  }
  animating_ = moved;
  // Any movement re-arms the check, so lines formed by falling gems are found once motion stops.
  if (moved) {
    checkPending_ = true;
    return;
  }
  // Both clocks advance only when no check waits.
  if (!checkPending_) {
    cycle_.Update();
    if (cycle_.elapsed > kCycleMs) {
      cycle_.Start();
      // Every kind shifts by one together, so neighbouring gems stay equal or unequal and no line
      // appears or disappears.
      for (M3_Gem* gem : cells_)
        if (gem) gem->SetKind(gem->GetKind() + 1);
    }
    round_.Update();
    // The state check keeps the instructions and finished states from ending a round.
    if (state_ == kPlaying && round_.elapsed > kRoundMs) EndRound();
  }
  if (checkPending_) SettledCheck();

  const auto cl = static_cast<float>(clientRect.left), t = static_cast<float>(rect.top);
  GUI_Services::QueueText(cl + 15, t + 10,
                          std::string(Translate("MATCH3GAME_SCORE")) + " : " + std::to_string(score_),
                          kFont, 22, 0, 0, 255, 255, 255);
  GUI_Services::QueueText(
      cl + 155, t + 10,
      std::string(Translate("MATCH3GAME_HISCORE")) + " : " + std::to_string(GetVideoGameHiscore()),
      kFont, 22, 0, 0, 255, 255, 255);
  const int barLeft = board_.left - 18, barTop = board_.top + 24;
  const int barRight = board_.left + 2, barBottom = board_.bottom - 29;
  // The fraction of the round left; halfway through kRoundMs it is 0.5 and the fill reaches half
  // the bar. The clamp keeps it within 0 to 1 after the round ends.
  const double left = 1.0 - round_.elapsed / kRoundMs;
  const double f = std::clamp(left, 0.0, 1.0);
  const int filledTop = barBottom - static_cast<int>(f * (barBottom - barTop));
  D3DEngine::Instance().FillRect(barLeft, filledTop, barRight, barBottom, 0xBEFFFFFFu);
}

// Chooses among four result messages: target met or not, and a new best or not.
const char* GUI_Match3Game::ResultKey() const {
  // The high score follows the round as it is played, so a new best is judged against the
  // best that stood when the round began.
  const bool best = score_ > bestBefore_;
  if (score_ >= kTarget) return best ? "MATCH3GAME_SUCCESS_BEST" : "MATCH3GAME_SUCCESS";
  return best ? "MATCH3GAME_FAILED_BEST" : "MATCH3GAME_FAILED";
}

void GUI_Match3Game::DrawPanel(const char* key, int textSize) {
  const auto l = static_cast<float>(rect.left) + 30, t = static_cast<float>(rect.top) + 90;
  const auto r = static_cast<float>(rect.right) - 30, b = static_cast<float>(rect.top) + 260;
  DrawFrameById(l, t, r, b, 5, 20, 1.0f);
  // The visible button is moved into the panel.
  GUI_ButtonText* button = state_ == kFinished ? finish_ : start_;
  button->SetRect(l + 20, b - 32, r - 20, b - 10);
  GUI_Services::QueueText(l + 10, t + 10, Translate(key), kFont, textSize,
                          static_cast<int>(r - l) - 20, 0, 255, 255, 255);
}

void GUI_Match3Game::Draw() {
  // The panel is drawn after the board so it covers it; buttons follow, and text is flushed last
  // so it sits on top.
  UpdateClientRect();
  DrawFrameById(static_cast<float>(rect.left), static_cast<float>(rect.top),
                static_cast<float>(rect.right), static_cast<float>(rect.bottom), 0, 30, 1.0f);
  PlayFrame();
  if (state_ == kInstructions) DrawPanel("MATCH3GAME_INSTRUCTIONS", 16);
  if (state_ == kFinished) DrawPanel(ResultKey(), 18);
  DrawButtons();
  GUI_Services::FlushText();
}
