#include <fstream>
#include <stdexcept>

#include "bench/benchmark/measurements.h"
#include "bench/benchmark/session.h"
#include "bench/benchmark/traffic.h"
#include "core/text.h"

namespace kuv::bench {
namespace {

constexpr int kPacedFrames = 400;  // 19 seconds of them
constexpr int kBurstFrames = 20000;
constexpr int kArrivalMs = 10000;  // for a frame to reach a file, beyond which it counts as lost

// Copies half of the paced frames with cat, and adds their times to the others.
void ThroughCat(PseudoTerminal& port, const std::filesystem::path& copy, std::vector<double>& latencies) {
  MakeRaw(port.Path());
  std::ofstream(copy).close();  // cat appends to it
  GrowingFile file(copy);
  const Process cat({"sh", "-c", "exec cat -- \"$0\" >>\"$1\"", port.Path(), copy}, {});
  // Whatever cat is doing meanwhile, the first frame waits for it in the port.
  port.Send(NumberedFrame(0, 0));
  if (!file.WaitForSize(kFrameSize, kArrivalMs)) throw std::runtime_error("cat copies nothing");

  const std::vector<std::string> frames = Frames(1, kPacedFrames / 2);
  const std::vector<std::optional<Moment>> sent = SendAtPace(port, frames, kFramePeriodMs);
  for (std::size_t frame = 0; frame < frames.size(); ++frame) {
    const std::size_t end = (frame + 2) * kFrameSize;
    if (!file.WaitForSize(end, kArrivalMs)) throw std::runtime_error("cat lost a frame");
    if (sent[frame]) latencies.push_back(MillisecondsBetween(*sent[frame], *file.ReachedSize(end)));
  }
}

// Waits for the reading with that number, and gives all readings so far. Throws when it does not come.
std::vector<Reading> ReadingsUpTo(GrowingFile& file, int number) {
  const Moment deadline = Now() + std::chrono::milliseconds(kArrivalMs);
  for (;;) {
    std::vector<Reading> readings = ReadingsIn(file.Bytes());
    if (!readings.empty() && readings.back().number >= number) return readings;
    if (Now() > deadline) throw std::runtime_error("the reading of frame " + std::to_string(number) + " is missing");
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// The readings of frames `first` to `last`, which must all be there, once and in order.
std::vector<Reading> ReadingsOf(const std::vector<Reading>& readings, int first, int last) {
  std::vector<Reading> chosen;
  for (const Reading& reading : readings)
    if (reading.number >= first && reading.number <= last) chosen.push_back(reading);
  for (int index = 0; index < std::ssize(chosen); ++index)
    if (chosen[index].number != first + index) throw std::runtime_error("frames were lost or recorded twice");
  if (std::ssize(chosen) != last - first + 1) throw std::runtime_error("frames were lost");
  return chosen;
}

void ThroughLogger(Session& session, Passage& passage) {
  PseudoTerminal& port = session.Device().instrument;
  session.StartLogging();
  port.Send(NumberedFrame(0, 0));
  ReadingsUpTo(session.DataFile(), 0);
  const auto [origin, uncertainty] = session.TickOrigin(300);
  passage.tickUncertaintyMs = uncertainty;

  const std::vector<std::string> frames = Frames(1, kPacedFrames);
  const std::vector<std::optional<Moment>> sent = SendAtPace(port, frames, kFramePeriodMs);
  const std::vector<Reading> paced = ReadingsOf(ReadingsUpTo(session.DataFile(), kPacedFrames), 1, kPacedFrames);
  for (std::size_t frame = 0; frame < frames.size(); ++frame) {
    if (!sent[frame]) continue;
    passage.loggerMs.push_back(MillisecondsBetween(*sent[frame], *session.DataFile().ReachedSize(paced[frame].end)));
    passage.tickErrorMs.push_back(paced[frame].tick - MillisecondsBetween(origin, *sent[frame]));
  }
}

void Burst(Session& session, Passage& passage) {
  constexpr int kFirst = kPacedFrames + 1;
  std::string burst;
  for (const std::string& frame : Frames(kFirst, kBurstFrames)) burst += frame;
  const Moment start = Now();
  session.Device().instrument.Send(burst);
  const int last = kFirst + kBurstFrames - 1;
  const Reading lastReading = ReadingsOf(ReadingsUpTo(session.DataFile(), last), kFirst, last).back();
  if (!session.Person().Sees(Format("%.2f", 1.0 * last)))
    throw std::runtime_error("the station of the last reading is not shown");
  passage.burstFrames = kBurstFrames;
  passage.burstPerSecond =
      kBurstFrames / MillisecondsBetween(start, *session.DataFile().ReachedSize(lastReading.end)) * 1000;
}

}  // namespace

Passage MeasurePassage(const Display& display, const std::filesystem::path& pictures) {
  Passage passage;
  passage.pacedFrames = kPacedFrames;
  Session session(display, {});
  // Before the logger opens the port and after it has let go of it, so that cat meets the same load on average.
  PseudoTerminal& port = session.Device().instrument;
  ThroughCat(port, session.Device().Folder() / "cat-before.out", passage.catMs);
  ThroughLogger(session, passage);
  Burst(session, passage);
  if (!pictures.empty()) session.Person().SaveScreenshot(pictures / "after-the-burst.png");
  if (!session.EndProgram()) throw std::runtime_error("the program did not end well");
  ThroughCat(port, session.Device().Folder() / "cat-after.out", passage.catMs);
  return passage;
}

}  // namespace kuv::bench
