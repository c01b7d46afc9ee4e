// Window manager.
#include "gui/GUI_WindowManager.h"

#include "engine/CachedPicture.h"
#include "engine/D3DEngine.h"

#include <algorithm>
#include <new>
#include <typeinfo>

#include "gui/GUI_ButtonBase.h"
#include "gui/GUI_Services.h"
#include "gui/GUI_Shell.h"
#include "gui/GUI_TabContainer.h"
#include "gui/GUI_Tutorial.h"
#include "gui/GUI_WindowBase.h"
#include "gui/GUI_WindowTab.h"

namespace {
int g_dispatchDepth = 0;

std::function<void(const char*)>& DrawnHook() {
  static std::function<void(const char*)> hook;
  return hook;
}

std::vector<void*>& Pending() {
  static std::vector<void*> pending;
  return pending;
}

// The window of the list a window belongs to: its top ancestor, through a tab page's
// container and the window that keeps that.
const GUI_WindowBase* RootOf(const GUI_WindowBase* window) {
  for (;;) {
    if (const GUI_WindowBase* parent = window->GetParent()) {
      window = parent;
    } else if (const auto* page = dynamic_cast<const GUI_WindowTab*>(window);
               page && page->GetContainer()) {
      window = page->GetContainer();
    } else if (const auto* tabs = dynamic_cast<const GUI_TabContainer*>(window);
               tabs && tabs->GetOwnerWindow()) {
      window = tabs->GetOwnerWindow();
    } else {
      return window;
    }
  }
}

template <class T>
void EraseAll(std::vector<T*>& list, const T* item) {
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}
}  // namespace

GUI_WindowManager& GUI_WindowManager::Instance() {
  static GUI_WindowManager manager;
  return manager;
}

GUI_WindowManager::DispatchGuard::DispatchGuard() { ++g_dispatchDepth; }

GUI_WindowManager::DispatchGuard::~DispatchGuard() {
  if (--g_dispatchDepth > 0) return;
  std::vector<void*> pending;
  pending.swap(Pending());
  for (void* p : pending) ::operator delete(p);
}

void GUI_WindowManager::FreeLater(void* p) {
  if (!p) return;
  if (g_dispatchDepth > 0) {
    Pending().push_back(p);
  } else {
    ::operator delete(p);
  }
}

size_t GUI_WindowManager::PendingFrees() { return Pending().size(); }

void GUI_WindowManager::Add(GUI_WindowBase* window) {
  if (!window) return;
  EraseAll(windows_, window);
  // Over every window of its band or below, under every window of a band above it.
  const GUI_WindowBase::Rank rank = window->GetRank();
  auto at = windows_.end();
  while (at != windows_.begin() && (*std::prev(at))->GetRank() > rank) --at;
  windows_.insert(at, window);
}

void GUI_WindowManager::Remove(GUI_WindowBase* window) { EraseAll(windows_, window); }

// A window is placed again when it is made modal: a dialog opened by its base's constructor
// was placed before its own class could name its band.
void GUI_WindowManager::AddModal(GUI_WindowBase* window) { Add(window); }

void GUI_WindowManager::BringToFront(GUI_WindowBase* window) {
  if (Contains(window)) Add(window);
}

std::vector<GUI_WindowBase*> GUI_WindowManager::ModalWindows() const {
  std::vector<GUI_WindowBase*> modal;
  for (GUI_WindowBase* window : windows_)
    if (window->IsModal()) modal.push_back(window);
  return modal;
}

GUI_WindowBase* GUI_WindowManager::TopModal() const {
  for (auto it = windows_.rbegin(); it != windows_.rend(); ++it)
    if ((*it)->IsModal()) return *it;
  return nullptr;
}

GUI_WindowBase* GUI_WindowManager::Top() const {
  for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) {
    if ((*it)->GetRank() < GUI_WindowBase::Rank::kScene) break;
    if ((*it)->IsVisible()) return *it;
  }
  return nullptr;
}

bool GUI_WindowManager::IsOnTop(const GUI_WindowBase* window) const {
  for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) {
    if (*it == window) return true;
    if ((*it)->GetRank() >= GUI_WindowBase::Rank::kScene && (*it)->IsVisible()) return false;
  }
  return false;
}

GUI_WindowBase* GUI_WindowManager::TopPage() const {
  for (auto it = windows_.rbegin(); it != windows_.rend(); ++it)
    if ((*it)->IsPage()) return *it;
  return nullptr;
}

GUI_WindowBase* GUI_WindowManager::TopOverPages() const {
  GUI_WindowBase* top = Top();
  return top && top->LiesOverPages() ? top : nullptr;
}

