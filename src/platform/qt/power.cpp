#include "platform/power.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <utility>

#include "platform/file.h"
#include "platform/message_queue.h"

namespace kuv::platform {
namespace {

std::string ReadStart(const std::filesystem::path& path) {
  std::array<char, 1024> text{};
  return {text.data(), File::OpenToRead(path).ReadAt(0, text)};
}

// Asking for a session bus that does not exist would have D-Bus try to launch one.
bool HasSessionBus() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  return std::getenv("DBUS_SESSION_BUS_ADDRESS") != nullptr ||
         (runtime != nullptr && PathExists(std::filesystem::path(runtime) / "bus"));
}

void TellScreenSaver(const char* method, const QVariantList& arguments) {
  const QString service = "org.freedesktop.ScreenSaver";
  QDBusMessage call = QDBusMessage::createMethodCall(service, "/org/freedesktop/ScreenSaver", service, method);
  call.setArguments(arguments);
  QDBusConnection::sessionBus().send(call);
}

}  // namespace

int BatteryPercent() {
  for (const std::filesystem::path& supply : ListDirectory("/sys/class/power_supply")) {
    // A wireless mouse has a battery too; its scope is "Device".
    if (!ReadStart(supply / "type").starts_with("Battery")) continue;
    if (ReadStart(supply / "scope").starts_with("Device")) continue;
    const std::string capacity = ReadStart(supply / "capacity");
    if (!capacity.empty()) return static_cast<int>(std::clamp(std::strtol(capacity.c_str(), nullptr, 10), 0L, 100L));
  }
  return 100;
}

std::int64_t FreeMemory() {
  constexpr std::string_view kLabel = "MemAvailable:";
  constexpr std::int64_t kWhenUnknown = 64 << 20;  // no host that can start the program has less
  const std::string report = ReadStart("/proc/meminfo");
  const std::size_t label = report.find(kLabel);
  if (label == std::string::npos) return kWhenUnknown;
  return std::strtoll(report.c_str() + label + kLabel.size(), nullptr, 10) * 1024;
}

void ResetIdleTimer() {
  if (!HasSessionBus()) return;
  // Qt's objects stay on the user-interface thread. Desktops honour one call or the other, and the inhibition ends
  // with the program.
  MessageQueue::Get().Post([] {
    static bool inhibited = false;
    if (!std::exchange(inhibited, true)) TellScreenSaver("Inhibit", {QString("KUV"), QString("Logging a survey")});
    TellScreenSaver("SimulateUserActivity", {});
  });
}

}  // namespace kuv::platform
