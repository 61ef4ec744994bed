/*
 * Makes numbered frames and sends them on a fixed schedule, noting when each write ended. Frames
 * builds a run through NumberedFrame, which writes the number over bytes 10 to 13 of a simulated
 * frame; NumberIn reads it back from the same place. SendAtPace returns one entry for each frame,
 * in the same order, so that one index serves both lists.
 */
#include "bench/benchmark/traffic.h"

#include <fcntl.h>
#include <termios.h>

#include <stdexcept>
#include <thread>

#include "bench/instruments/qzvq7.h"

namespace kuv::bench {
namespace {

// The auxiliary words, seven bits to a byte: no end mark can appear in them.
constexpr std::size_t kNumberAt = 10;
constexpr int kNumberBytes = 4;
constexpr int kBitsPerByte = 7;

}  // namespace

std::string NumberedFrame(int number, double seconds) {
  static const std::unique_ptr<Simulator> kWalk = SimulateQzVq7();
  std::string frame = kWalk->Emit(seconds);
  // The highest seven bits go first: 300 is 2 * 128 + 44 and becomes the bytes 0, 0, 2, 44.
  for (int byte = 0; byte < kNumberBytes; ++byte)
    frame[kNumberAt + byte] = static_cast<char>(number >> (kBitsPerByte * (kNumberBytes - 1 - byte)) & 0x7F);
  return frame;
}

int NumberIn(std::string_view frameOrRecord) {
  if (frameOrRecord.size() < kNumberAt + kNumberBytes) return -1;
  int number = 0;
  for (int byte = 0; byte < kNumberBytes; ++byte)
    number = number << kBitsPerByte | (static_cast<unsigned char>(frameOrRecord[kNumberAt + byte]) & 0x7F);
  return number;
}

std::vector<std::string> Frames(int first, int count) {
  std::vector<std::string> frames;
  for (int number = first; number < first + count; ++number)
    frames.push_back(NumberedFrame(number, number * kFramePeriodMs / 1000));
  return frames;
}

void MakeRaw(const std::filesystem::path& port) {
  const platform::Descriptor line(open(port.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC));
  termios mode{};
  if (!line || tcgetattr(line.Get(), &mode) != 0) throw std::runtime_error("cannot set up " + port.string());
  cfmakeraw(&mode);
  tcsetattr(line.Get(), TCSANOW, &mode);
}

std::vector<std::optional<Moment>> SendAtPace(PseudoTerminal& port, std::span<const std::string> frames,
                                              double periodMs) {
  constexpr double kLongestWriteMs = 0.1;  // a few times what it takes on a busy machine
  std::vector<std::optional<Moment>> sent;
  const auto period = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double, std::milli>(periodMs));
  Moment due = Now();
  for (const std::string& frame : frames) {
    std::this_thread::sleep_until(due);
    // Taken after the sleep, so that waking up late doesn't count as a slow write.
    const Moment before = Now();
    port.Send(frame);
    const Moment after = Now();
    sent.push_back(MillisecondsBetween(before, after) <= kLongestWriteMs ? std::optional(after) : std::nullopt);
    // Counted from the last due time and not from now, so that one late write doesn't shift all
    // later ones. When behind, sleep_until returns at once and the frames catch up.
    due += period;
  }
  return sent;
}

}  // namespace kuv::bench
