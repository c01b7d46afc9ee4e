// The new-game menu.
#include "gui/GUI_MenuNew.h"

#include <algorithm>
#include <cctype>

#include "gui/GUI_Shell.h"
#include "engine/CallTrace.h"
#include "engine/D3DEngine.h"
#include "engine/DebugLog.h"
#include "engine/TextureImage.h"
#include "engine/Translate.h"
#include "engine/Utilities.h"
#include "gui/GUI_AttribAdjuster.h"
#include "gui/GUI_Avatar.h"
#include "gui/GUI_ButtonText.h"
#include "gui/GUI_Cursor.h"
#include "gui/GUI_DirtSprites.h"
#include "gui/GUI_Frame.h"
#include "gui/GUI_IconButton.h"
#include "gui/GUI_Services.h"
#include "gui/GUI_TextFit.h"
#include "gui/GUI_Tooltip.h"
#include "sim/SIM_Dirt.h"
#include "sim/SIM_GameConfig.h"
#include "sim/SIM_Names.h"

namespace {

// Scan codes for Escape and Backspace, the two keys OnKeyDown handles before mapping a code to a
// character.
constexpr int kEscape = 1, kBackspace = 14;

// Button callbacks reach the menu through Instance and ignore their null argument.
void OnStart(void*) { GUI_MenuNew::Instance().Start(); }
void OnMainMenu(void*) { Shell().SetMode(GAMEMODE_MAINMENU); }
void OnNext(void*) { GUI_MenuNew::Instance().NextAvatar(); }
void OnPrevious(void*) { GUI_MenuNew::Instance().PreviousAvatar(); }
void OnRandom(void*) { GUI_MenuNew::Instance().RandomName(); }

GUI_ButtonBase* TextButton(const char* key, const char* tooltip, GUI_ButtonCallback callback) {
  auto* button = new GUI_ButtonText(Translate(key), callback, nullptr);
  button->SetTooltipKey(tooltip, 60);
  return button;
}

GUI_ButtonBase* Arrow(const char* texture, const char* hover, GUI_ButtonCallback callback) {
  auto* button = new GUI_IconButton(texture, callback, nullptr);
  button->SetHighlightTexture(hover);
  return button;
}

// Sorted ignoring case, so the order is the same on every file system.
std::vector<std::string> ListAvatars(const std::string& pattern) {
  // Only the part after the last slash or backslash is kept: "a/b\c.dds" becomes "c.dds".
  FileList list;
  list.AddFiles(pattern);
  std::vector<std::string> names;
  for (const std::string& file : list.files) {
    const size_t slash = file.find_last_of("/\\");
    names.push_back(slash == std::string::npos ? file : file.substr(slash + 1));
  }
  // Names are lowered only for the comparison: "Zed.dds" sorts after "alpha.dds", even though 'Z'
  // comes before 'a' in ASCII.
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return ToLowerString(a) < ToLowerString(b);
  });
  return names;
}

}  // namespace

GUI_MenuNew& GUI_MenuNew::Instance() {
  // Never destroyed: singletons do no teardown at exit, when the screens its windows would
  // report to may be gone.
  static GUI_MenuNew* menu = new GUI_MenuNew();
  return *menu;
}

GUI_MenuNew::GUI_MenuNew() {
  startButton = TextButton("MENU_START", "TOOLTIP_MENU_START", OnStart);
  mainMenuButton = TextButton("MENU_MAINMENU", "TOOLTIP_MENU_MAINMENU", OnMainMenu);
  nextButton = Arrow("right.dds", "right_h.dds", OnNext);
  previousButton = Arrow("left.dds", "left_h.dds", OnPrevious);
  randomButton = TextButton("NAME_RANDOMISE", "NAME_RANDOMISE_MAINMENU", OnRandom);
  for (GUI_ButtonBase* button :
       {startButton, mainMenuButton, nextButton, previousButton, randomButton})
    AddButton(button);
  // Shows only the first third of the texture's width.
  avatarSprite.SetUV(0, 0, 0.333f, 1);
  BuildAvatarList();
  // The first name is drawn with gender 1 whichever avatar comes first; after that, RandomName
  // picks by the avatar.
  SetName(SIM_Names::PickForename(0, 1, "English", false));
  static const char* kLabels[4] = {"ATTRIBADJ_IQ", "ATTRIBADJ_CULTURE", "ATTRIBADJ_HAPPINESS",
                                   "ATTRIBADJ_CONFIDENCE"};
  // Adjusters are built before Layout, which places them.
  for (int i = 0; i < 4; ++i) adjusters.push_back(new GUI_AttribAdjuster(i, kLabels[i]));
  Layout();
  caretTimer.Start();
}

