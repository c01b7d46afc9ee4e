// The social standing screen.
#include "gui/windows/GUI_SocialTovel.h"

#include <algorithm>
#include <cmath>

#include "engine/CTexturedSprite.h"
#include "engine/D3DEngine.h"
#include "engine/DebugLog.h"
#include "engine/Translate.h"
#include "engine/Utilities.h"
#include "gui/GUI_Backdrop.h"
#include "gui/GUI_Frame.h"
#include "gui/GUI_GUI.h"
#include "gui/GUI_IconButton.h"
#include "gui/GUI_Services.h"
#include "gui/GUI_Shell.h"
#include "gui/GUI_TextFit.h"
#include "gui/GUI_WindowManager.h"
#include "sim/SIM_Person.h"
#include "sim/SIM_Relationship.h"

namespace {

// Key values that OnKeyDown compares against; only these two close the screen.
constexpr int kEscape = 1, kReturn = 28;

// The size is read again on each call, so Build and Draw follow the display's current size.
float ScreenW() { return static_cast<float>(D3DEngine::Instance().GetWidth()); }
float ScreenH() { return static_cast<float>(D3DEngine::Instance().GetHeight()); }

// The quit button is made with a null argument, which this callback ignores.
void OnQuit(void*) { GUI_SocialTovel::Close(); }

// A null person draws nothing. A highlighted card uses the colour portrait at full opacity; any
// other uses the grey portrait at alpha 128.
void DrawPortrait(const SIM_Person* person, float cx, float cy, bool highlighted) {
  if (!person) return;
  CTexturedSprite portrait;
  portrait.SetTextureString(highlighted ? person->GetPortrait() : person->GetGreyPortrait());
  portrait.width = 48;
  portrait.height = 48;
  portrait.SetColour(255, 255, 255, highlighted ? 255 : 128);
  portrait.SetPosition(cx, cy);
  portrait.Draw();
  // One line centred under the portrait, cut to the room between this portrait and the
  // nearest one of the card beside it, so neighbouring names never run into each other.
  const float half = GUI_ST_Relate::kNameWidth / 2.0f;
  // The box starts half of kNameWidth left of cx, so it spans 34 px on each side of the portrait's
  // centre. For a portrait 34 px in from the card's edge, that reaches exactly to the edge.
  // FitTextToWidth cuts the forename to those 68 px, and the line sits 24 px below cy.
  GUI_Services::QueueText(cx - half, cy + 24,
                          FitTextToWidth("tahoma bold", 14, person->GetForename(),
                                         GUI_ST_Relate::kNameWidth),
                          "tahoma bold", 14, GUI_ST_Relate::kNameWidth, 1, 255, 255, 255);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// A card

GUI_ST_Relate::GUI_ST_Relate(SIM_Relationship* relationship, bool highlighted)
    : relationship_(relationship), highlighted_(highlighted) {
  // A null bond is reported here. Draw also checks for null and then draws nothing.
  ReportAssertion(relationship != nullptr, "GUI_SocialTovel", 15);
  // The card's size is fixed here; Build places cards with MoveTo only.
  SetSize(kWidth, kHeight);
}

void GUI_ST_Relate::Draw() {
  // The bond may have ended (or its world been replaced) while the screen was up: a card
  // whose bond is gone draws nothing rather than reading freed memory.
  const auto& live = SIM_Relationship::All();
  // The search walks the whole live list once for each card on every frame.
  if (!relationship_ || std::find(live.begin(), live.end(), relationship_) == live.end()) return;
  const float l = static_cast<float>(rect.left), t = static_cast<float>(rect.top);
  const float r = static_cast<float>(rect.right), b = static_cast<float>(rect.bottom);
  // The band and the standing text are centred on the card's middle.
  const float cx = (l + r) / 2.0f, cy = (t + b) / 2.0f;
  // The names and the figure lie on the room picture: a veil keeps them readable.
  DrawTextVeil(l - 10, t - 10, r + 10, b + 16);
  // A strength a save brought in from outside 0..1 still gives an opacity within range.
  float strength = relationship_->GetStrength();
  // The NaN test must come first, since std::clamp returns a NaN unchanged. Examples: 1.4 becomes
  // 1.0, -0.2 becomes 0, and NaN becomes 0.
  strength = std::isnan(strength) ? 0.0f : std::clamp(strength, 0.0f, 1.0f);
  // The alpha is at most 128, so the band is never fully opaque: strength 0.5 gives 64 and 1.0
  // gives 128. The value is kept for BandAlpha().
  bandAlpha_ = static_cast<int>(std::trunc(strength * 128.0f));
  CTexturedSprite band;
  band.width = 22;
  band.height = 100;
  // A quarter turn lays the 22 x 100 sprite's long side along the card's width.
  band.Rotate(90);
  band.SetTexture("relationship.dds");
  band.SetColour(255, 255, 255, bandAlpha_);
  band.SetPosition(cx, cy);
  band.Draw();
  // Highlighted cards reuse the same sprite, keeping its size and rotation, to lay the lines
  // texture over the band at full opacity.
  if (highlighted_) {
    band.SetTexture("relationship_lines.dds");
    band.SetColour(255, 255, 255, 255);
    band.SetPosition(cx, cy);
    band.Draw();
  }
  // Portrait centres are 34 px in from each side and 24 px below the top: on a 180 px card, at l +
  // 34 and l + 146.
  DrawPortrait(relationship_->GetPerson1(), l + 34, t + 24, highlighted_);
  DrawPortrait(relationship_->GetPerson2(), r - 34, t + 24, highlighted_);
  // The standing is shown with one decimal across the card's width. It is only queued;
  // GUI_SocialTovel::Draw flushes it after all cards have drawn.
  GUI_Services::QueueText(l, cy - 7, FormatFixed(relationship_->GetTovel(), 1), "tahoma bold", 14,
                          width, 1, 255, 255, 255);
}

// ---------------------------------------------------------------------------------------------
// The screen

GUI_SocialTovel& GUI_SocialTovel::Instance() {
  // Made on the first call to any of Show, Close, IsShown or DrawOpen.
  static GUI_SocialTovel* screen = new GUI_SocialTovel();  // lives until the process ends
  return *screen;
}

GUI_SocialTovel::GUI_SocialTovel() {
  // A new game does not close this screen; a card whose bond left the live list draws nothing
  // instead.
  closeOnNewGame = false;
  quit_ = new GUI_IconButton("button_quit.dds", OnQuit, nullptr);
  quit_->SetHighlightTexture("button_quit_h.dds");
  quit_->SetTooltipKey("TOOLTIP_QUITSOCIALNETWORK", 0);
  AddButton(quit_);
}

bool GUI_SocialTovel::IsShown() { return Instance().shown_; }

// The screen goes modal and the in-game screen changes mode before the cards are built. The cards
// are rebuilt on each opening, so they reflect the bonds as they are now.
void GUI_SocialTovel::Show() {
  GUI_SocialTovel& screen = Instance();
  screen.MakeModal();
  GUI_GUI::Instance().SetMode(GUI_GUI::kSocialStanding);
  screen.Build();
  GUI_GUI::SetKeyCapture(&screen);
  screen.shown_ = true;
}

// The window covers the whole screen. The quit button is 60 x 60 at the bottom-right, 10 px above
// the bottom edge.
void GUI_SocialTovel::Build() {
  const float w = ScreenW(), h = ScreenH();
  SetRect(0, 0, w, h);
  quit_->SetRect(w - 60, h - 70, w, h - 10);
  title_ = Translate("SOCIAL_TOVEL_TITLE");
  help_ = Translate("SOCIAL_TOVEL_HELP");
  // Cards from an earlier opening are dropped first, so opening the screen again does not stack
  // them.
  DeleteChildren();
  totalValue_ = 0.0f;
  int count = 0;
  for (SIM_Relationship* relationship : SIM_Relationship::All()) {
    // First pass: active bonds whose standing is above zero; writing it as !(x > 0) also skips
    // NaN. The total counts every such bond, including any beyond kMaxCards that get no card.
    if (!relationship->active || !(relationship->GetTovel() > 0.0f)) continue;
    totalValue_ += relationship->GetTovel();
    // count keeps rising past kMaxCards, so once the limit is reached the second pass adds nothing
    // either.
    if (count < kMaxCards) AddChild(new GUI_ST_Relate(relationship, true));
    ++count;
  }
  // Second pass: active, player-made bonds earning exactly 0 that still have strength above zero.
  // A bond with negative standing appears in neither pass.
  for (SIM_Relationship* relationship : SIM_Relationship::All()) {
    if (!relationship->active || relationship->GetTovel() != 0.0f ||
        !relationship->IsPlayerCreated() || !(relationship->GetStrength() > 0.0f))
      continue;
    if (count < kMaxCards) AddChild(new GUI_ST_Relate(relationship, false));
    ++count;
  }
  // Two decimals: bonds earning 1.25 and 0.5 give a total of 1.75.
  total_ = std::string(Translate("SOCIAL_TOVEL_TOTAL")) + " " + FormatFixed(totalValue_, 2);

  // Rows of four, each row centred.
  const int n = static_cast<int>(children.size());
  // Rows are 74 px apart: the 64 px card plus a 10 px gap. Twenty-eight cards fill seven rows, the
  // last at y 592.
  float y = 148;
  for (int i = 0; i < n; i += 4) {
    const int remaining = n - i;
    // A full row is 4 x 180 = 720 px, so it starts 360 px left of centre. A short row of r cards
    // starts r x 90 px left of centre. Example: w = 1024 with 3 cards gives left 242, and the row
    // ends at 782, 270 px either side of 512.
    const float left = remaining < 4 ? w / 2.0f - static_cast<float>(remaining) * 90.0f
                                     : w / 2.0f - 360.0f;
    for (int j = 0; j < 4 && i + j < n; ++j)
      children[static_cast<size_t>(i + j)]->MoveTo(
          left + static_cast<float>(j * GUI_ST_Relate::kWidth), y);
    y += 74;
  }
}

// Close can be called whether or not the screen is shown. It ends modality and returns the in-game
// screen to its main mode.
void GUI_SocialTovel::Close() {
  GUI_SocialTovel& screen = Instance();
  screen.EndModal();
  screen.shown_ = false;
  GUI_GUI::Instance().SetMode(GUI_GUI::kMainScreen);
  // Out of the list, it holds no keys; whoever held them under it has them again.
  GUI_GUI::ReleaseKeyCapture(&screen);
}

void GUI_SocialTovel::OnKeyDown(int key) {
  if (key == kEscape || key == kReturn) Close();
}

void GUI_SocialTovel::DrawOpen() { Instance().Draw(); }


// The order is backdrop, veil, quit button, then cards, which queue their text. This screen's own
// text is queued last, and one FlushText draws all of it above the sprites.
void GUI_SocialTovel::Draw() {
  const float w = ScreenW(), h = ScreenH();
  GUI_Backdrop::Instance().Draw();
  const float helpHeight = static_cast<float>(
      GUI_Services::MeasureHeight("tahoma", 18, help_, static_cast<int>(w - 80)));
  // The veil follows the measured help text: a help height of 40 gives a bottom of 64 + 40 + 20 =
  // 124.
  DrawTextVeil(20, 44, w - 20, 64 + helpHeight + 20);
  DrawButtons();
  DrawChildren();
  GUI_Services::QueueText(0, 32, title_, "tahoma bold", 24, static_cast<int>(w), 1, 255, 255, 255);
  GUI_Services::QueueText(40, 64, help_, "tahoma", 18, static_cast<int>(w - 80), 0, 255, 255, 255);
  // The total rises with the UI scale: 64 px above the bottom at scale 1, 96 px at 1.5.
  GUI_Services::QueueText(0, h - 64.0f * Shell().GetUIScale(), total_, "tahoma", 24,
                          static_cast<int>(w), 1, 255, 255, 255);
  GUI_Services::FlushText();
}
