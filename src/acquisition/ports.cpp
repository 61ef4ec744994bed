/*
 * Turns the settings into line settings and opens the instrument, output, marker and GPS ports
 * with them. The openers share Open, which replaces the port held in gPorts and reports whether
 * the new one is open. Output and GPS take their settings from lists by position, while instrument
 * and marker take the baud rate of the model. A thread for the external marker publishes the modem
 * status.
 */
#include "acquisition/ports.h"

#include "core/models.h"
#include "core/run_state.h"
#include "core/setting_lists.h"
#include "platform/device.h"
#include "platform/dialog.h"

namespace kuv {
namespace {

using platform::Parity;
using platform::PortSettings;
using platform::SerialPort;

// A position outside the list leaves that setting as the port has it.
template <typename Value, std::size_t Count>
std::optional<Value> Entry(const std::array<Value, Count>& list, int index) {
  return index >= 0 && index < std::ssize(list) ? std::optional(list[index]) : std::nullopt;
}

std::optional<Parity> ParityEntryAt(int index) {
  const std::optional<ParityEntry> entry = Entry(kParities, index);
  return entry ? std::optional(entry->parity) : std::nullopt;
}

PortSettings FromLists(int baud, int dataBits, int parity, int stopBits) {
  return {.baud = Entry(kBaudRates, baud),
          .dataBits = Entry(kDataBits, dataBits),
          .parity = ParityEntryAt(parity),
          .stopBits = Entry(kStopBits, stopBits),
          .xonXoff = true};
}

// The JWX has its rate from the settings, other models from their table entry, where 0 means that
// no rate is set.
std::optional<int> InstrumentBaudRate() {
  if (ModelIs(InstrumentType::JWX)) return Entry(kJwxBaudRates, gSettings.jwxBaudIndex);
  const int baud = ThisModel().baud;
  return baud != 0 ? std::optional(baud) : std::nullopt;
}

bool Open(SerialPort& port, int comNumber, const PortSettings& settings) {
  // Closed first, because the new port may be the same one, and a serial port cannot be opened
  // while it is still held.
  port.Close();
  port = SerialPort::Open(platform::ThisDevice().PortPath(comNumber), settings);
  return port.IsOpen();
}

}  // namespace

// The list position counts from 0, so position 0 is COM number 1.
int InstrumentComNumber() { return gSettings.instrumentPortIndex + 1; }
int GpsComNumber() { return gSettings.gpsPortIndex + 1; }
int OutputComNumber() { return gSettings.outPortIndex + 1; }

int MarkerComNumber() { return MarkerComOfEntry(gSettings.extMarkerPort); }

bool OpenInstrumentPort() {
  return Open(gPorts.instrument, InstrumentComNumber(),
              {.baud = InstrumentBaudRate(), .dtr = !IsQ5Variant(), .rts = false});
}

bool OpenOutputPort() {
  const Settings& s = gSettings;
  PortSettings settings = FromLists(s.outBaudIndex, s.outDataBitsIndex, s.outParityIndex, s.outStopBitsIndex);
  settings.dtr = false;
  settings.rts = false;
  return Open(gPorts.output, OutputComNumber(), settings);
}

bool OpenExtMarkerPort() {
  return Open(gPorts.marker, MarkerComNumber(), {.baud = InstrumentBaudRate(), .dtr = true, .rts = false});
}

bool OpenGpsPort() {
  const Settings& s = gSettings;
  if (Open(gPorts.gps, GpsComNumber(),
           FromLists(s.gpsBaudIndex, s.gpsDataBitsIndex, s.gpsParityIndex, s.gpsStopBitsIndex)))
    return true;
  platform::ShowMessage("Cannot open GPS port", "Serial Port");
  return false;
}

bool HasOwnMarkerPort() { return MarkerComNumber() != 0 && MarkerComNumber() != InstrumentComNumber(); }

void ExtMarkerThread(const SerialPort& port) {
  // The status last read goes into the next wait, beginning with 0, and the thread ends when a
  // wait returns false.
  for (unsigned status = 0; port.WaitForCtsChange(status);) {
    status = port.ModemStatus();
    gInstrumentLink.markerLineStatus = status;
  }
}

}  // namespace kuv
