// The roulette window.
#include "gui/windows/GUI_Roulette.h"

#include "engine/CTexturedSprite.h"
#include "engine/DebugLog.h"
#include "engine/Random.h"
#include "engine/Translate.h"
#include "gui/GUI_ButtonText.h"
#include "gui/GUI_IconButton.h"
#include "gui/GUI_Services.h"
#include "sim/SIM_Finances.h"
#include "sim/SIM_Venues.h"

// The one open roulette window. The constructor sets it and the destructor clears it, and the
// button callbacks reach the window only through Instance(), so a click with no window open does
// nothing.
GUI_Roulette* GUI_Roulette::instance = nullptr;

namespace {

constexpr const char* kFont = "tahoma bold";
constexpr int kSize = 16;

// Every callback ignores its user-data argument, since each button is created with nullptr, and
// acts on whichever window is open at the time of the click.
void OnSpin(void*) {
  if (GUI_Roulette* w = GUI_Roulette::Instance()) w->Spin();
}
void OnStop(void*) {
  if (GUI_Roulette* w = GUI_Roulette::Instance()) w->Stop();
}
void OnRaise(void*) {
  if (GUI_Roulette* w = GUI_Roulette::Instance()) w->Raise();
}
void OnLower(void*) {
  if (GUI_Roulette* w = GUI_Roulette::Instance()) w->Lower();
}

// All text here uses one font and size and is only queued; nothing appears until FlushText runs at
// the end of Draw.
void Text(float x, float y, const std::string& text) {
  GUI_Services::QueueText(x, y, text, kFont, kSize, 0, 0, 255, 255, 255);
}

// Centred in the field of the width starting at x.
void Centred(float x, float width, float y, const std::string& text) {
  // Example: a field 125 wide at x = 100, with text measuring 45, puts the text at 100 + (125 -
  // 45) / 2 = 140.
  Text(x + (width - static_cast<float>(GUI_Services::MeasureWidth(kFont, kSize, text))) / 2, y, text);
}

// Right-aligned in the field of the width starting at x.
void Right(float x, float width, float y, const std::string& text) {
  // Example: a field 55 wide at x = 200, with text measuring 30, starts the text at 225, so it
  // ends on the field's right edge at 255.
  Text(x + width - static_cast<float>(GUI_Services::MeasureWidth(kFont, kSize, text)), y, text);
}

}  // namespace

// Any window already open is deleted first, so at most one exists. A null evening is reported and
// no window opens. The new window is not kept here because its constructor records itself in
// instance.
void GUI_Roulette::Open(SIM_RouletteInstance* evening) {
  Close();
  if (!evening) {
    ReportAssertion(false, "GUI_Roulette", __LINE__);
    return;
  }
  new GUI_Roulette(evening);
}

// When nothing is open, instance is null and the delete does nothing.
void GUI_Roulette::Close() { delete instance; }

std::string GUI_Roulette::MoneyText(int amount) { return "\xA3 " + std::to_string(amount); }

// A spin result of zero is shown as dashes instead of an amount.
std::string GUI_Roulette::SpinText(int amount) { return amount == 0 ? "--" : MoneyText(amount); }

GUI_Roulette::GUI_Roulette(SIM_RouletteInstance* evening) : GUI_Dialog(false), evening_(evening) {
  instance = this;
  SetTitle(Translate("ROULETTE_TITLE"));
  SetSize(kWidth, kHeight);
  CentreOnScreen();
  GUI_WindowBase::Open();
  // The client rectangle is refreshed before any button is placed, because every position below is
  // read from it.
  UpdateClientRect();
  const auto cl = static_cast<float>(clientRect.left), ct = static_cast<float>(clientRect.top);
  const auto cr = static_cast<float>(clientRect.right), cb = static_cast<float>(clientRect.bottom);
  // The midpoint of the whole window splits the bottom row: Spin fills the left half and Stop the
  // right, with 20 px between them.
  const float mid = static_cast<float>(rect.left + rect.right) / 2;
  spin_ = new GUI_ButtonText(Translate("ROULETTE_SPIN"), OnSpin, nullptr);
  spin_->SetTooltipKey("ROULETTE_SPIN_TOOLTIP", 60);
  spin_->SetRect(cl + 10, cb - 30, mid - 10, cb - 8);
  AddButton(spin_);
  stop_ = new GUI_ButtonText(Translate("ROULETTE_STOP"), OnStop, nullptr);
  stop_->SetTooltipKey("ROULETTE_STOP_TOOLTIP", 60);
  stop_->SetRect(mid + 10, cb - 30, cr - 10, cb - 8);
  AddButton(stop_);
  raise_ = new GUI_IconButton("raisestake.dds", OnRaise, nullptr);
  raise_->SetHighlightTexture("raisestake_h.dds");
  raise_->SetTooltipKey("ROULETTE_RAISESTAKE_TOOLTIP", 60);
  // The two 22 px stake arrows sit in the top-right corner, on either side of the stake amount
  // that Draw centres in the rightmost 125 px.
  raise_->SetRect(cr - 35, ct + 32, cr - 13, ct + 54);
  AddButton(raise_);
  lower_ = new GUI_IconButton("lowerstake.dds", OnLower, nullptr);
  lower_->SetHighlightTexture("lowerstake_h.dds");
  lower_->SetTooltipKey("ROULETTE_LOWERSTAKE_TOOLTIP", 60);
  lower_->SetRect(cr - 120, ct + 32, cr - 98, ct + 54);
  AddButton(lower_);
  MakeModal();
  // This sets Spin's enabled state and reason before the first frame is drawn.
  UpdateButtons();
}

