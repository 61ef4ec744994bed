/*
 * Starts a program with one end of a socket pair and drives it by sending lists of words and
 * waiting for the reply to each. The actions and questions go through Ask, which turns a refusal,
 * a crash or a hang into an exception, and an orderly end into an empty reply. Pictures travel as
 * files, which the program writes into the device's folder and this side reads back. Advance moves
 * the clock in steps and calls Settle after each, so that the program and the simulators on its
 * ports are at rest before the next one.
 */
#include "bench/operator.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "bench/protocol.h"
#include "bench/waiting.h"

namespace kuv::bench {
namespace {

std::string Joined(const std::vector<std::string>& words) {
  std::string joined;
  for (const std::string& word : words) joined += " [" + word + "]";
  return joined;
}

Picture PictureIn(const std::filesystem::path& ppm) {
  std::istringstream file(ReadFile(ppm));
  Picture picture;
  std::string skipped;
  file >> skipped >> picture.size.width >> picture.size.height >> skipped;
  // Formatted reading stops right behind the largest colour value. One blank parts it from the
  // binary pixels, and leaving it there would shift every colour by a byte.
  file.ignore();
  // An incomplete read ends the loop, so a file cut short gives fewer pixels than width times
  // height, and Picture::At throws for those that are absent.
  for (std::array<unsigned char, 3> rgb{}; file.read(reinterpret_cast<char*>(rgb.data()), rgb.size());)
    picture.pixels.push_back(platform::Rgb(rgb[0], rgb[1], rgb[2]));
  return picture;
}

}  // namespace

Operator::Operator(const Program& program, BenchDevice& device, const std::vector<Request>& preparations,
                   const std::vector<std::string>& environment)
    : device_(device) {
  std::array<int, 2> ends{};
  // Both ends close on exec. Process lifts that in the child for the program's end alone, so the
  // program does not hold the bench's end too and can notice when the bench goes away.
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0) throw std::runtime_error("no socket");
  socket_ = platform::Descriptor(ends[0]);
  {
    // Lives only until the child has been started. With this copy closed, the end of the program
    // also ends the stream, and ReceiveWords returns at once instead of waiting out its time.
    const platform::Descriptor programsEnd(ends[1]);
    std::vector<std::string> variables = device.Environment();
    // With a runtime folder of its own and no bus, the program cannot reach the desktop of whoever runs the bench.
    const std::filesystem::path runtime = device.Folder() / "runtime";
    std::filesystem::create_directories(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    variables.insert(variables.end(), {"QT_QPA_PLATFORM=offscreen", "QT_QPA_GENERIC_PLUGINS=kuvremote",
                                       "QT_PLUGIN_PATH=" + (ProgramFolder().parent_path() / "plugins").string(),
                                       "QT_SCALE_FACTOR=1", "CANBERRA_DRIVER=null",
                                       "DBUS_SESSION_BUS_ADDRESS=disabled:", "XDG_RUNTIME_DIR=" + runtime.string(),
                                       kRemoteVariable + ("=" + std::to_string(programsEnd.Get()))});
    // These come last because Process lets the later of two settings win: a caller's
    // QT_QPA_PLATFORM=wayland replaces the offscreen above.
    variables.insert(variables.end(), environment.begin(), environment.end());
    process_ = std::make_unique<Process>(Request{ProgramFolder() / program.name}, variables, programsEnd.Get());
  }
  // Ask waits for each reply, so a preparation is complete before the next one or "start" is sent.
  for (const Request& preparation : preparations) Ask(preparation);
  Ask({"start"});
}

std::vector<std::string> Operator::Ask(const Request& request) {
  SendWords(socket_.Get(), request);
  // No reply means that the program has closed its end or was silent for kPatienceMs. If it still
  // runs, WaitForExit below throws, which is how a hang is reported.
  std::optional<std::vector<std::string>> reply = ReceiveWords(socket_.Get(), kPatienceMs);
  if (!reply) {
    // Ending is a proper answer to a key. Crashing and hanging are not.
    const int exitCode = WaitForExit();
    // The empty list has no first word, so callers that need one, such as TextOf and Beeps, throw
    // from at(0) when the program ends under them.
    if (exitCode == 0 || exitCode == 255) return {};
    throw std::runtime_error("the program ended with " + std::to_string(exitCode) + " at" + Joined(request));
  }
  const bool done = reply->front() == kDone;
  reply->erase(reply->begin());
  if (!done) throw std::runtime_error(Joined(request) + " was refused:" + Joined(*reply));
  return *reply;
}

void Operator::Keys(const std::string& names) {
  std::istringstream list(names);
  for (std::string key; list >> key;) Ask({"key", key});
}

void Operator::Hold(const std::string& key) { Ask({"hold", key}); }
void Operator::Release(const std::string& key) { Ask({"release", key}); }
void Operator::Type(const std::string& text) { Ask({"type", text}); }
void Operator::Tap(platform::Point at) { Ask({"tap", std::to_string(at.x), std::to_string(at.y)}); }
void Operator::Press(const std::string& text) { Ask({"press", text}); }
void Operator::TapControl(int id) { Ask({"tap-control", std::to_string(id)}); }

void Operator::Choose(int id, const std::string& entry) {
  TapControl(id);
  Press(entry);
}

void Operator::Fill(int id, const std::string& text) {
  TapControl(id);
  // Typing alone would add to the text that the field already holds.
  Keys("Ctrl+A Backspace");
  Type(text);
}

std::vector<std::string> Operator::Texts() { return Ask({"texts"}); }

bool Operator::Sees(const std::string& text) { return std::ranges::count(Texts(), text) > 0; }

void Operator::WaitFor(const std::string& text) {
  // The exit code is part of the condition so that a program that has ended does not use up the
  // whole wait. An end counts as failure even if the text was seen just before.
  if (!Eventually([&] { return Sees(text) || process_->ExitCode(); }) || process_->ExitCode())
    throw std::runtime_error("[" + text + "] never appeared among" + Joined(Texts()));
}

std::string Operator::TextOf(int id) { return Ask({"text-of", std::to_string(id)}).at(0); }
std::vector<std::string> Operator::StateOf(int id) { return Ask({"state-of", std::to_string(id)}); }
std::vector<std::string> Operator::EntriesOf(int id) { return Ask({"entries-of", std::to_string(id)}); }
std::vector<std::string> Operator::Misfits() { return Ask({"misfits"}); }
std::vector<std::string> Operator::Crowded() { return Ask({"crowded"}); }
int Operator::Beeps() { return std::stoi(Ask({"beeps"}).at(0)); }

Picture Operator::Look(const std::string& windowClass) {
  // Each look overwrites this file, so the picture is read into memory before returning.
  const std::filesystem::path path = device_.Folder() / "look.ppm";
  Ask({"screenshot", path, windowClass});
  return PictureIn(path);
}

void Operator::WatchWaits() { Ask({"watch-waits"}); }

namespace {

// The remote control's word for it: the paths of its two pictures, then the texts, one to a line.
Operator::AtWait SeenIn(const std::string& word) {
  std::istringstream lines(word);
  std::array<std::string, 2> paths;
  // Whole lines are read, as a path may contain blanks. The first path is that of the displayed
  // picture and the second that of the drawn one, in the order of AtWait's fields.
  for (std::string& path : paths) std::getline(lines, path);
  Operator::AtWait seen = {PictureIn(paths[0]), PictureIn(paths[1]), {}};
  for (std::string text; std::getline(lines, text);) seen.texts.push_back(text);
  return seen;
}

}  // namespace

std::vector<Operator::AtWait> Operator::SeenAtWaits(const std::string& windowClass) {
  std::vector<AtWait> waits;
  for (const std::string& word : Ask({"seen-at-waits", device_.Folder(), windowClass})) waits.push_back(SeenIn(word));
  return waits;
}

Operator::AtWait Operator::SeenNow(const std::string& windowClass) {
  return SeenIn(Ask({"seen-now", device_.Folder(), windowClass}).at(0));
}

void Operator::SaveScreenshot(const std::filesystem::path& png) { Ask({"screenshot", png, ""}); }

void Operator::Advance(int milliseconds, int stepMs) {
  for (int left = milliseconds; left > 0 && !process_->ExitCode();) {
    // Without a step the clock moves in one jump. Advance(1000, 300) makes steps of 300, 300, 300
    // and 100.
    const int step = stepMs > 0 ? std::min(stepMs, left) : left;
    Ask({"advance", std::to_string(step)});
    Settle();
    left -= step;
  }
}

// A parked reader leaves its bytes unread, so it is enough that their number no longer changes. What the logger has
// written, its simulated instrument or receiver has answered by then.
void Operator::Settle() {
  const auto unread = [this] { return std::pair(device_.instrument.Unread(), device_.gps.Unread()); };
  const auto answered = [this] { return device_.instrument.Unanswered() == 0 && device_.gps.Unanswered() == 0; };
  const bool settled = Eventually([&] {
    const auto before = unread();
    // One look at the threads could fall between the arrival of bytes and the waking of their
    // reader. So the program must be at rest both before and after the lines are found answered
    // and unchanged.
    return process_->ExitCode() || (process_->IsAtRest() && answered() && unread() == before && process_->IsAtRest());
  });
  if (!settled) throw std::runtime_error("the program never came to rest");
  // The reply to this shows that the program still serves requests. One that has ended is not
  // asked.
  if (!process_->ExitCode()) Ask({"nothing"});
}

int Operator::WaitForExit() {
  if (!Eventually([this] { return process_->ExitCode().has_value(); }))
    throw std::runtime_error("the program does not end");
  // ExitCode has already reaped the process, so this returns the stored code without blocking.
  return process_->Wait();
}

}  // namespace kuv::bench
