// Serial ports: always raw, always exclusive, and never a reason for the user interface to wait.
//
// A device that vanishes is silence. When its path returns, the port opens it again with the same settings.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kuv::platform {

enum class Parity { NONE, EVEN, ODD };

// A setting without a value stays as the port has it.
struct PortSettings {
  std::optional<int> baud = {};
  std::optional<int> dataBits = 8;
  std::optional<Parity> parity = Parity::NONE;
  std::optional<int> stopBits = 1;
  std::optional<bool> dtr = {};
  std::optional<bool> rts = {};
  bool xonXoff = false;
};

// The bits of a modem status.
inline constexpr unsigned kLineCts = 0x10;
inline constexpr unsigned kLineDsr = 0x20;
inline constexpr unsigned kLineRing = 0x40;
inline constexpr unsigned kLineCarrier = 0x80;

// Copies share one opening of a port: closing one closes all, and none of them follows a later opening.
// Every call on a closed port does nothing. Calls may come from several threads at once.
class SerialPort {
 public:
  // Gives a closed port, and the reason on stderr, when the device is missing, busy or forbidden.
  static SerialPort Open(const std::string& path, const PortSettings& settings);

  bool IsOpen() const;

  // Wakes a reader that waits on the port.
  void Close() const;

  // Waits for a byte. Nothing comes back once the port is closed or the calling thread is being stopped.
  std::optional<std::uint8_t> ReadByte() const;

  // The same, and also nothing after the time-out.
  std::optional<std::uint8_t> ReadByte(int timeoutMs) const;

  // Sends the line whole or, when the peer has stalled, not at all.
  void Write(std::string_view line) const;

  void PurgeInput() const;
  void Purge() const;  // both directions

  unsigned ModemStatus() const;

  // False once the port is closed or the calling thread is being stopped.
  bool WaitForCtsChange(unsigned lastStatus) const;

 private:
  class Line;
  std::shared_ptr<Line> line_;
};

// Pseudo-terminals have no modem lines, so tests supply them by the port's path.
using ModemLines = unsigned (*)(const std::string& path);
void ReplaceModemLines(ModemLines lines);

}  // namespace kuv::platform