GUI_Roulette::~GUI_Roulette() {
  // Only clean-up: the evening is finished by Stop, never here (it may be gone already).
  if (instance == this) instance = nullptr;
}

void GUI_Roulette::Raise() {
  // At or above kMaxStake nothing changes. The buttons are re-tested because a higher stake may no
  // longer fit the spare cash.
  if (stake_ < kMaxStake) stake_ += kStakeStep;
  UpdateButtons();
}

void GUI_Roulette::Lower() {
  if (stake_ > kMinStake) stake_ -= kStakeStep;
  UpdateButtons();
}

// Spin is enabled only when a spin remains and the stake fits inside cash minus the bill due.
// Example: with 500 cash and a 320 bill, the spare is 180, so a 150 stake may spin and a 200 stake
// may not. A reason is chosen even while the button is enabled, in this priority: no spins left,
// then a stake already at the minimum or a minimum that does not fit, then a stake that is too
// high.
void GUI_Roulette::UpdateButtons() {
  const bool canSpin = evening_->CanSpin();
  // The evening's bill is paid as it ends: a stake risks only what is left over it, so a lost
  // spin never leaves the bill short.
  const float spare = SIM_Finances::Instance().GetCash() - static_cast<float>(evening_->BillDue());
  spin_->SetEnabled(canSpin && static_cast<float>(stake_) <= spare);
  // When not even the least stake fits, lowering would not help: the bill leaves too little
  // to play, at whatever stake the player has set.
  if (!canSpin)
    spin_->SetDisabledReason(Translate("WHY_NO_SPINS_LEFT"));
  else if (stake_ <= kMinStake || static_cast<float>(kMinStake) > spare)
    spin_->SetDisabledReason(Translate("WHY_NO_CASH_FOR_A_STAKE"));
  else
    spin_->SetDisabledReason(Translate("WHY_STAKE_TOO_HIGH"));
}

void GUI_Roulette::Spin() {
  // This re-tests before playing because cash or the evening may have changed since the last
  // frame; the button's state is the only test.
  UpdateButtons();
  if (!spin_->IsEnabled()) return;
  // Even odds: the spin wins or loses exactly the stake.
  const int amount = RandomChance(0.5f) ? stake_ : -stake_;
  SIM_Finances::Instance().Earn(static_cast<float>(amount));
  evening_->AddSpinResult(amount);
  // The cash and the number of spins left have both changed, so the buttons are tested again.
  UpdateButtons();
}

void GUI_Roulette::Stop() {
  // The evening is copied to a local because evening_ is freed with the window. Complete then runs
  // with this window already gone and instance cleared.
  SIM_RouletteInstance* evening = evening_;
  delete this;  // freed after the click
  evening->Complete();
}

void GUI_Roulette::Draw() {
  if (!visible) return;
  // The buttons are updated every frame, so Spin follows cash that changes elsewhere.
  UpdateButtons();
  GUI_Dialog::Draw();
  const auto cl = static_cast<float>(clientRect.left), ct = static_cast<float>(clientRect.top);
  const auto cr = static_cast<float>(clientRect.right);
  CTexturedSprite wheel;
  wheel.width = 270;
  wheel.height = 183;
  wheel.SetColourARGB(0xFFFFFFFFu);
  wheel.SetTextureString("roulette_wheel.bmp");
  wheel.SetPosition(cl + 145, ct + 102);
  wheel.Draw();

  // The stake and the results table fill the rightmost 125 px of the client area.
  const float x0 = cr - 125, y0 = ct + 15;
  Centred(x0, 125, y0, Translate("ROULETTE_STAKE"));
  Centred(x0, 125, y0 + 20, MoneyText(stake_));
  Text(cr - 105, y0 + 40, Translate("ROULETTE_TABLE_SPIN"));
  Text(cr - 65, y0 + 40, Translate("ROULETTE_TABLE_WIN"));
  float y = y0 + 60;
  // There is one row per spin, each 20 px apart and numbered from 1, with results right-aligned so
  // they end 40 px inside the right edge.
  for (unsigned i = 0; i < SIM_RouletteInstance::kSpins; ++i, y += 20) {
    Text(cr - 105, y, std::to_string(i + 1));
    Right(cr - 95, 55, y, SpinText(evening_->GetSpinResult(i)));
  }
  // The total sits 3 px below the last spin row.
  y += 3;
  Text(cr - 115, y, Translate("ROULETTE_TOTAL"));
  Right(cr - 85, 65, y, MoneyText(evening_->GetTotalWinnings()));
  // All the queued text is drawn last, so it lies over the dialog and the wheel.
  GUI_Services::FlushText();
}