size_t GUI_WindowManager::HoldLine() const {
  for (size_t i = windows_.size(); i-- > 0;) {
    if (!windows_[i]->IsModal()) continue;
    // Open hints hold every other window (a click beside one, on the window it explains, is
    // refused), but each of them answers, as they lie apart.
    if (windows_[i]->GetRank() == GUI_WindowBase::Rank::kHint)
      while (i > 0 && windows_[i - 1]->GetRank() == GUI_WindowBase::Rank::kHint) --i;
    return i;
  }
  return 0;
}

std::vector<GUI_WindowBase*> GUI_WindowManager::Answering() const {
  const size_t line = HoldLine();
  std::vector<GUI_WindowBase*> order;
  order.reserve(windows_.size() - line);
  for (size_t i = windows_.size(); i-- > line;) order.push_back(windows_[i]);
  return order;
}

bool GUI_WindowManager::Contains(const GUI_WindowBase* window) const {
  return std::find(windows_.begin(), windows_.end(), window) != windows_.end();
}

bool GUI_WindowManager::IsModal(const GUI_WindowBase* window) const {
  return Contains(window) && window->IsModal();
}

bool GUI_WindowManager::IsHeld(const GUI_WindowBase* window) const {
  if (!window) return false;
  // Only a window of the list (or a child or tab page of one) is known to be held.
  window = RootOf(window);
  const auto it = std::find(windows_.begin(), windows_.end(), window);
  return it != windows_.end() && static_cast<size_t>(it - windows_.begin()) < HoldLine();
}

bool GUI_WindowManager::LiesAt(const GUI_WindowBase* window, float x, float y) {
  if (!window->IsVisible()) return false;
  if (window->BlocksMouse() && window->HitTest(x, y)) return true;
  for (const GUI_WindowBase* child : window->Children())
    if (LiesAt(child, x, y)) return true;
  for (const GUI_ButtonBase* button : window->Buttons())
    if (button->IsVisible() && button->HitTest(x, y)) return true;
  return false;
}

bool GUI_WindowManager::Reaches(const GUI_WindowBase* window, float x, float y) const {
  const GUI_WindowBase* root = window ? RootOf(window) : nullptr;
  // The tour's window lies over everything, and answers whatever lies under it.
  if (const GUI_TutorialWindow* tour = GUI_TutorialWindow::Instance()) {
    if (root == tour) return true;
    if (LiesAt(tour, x, y)) return false;
  }
  const auto it = std::find(windows_.begin(), windows_.end(), root);
  if (it == windows_.end()) {
    // A menu lies under the boxes over it alone: the game's windows, a page left waiting
    // among them, are not drawn over it. The room lies under every window, and nothing
    // reaches it while one holds the screen.
    if (Shell().ShowsMenu()) return TopOverPages() == nullptr;
    if (TopModal()) return false;
    return std::none_of(windows_.begin(), windows_.end(),
                        [x, y](const GUI_WindowBase* w) { return LiesAt(w, x, y); });
  }
  if (static_cast<size_t>(it - windows_.begin()) < HoldLine()) return false;
  return std::none_of(std::next(it), windows_.end(),
                      [x, y](const GUI_WindowBase* w) { return LiesAt(w, x, y); });
}

bool GUI_WindowManager::ReachesPointer(const GUI_WindowBase* window) const {
  return Reaches(window, GUI_Services::MouseX(), GUI_Services::MouseY());
}

GUI_WindowBase* GUI_WindowManager::KeyCapture() const {
  for (auto it = windows_.rbegin(); it != windows_.rend(); ++it)
    if ((*it)->CapturesKeys() && (*it)->IsVisible()) return *it;
  return nullptr;
}

void GUI_WindowManager::DimTheScreen() {
  GUI_Services::FlushText();
  D3DEngine& engine = D3DEngine::Instance();
  engine.FillRect(0, 0, engine.GetWidth(), engine.GetHeight(), kHeldShade);
}

void GUI_WindowManager::UpdateAll() {
  DispatchGuard guard;
  // A held window is not updated, but none of its buttons stays lit as if a click would reach
  // it.
  const size_t line = HoldLine();
  for (size_t i = 0; i < line && i < windows_.size(); ++i) windows_[i]->ClearHover();
  // Work on a copy: an update may open or delete windows. A window deleted meanwhile has
  // left the list and is skipped.
  for (GUI_WindowBase* window : Answering())
    if (Contains(window)) window->Update();
}

