// The contact icons.
#include "gui/windows/GUI_NPCIcon.h"

#include "gui/windows/GUI_Romance.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/D3DEngine.h"
#include "engine/DebugLog.h"
#include "engine/GdiTextList.h"
#include "gui/GUI_Cursor.h"
#include "gui/GUI_Frame.h"
#include "gui/GUI_Services.h"
#include "gui/GUI_Shell.h"
#include "gui/GUI_Tooltip.h"
#include "gui/GUI_Tutorial.h"
#include "gui/GUI_WindowManager.h"
#include "gui/windows/GUI_DebugWatchers.h"
#include "gui/windows/GUI_DragIcon.h"
#include "gui/windows/GUI_NPC.h"
#include "gui/windows/GUI_Romance.h"
#include "gui/windows/GUI_SocialActivityChooser.h"
#include "sim/SIM_NPC.h"
#include "sim/SIM_Relationship.h"
#include "sim/SIM_Vesk.h"

namespace {

// Degrees-to-radians factor used by LayOutNPCIcons for sin and cos.
constexpr double kDegreesToRadians = 0.01745329238474369;
// Key codes passed to Shell().IsKeyDown in OnLeftClick.
constexpr int kKeyB = 48, kKeyM = 50;
constexpr uint32_t kLinkColour = 0xFFC0C0C0u;
constexpr const char* kHoverSound = "data/sounds/mouseover.ogg";

// Every icon's registry: the constructor appends and the destructor erases. The lists of functions
// and icons below all go through it.
std::vector<GUI_NPCIcon*>& Icons() {
  static std::vector<GUI_NPCIcon*> icons;
  return icons;
}

// The icon that last played the hover sound: it plays again only after another one has.
const GUI_NPCIcon*& LastHoverSound() {
  static const GUI_NPCIcon* icon = nullptr;
  return icon;
}

// One text list holds all name labels. DrawNPCIconNames rebuilds it each time, and
// NPCIconNameTexts exposes it.
GdiTextList& NameTexts() {
  static GdiTextList texts;
  return texts;
}

// The UI scale multiplies icon sizes and most positions.
float Scale() { return Shell().GetUIScale(); }

// The mouse is on the icon and reaches it: the icons lie in the room, under every window.
bool MouseOver(const GUI_NPCIcon& icon) {
  const float x = GUI_Services::MouseX(), y = GUI_Services::MouseY();
  return icon.HitTest(x, y) && GUI_WindowManager::Instance().Reaches(nullptr, x, y);
}

}  // namespace

// The icon starts hidden (shown_ false) until LayOutNPCIcons or Select shows it.
GUI_NPCIcon::GUI_NPCIcon(SIM_NPC* npc) : GUI_ButtonBase(nullptr, nullptr), npc_(npc) {
  ReportAssertion(npc != nullptr, "GUI_NPCIcon", 29);
  mood_.width = 16;
  mood_.height = 16;
  mood_.SetColour(255, 255, 255, 192);
  // SetState also sets the size, tooltip and rectangle.
  SetState(kAcquaintance);
  Icons().push_back(this);
}

GUI_NPCIcon::~GUI_NPCIcon() {
  std::erase(Icons(), this);
  // Cleared so the stored pointer never refers to a deleted icon.
  if (LastHoverSound() == this) LastHoverSound() = nullptr;
  // A drag of this icon has nothing left to drop.
  GUI_DragIcon::ForgetIcon(this);
}

void GUI_NPCIcon::UpdateRect() {
  // A square centred on the centre. For example, size 48 at (100, 200) gives (76, 176)-(124, 224).
  const float half = size_ / 2.0f;
  SetRect(centreX_ - half, centreY_ - half, centreX_ + half, centreY_ + half);
  portrait_.width = size_;
  portrait_.height = size_;
}

