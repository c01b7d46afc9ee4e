// Post-it notes: yellow reminder notes stuck on the main screen at four fixed places (a
// bowling match today, an evening class to attend, pet food to buy). A note shows a short
// handwritten text and, when clicked, opens the place where the reminded thing is done: the
// solo activity chooser turned to an activity, or the shop.
//
// Notes are made and removed by the code that owns the reminder. Those owners are simulation
// objects, which hold no screen pointers: they keep the note's id (through SIM_Screens) and
// the screens find the note by it. A note is not closed when a game starts or loads; its
// owner drops it when it resets, so no owner is left holding a note that is gone.
#pragma once

#include <list>
#include <string>

#include "engine/BaseSprite.h"
#include "gui/GUI_WindowBase.h"

// What a click on a note opens.
enum GUI_PostitAction : int {
  kPostitShopping = 0,      // the shop, on its pets tab
  kPostitSoloActivity = 1,  // the solo chooser, turned to the note's activity name
  kPostitBowlingMatch = 2,  // the solo chooser, turned to the bowling match
  kPostitEveningClass = 3,  // the solo chooser, turned to the enrolled class of that name
};

class GUI_Postit : public GUI_WindowBase {
 public:
  static constexpr int kSlotCount = 4;
  static constexpr int kSize = 155;
  // The notes' places, left and top on the 1024 x 768 screen, moved with the screen's scale as
  // the contacts are: two in the room between the column of a friend's acquaintances and the
  // arc of friends (one under the week calendar, one above the mail), two inside the arc, left
  // of the "You" panel. So no note covers a panel, a button, a bar or a contact at 800 x 600
  // as at 1024 x 768. On a screen narrower than 1024 the notes shrink with it, their text too.
  static constexpr int kSlotLeft[kSlotCount] = {397, 649, 691, 397};
  static constexpr int kSlotTop[kSlotCount] = {64, 285, 448, 524};
  // The shop's tab the shopping note opens: the pets' (its only sender is the pet food).
  static constexpr int kShopPetsTab = 2;
  static constexpr const char* kFont = "Wee Bairn";
  static constexpr int kFontSize = 24;
  static constexpr int kTextWidth = 110;
  static constexpr const char* kHighlightTexture = "postit_highlight.dds";
  static constexpr int kTextureSetEntry = 6;

  // A note with the text (already translated) in the first free slot; null, with a logged
  // warning, when all four are taken.
  static GUI_Postit* AddPostit(const std::string& text, int action);
  // The note with that id; null when there is none (any more).
  static GUI_Postit* Find(int id);
  // Deletes the note with that id; false when there is none.
  static bool Delete(int id);
  // Deletes every note (program end).
  static void DeleteAll();
  // Empties the slot table, deleting any note left in it (the screen's resources load).
  static void PrepareSlots();
  // Every note, in the order they were made; each draws in this order.
  static const std::list<GUI_Postit*>& All();
  // The note in a slot (0..3), or null.
  static GUI_Postit* InSlot(int slot);
  // Draws every note on the panels and under the dialogs (the window manager calls it
  // between the two).
  static void DrawAll();

  ~GUI_Postit() override;
  // The window manager draws nothing of a note as a window: DrawAll does, under the dialogs.
  void Draw() override {}
  // Over the panels, so a note takes the clicks where it lies on one.
  Rank GetRank() const override { return Rank::kNote; }
  // Only while the main scene shows, where the notes are drawn.
  void Update() override;
  // Runs the note's action when the point is on it and the main scene shows; the note stays.
  bool OnClick(float x, float y) override;

  // The solo activity (or the class) a kPostitSoloActivity (kPostitEveningClass) note turns
  // the chooser to.
  void SetSecondText(const std::string& activityName) { secondText = activityName; }
  const std::string& GetSecondText() const { return secondText; }
  const std::string& GetText() const { return text; }
  int GetAction() const { return action; }
  int GetId() const { return id; }
  int GetSlot() const { return slot; }
  bool IsFlipped() const { return flipped; }
  // The top-left corner of the note's text: further right on a mirrored note, whose curled
  // edge is on the left.
  float TextX() const;
  float TextY() const;

 private:
  GUI_Postit(const std::string& text, int action, int slot);
  void DrawNote();
  void RunAction();

  BaseSprite sprite;
  std::string text;
  bool flipped = false;
  float scale = 1.0f;  // the note's size and text against the 1024-wide screen's
  int slot = 0;
  int action = kPostitShopping;
  std::string secondText;
  int id = 0;
};
