// What windows and dialogs are told.
//
// A message loop serves sent messages first, then posted ones, then input, paints and timers. Messages from
// other threads are served inside any loop, a dialog's or a menu's too, and nowhere else; ServeSendsUntil is a
// loop that serves only what they send.
#pragma once

#include <any>

namespace kuv::platform {

using MessageId = int;

inline constexpr MessageId kCreate = 1;
inline constexpr MessageId kSize = 2;
inline constexpr MessageId kPaint = 3;
inline constexpr MessageId kClose = 4;  // destroys a window that has no handler for it
inline constexpr MessageId kDestroy = 5;
inline constexpr MessageId kShutdown = 6;  // to the first window: the host closes it, or a signal ends the program
inline constexpr MessageId kTimer = 7;     // code: the timer's id
inline constexpr MessageId kCommand = 8;   // code: the id of a control or a menu item
inline constexpr MessageId kKeyDown = 9;   // code: a key
inline constexpr MessageId kKeyUp = 10;    // code: a key
inline constexpr MessageId kChar = 11;     // code: the ASCII character that the last key typed
inline constexpr MessageId kInitDialog = 12;

// The program's own messages begin here.
inline constexpr MessageId kUserMessage = 1024;

// Keys. Letters are 'A' to 'Z' in either case and digits are '0' to '9', on the keypad too.
inline constexpr int kKeyTab = 9;
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyEscape = 27;
inline constexpr int kKeySpace = 32;
inline constexpr int kKeyLeft = 37;
inline constexpr int kKeyUpArrow = 38;
inline constexpr int kKeyRight = 39;
inline constexpr int kKeyDownArrow = 40;
inline constexpr int kKeyOther = 255;

constexpr bool IsDigitKey(int key) { return key >= '0' && key <= '9'; }
constexpr bool IsArrowKey(int key) { return key >= kKeyLeft && key <= kKeyDownArrow; }

// -1 for Left and Up, 1 for Right and Down, 0 for every other key.
constexpr int ArrowStep(int key) {
  if (!IsArrowKey(key)) return 0;
  return key <= kKeyUpArrow ? -1 : 1;
}

struct Message {
  MessageId id = 0;
  int code = 0;
  std::any payload = {};  // what travels with one of the program's own messages
};

}  // namespace kuv::platform
