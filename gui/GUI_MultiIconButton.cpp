// Multi-icon button.
#include "gui/GUI_MultiIconButton.h"

namespace {
constexpr size_t kMaxName = 127;
// A null text becomes empty, and any text longer than 127 characters is cut to its first 127.
std::string Cut(const char* text) { return std::string(text ? text : "").substr(0, kMaxName); }
}  // namespace

GUI_MultiIconButton::GUI_MultiIconButton(const char* frameTexture, const char* iconTexture,
                                         GUI_ButtonCallback cb, void* arg)
    : GUI_IconButton(frameTexture, cb, arg), icon_(Cut(iconTexture)) {}

void GUI_MultiIconButton::SetHoverIcon(const char* texture) { hoverIcon_ = Cut(texture); }

void GUI_MultiIconButton::SetIcon(const char* texture) { icon_ = Cut(texture); }

void GUI_MultiIconButton::Draw() {
  if (enabled) {
    normal.SetColour(255, 255, 255, 255);
  } else {
    // A disabled button draws its frame at half brightness and half alpha.
    normal.SetColour(128, 128, 128, 128);
  }
  // The frame is placed with PlaceSprite at 1.1 and the icon at 0.75, so the icon sits inside the
  // frame.
  PlaceSprite(normal, 1.1f);
  normal.Draw();
  // The hover icon is used only while the pointer is on the button and a hover icon is set.
  // Otherwise the normal icon is used.
  const std::string& icon = HasThePointer() && !hoverIcon_.empty() ? hoverIcon_ : icon_;
  // An empty icon name draws no icon, only the frame and the base button.
  if (!icon.empty()) {
    iconSprite_.SetTextureString(icon);
    iconSprite_.SetColour(255, 255, 255, enabled ? 255 : 128);
    PlaceSprite(iconSprite_, 0.75f);
    iconSprite_.Draw();
  }
  GUI_ButtonBase::Draw();
}
