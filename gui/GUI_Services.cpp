// Toolkit services: text, sound and input as the widgets use them.
#include "gui/GUI_Services.h"


#include "gui/GUI_Shell.h"
#include "engine/GdiText.h"

namespace {

// Holds the recording flag and logs, the optional measurers, and the mouse and rest overrides. S()
// keeps one of these per process, and ResetForTesting replaces it whole.
struct State {
  bool recording = false;
  std::vector<GUI_Services::TextItem> texts;
  std::vector<std::string> sounds;
  std::vector<std::string> stops;
  std::vector<std::string> music;
  GUI_Services::Measurer width, height;
  bool mouseOverride = false;
  float mouseX = 0, mouseY = 0;
  bool left = false;
  bool restOverride = false;
  int restFrames = 0;
};

// The function-local static is built on first use, so any service can be called before others.
State& S() {
  static State state;
  return state;
}

// An item is appended only while recording is on. Otherwise it is dropped.
void Record(const GUI_Services::TextItem& item) {
  if (S().recording) S().texts.push_back(item);
}

}  // namespace

void GUI_Services::QueueText(float x, float y, const std::string& text, const char* font,
                             int size, int wrapWidth, int align, int r, int g, int b) {
  // A null font is recorded as an empty name, and immediate is false because the text is queued.
  Record({x, y, text, font ? font : "", size, wrapWidth, align, r, g, b, false});
  QueueTextString(x, y, text, font, size, static_cast<float>(wrapWidth), align, r, g, b);
}

void GUI_Services::QueueItalicText(float x, float y, const std::string& text, const char* font,
                                   int size, int wrapWidth, int align, int r, int g, int b) {
  // The eleventh initializer sets italic, so recorded italic texts can be told apart from plain
  // ones.
  Record({x, y, text, font ? font : "", size, wrapWidth, align, r, g, b, false, true});
  QueueItalicTextString(x, y, text, font, size, static_cast<float>(wrapWidth), align, r, g, b);
}

void GUI_Services::DrawTextNow(float x, float y, const std::string& text, const char* font,
                               int size, int r, int g, int b) {
  // The item is recorded with wrap width and alignment 0 and immediate set. It is then drawn
  // inside a Begin/End GDI pair, with the font selected before the colour and the draw.
  Record({x, y, text, font ? font : "", size, 0, 0, r, g, b, true});
  BeginGdiDrawing();
  SelectGdiFont(font ? font : "", size, false);
  SetGdiTextColour(r, g, b);
  DrawGdiTextString(x, y, text, 0.0f);
  EndGdiDrawing();
}

// The -1 passed on is the "no character budget" value the header promises.
void GUI_Services::FlushText() { FlushGdiText(-1); }

int GUI_Services::MeasureWidth(const char* font, int size, const std::string& text) {
  // An installed measurer wins over GDI and is given a wrap width of 0 for a one-line width.
  if (S().width) return S().width(font ? font : "", size, text, 0);
  SelectGdiFont(font ? font : "", size, false);
  return static_cast<int>(MeasureGdiTextWidth(text));
}

int GUI_Services::MeasureHeight(const char* font, int size, const std::string& text, int width) {
  // The measurer gets the caller's wrap width, so its result is the wrapped height.
  if (S().height) return S().height(font ? font : "", size, text, width);
  SelectGdiFont(font ? font : "", size, false);
  return MeasureGdiTextHeight(text, width);
}

void GUI_Services::PlayClick() {
  // The click is logged under its file path, while the shell is asked for click number 0.
  if (S().recording) S().sounds.emplace_back("data/sounds/click.ogg");
  Shell().PlayClick(0);
}

void GUI_Services::PlaySound(const char* file) {
  if (S().recording) S().sounds.emplace_back(file ? file : "");
  // A null file is still logged, as an empty name, but is never passed to the shell.
  if (file) Shell().PlaySound(file, false);
}

void GUI_Services::PlaySoundPanned(const char* file, float volume, float pan) {
  if (S().recording) S().sounds.emplace_back(file ? file : "");
  if (file) Shell().PlaySoundPanned(file, volume, pan);
}

void GUI_Services::StopSound(const char* file) {
  if (S().recording) S().stops.emplace_back(file ? file : "");
  if (file) Shell().StopSound(file);
}

int GUI_Services::PlaySoundInSlot(const char* file, bool loop) {
  if (S().recording) S().sounds.emplace_back(file ? file : "");
  // A null file returns -1, the "no slot" value, without reaching the shell.
  return file ? Shell().PlaySoundInSlot(file, loop) : -1;
}

void GUI_Services::StopSlot(int slot) {
  // Every call is logged, even for slot -1. Only slots of 0 or more reach the shell.
  if (S().recording) S().music.emplace_back("stop slot");
  if (slot >= 0) Shell().StopSlot(slot);
}

// A null file reads as not playing.
bool GUI_Services::IsSoundPlaying(const char* file) { return file && Shell().IsSoundPlaying(file); }

void GUI_Services::MuteMusic() {
  if (S().recording) S().music.emplace_back("mute");
  Shell().MuteMusic();
}

void GUI_Services::RestartMusic() {
  if (S().recording) S().music.emplace_back("restart");
  Shell().RestartMusic();
}

void GUI_Services::RefreshMusicVolume() {
  if (S().recording) S().music.emplace_back("refresh volume");
  Shell().RefreshMusicVolume();
}

float GUI_Services::MouseX() {
  // Once SetMouseForTesting has been called, the shell's mouse is not read again until
  // ResetForTesting.
  return S().mouseOverride ? S().mouseX : Shell().GetMouseX();
}

float GUI_Services::MouseY() {
  return S().mouseOverride ? S().mouseY : Shell().GetMouseY();
}

bool GUI_Services::LeftHeld() {
  return S().mouseOverride ? S().left : Shell().IsLeftDown();
}

// Key state has no test override and always comes from the shell.
bool GUI_Services::IsKeyDown(int scanCode) { return Shell().IsKeyDown(scanCode); }

int GUI_Services::MouseRestFrames() {
  return S().restOverride ? S().restFrames : Shell().GetStillFrames();
}

void GUI_Services::SetRecording(bool on) {
  // All four logs are cleared on every call. Turning recording off therefore also discards what
  // was gathered, so read the logs before switching it off.
  S().recording = on;
  S().texts.clear();
  S().sounds.clear();
  S().stops.clear();
  S().music.clear();
}

// These return the live logs by reference, so a test can inspect or clear them in place.
std::vector<GUI_Services::TextItem>& GUI_Services::RecordedTexts() { return S().texts; }

std::vector<std::string>& GUI_Services::RecordedSounds() { return S().sounds; }

std::vector<std::string>& GUI_Services::RecordedStops() { return S().stops; }

std::vector<std::string>& GUI_Services::RecordedMusic() { return S().music; }

void GUI_Services::SetMeasurer(Measurer width, Measurer height) {
  // An empty std::function left here makes the measuring calls fall back to GDI.
  S().width = std::move(width);
  S().height = std::move(height);
}

void GUI_Services::SetMouseForTesting(float x, float y, bool leftHeld) {
  S().mouseOverride = true;
  S().mouseX = x;
  S().mouseY = y;
  S().left = leftHeld;
}

void GUI_Services::SetRestFramesForTesting(int frames) {
  // The rest-frames override is separate from the mouse override, and each can be set without the
  // other.
  S().restOverride = true;
  S().restFrames = frames;
}

// Assigning a fresh State turns recording off, empties the logs, removes both measurers and drops
// both overrides.
void GUI_Services::ResetForTesting() { S() = State(); }