bool GUI_WindowManager::ClickAll() {
  DispatchGuard guard;
  const float x = GUI_Services::MouseX(), y = GUI_Services::MouseY();
  const bool held = TopModal() != nullptr;
  for (GUI_WindowBase* window : Answering())
    if (Contains(window) && window->OnClick(x, y)) return true;
  if (!held) return false;
  GUI_Services::PlaySound("data/sounds/error.ogg");
  return true;
}

void GUI_WindowManager::DrawPanelText() {
  if (panelTextDrawn_) return;
  if (panelText_) panelText_();
  panelTextDrawn_ = true;
}

GUI_WindowManager::GUI_WindowManager() = default;
GUI_WindowManager::~GUI_WindowManager() = default;

void GUI_WindowManager::SetWindowDrawnHookForTesting(std::function<void(const char*)> hook) {
  DrawnHook() = std::move(hook);
}

void GUI_WindowManager::WindowDrawn(const char* type) {
  if (DrawnHook()) DrawnHook()(type);
}

const char* GUI_WindowManager::DrawWindow(GUI_WindowBase* window) {
  std::unique_ptr<CachedPicture>& picture = pictures_[window];
  if (!picture) picture = std::make_unique<CachedPicture>(CachedPicture::Kind::kLayer);
  const char* type = typeid(*window).name();
  // Recorded, the window draws nothing but its shapes: it may be gone after its own Draw.
  picture->Draw([window] { window->Draw(); });
  return type;
}

void GUI_WindowManager::DrawAll(const std::function<void()>& underDialogs) {
  DispatchGuard guard;
  const std::vector<GUI_WindowBase*> order = windows_;
  std::vector<const char*> panels;
  for (GUI_WindowBase* window : order)
    if (window->GetRank() == GUI_WindowBase::Rank::kPanel && Contains(window) &&
        window->IsVisible())
      panels.push_back(DrawWindow(window));
  // What the panels queued (a bar's change pop-up) lies on the panels, under the notes and
  // the dialogs; each dialog draws its own texts.
  GUI_Services::FlushText();
  for (const char* type : panels) WindowDrawn(type);
  // The panels' texts, then what lies on the panels and under every dialog.
  DrawPanelText();
  if (underDialogs) underDialogs();
  std::vector<GUI_WindowBase*> dialogs;
  for (GUI_WindowBase* window : order)
    if (window->GetRank() >= GUI_WindowBase::Rank::kScene && !window->IsPage())
      dialogs.push_back(window);
  DrawInTurn(dialogs);
}

void GUI_WindowManager::DrawOverPage() {
  DispatchGuard guard;
  std::vector<GUI_WindowBase*> over;
  for (GUI_WindowBase* window : windows_)
    if (window->LiesOverPages()) over.push_back(window);
  DrawInTurn(over);
}

void GUI_WindowManager::DrawInTurn(const std::vector<GUI_WindowBase*>& order) {
  bool dimmed = false;
  for (GUI_WindowBase* window : order) {
    if (!Contains(window) || !window->IsVisible()) continue;
    if (!dimmed && window->DimsWhatItHolds()) {
      DimTheScreen();
      dimmed = true;
    }
    WindowDrawn(DrawWindow(window));
  }
  GUI_Services::FlushText();
  // Pictures of windows that have gone go with them.
  for (auto it = pictures_.begin(); it != pictures_.end();)
    it = Contains(it->first) ? std::next(it) : pictures_.erase(it);
}

bool GUI_WindowManager::AnyDialogOpen() const {
  return std::any_of(windows_.begin(), windows_.end(),
                     [](const GUI_WindowBase* w) { return w->IsDialog(); });
}

void GUI_WindowManager::CloseTopDialog() {
  GUI_WindowBase* top = Top();
  if (!top || top->IsModal()) return;
  DispatchGuard guard;
  delete top;
}

void GUI_WindowManager::CloseAllWindows() {
  DispatchGuard guard;
  closingAll_ = true;
  // Each deletion changes the list, and a destructor may open another window (a message):
  // the search starts again each time, and a window opened during the teardown is not
  // deleted by it, so the loop always ends.
  const std::vector<GUI_WindowBase*> before = windows_;
  for (;;) {
    GUI_WindowBase* victim = nullptr;
    for (GUI_WindowBase* w : windows_) {
      // A page is in the list only while it shows: its owner takes it down.
      if (w->CloseOnNewGame() && w->IsRegistered() &&
          std::find(before.begin(), before.end(), w) != before.end()) {
        victim = w;
        break;
      }
    }
    if (!victim) break;
    delete victim;
  }
  closingAll_ = false;
}

void GUI_WindowManager::ResetForTesting() {
  windows_.clear();
  panelText_ = nullptr;
  panelTextDrawn_ = false;
  closingAll_ = false;
}
