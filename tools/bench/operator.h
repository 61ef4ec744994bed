// Works a real program, in a process of its own, as a person would: keys, taps, and a look at the screen.
//
// It does so through the remote control in remote/, which Qt loads into the program, so it needs no display.
// Every action returns when the program has done all that follows from it. What cannot be done throws.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_device.h"
#include "bench/process.h"
#include "bench/programs.h"
#include "platform/geometry.h"

namespace kuv::bench {

using Request = std::vector<std::string>;

struct Picture {
  platform::Size size;
  std::vector<platform::Color> pixels;

  platform::Color At(int x, int y) const { return pixels.at(y * size.width + x); }
  friend bool operator==(const Picture&, const Picture&) = default;
};

class Operator {
 public:
  // `preparations` are carried out before the program has read a file or the clock.
  Operator(const Program& program, BenchDevice& device, const std::vector<Request>& preparations = {},
           const std::vector<std::string>& environment = {});

  // Qt's names of keys, with spaces between: "F Return G", "Ctrl+A", "Esc", "Space", "Left".
  void Keys(const std::string& names);
  void Hold(const std::string& key);
  void Release(const std::string& key);
  void Type(const std::string& text);

  void Tap(platform::Point at);

  // Taps the button, menu item or list entry with this text, given without its '&'.
  void Press(const std::string& text);
  void TapControl(int id);

  // Picks from a drop-down list, and replaces the text of an edit field.
  void Choose(int id, const std::string& entry);
  void Fill(int id, const std::string& text);

  // Every text on the screen, drawn or in a control, without the blanks around it.
  std::vector<std::string> Texts();
  bool Sees(const std::string& text);
  void WaitFor(const std::string& text);

  // Of a visible control. The state is any of "disabled", "checked", "highlighted", "focused" and "readonly".
  std::string TextOf(int id);
  std::vector<std::string> StateOf(int id);
  std::vector<std::string> EntriesOf(int id);

  // Controls that are too small for their text or stick out of their window.
  std::vector<std::string> Misfits();

  // Texts drawn into fields that share pixels, as "first|second".
  std::vector<std::string> Crowded();

  // The client area of the window of that class, or the whole screen.
  Picture Look(const std::string& windowClass = {});
  void SaveScreenshot(const std::filesystem::path& png);

  // What the display itself showed, what the windows held, and the texts then drawn, each time that the program
  // was about to wait since WatchWaits.
  struct AtWait {
    Picture displayed;
    Picture drawn;
    std::vector<std::string> texts;
  };
  void WatchWaits();
  std::vector<AtWait> SeenAtWaits(const std::string& windowClass = {});
  // The same, now.
  AtWait SeenNow(const std::string& windowClass = {});

  int Beeps();

  // Moves the program's clock on, in steps between which its timer runs.
  void Advance(int milliseconds, int stepMs = 0);

  // Returns when the program has dealt with every byte that it is going to take from its ports.
  void Settle();

  // Any request of the remote control; remote/remote_control.cpp lists them.
  std::vector<std::string> Ask(const Request& request);

  Process& Logger() { return *process_; }

  // Waits for the program's end, and gives its exit code.
  int WaitForExit();

 private:
  BenchDevice& device_;
  platform::Descriptor socket_;
  std::unique_ptr<Process> process_;
};

}  // namespace kuv::bench
