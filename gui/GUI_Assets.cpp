// The owned-assets panel.
#include "gui/GUI_Assets.h"

#include "engine/DebugLog.h"
#include "gui/GUI_Services.h"
#include "sim/SIM_Asset.h"

namespace {

// The click callback: its argument is the asset pointer the icon's constructor passes to
// GUI_ButtonBase, so a click selects that asset.
void OnIcon(void* asset) { static_cast<SIM_Asset*>(asset)->OnSelect(); }

}  // namespace

GUI_AssetIcon::GUI_AssetIcon(SIM_Asset* asset, float size)
    : GUI_ButtonBase(OnIcon, asset), asset_(asset), size_(size) {
  ReportAssertion(asset != nullptr, "GUI_Assets", 11);
  picture_.SetTextureString(asset->GetPicture());
  picture_.width = size;
  // The icon is always `size` wide, and its height follows the picture's own proportions (see
  // PictureHeight).
  picture_.height = PictureHeight(size, asset->GetPictureWidth(), asset->GetPictureHeight());
  SetTooltip(asset->GetGuiName().c_str(), 30);
}

float GUI_AssetIcon::PictureHeight(float size, float pictureWidth, float pictureHeight) {
  // A picture whose width or height is zero or negative has no proportions to keep, so it is shown
  // square.
  if (pictureWidth <= 0.0f || pictureHeight <= 0.0f) return size;
  // Keeps the picture's aspect ratio. For example, a size of 64 and a 128 x 256 picture give 64 *
  // 256 / 128 = 128.
  return size * pictureHeight / pictureWidth;
}

void GUI_AssetIcon::Draw() {
  const bool over = HasThePointer();
  // The icon is dimmed to grey 210 and lit to full white only while the pointer reaches it; the
  // outline marks the same state.
  const int shade = over ? 255 : 210;
  picture_.SetColour(shade, shade, shade, 255);
  // The picture is centred in the button's rectangle.
  picture_.SetPosition(static_cast<float>(rect.left + rect.right) / 2.0f,
                       static_cast<float>(rect.top + rect.bottom) / 2.0f);
  picture_.Draw();
  if (over) picture_.DrawOutline(0xFFFFFFFFu);
  GUI_ButtonBase::Draw();
}

GUI_Assets* GUI_Assets::instance = nullptr;

// The panel is created on the first call, and again after it has been destroyed (the destructor
// clears the pointer).
GUI_Assets* GUI_Assets::Instance() {
  // A new game only lays the icons out again; the panel is made when none is left.
  if (!instance) instance = new GUI_Assets();
  return instance;
}

GUI_Assets::~GUI_Assets() {
  // The pointer is cleared only when this object is the registered panel.
  if (instance == this) instance = nullptr;
}

GUI_Assets::GUI_Assets() {
  SetRect(kLeft, kTop, kRight, kBottom);
  SetCloseOnNewGame(false);
  // Clicks between the icons fall through to the room.
  SetBlocksMouse(false);
}

void GUI_Assets::RebuildIcons() {
  GUI_Assets* panel = Instance();
  panel->ClearButtons();
  const std::vector<SIM_Asset*>& owned = SIM_Asset::Owned();
  // More than kMaxLarge owned assets switch every icon to the small size and its column height.
  const bool small = owned.size() > kMaxLarge;
  const float size = small ? kSmallIcon : kLargeIcon;
  const int perColumn = small ? kSmallPerColumn : kLargePerColumn;
  for (size_t i = 0; i < owned.size(); ++i) {
    // Icons fill columns top to bottom. Index i goes to column i / perColumn and row i %
    // perColumn; with perColumn 4, i = 5 lands in column 1, row 1.
    const auto column = static_cast<float>(static_cast<int>(i) / perColumn);
    const auto row = static_cast<float>(static_cast<int>(i) % perColumn);
    auto* icon = new GUI_AssetIcon(owned[i], size);
    // Columns are 1.35 sizes apart and rows 1.2 sizes apart, while each rectangle is 1.35 sizes
    // tall.
    const float left = kLeft + column * 1.35f * size;
    const float top = kTop + row * 1.2f * size;
    icon->SetRect(left, top, left + size, top + 1.35f * size);
    panel->AddButton(icon);
  }
  panel->Open();
}

// Linear search of the panel's buttons. Buttons that are not asset icons are skipped. Returns null
// when no icon shows the asset.
GUI_AssetIcon* GUI_Assets::IconOf(const SIM_Asset* asset) const {
  for (GUI_ButtonBase* button : Buttons())
    if (auto* icon = dynamic_cast<GUI_AssetIcon*>(button); icon && icon->GetAsset() == asset)
      return icon;
  return nullptr;
}