void GUI_NPCIcon::SetState(int state) {
  state_ = state;
  // Friends are 48 and acquaintances 38, both times the scale; at scale 1.5 they are 72 and 57.
  size_ = (state == kAcquaintance ? 38.0f : 48.0f) * Scale();
  ChooseTooltip();
  UpdateRect();
}

void GUI_NPCIcon::ChooseTooltip() {
  // In the tutorial a contact can only be dragged: its tooltip offers no window.
  const char* key = GUI_Tutorial::IsActive()   ? "NPCICON_TUTORIAL_TOOLTIP"
                    : state_ == kAcquaintance ? "NPCICON_ACQUAINTANCE_TOOLTIP"
                                              : "NPCICON_FRIEND_TOOLTIP";
  if (tooltipKey_ && std::string_view(key) == tooltipKey_) return;  // a new one would wait again
  // The keys are string literals, so the raw pointer outlives any icon.
  tooltipKey_ = key;
  SetTooltipKey(key, 0);
}

void GUI_NPCIcon::SetCentre(float x, float y) {
  centreX_ = x;
  centreY_ = y;
  UpdateRect();
}

void GUI_NPCIcon::SetIconSize(float size) {
  // Changes only the size; a later SetState resets it to the state's size.
  size_ = size;
  UpdateRect();
}

bool GUI_NPCIcon::HitTest(float x, float y) const {
  // A hidden icon is never hit, so clicks and hovers pass through it.
  return shown_ && GUI_ButtonBase::HitTest(x, y);
}

void GUI_NPCIcon::UpdateHover() {
  // Re-chosen on every hover update, so the tooltip switches when the tutorial starts or ends.
  ChooseTooltip();
  if (!shown_) {
    hover = 0;
    return;
  }
  GUI_ButtonBase::UpdateHover();
}

void GUI_NPCIcon::Draw() {
  // Reset first so the Drew getters describe only this draw; a hidden icon reports neither.
  drewGlow_ = drewMood_ = false;
  if (!shown_ || !npc_) return;
  // Recomputed so the rectangle and portrait size match the current size and centre.
  UpdateRect();
  const bool introduced = npc_->IsIntroduced();
  const bool hovered = MouseOver(*this);
  // A person not yet introduced makes no sound and is not remembered as the last icon that played.
  if (hovered && LastHoverSound() != this && introduced) {
    GUI_Services::PlaySound(kHoverSound);
    LastHoverSound() = this;
  }
  D3DEngine& engine = D3DEngine::Instance();
  const float l = static_cast<float>(rect.left), t = static_cast<float>(rect.top);
  const float r = static_cast<float>(rect.right), b = static_cast<float>(rect.bottom);

  const SIM_SocialiseType* type = GUI_SocialActivityChooser::GetCurrentType();
  // The glow is 8 px larger than the icon (4 px each side). It is drawn before the portrait, so it
  // shows as a rim around it.
  if (type && introduced && npc_->LikesActivity(type)) {
    BaseSprite glow;
    glow.width = static_cast<float>(width + 8);
    glow.height = static_cast<float>(height + 8);
    glow.SetColour(255, 255, 255, 192);
    glow.SetPosition(centreX_, centreY_);
    engine.SetTextureByName("window_highlight.dds");
    glow.Draw();
    drewGlow_ = true;
  }

  // A person not yet introduced shows the mystery picture at half opacity and gets no drop shadow.
  if (!introduced) {
    drawnPicture_ = "mystery.dds";
    drawnAlpha_ = 128;
  } else {
    DrawDropShadow(l, t, r, b, 16, 2);
    // Colour when hovered, selected or an acquaintance; otherwise a friend shows the grey
    // portrait.
    drawnPicture_ = hovered || selected_ || state_ == kAcquaintance ? npc_->GetPortrait()
                                                                     : npc_->GetGreyPortrait();
    drawnAlpha_ = 255;
  }
  // drawnPicture_ and drawnAlpha_ are kept for the DrawnPicture and DrawnAlpha getters.
  portrait_.SetColour(255, 255, 255, drawnAlpha_);
  portrait_.SetPosition(centreX_, centreY_);
  engine.SetTextureByName(drawnPicture_);
  portrait_.Draw();

  // A snub delay of 1 or more adds the unhappy face 10 px right of the portrait.
  if (npc_->GetSnubDelay() >= 1) {
    mood_.SetPosition(portrait_.right + 10, centreY_);
    engine.SetTextureByName("smiley_unhappy.dds");
    mood_.Draw();
    drewMood_ = true;
  }
  GUI_ButtonBase::Draw();  // the tooltip
}

