/*
 * Lists the receiver's lines as they come and lets the operator hold the feed, send a command or
 * leave. Button taps and keys both end in Run, while the lines arrive as UM_MONITOR_LINE messages.
 * The handlers share gGpsMonitor, whose controls are made when the window is created, so that has
 * to happen before OpenGpsMonitor is called.
 */
#include "positioning/gps_monitor.h"

#include <any>
#include <array>
#include <cctype>

#include "core/dialog_fields.h"
#include "core/run_state.h"
#include "core/screen_metrics.h"
#include "core/services.h"
#include "core/text.h"
#include "core/windows.h"
#include "platform/dialog.h"
#include "positioning/monitor_feed.h"
#include "resources/dialogs/gps_message.h"

namespace kuv {
namespace {

using platform::Control;
using platform::Message;
using platform::Window;

// The order is shared by the button ids from kFirstButtonId on, the labels in MonitorGpsOnCreate,
// the letters in OnCharacter and the path of the Tab key. A new command has to take the same place
// in each of them. MON_COMMANDS is their count.
enum MonitorCommand { MON_GO, MON_PAUSE, MON_SEND, MON_EXIT, MON_COMMANDS };

constexpr int kFirstButtonId = 440;
constexpr int kListId = 222;
constexpr int kCommandEditId = 452;

// A receiver takes a command of this length whole.
constexpr int kLongestCommand = 49;

struct GpsMonitor {
  bool feeding = false;                  // from the opening of the monitor to its end; lines that come later are stale
  bool paused = false;                   // the feed is held, and "&Go" stands in the place of "&Pause"
  MonitorCommand highlight = MON_PAUSE;  // the button that Enter presses
  std::array<Control, MON_COMMANDS> buttons;
  Control listBox;
  Control commandEdit;
  std::string commandText;  // to and from the dialog
};

GpsMonitor gGpsMonitor;

void Highlight(MonitorCommand command) {
  gGpsMonitor.highlight = command;
  for (int i = 0; i < MON_COMMANDS; ++i) gGpsMonitor.buttons[i].SetHighlight(i == command);
}

// "&Go" and "&Pause" share a place, and only the one shown can have the highlight.
void ShowPaused(bool paused) {
  GpsMonitor& monitor = gGpsMonitor;
  monitor.paused = paused;
  const auto [shown, hidden] = paused ? std::pair(MON_GO, MON_PAUSE) : std::pair(MON_PAUSE, MON_GO);
  monitor.buttons[hidden].Show(false);
  monitor.buttons[hidden].Enable(false);
  monitor.buttons[shown].Show(true);
  monitor.buttons[shown].Enable(true);
  if (monitor.highlight == hidden) Highlight(shown);
}

void Resume() {
  if (!gGpsMonitor.paused) return;
  // Purged before the thread runs again, so that the list goes on with fresh lines and not with
  // what the port gathered during the pause.
  gPorts.gps.Purge();
  gWorkers.gpsThread.Resume();
  ShowPaused(false);
}

void Pause() {
  if (gGpsMonitor.paused) return;
  gWorkers.gpsThread.Suspend();
  gPorts.gps.Purge();
  ShowPaused(true);
}

Control MessageEdit(const platform::Dialog& dialog) { return dialog.Item(resources::IDC_GPS_MESSAGE_TEXT); }

void ShowCommandText(platform::Dialog& dialog) {
  MessageEdit(dialog).LimitText(kLongestCommand);
  MessageEdit(dialog).SetText(gGpsMonitor.commandText);
}

void StoreCommandText(platform::Dialog& dialog) {
  // The edit field is limited already; the cut keeps commandText within the limit whatever the
  // field returns.
  gGpsMonitor.commandText = MessageEdit(dialog).Text().substr(0, kLongestCommand);
}

void GetGPSMessageDlgProc(platform::Dialog& dialog, const Message& message) {
  HandleDialog(dialog, message, {.init = ShowCommandText, .ok = StoreCommandText});
}

// The feed stands still while the line goes out, so that what it shows next is the receiver's answer.
void Send() {
  const SoftKeyboard keyboard(SoftKeyboard::AT_ONCE);
  GpsMonitor& monitor = gGpsMonitor;
  // The dialog opens with the text of the command field. Only OK copies the new text back to the
  // field; after a cancel the field is as it was and nothing is sent.
  monitor.commandText = monitor.commandEdit.Text();
  if (platform::RunDialog(resources::GetGPSMessage(), GetGPSMessageDlgProc) != platform::kOk) return;
  monitor.commandEdit.SetText(monitor.commandText);
  gWorkers.gpsThread.Suspend();
  gPorts.gps.Purge();
  // The line end is added here, so the operator does not type it. No checksum is added: a command
  // that needs one has to carry it in its text.
  gPorts.gps.Write(ToAscii(monitor.commandText) + "\r\n");
  gWorkers.gpsThread.Resume();
  ShowPaused(false);
}

void Exit() {
  // Cleared before the list is, so that a line still on its way is ignored by MonitorGpsOnLine and
  // does not turn up in the emptied list.
  gGpsMonitor.feeding = false;
  gGpsMonitor.listBox.Clear();
  gPorts.gps.Close();
  gWorkers.gpsThread.Stop();
  // OpenGpsMonitor does not set the buttons, so they are put back here for the next opening, with
  // "&Pause" shown.
  ShowPaused(false);
  gAppWindows.monitor.Hide();
}

void Run(MonitorCommand command) {
  switch (command) {
    case MON_GO: return Resume();
    case MON_PAUSE: return Pause();
    case MON_SEND: return Send();
    case MON_EXIT: return Exit();
    case MON_COMMANDS: return;
  }
}

// "&Go" is passed over while the feed runs, and "&Pause" while it is held.
void MoveHighlight() {
  auto next = static_cast<MonitorCommand>((gGpsMonitor.highlight + 1) % MON_COMMANDS);
  // While the feed runs, MON_EXIT (3) leads to (3 + 1) % 4 = 0, which is MON_GO and is passed over
  // to MON_PAUSE. While it is held, MON_GO leads to 1, passed over to MON_SEND. The second step
  // needs no modulo, since the command passed over is 0 or 1.
  if (next == (gGpsMonitor.paused ? MON_PAUSE : MON_GO)) next = static_cast<MonitorCommand>(next + 1);
  Highlight(next);
}

void OnCharacter(int character) {
  constexpr std::string_view kLetters = "GPSX";
  if (character == platform::kKeyTab) return MoveHighlight();
  if (character == platform::kKeyEnter) return Run(gGpsMonitor.highlight);
  // The place of the letter is the command's number: 's' becomes 'S', found at 2, which is
  // MON_SEND. Other characters do nothing.
  const std::size_t command = kLetters.find(static_cast<char>(std::toupper(character)));
  if (command != std::string_view::npos) Run(static_cast<MonitorCommand>(command));
}

void MonitorGpsOnCommand(Window window, const Message& message) {
  if (message.id == platform::kChar) {
    OnCharacter(message.code);
  } else if (message.code >= kFirstButtonId && message.code < kFirstButtonId + MON_COMMANDS) {
    Run(static_cast<MonitorCommand>(message.code - kFirstButtonId));
  }
  // A tapped button would otherwise keep the focus, and Tab, Enter and the letters would not reach
  // OnCharacter.
  window.TakeFocus();
}

// Each line takes the keys back from the command field, once the operator has tapped it, for the monitor's letters.
void MonitorGpsOnLine(Window window, const Message& message) {
  if (!gGpsMonitor.feeding) return;
  gGpsMonitor.listBox.AddLine(std::any_cast<const std::string&>(message.payload));
  window.TakeFocus();
}

void MonitorGpsOnCreate(Window window) {
  using platform::ControlKind;
  GpsMonitor& monitor = gGpsMonitor;
  const int height = gScreenMetrics.clientHeight;
  const platform::Rect list =
      ByOrientation(ScaleRect(4, 4, 232, 256), platform::RectAt(ScaleX(10), ScaleY(10), ScaleX(300), ScaleX(170)));
  monitor.listBox = Control::Create(window, {ControlKind::LIST_BOX, kListId, list, "  "});
  monitor.commandEdit = Control::Create(
      window, {ControlKind::EDIT, kCommandEditId,
               platform::RectAt(list.left, height - ScaleY(54), list.Width(), ScaleY(22)), "$PASHS,NME,POS,A,ON"});
  monitor.commandEdit.LimitText(kLongestCommand);

  constexpr std::array kLabels = {"&Go", "&Pause", "&Send", "E&xit"};
  const int width = ByOrientation(ScaleX(76), ScaleX(98));
  for (int i = 0; i < MON_COMMANDS; ++i) {
    // "&Go" and "&Pause" both get place 0, "&Send" gets 1 and "E&xit" 2.
    const int place = std::max(i - 1, 0);
    const platform::Rect button =
        platform::RectAt(list.left + place * (width + ScaleX(2)), height - ScaleY(28), width, ScaleY(24));
    monitor.buttons[i] = Control::Create(window, {ControlKind::BUTTON, kFirstButtonId + i, button, kLabels[i]});
  }
  // Both calls work on the buttons, so they have to follow the loop that makes them.
  ShowPaused(false);
  Highlight(MON_PAUSE);
}

// Characters and commands share one handler, which tells them apart by the message id.
constexpr platform::Route kMessages[] = {
    {platform::kCreate, MonitorGpsOnCreate},
    {platform::kCommand, MonitorGpsOnCommand},
    {platform::kChar, MonitorGpsOnCommand},
    {UM_MONITOR_LINE, MonitorGpsOnLine},
};

void MonitorGPSWndProc(Window window, const Message& message) { Dispatch(kMessages, window, message); }

}  // namespace

bool RegisterMonitorGpsClass() {
  return platform::RegisterWindowClass(kMonitorGpsClass, platform::kLightGrey, MonitorGPSWndProc);
}

void OpenGpsMonitor(const platform::SerialPort& port) {
  // Set before the thread starts, or its first lines could be turned away as stale. With a closed
  // port no thread is started and the window is shown with an empty feed.
  gGpsMonitor.feeding = port.IsOpen();
  port.Purge();
  // The port is captured by copy, because the thread goes on after this call and its reference
  // have ended.
  if (gGpsMonitor.feeding) gWorkers.gpsThread.Start([port] { MonitorGpsThread(port); });
  gAppWindows.monitor.Show();
  gAppWindows.monitor.TakeFocus();
}

}  // namespace kuv