void GUI_MenuNew::Layout() {
  const auto w = static_cast<float>(D3DEngine::Instance().GetWidth());
  const auto h = static_cast<float>(D3DEngine::Instance().GetHeight());
  // s scales sizes to a 1024-wide screen: at 1280 wide s is 1.25, so the avatar is 212.5 by 640.
  const float s = w / 1024.0f, cx = w / 2, cy = h / 2;
  // Start and main menu keep fixed sizes anchored to the bottom corners; the arrows and the random
  // button scale with s around the centre.
  startButton->SetRect(w - 200, h - 45, w - 20, h - 20);
  mainMenuButton->SetRect(20, h - 45, 220, h - 20);
  nextButton->SetRect(cx + 100 * s, cy - 30 * s, cx + 130 * s, cy + 30 * s);
  previousButton->SetRect(cx - 130 * s, cy - 30 * s, cx - 100 * s, cy + 30 * s);
  randomButton->SetRect(cx - 85 * s, cy + 300 * s, cx + 85 * s, cy + 300 * s + 25);
  avatarSprite.width = 170 * s;
  avatarSprite.height = 512 * s;
  float y = cy + 40 * s;
  // Adjusters stack down the right edge 45 px apart, starting just below the centre; each is 200
  // by 34 px and is not scaled.
  for (GUI_AttribAdjuster* adjuster : adjusters) {
    adjuster->SetRect(w - 240, y, w - 40, y + 34);
    y += 45;
  }
}

// The choices stay as they were; only the layout follows a display that changed size since.
void GUI_MenuNew::OnEnter() { Layout(); }

void GUI_MenuNew::BuildAvatarList() {
  // Remembers the avatar on show before the list is replaced, so its texture can be released
  // afterwards.
  const std::string shown = GetAvatar();
  // A room background is not a picture of the player, and is not judged as one.
  const auto background = [](const std::string& n) {
    return ToLowerString(n).find("_background.") != std::string::npos;
  };
  // Built-in pictures come first and the user's follow, each group sorted on its own; the user's
  // are stored by bare file name, like the built-ins.
  avatars = ListAvatars("data/bitmaps/avatars/*.dds");
  std::erase_if(avatars, background);
  const std::string mods = Shell().GetUserFolder() + "/mods/avatars";
  for (const std::string& mod : ListAvatars(mods + "/*.dds")) {
    if (background(mod)) continue;
    // A picture that cannot be drawn would be a blank here and in play: it is not offered.
    if (TextureImage::Drawable(mods + "/" + mod))
      avatars.push_back(mod);
    else
      LogWarning(("Avatar picture unreadable, not offered: " + mod).c_str(), "GUI_MenuNew",
                 __LINE__);
  }
  // An empty list is reported but does not stop the menu; GetAvatar then gives "" and Start does
  // nothing.
  ReportAssertion(!avatars.empty(), "GUI_MenuNew", 142);
  // Rebuilding always returns to the first picture; LetGoOf(shown) then frees the old one unless
  // it is that same first picture.
  current = 0;
  LetGoOf(shown);
}

void GUI_MenuNew::LetGoOf(const std::string& avatar) const {
  // Only the picture shown is kept: a player's own avatar may be tens of megabytes, and a
  // player stepping through a folder of them would otherwise keep every one.
  if (!avatar.empty() && avatar != GetAvatar()) D3DEngine::Instance().ReleaseTexture(avatar);
}

std::string GUI_MenuNew::GetAvatar() const {
  // An index outside the list gives "" instead of reading past the end.
  return current < avatars.size() ? avatars[current] : std::string();
}

void GUI_MenuNew::NextAvatar() {
  if (avatars.empty()) return;
  // The name is copied before moving, so its texture can be released once the new picture is
  // current.
  const std::string left = GetAvatar();
  // Wraps around: with 3 avatars, index 2 goes to 0.
  current = current + 1 >= avatars.size() ? 0 : current + 1;
  LetGoOf(left);
}

void GUI_MenuNew::PreviousAvatar() {
  if (avatars.empty()) return;
  const std::string left = GetAvatar();
  // Wraps the other way: with 3 avatars, index 0 goes to 2.
  current = current == 0 ? avatars.size() - 1 : current - 1;
  LetGoOf(left);
}

void GUI_MenuNew::RandomName() {
  const std::string avatar = GetAvatar();
  // Gender comes from the file name's first character: only a lowercase 'm' gives 0, and any other
  // name, or no avatar, gives 1.
  const int gender = !avatar.empty() && avatar[0] == 'm' ? 0 : 1;
  SetName(SIM_Names::PickForename(0, gender, "English", false));
}

void GUI_MenuNew::Start() {
  if (avatars.empty()) return;
  // Nobody starts a life without a name: an empty one gets a random one, as the button gives.
  if (name.empty()) RandomName();
  // The choices go to the game config and the in-game avatar before the mode changes.
  SIM_GameConfig& config = SIM_GameConfig::Instance();
  config.SetAvatarName(GetAvatar());
  config.SetName(name);
  GUI_Avatar::Instance().SetTextureName(GetAvatar());
  // Resets the dirt state and refreshes its sprites before the intro starts.
  SIM_Dirt::Instance().Reset();
  GUI_DirtSprites::Refresh();
  Shell().SetMode(GAMEMODE_INTRO);
}