void GUI_NPCIcon::Select() {
  const float s = Scale();
  // Every icon, acquaintances too, is reset to the 48 x scale friend size. The selected one then
  // grows to 58, and the acquaintances shown below return to 38 through SetState.
  for (GUI_NPCIcon* icon : Icons()) {
    icon->selected_ = false;
    icon->SetIconSize(48.0f * s);
  }
  selected_ = true;
  SetIconSize(58.0f * s);

  for (GUI_NPCIcon* icon : Icons())
    if (icon->state_ == kAcquaintance) icon->shown_ = false;
  const SIM_Person* player = SIM_Vesk::Instance();
  std::vector<GUI_NPCIcon*> acquaintances;
  for (const SIM_Relationship* relationship : npc_->GetRelationships()) {
    const SIM_Person* other = relationship->GetOther(npc_);
    // Skips missing people, the player, and the player's friends, who already stand on the arc; a
    // contact without an icon is skipped too.
    if (!other || other == player || other->IsFriendOfPlayer()) continue;
    if (GUI_NPCIcon* icon = FindNPCIcon(other)) acquaintances.push_back(icon);
  }
  // The column is centred on the screen's middle with 48 px steps. For example, three
  // acquaintances on a 768 px screen give y = 312, 360 and 408; the steps are not scaled, though x
  // is.
  float y = static_cast<float>(D3DEngine::Instance().GetHeight()) * 0.5f -
            static_cast<float>(acquaintances.size()) * 24.0f;
  for (GUI_NPCIcon* icon : acquaintances) {
    icon->shown_ = true;
    icon->SetState(kAcquaintance);
    icon->SetCentre(355.0f * s, y);
    y += 48.0f;
  }
}

void GUI_NPCIcon::AddNameLabel(GdiTextList& texts) const {
  if (!shown_ || !npc_ || !npc_->IsIntroduced()) return;
  // Size 12 for people with a relationship to the player, else 11, the same rule DrawNameVeils
  // uses so the veil fits the text.
  const int fontSize = npc_->FindRelationship(SIM_Vesk::Instance()) ? 12 : 11;
  // The box runs from centreX - 310 with width 300 - size/2, so its right edge is centreX - size/2
  // - 10. For a 48 px icon that is 34 px left of the centre, matching the veil's right edge.
  texts.AddText(centreX_ - 310.0f, centreY_ + 10.0f, npc_->GetFullName(), "tahoma bold", fontSize,
                300.0f - size_ / 2.0f, 2, 255, 255, 255);
}

bool GUI_NPCIcon::OnLeftClick() {
  if (!shown_ || !npc_ || !GUI_Tutorial::IsAllowed(this) ||
      !npc_->IsIntroduced())
    return false;
  // MouseOver also checks that no window covers the point.
  if (!MouseOver(*this)) return false;
  // Only a friend's click selects it; clicking an acquaintance leaves the fanned column as it is.
  if (npc_->IsFriendOfPlayer()) Select();
  GUI_Services::PlayClick();
  // In the tutorial a contact is there to be dragged onto the evening: a window it opened
  // would refuse its close button and tabs there, and stay until the tour ends.
  const bool opensWindows = !GUI_Tutorial::IsActive();
  // Checked in order: B opens the boredom watcher, M the memory watcher, and a double click the
  // window; otherwise a drag starts unless something is already being dragged.
  if (opensWindows && Shell().IsKeyDown(kKeyB)) {
    GUI_BoredomWatcher::Open(npc_);
  } else if (opensWindows && Shell().IsKeyDown(kKeyM)) {
    GUI_MemoryWatcher::Open(npc_);
  } else if (opensWindows && Shell().IsDoubleClick()) {
    GUI_NPC::Open(npc_);
  } else if (GUI_Cursor::Instance().GetDragged() == nullptr) {
    GUI_DragIcon::BeginDrag(this);
  }
  // The click counts as taken even when no branch acted.
  return true;
}

