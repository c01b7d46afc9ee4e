// The full-screen interlude.
#include "gui/windows/GUI_FMVScreen.h"

#include "engine/D3DEngine.h"
#include "engine/Translate.h"
#include "gui/GUI_ButtonText.h"
#include "gui/GUI_Services.h"
#include "gui/windows/GUI_WorkDay.h"

namespace {

// The continue button's callback; it ignores its argument and closes the one shared screen.
void OnContinue(void*) { GUI_FMVScreen::Close(); }

}  // namespace

// Every static method reaches the screen through here, so the first call of any of them builds it,
// hidden and inactive.
GUI_FMVScreen* GUI_FMVScreen::Instance() {
  // Never deleted: the window manager may hold it until the program ends.
  static GUI_FMVScreen* instance = new GUI_FMVScreen();
  return instance;
}

GUI_FMVScreen::GUI_FMVScreen() {
  visible = false;
  SetCloseOnNewGame(false);
}

bool GUI_FMVScreen::IsActive() { return Instance()->active_; }

// Activity and visibility always change together, so Draw's early return and the window's
// visibility agree.
void GUI_FMVScreen::SetActive(bool active) {
  GUI_FMVScreen* screen = Instance();
  screen->active_ = active;
  screen->visible = active;
}

// A linear fade from black to full white over kFadeMs; halfway, 0.5 × 255 = 127.5 truncates to
// 127, and negative times give 0.
int GUI_FMVScreen::GreyAt(double elapsedMs) {
  if (elapsedMs < 0.0) return 0;
  if (elapsedMs >= kFadeMs) return 255;
  return static_cast<int>(elapsedMs / kFadeMs * 255.0);
}

void GUI_FMVScreen::Show(const std::string& key) {
  GUI_FMVScreen* screen = Instance();
  SetActive(true);
  const auto w = static_cast<float>(D3DEngine::Instance().GetWidth());
  const auto h = static_cast<float>(D3DEngine::Instance().GetHeight());
  screen->SetRect(0, 0, w, h);
  // Each Show rebuilds the continue button from scratch.
  screen->ClearButtons();
  screen->continue_ = new GUI_ButtonText(Translate("WORKDAY_CONTINUE"), OnContinue, nullptr);
  const float centre = w / 2.0f;
  // A button 160 px wide and 22 px tall, centred, with its bottom 8 px above the screen's bottom.
  screen->continue_->SetRect(centre - 80, h - 30, centre + 80, h - 8);
  screen->AddButton(screen->continue_);
  // Listed once, however many interludes the day brings, so one Close always frees the
  // screen's clicks.
  screen->MakeModal();
  screen->text_ = Translate(key.c_str());
  // One timer drives both the text fade and the delayed continue button.
  screen->timer_.Start();
  // The button stays hidden and disabled until Draw sees kButtonMs pass.
  screen->continue_->SetVisible(false);
  screen->continue_->SetEnabled(false);
  GUI_WorkDay::Instance()->SetVisible(false);
}

void GUI_FMVScreen::Close() {
  GUI_FMVScreen* screen = Instance();
  SetActive(false);
  // Ends the modal state begun in Show and shows the work day again.
  screen->EndModal();
  GUI_WorkDay::Instance()->SetVisible(true);
}

void GUI_FMVScreen::Draw() {
  if (!active_) return;
  timer_.Update();
  // continue_ is null until the first Show.
  if (timer_.elapsed >= kButtonMs && continue_) {
    continue_->SetVisible(true);
    continue_->SetEnabled(true);
  }
  const int grey = GreyAt(timer_.elapsed);
  D3DEngine& engine = D3DEngine::Instance();
  engine.FillScreenBlack();
  const int width = engine.GetWidth();
  const float middle = static_cast<float>(rect.top + rect.bottom) / 2.0f;
  // The text starts 200 px from the left and wraps at screen width minus 400, leaving 200 px on
  // each side; it sits 60 px above the window's middle.
  GUI_Services::QueueText(200, middle - 60, text_, "tahoma bold", 32, width - 400, 0, grey, grey,
                          grey);
  GUI_Services::FlushText();
  GUI_WindowBase::Draw();
}