void GUI_MenuNew::OnKeyDown(int scanCode) {
  // Escape returns to the main menu without storing anything; the typed name stays for the next
  // visit.
  if (scanCode == kEscape) {
    Shell().SetMode(GAMEMODE_MAINMENU);
    return;
  }
  if (scanCode == kBackspace) {
    if (!name.empty()) name.pop_back();
    return;
  }
  // Only letters, the apostrophe and the hyphen are accepted; anything else the scan code maps to
  // is dropped.
  char c = ScanCodeToChar(scanCode);
  const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  if (!letter && c != '\'' && c != '-') return;
  // A name stops at kMaxName (62) characters, and further keys are ignored.
  if (name.size() >= kMaxName) return;
  // Only a letter typed into an empty name is capitalised: "j" starts "J", a leading "-" stays as
  // it is, and later letters keep their case.
  if (name.empty() && letter) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  name.push_back(c);
}

void GUI_MenuNew::OnLeftButtonDown() {
  const float x = GUI_Services::MouseX(), y = GUI_Services::MouseY();
  // Adjusters see the click first; the first one that takes it stops it from reaching the buttons.
  for (GUI_AttribAdjuster* adjuster : adjusters)
    if (adjuster->OnClick(x, y)) return;
  ClickButtons();
}

void GUI_MenuNew::Draw() {
  D3DEngine& engine = D3DEngine::Instance();
  const auto w = static_cast<float>(engine.GetWidth());
  const auto h = static_cast<float>(engine.GetHeight());
  const float cx = w / 2, cy = h / 2;
  // The drawing order sets the layering: background, veils, dark column, avatar, adjusters,
  // buttons, then queued text, caret, tooltips and cursor.
  engine.DrawFullScreenImage("loadscreen.jpg");
  avatarSprite.SetPosition(cx, cy);
  const float left = cx - avatarSprite.width / 2, right = cx + avatarSprite.width / 2;
  const float top = cy - avatarSprite.height / 2, bottom = cy + avatarSprite.height / 2;
  // Veils, before the avatar's band, under the texts that lie on the picture: the heading
  // over the avatar and the adjusters' labels (their buttons reach 8 px below them).
  const std::string heading = Translate("MENU_CHOOSE_AVATAR");
  const float headingHalf =
      static_cast<float>(GUI_Services::MeasureWidth("tahoma bold", 20, heading)) / 2 + kTextVeilBorder;
  DrawTextVeil(cx - headingHalf, top - 30 - kTextVeilBorder, cx + headingHalf,
               top - 10 + kTextVeilBorder);
  if (!adjusters.empty()) {
    const GUI_Rect& first = adjusters.front()->GetRect();
    const GUI_Rect& last = adjusters.back()->GetRect();
    DrawTextVeil(static_cast<float>(first.left) - kTextVeilBorder,
                 static_cast<float>(first.top) - kTextVeilBorder,
                 static_cast<float>(first.right) + kTextVeilBorder,
                 static_cast<float>(last.bottom + 8) + kTextVeilBorder);
  }
  // A dark column the full screen height, 5 px wider than the picture on each side, drawn behind
  // the avatar.
  engine.FillRect(static_cast<int>(left - 5), 0, static_cast<int>(right + 5), static_cast<int>(h),
                  0xC8000000u);
  const std::string avatar = GetAvatar();
  if (!avatar.empty()) {
    engine.SetTextureByName(avatar.c_str());
    avatarSprite.SetColourARGB(0xFFFFFFFFu);
    avatarSprite.DrawQuad();
  }
  for (GUI_AttribAdjuster* adjuster : adjusters) adjuster->Draw();
  DrawButtons();
  // The text box starts 200 px left of the picture and is 400 px wider, so centred text sits on
  // cx: left - 200 + (width + 400) / 2 = cx.
  GUI_Services::QueueText(left - 200, top - 30, heading, "tahoma bold", 20,
                          static_cast<int>(avatarSprite.width + 400), 1, 255, 255, 255);
  // A name wider than the picture shows its end, so the caret follows the last letter typed.
  const std::string shown =
      FitTextEndToWidth("tahoma bold", 24, name, static_cast<int>(avatarSprite.width));
  GUI_Services::QueueText(left, bottom + 10, shown, "tahoma bold", 24,
                          static_cast<int>(avatarSprite.width), 1, 255, 255, 255);
  // Measures what is actually shown, so the caret also follows a trimmed name.
  const int nameWidth = GUI_Services::MeasureWidth("tahoma bold", 24, shown);
  GUI_Services::FlushText();
  caretTimer.Update();
  // The caret flips once the timer reaches 200, and the timer restarts, so it blinks while the
  // screen is being drawn.
  if (caretTimer.elapsed >= 200.0) {
    caretTimer.Start();
    caretShown = !caretShown;
  }
  if (caretShown) {
    // The name is centred on cx, so its end lies at cx plus half its width: a 120-px name puts the
    // caret bar 62 to 65 px right of centre.
    const float x = cx + static_cast<float>(nameWidth) / 2;
    engine.FillRect(static_cast<int>(x + 2), static_cast<int>(bottom + 15), static_cast<int>(x + 5),
                    static_cast<int>(bottom + 30), 0xE0FFFFFFu);
  }
  DrawTooltips();
  GUI_Cursor::Instance().Draw();
}
