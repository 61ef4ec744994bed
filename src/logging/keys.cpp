/*
 * Turns a key into a logging command, and keeps the marker state in gTrigger. The magnetometer's
 * marker key is looked at first, then, while logging, the pause key, and only outside logging the
 * table of bindings. A key that leads to no command gives LOGCMD_NONE.
 */
#include "logging/keys.h"

#include "core/run_state.h"

namespace kuv {
namespace {

using enum InstrumentType;

bool Always() { return true; }
bool InMonitor() { return gLogging.state == LOG_MONITOR; }
bool InStandby() { return gLogging.state == LOG_STANDBY; }

struct Binding {
  int key;
  LogCommand command;
  bool (*applies)() = Always;
};

// A key's meaning can hang on the state: F in LOG_MONITOR and G in LOG_STANDBY both give
// LOGCMD_PRIMARY, as U and Q give LOGCMD_SECONDARY.
constexpr Binding kBindings[] = {
    {platform::kKeyEnter, LOGCMD_PRESS_FOCUSED},
    {platform::kKeyTab, LOGCMD_FOCUS_NEXT},
    {platform::kKeyRight, LOGCMD_FOCUS_NEXT},
    {platform::kKeyDownArrow, LOGCMD_FOCUS_NEXT},
    {platform::kKeyLeft, LOGCMD_FOCUS_PREV},
    {platform::kKeyUpArrow, LOGCMD_FOCUS_PREV},
    {'A', LOGCMD_MAP_OPTIONS},
    {'B', LOGCMD_SPEED_SCALE},
    {'C', LOGCMD_COMMENT, InStandby},
    {'E', LOGCMD_EXTERNAL_FILE},
    {'F', LOGCMD_PRIMARY, InMonitor},
    {'G', LOGCMD_PRIMARY, InStandby},
    {'H', LOGCMD_HIDE_MENU},
    {'I', LOGCMD_ASCII_FILE},
    {'K', LOGCMD_CALIBRATE, HasCalibration},
    {'L', LOGCMD_NEW_LINE, InStandby},
    {'M', LOGCMD_MENU},
    {'N', LOGCMD_NEW_STATION, InStandby},
    {'O', LOGCMD_REMOVE_CALIBRATION, HasCalibration},
    {'P', LOGCMD_SCALE_PROFILE},
    {'Q', LOGCMD_SECONDARY, InStandby},
    {'R', LOGCMD_PROFILE_OPTIONS},
    {'S', LOGCMD_SCALE_MAP},
    {'T', LOGCMD_TOGGLE_VIEW},
    {'U', LOGCMD_SECONDARY, InMonitor},
    {'W', LOGCMD_GPS_WARNING},
    {'X', LOGCMD_EXIT},
    {'1', LOGCMD_GAIN_HIGH, HasGain},
    {'2', LOGCMD_GAIN_LOW, HasGain},
};

bool IsSoftMarkerKey(int key) {
  if (!HasSoftMarker()) return false;
  if (gSettings.softMarker == SoftMarkerMode::NUMERIC_KEY) return platform::IsDigitKey(key);
  return gSettings.softMarker == SoftMarkerMode::ARROW_KEY && platform::IsArrowKey(key);
}

// The magnetometer's marker is not held down: F marks the next few sentences.
bool TakeJwxMarkerKey(int key) {
  constexpr int kMarkedSentences = 5;
  // In LOG_MONITOR the key is left alone, since F is bound to LOGCMD_PRIMARY there.
  if (key != 'F' || !ModelIs(JWX) || InMonitor()) return false;
  // Pressing F again while marks are still due does not start the count anew, but the key is used
  // up all the same.
  if (gTrigger.jwxMarkCount == 0) gTrigger.jwxMarkCount = kMarkedSentences;
  return true;
}

bool Pauses(int key) {
  switch (gSettings.pauseKey) {
    case PauseKey::SPACE_BAR: return key == platform::kKeySpace;
    case PauseKey::ENTER: return key == platform::kKeyEnter;
    case PauseKey::S_KEY: return key == 'S';
    case PauseKey::ANY_KEY: break;
  }
  if (!IsSoftMarkerKey(key)) return true;
  gTrigger.markerKeyDown = true;
  return false;
}

}  // namespace

LogCommand CommandOfKey(int key) {
  if (TakeJwxMarkerKey(key)) return LOGCMD_NONE;
  // No key gets past this line while logging, so the bindings below cannot act on a run that is
  // recording.
  if (IsLogging()) return Pauses(key) ? LOGCMD_PRIMARY : LOGCMD_NONE;
  // Outside logging the arrows move among the buttons, whatever the soft marker is.
  if (IsSoftMarkerKey(key) && platform::IsDigitKey(key)) gTrigger.markerKeyDown = true;
  // A row whose condition fails is passed over: G in LOG_MONITOR finds no other row and ends as
  // LOGCMD_NONE.
  for (const Binding& binding : kBindings)
    if (binding.key == key && binding.applies()) return binding.command;
  return LOGCMD_NONE;
}

void LoggingOnKeyUp(const platform::Message& message) {
  // The logging state is not asked for, so a marker key held down while logging stops still clears
  // its marker on release.
  if (IsSoftMarkerKey(message.code)) gTrigger.markerKeyDown = false;
}

}  // namespace kuv
