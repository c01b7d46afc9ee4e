// The base of every window, panel and pop-up: a button list with owned child windows, a
// visible flag, registration with the window manager, an optional modal role, mouse blocking
// and dragging. Deleting a window unlinks it from every list that holds it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "gui/GUIButtonList.h"

class GUI_WindowBase : public GUIButtonList {
 public:
  GUI_WindowBase();
  ~GUI_WindowBase() override;

  // Destroyed at once; the memory waits for the end of the dispatch (see GUI_WindowManager).
  static void* operator new(std::size_t size);
  static void operator delete(void* p);

  void Draw() override;
  void AddButton(GUI_ButtonBase* button) override;
  void Update() override;
  virtual void OnKeyDown(int /*key*/) {}
  // A key pressed while this window is the top of the manager's list and holds no key
  // capture: true when the window took it. A box or question
  // names its answers with SetKeyAnswers and so answers as every other one does.
  virtual bool AnswerKey(int key);
  virtual bool OnClick(float x, float y);
  virtual bool IsDialog() const { return false; }
  // A window that holds the screen until it is closed dims what lies under it, so the player
  // sees why the rest does not answer.
  virtual bool DimsWhatItHolds() const { return false; }
  // A window's band in the manager's one z-ordered list, whatever order windows were opened or
  // made modal in: the panels, then the notes on them, then the scene's dialogs, then the
  // full-screen pages (each kind a band of its own, in the order the in-game screen would show
  // them over each other), then boxes and questions, which lie over any page whenever they were
  // raised, and the one-time hints over everything, as they explain the window they came with.
  // Bringing a window to the front moves it to the top of its band.
  enum class Rank {
    kPanel,
    kNote,
    kScene,
    kEventReportPage,
    kEveningReportPage,
    kWorkDayPage,
    kInterludePage,
    kReviewPage,
    kEndPage,
    kStandingPage,
    kBox,
    kHint,
  };
  virtual Rank GetRank() const { return IsDialog() ? Rank::kScene : Rank::kPanel; }
  bool IsPage() const {
    return GetRank() >= Rank::kEventReportPage && GetRank() <= Rank::kStandingPage;
  }
  // Drawn over a full-screen page and over a menu.
  bool LiesOverPages() const { return GetRank() > Rank::kStandingPage; }

  // Puts the window on top of the manager's list (removing an earlier entry first).
  void Open();
  // Takes it off the manager's list without deleting it.
  void Close();
  void AddChild(GUI_WindowBase* child);
  void RemoveChild(GUI_WindowBase* child);
  void DeleteChildren();
  void DrawChildren();
  // No button of this window or its children looks hovered.
  virtual void ClearHover();
  bool IsMouseOver() const;
  // The mouse is over this window and reaches it (GUI_WindowManager::Reaches): only then does
  // the window's own tooltip show, or a part of it light.
  bool HasTheMouse() const;
  // Bitmap-font text: no screen loads a bitmap font, so this draws nothing.
  void DrawText(const char* text, float x, float y, unsigned argb);

  bool IsVisible() const { return visible; }
  void SetVisible(bool v) { visible = v; }
  bool CloseOnNewGame() const { return closeOnNewGame; }
  void SetCloseOnNewGame(bool v) { closeOnNewGame = v; }
  bool IsRegistered() const { return registered; }
  // The only record of modality: a modal window in the manager's list holds every window
  // under it, which takes no click, no update and no key.
  bool IsModal() const { return modal; }
  // Marks the window modal and puts it on top of its band; a full-screen page, which is never
  // opened as a window, joins the manager's list this way. Nothing when it is modal already.
  void MakeModal();
  // Clears the mark; a page leaves the list with it.
  void EndModal();
  bool IsDragging() const { return dragging; }
  void SetDraggable(bool d) { draggable = d; }
  void SetBlocksMouse(bool b) { blocksMouse = b; }
  bool BlocksMouse() const { return blocksMouse; }
  // A window that captures keys (a text being typed, a chooser's arrows) takes every key
  // while it is the top window; the flag goes with the window, so when it closes the next
  // capturing window down has the keys again.
  void SetCapturesKeys(bool c) { capturesKeys = c; }
  bool CapturesKeys() const { return capturesKeys; }
  GUI_WindowBase* GetParent() const { return parent; }
  const std::vector<GUI_WindowBase*>& Children() const { return children; }

 protected:
  void DragStep();
  // The keys of a box or question: Return presses its default answer (the plain yes or OK),
  // Escape its cancel (or close). Both are buttons of this window; null leaves the key to the
  // screen. A disabled answer takes its key and does nothing.
  void SetKeyAnswers(GUI_ButtonBase* onReturn, GUI_ButtonBase* onEscape);

  std::vector<GUI_WindowBase*> children;
  bool visible = true;
  bool registered = false;
  GUI_WindowBase* parent = nullptr;
  bool modal = false;
  bool blocksMouse = true;
  bool draggable = false;
  float dragOffsetX = 0, dragOffsetY = 0;
  bool dragging = false;
  bool closeOnNewGame = true;
  bool capturesKeys = false;

 private:
  GUI_ButtonBase* returnAnswer = nullptr;
  GUI_ButtonBase* escapeAnswer = nullptr;
};