bool GUI_NPCIcon::OnRightClick() {
  // A right click only opens the person's window, which the tutorial would not let close.
  if (!shown_ || !npc_ || GUI_Tutorial::IsActive() ||
      !npc_->IsIntroduced())
    return false;
  if (!MouseOver(*this)) return false;
  GUI_Services::PlayClick();
  // Open raises an existing window instead of adding one.
  GUI_NPC::Open(npc_);
  return true;
}

// ---------------------------------------------------------------------------------------------
// All icons

GUI_NPCIcon* CreateNPCIcon(SIM_NPC* npc) { return new GUI_NPCIcon(npc); }

const std::vector<GUI_NPCIcon*>& AllNPCIcons() { return Icons(); }

GUI_NPCIcon* FindNPCIcon(const SIM_Person* person) {
  // A null person never matches; otherwise the first icon for the person is returned.
  if (!person) return nullptr;
  for (GUI_NPCIcon* icon : Icons())
    if (icon->GetNPC() == person) return icon;
  return nullptr;
}

const GdiTextList& NPCIconNameTexts() { return NameTexts(); }

void LayOutNPCIcons() {
  // Everything is hidden first, so only the friends found below end up shown.
  for (GUI_NPCIcon* icon : Icons()) icon->SetShown(false);
  const SIM_Vesk* player = SIM_Vesk::Instance();
  if (!player) return;
  const int n = player->CountFriends();
  // With no friends every icon stays hidden.
  if (n < 1) return;
  const float s = Scale();
  const double cx = 818.0 * s, cy = 362.0 * s, radius = 322.0 * s;
  // Friends stand 12 degrees apart on an arc centred on 276 degrees.
  double angle = static_cast<double>(n) * 12.0 * 0.5 + 270.0;
  for (const SIM_Relationship* relationship : player->GetRelationships()) {
    if (!relationship->IsFriendship()) continue;
    GUI_NPCIcon* icon = FindNPCIcon(relationship->GetOther(player));
    if (icon) {
      const double a = angle * kDegreesToRadians;
      icon->SetState(GUI_NPCIcon::kFriend);
      // At 270 degrees sin is -1 and cos is 0, so the icon sits at ((818 + 60 - 322) x s, 362 x s)
      // = (556s, 362s).
      icon->SetCentre(static_cast<float>(std::sin(a) * radius + cx + 60.0 * s),
                      static_cast<float>(cy - std::cos(a) * radius));
      icon->SetShown(true);
    }
    angle -= 12.0;
  }
}

