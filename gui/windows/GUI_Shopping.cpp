// The shop window.
#include "gui/windows/GUI_Shopping.h"

#include "engine/DebugLog.h"
#include "engine/Translate.h"
#include "gui/GUI_Assets.h"
#include "gui/GUI_ButtonTab.h"
#include "gui/GUI_ButtonText.h"
#include "gui/GUI_IconButton.h"
#include "gui/GUI_Services.h"
#include "gui/GUI_TabContainer.h"
#include "gui/GUI_WindowManager.h"
#include "sim/SIM_Asset.h"
#include "sim/SIM_Shop.h"

// The one open shop window. BuyAsset uses it to refresh pages, and SelectTab uses it to switch
// tabs.
GUI_Shopping* GUI_Shopping::instance = nullptr;

namespace {

float F(int v) { return static_cast<float>(v); }

// The user data is the pointer given when each button was made: the row's asset for Buy, and the
// page itself for the arrows, so each page's arrows turn only that page.
void OnBuy(void* asset) { GUI_Shopping::BuyAsset(static_cast<SIM_Asset*>(asset)); }
void OnNext(void* page) { static_cast<GUI_StoreTab*>(page)->NextPage(); }
void OnPrevious(void* page) { static_cast<GUI_StoreTab*>(page)->PreviousPage(); }

}  // namespace

// ---- a row ----

GUI_AssetWindow::GUI_AssetWindow(SIM_Asset* asset) : asset_(asset) {
  // A null asset is reported, but the row is still built with its Buy button. Every later step is
  // skipped, so Draw shows only a button that stays disabled.
  ReportAssertion(asset != nullptr, "HOOK_shopping", 24);
  buy_ = new GUI_ButtonText(Translate("HOOK_PURCHASE"), OnBuy, asset);
  buy_->SetTooltipKey("HOOK_SHOPPING_TOOLTIP", 60);
  buy_->SetDisabledReason(Translate("WHY_NOT_ENOUGH_MONEY"));
  AddButton(buy_);
  if (!asset) return;
  price_ = SIM_Shop::PriceText(*asset);
  picture_.SetTextureString(asset->GetPicture());
  picture_.height = kPictureHeight;
  // The table keeps both sizes positive, so the proportion never divides by zero.
  const float w = asset->GetPictureWidth(), h = asset->GetPictureHeight();
  // The height is fixed and the width follows the picture's proportion. Example: a 200×100 picture
  // is drawn twice kPictureHeight wide. A non-positive size falls back to a square.
  picture_.width = w > 0.0f && h > 0.0f ? kPictureHeight * w / h : kPictureHeight;
}

void GUI_AssetWindow::Draw() {
  if (!visible) return;
  const float l = F(rect.left), t = F(rect.top), r = F(rect.right), b = F(rect.bottom);
  // The Buy button is placed and tested on every frame from the row's current rectangle, so
  // affordability follows the cash as it changes.
  buy_->SetRect(r - 110, b - 20, r, b);
  buy_->SetEnabled(asset_ && SIM_Shop::CanAfford(*asset_));
  GUI_WindowBase::Draw();
  if (!asset_) return;
  picture_.SetColourARGB(0xFFFFFFFFu);
  picture_.SetPosition(l + 25, (t + b) / 2.0f);
  picture_.Draw();
  // The picture is centred at l + 25, so its right edge is at l + 25 + width / 2. The text starts
  // 10 px beyond that and wraps 10 px inside the row's right edge.
  const float x = l + 25 + picture_.width / 2.0f + 10;
  const int wrap = static_cast<int>((r - 10) - x);
  GUI_Services::QueueText(x, t, asset_->GetGuiName(), "tahoma bold ", 22, 0, 0, 255, 255, 255);
  GUI_Services::QueueText(x, t + 20, asset_->GetDescription(), "tahoma", 16, wrap, 0, 255, 255,
                          255);
  // These texts are only queued; GUI_Shopping::Draw flushes them after the tabs have drawn.
  GUI_Services::QueueText(x, t, price_, "tahoma bold", 20, wrap, 2, 255, 255, 255);
}

// ---- a page ----

GUI_StoreTab::GUI_StoreTab(const std::string& category) : category_(category) {
  left_ = new GUI_IconButton("left.dds", OnPrevious, this);
  left_->SetHighlightTexture("left_h.dds");
  AddButton(left_);
  right_ = new GUI_IconButton("right.dds", OnNext, this);
  right_->SetHighlightTexture("right_h.dds");
  AddButton(right_);
  // The offered list is filled at once; rows are only built when the page is selected.
  Refresh();
}

// offered_ is a snapshot. It is refreshed when the page is selected and after each purchase.
void GUI_StoreTab::Refresh() { offered_ = SIM_Shop::Offered(category_); }

// The old rows are deleted first. Page p shows items from p * kRowsPerPage up to kRowsPerPage
// rows, each 60 px tall and 65 px apart. If the list has shrunk below page_, the page is left
// empty.
void GUI_StoreTab::BuildPage() {
  DeleteChildren();
  const float l = F(rect.left), t = F(rect.top), r = F(rect.right);
  const size_t first = static_cast<size_t>(page_) * kRowsPerPage;
  for (size_t i = first; i < offered_.size() && i < first + kRowsPerPage; ++i) {
    const float row = static_cast<float>(i - first);
    auto* window = new GUI_AssetWindow(offered_[i]);
    window->SetRect(l + 10, t + 10 + 65 * row, r - 10, t + 70 + 65 * row);
    AddChild(window);
  }
}

void GUI_StoreTab::Select() {
  GUI_WindowTab::Select();
  Refresh();
  BuildPage();
}

