// The one object that knows every open window: one z-ordered list, kept by the windows' bands
// (GUI_WindowBase::Rank) and within a band by the order they came to the front, which the
// per-frame update and draw, the clicks and the keys all walk. A modal window (its own flag
// says so) holds every window under it. The list owns none of its windows.
//
// Windows and buttons are often deleted from their own callbacks (a close button deletes its
// window; an OK button opens a second box that replaces the first). Such an object is
// destroyed at once (unregistered, its side effects run) but its memory is freed only when
// the outermost dispatch (click, update, draw) has returned, so the code still on the stack
// never touches freed memory.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class CachedPicture;
class GUI_WindowBase;

class GUI_WindowManager {
 public:
  static GUI_WindowManager& Instance();
  GUI_WindowManager(const GUI_WindowManager&) = delete;
  GUI_WindowManager& operator=(const GUI_WindowManager&) = delete;

  // Puts the window on top of its band (removing an earlier entry first).
  void Add(GUI_WindowBase* window);
  void Remove(GUI_WindowBase* window);
  // Puts a window just made modal on top of its band, joining the list if it was not in it (a
  // full-screen page, which the in-game screen draws).
  void AddModal(GUI_WindowBase* window);
  // Moves a window of the list to the top of its band.
  void BringToFront(GUI_WindowBase* window);

  // The windows that answer, from the top down to the first modal one (open hints, which lie
  // apart, hold everything under them but not each other), get the update and the click. A
  // click none of them takes is dropped with the error sound while a modal window is open, and
  // otherwise goes on to the scene (false).
  void UpdateAll();
  bool ClickAll();
  // The main scene: panels, then what lies on them and under the dialogs (the panels' texts,
  // the notes), then the dialogs, boxes and hints up the list. Pages are not drawn here.
  void DrawAll(const std::function<void()>& underDialogs = {});
  // What lies over a full-screen page or a menu: the boxes, questions and hints.
  void DrawOverPage();

  bool AnyDialogOpen() const;
  // Deletes the top window (Top) when it is a dialog that is not modal: a modal one, a page
  // among them, has its own way out.
  void CloseTopDialog();
  // Deletes every registered window marked close-on-new-game, bottom first.
  void CloseAllWindows();
  // True while CloseAllWindows runs, so windows whose destruction ends the player's activity
  // slot can tell a teardown from the player closing them.
  bool IsClosingAll() const { return closingAll_; }

  bool Contains(const GUI_WindowBase* window) const;
  bool IsModal(const GUI_WindowBase* window) const;
  // The modal windows of the list, bottom first.
  std::vector<GUI_WindowBase*> ModalWindows() const;
  // The topmost modal window, or null when none is open.
  GUI_WindowBase* TopModal() const;
  // The top window over the scene's panels and notes (a dialog, a page, a box or a hint) that
  // is shown: the one that takes the keys and the wheel. Null when there is none.
  GUI_WindowBase* Top() const;
  // Whether no shown window over the scene's panels and notes lies above this window of the
  // list: a key-capture holder takes the keys only then.
  bool IsOnTop(const GUI_WindowBase* window) const;
  // The topmost full-screen page: the one on screen. Null while the main scene shows.
  GUI_WindowBase* TopPage() const;
  // The topmost box, question or hint: what lies over a menu. Null when there is none.
  GUI_WindowBase* TopOverPages() const;
  // Whether this window of the list (or child of one) lies under a modal window that holds it:
  // it takes no click and no update, so its buttons must not look as if they would.
  bool IsHeld(const GUI_WindowBase* window) const;
  // The one rule of the pointer: whether the pointer at (x, y) reaches what this window holds
  // (a button, a row, a dropped contact), as a click there would. Not under a window that holds
  // it, nor under any shown window above it that lies at the point, nor under the tour's
  // window. Null stands for what lies under every window: the room's icons and mail in game, or
  // the buttons of a menu, which only the boxes over a menu cover.
  bool Reaches(const GUI_WindowBase* window, float x, float y) const;
  // The same at the pointer.
  bool ReachesPointer(const GUI_WindowBase* window) const;
  // The topmost window of the list that captures keys (a text box being typed in, a chooser),
  // or null: it takes every key while no other window lies over it.
  GUI_WindowBase* KeyCapture() const;
  // Dims everything drawn so far (its queued text too): what a window that dims what it holds
  // lies over.
  static void DimTheScreen();
  static constexpr uint32_t kHeldShade = 0x90000000u;
  // The list, bottom first.
  const std::vector<GUI_WindowBase*>& Windows() const { return windows_; }

  // The persistent panel texts, drawn once per frame under the dialogs. The in-game screen
  // registers its panels' drawing here and clears the guard at the start of every frame.
  void SetPanelTextDrawer(std::function<void()> drawer) { panelText_ = std::move(drawer); }
  void BeginFrame() { panelTextDrawn_ = false; }
  bool PanelTextDrawnThisFrame() const { return panelTextDrawn_; }

  // Marks a dispatch in progress; memory freed meanwhile waits until the outermost ends.
  class DispatchGuard {
   public:
    DispatchGuard();
    ~DispatchGuard();
    DispatchGuard(const DispatchGuard&) = delete;
    DispatchGuard& operator=(const DispatchGuard&) = delete;
  };
  // The memory release of windows and buttons: at once outside a dispatch, else deferred.
  static void FreeLater(void* p);
  static size_t PendingFrees();

  // Empties the list without deleting anything (tests).
  void ResetForTesting();
  // Called after each window is drawn with the name of its type (tests watch what a window
  // leaves behind for the windows drawn after it), after the panel layer for the panels, whose
  // queued texts the manager draws under the dialogs. Empty: nothing is called.
  static void SetWindowDrawnHookForTesting(std::function<void(const char* type)> hook);
  // Windows drawn outside the manager (over a full-screen page, on a menu) report here too.
  static void WindowDrawn(const char* type);

 private:
  GUI_WindowManager();
  ~GUI_WindowManager();
  void DrawPanelText();
  // The index of the lowest window that answers: the first modal one from the top (the lowest
  // open hint when that is a hint), or 0 when none is modal.
  size_t HoldLine() const;
  // Whether a shown window lies at the point: its frame (unless the mouse passes through it),
  // a child or one of its buttons, as a click there would find.
  static bool LiesAt(const GUI_WindowBase* window, float x, float y);
  // The windows that answer, top first.
  std::vector<GUI_WindowBase*> Answering() const;
  // A window's shapes (its text is drawn apart) from its own cached picture; the name of its
  // type.
  const char* DrawWindow(GUI_WindowBase* window);
  // Draws the windows in that order, dimming the screen under the first that dims what it
  // holds, then their texts.
  void DrawInTurn(const std::vector<GUI_WindowBase*>& order);

  std::vector<GUI_WindowBase*> windows_;
  std::function<void()> panelText_;
  bool panelTextDrawn_ = false;
  bool closingAll_ = false;
  std::unordered_map<const GUI_WindowBase*, std::unique_ptr<CachedPicture>> pictures_;
};