void DrawNPCIconLinks() {
  // The x of the vertical trunk that joins the acquaintances to the selected friend.
  const float trunkX = 395.0f * Scale();
  D3DEngine& engine = D3DEngine::Instance();
  const GUI_NPCIcon* selected = nullptr;
  bool any = false;
  float lowest = 0, highest = 0;
  // Tracks the lowest and highest y noted; the first call sets both.
  auto note = [&](float y) {
    lowest = any ? std::min(lowest, y) : y;
    highest = any ? std::max(highest, y) : y;
    any = true;
  };
  // If several icons were selected, the last in the list wins.
  for (const GUI_NPCIcon* icon : Icons())
    if (icon->IsSelected()) selected = icon;
  bool acquaintance = false;
  for (const GUI_NPCIcon* icon : Icons()) {
    if (!icon->IsShown() || icon->GetState() != GUI_NPCIcon::kAcquaintance) continue;
    // A horizontal line from each shown acquaintance to the trunk.
    engine.DrawLine(icon->GetCentreX(), icon->GetCentreY(), trunkX, icon->GetCentreY(), kLinkColour);
    note(icon->GetCentreY());
    acquaintance = true;
  }
  // Without both an acquaintance and a selected icon there is no trunk.
  if (!acquaintance || !selected) return;
  note(selected->GetCentreY());
  // The trunk spans every acquaintance and the selected friend's y, and a branch then leads across
  // to the friend.
  engine.DrawLine(trunkX, lowest, trunkX, highest, kLinkColour);
  engine.DrawLine(trunkX, selected->GetCentreY(), selected->GetCentreX(), selected->GetCentreY(),
                  kLinkColour);
}

// A soft dark veil under each name, so it reads on any part of the room picture; the icons are
// drawn over its end.
void DrawNameVeils() {
  for (const GUI_NPCIcon* icon : Icons()) {
    const SIM_NPC* npc = icon->GetNPC();
    if (!icon->IsShown() || !npc || !npc->IsIntroduced()) continue;
    const int size = npc->FindRelationship(SIM_Vesk::Instance()) ? 12 : 11;
    const float textWidth =
        static_cast<float>(GUI_Services::MeasureWidth("tahoma bold", size, npc->GetFullName()));
    // The same right edge and top as AddNameLabel's box, so the veil sits under the label.
    const float right = icon->GetCentreX() - icon->GetSize() / 2.0f - 10.0f;
    const float top = icon->GetCentreY() + 10.0f;
    // The height is the font size plus 4, padded by kTextVeilBorder on each side.
    DrawTextVeil(right - textWidth - kTextVeilBorder, top - kTextVeilBorder,
                 right + kTextVeilBorder, top + static_cast<float>(size) + 4.0f + kTextVeilBorder);
  }
}

void DrawNPCIcons() {
  // Each layer covers the one before: veils, links, icons, then the heart; names come later from
  // DrawNPCIconNames.
  DrawNameVeils();
  DrawNPCIconLinks();
  // Iterates a copy, so the loop does not depend on Icons() staying unchanged during a draw.
  const std::vector<GUI_NPCIcon*> order = Icons();
  for (GUI_NPCIcon* icon : order) icon->Draw();
  // The partner's heart beside the icon.
  GUI_RomanceIcon::Instance().Draw();
}

void DrawNPCIconNames() {
  GdiTextList& texts = NameTexts();
  // Cleared each call so labels of icons now hidden do not linger.
  texts.Clear();
  for (const GUI_NPCIcon* icon : Icons()) icon->AddNameLabel(texts);
  texts.DrawNow();
}

void NPCIconsUpdateHover() {
  for (GUI_NPCIcon* icon : Icons()) icon->UpdateHover();
}

bool NPCIconsOnLeftClick() {
  // The heart gets the click before any icon.
  if (GUI_RomanceIcon::Instance().OnClick(GUI_Services::MouseX(), GUI_Services::MouseY()))
    return true;
  bool taken = false;
  // Every icon is offered the click on a copy of the list. An icon removed from the list meanwhile
  // is skipped and never called; the result is true if any icon took the click.
  const std::vector<GUI_NPCIcon*> order = Icons();
  for (GUI_NPCIcon* icon : order)
    if (std::find(Icons().begin(), Icons().end(), icon) != Icons().end() && icon->OnLeftClick())
      taken = true;
  return taken;
}

void NPCIconsOnRightClick() {
  const std::vector<GUI_NPCIcon*> order = Icons();
  // The same copy-and-check pass as for left clicks.
  for (GUI_NPCIcon* icon : order)
    if (std::find(Icons().begin(), Icons().end(), icon) != Icons().end()) icon->OnRightClick();
}