void GUI_StoreTab::NextPage() {
  // The page moves on only if some item lies beyond it. Example: with 9 items and 4 rows per page,
  // page 1 advances because 8 < 9, and page 2 stops because 12 ≥ 9.
  if (offered_.size() <= static_cast<size_t>(page_ + 1) * kRowsPerPage) return;
  ++page_;
  BuildPage();
}

void GUI_StoreTab::PreviousPage() {
  if (page_ < 1) return;
  --page_;
  BuildPage();
}

std::vector<GUI_AssetWindow*> GUI_StoreTab::Rows() const {
  std::vector<GUI_AssetWindow*> rows;
  // Children of other types are skipped, so only asset rows are returned.
  for (GUI_WindowBase* child : children)
    if (auto* row = dynamic_cast<GUI_AssetWindow*>(child)) rows.push_back(row);
  return rows;
}

void GUI_StoreTab::Draw() {
  // A page that is not selected draws nothing, its arrows included.
  if (!IsSelected()) return;
  const float l = F(rect.left), r = F(rect.right), b = F(rect.bottom);
  // These are the same tests NextPage and PreviousPage apply, so an arrow is enabled exactly when
  // it would turn the page.
  right_->SetEnabled(offered_.size() > static_cast<size_t>(page_ + 1) * kRowsPerPage);
  left_->SetEnabled(page_ >= 1);
  // The arrows sit in the window's bottom margin, below the page.
  left_->SetRect(l + 25, b, l + 65, b + 30);
  right_->SetRect(r - 65, b, r - 25, b + 30);
  GUI_WindowTab::Draw();
  DrawChildren();
}

// ---- the window ----

void GUI_Shopping::Open() {
  // Any open shop is deleted before a new one is made, so there is only ever one.
  Close();
  new GUI_Shopping();
}

void GUI_Shopping::Close() { delete instance; }

void GUI_Shopping::SelectTab(int tab) {
  // The call is ignored when no shop is open or the index is outside 0 to kTabs - 1.
  if (!instance || tab < 0 || tab >= SIM_Shop::kTabs) return;
  instance->Page(tab)->Select();
}

GUI_Shopping::GUI_Shopping() : GUI_Dialog(true) {
  instance = this;
  SetSize(kWidth, kHeight);
  CentreOnScreen();
  // The margins are set before UpdateClientRect, so the client area leaves room above for the tab
  // buttons and below for the page arrows.
  topMargin = 58;
  bottomMargin = 40;
  UpdateClientRect();
  GUI_WindowBase::Open();
  MakeModal();
  SetTitle(Translate("SHOPPING_TITLE"));
  const float cl = F(clientRect.left), ct = F(clientRect.top);
  tabs_ = new GUI_TabContainer(this);
  tabs_->SetRect(cl, ct, F(clientRect.right), F(clientRect.bottom));
  // pages_ keeps each page in order so SelectTab and RefreshPages can reach it by index.
  for (int i = 0; i < SIM_Shop::kTabs; ++i) {
    auto* page = new GUI_StoreTab(SIM_Shop::TabCategory(i));
    tabs_->AddTab(page);
    pages_.push_back(page);
  }
  for (int i = 0; i < SIM_Shop::kTabs; ++i) {
    auto* button = new GUI_ButtonTab(Translate(SIM_Shop::TabLabelKey(i)), pages_[static_cast<size_t>(i)]);
    // The tab buttons are 110 px wide, laid left to right in the top margin just above the client
    // area.
    const float x = cl + 5 + 110.0f * static_cast<float>(i);
    button->SetRect(x, ct - 23, x + 110, ct + 3);
    AddButton(button);
    tabButtons_.push_back(button);
  }
  // This needs kTabs ≥ 1; the first tab is shown on opening.
  pages_[0]->Select();
}

GUI_Shopping::~GUI_Shopping() {
  if (instance == this) instance = nullptr;
  delete tabs_;
}

GUI_StoreTab* GUI_Shopping::SelectedPage() const {
  for (GUI_StoreTab* page : pages_)
    if (page->IsSelected()) return page;
  // Null when no page is selected.
  return nullptr;
}

void GUI_Shopping::Draw() {
  if (!visible) return;
  GUI_Dialog::Draw();
  tabs_->Draw();
  // Flushed here, after the tabs, so the text queued by rows is drawn too.
  GUI_Services::FlushText();
}

void GUI_Shopping::Update() {
  if (!visible) return;
  GUI_WindowManager::DispatchGuard guard;
  // The pages belong to the tab container, not to this window: the shown page's rows are
  // updated here, or their buttons would never hover nor show their tooltips.
  if (GUI_WindowTab* page = tabs_->SelectedPage()) page->Update();
  GUI_Dialog::Update();
}

bool GUI_Shopping::OnClick(float x, float y) {
  if (!visible) return false;
  GUI_WindowManager::DispatchGuard guard;
  // The tabs are offered the click first, so the page's rows and arrows take it before the
  // dialog's own buttons.
  if (tabs_->OnClick(x, y)) return true;
  return GUI_Dialog::OnClick(x, y);
}

void GUI_Shopping::BuyAsset(SIM_Asset* asset) {
  // Bought once: a row left from before the pages were rebuilt sells nothing twice.
  if (!asset || asset->IsOwned()) return;
  // The shop's icons are rebuilt, and every page is refreshed so none still lists the sold asset.
  // This also works with no shop open.
  SIM_Shop::Buy(asset);
  GUI_Assets::RebuildIcons();
  if (instance) instance->RefreshPages();
}

void GUI_Shopping::RefreshPages() {
  for (GUI_StoreTab* page : pages_) {
    page->Refresh();
    page->BuildPage();
  }
}
