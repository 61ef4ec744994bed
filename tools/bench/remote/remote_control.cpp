// A Qt plugin that lets an Operator work the program it is loaded into. No program contains or looks for it:
// Qt loads it when QT_QPA_GENERIC_PLUGINS names it.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QGenericPlugin>
#include <QSocketNotifier>
#include <chrono>
#include <functional>

#include "bench/protocol.h"
#include "bench/remote/senses.h"
#include "bench/remote/stand_ins.h"
#include "core/build_options.h"
#include "positioning/map_view.h"
#include "positioning/track_store.h"

namespace kuv::bench {
namespace {

using Words = QStringList;

// They stay in place until the process ends, when other threads may still be using them.
template <typename StandIn>
StandIn& Lasting() {
  static StandIn* const kept = std::make_unique<StandIn>().release();
  return *kept;
}

BenchClock& Clock() {
  platform::ReplaceClock(Lasting<BenchClock>());
  return Lasting<BenchClock>();
}

FaultyFiles& Files() {
  platform::ReplaceFileCalls(Lasting<FaultyFiles>());
  return Lasting<FaultyFiles>();
}

void SwitchOn(const QString& name) {
  const std::map<QString, bool*> switches = {{"qzSimulator", &gBuildOptions.qzSimulator},
                                             {"gpsSimulator", &gBuildOptions.gpsSimulator},
                                             {"fakeSatellites", &gBuildOptions.fakeSatellites},
                                             {"wjkSimulator", &gBuildOptions.wjkSimulator}};
  *switches.at(name) = true;
}

void FailFiles(const Words& with) {
  Files().SetPlan({with[0].toStdString(), with[1].toInt(), with[2].toInt(), with.value(3) == "short"});
}

// The map's full redraw, as long as it takes in here, and the number of positions in the track.
Words RedrawMapTimed(const Words& /*with*/) {
  const auto start = std::chrono::steady_clock::now();
  RedrawMap();
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
  return {QString::number(took.count(), 'f', 3), QString::number(gTrackStore.positions.size())};
}

// While a benchmark times the program, the onlooker's bookkeeping would count as the program's. Texts drawn
// meanwhile go unseen.
void Observe(const Words& with) {
  static platform::Observer nobody;
  platform::SetObserver(with[0] == "off" ? nobody : static_cast<platform::Observer&>(Lasting<Onlooker>()));
}

// The paths of its two pictures, saved in the folder as the `number`th, then the texts, one to a line.
QString WordFor(const Onlooker::Seen& seen, const Words& with, qsizetype number) {
  QStringList lines;
  for (const auto& [picture, name] : {std::pair(&seen.displayed, "displayed"), std::pair(&seen.drawn, "drawn")}) {
    lines << with[0] + "/" + QString::number(number) + "-" + name + ".ppm";
    if (!ClientAreaOf(*picture, with.value(1)).save(lines.back())) throw std::runtime_error("cannot write the picture");
  }
  return (lines + seen.texts).join('\n');
}

// A word for each wait.
Words SeenAtWaits(const Words& with) {
  Words waits;
  for (const Onlooker::Seen& seen : Lasting<Onlooker>().SeenAtWaits()) waits << WordFor(seen, with, waits.size());
  return waits;
}

void PressKey(const Words& with) {
  SendKey(QEvent::KeyPress, with[0]);
  SendKey(QEvent::KeyRelease, with[0]);
}

void TapControl(const Words& with) {
  const QWidget& control = ControlWithId(with[0]);
  SendTap(CentreOf(control, control.rect()));
}

const std::map<QString, std::function<void(const Words&)>> kActions = {
    {"start", [](const Words&) {}},
    {"nothing", [](const Words&) {}},
    {"key", PressKey},
    {"hold", [](const Words& with) { SendKey(QEvent::KeyPress, with[0]); }},
    {"release", [](const Words& with) { SendKey(QEvent::KeyRelease, with[0]); }},
    {"repeat", [](const Words& with) { SendKey(QEvent::KeyPress, with[0], true); }},
    // KEY TICK [held]: pressed at the program's first wait from that tick on, while it is busy.
    {"key-at-wait",
     [](const Words& with) { Lasting<Onlooker>().PressAtWait(with[0], with[1].toUInt(), with.value(2) == "held"); }},
    {"type", [](const Words& with) { SendText(with[0]); }},
    {"tap",
     [](const Words& with) {
       SendTap({with[0].toInt(), with[1].toInt()});
     }},
    {"press", [](const Words& with) { SendTap(PlaceOfText(with[0])); }},
    {"tap-control", TapControl},
    {"close-window", [](const Words&) { ScreenWidget().close(); }},
    {"screenshot", [](const Words& with) { SaveScreenshot(with[0], with[1]); }},
    // RATE: 0 stands still, 1 keeps real time.
    {"clock-rate", [](const Words& with) { Clock().SetRate(with[0].toDouble()); }},
    {"advance", [](const Words& with) { Clock().Advance(with[0].toDouble()); }},
    // KIND FIRST COUNT [short], as in FaultyFiles::Plan.
    {"fail-files", FailFiles},
    {"mend-files", [](const Words&) { Files().SetPlan({}); }},
    {"slow-sync", [](const Words& with) { Files().SetPlan({.kind = {}, .syncDelayMs = with[0].toInt()}); }},
    // FROM TO: gives the program another /proc/meminfo or /sys/class/power_supply.
    {"redirect", [](const Words& with) { Files().Redirect(with[0].toStdString(), with[1].toStdString()); }},
    // PATH BITS
    {"modem-lines", [](const Words& with) { SetModemLines(with[0].toStdString(), with[1].toUInt()); }},
    // One of the build's simulator switches.
    {"switch-on", [](const Words& with) { SwitchOn(with[0]); }},
    // on, off
    {"observe", Observe},
    {"watch-waits", [](const Words&) { Lasting<Onlooker>().WatchWaits(); }},
};

const std::map<QString, std::function<Words(const Words&)>> kQuestions = {
    {"texts", [](const Words&) { return Lasting<Onlooker>().Texts(); }},
    {"beeps", [](const Words&) { return Words{QString::number(Lasting<Onlooker>().Beeps())}; }},
    {"text-of", [](const Words& with) { return Words{TextOf(ControlWithId(with[0]))}; }},
    {"state-of", [](const Words& with) { return StateOf(ControlWithId(with[0])); }},
    {"entries-of", [](const Words& with) { return EntriesOf(ControlWithId(with[0])); }},
    {"focused-text", [](const Words&) { return Words{TextOf(FocusedControl())}; }},
    {"misfits", [](const Words&) { return Misfits(); }},
    {"crowded", [](const Words&) { return Lasting<Onlooker>().Crowded(); }},
    {"file-calls", [](const Words& with) { return Words{QString::number(Files().Count(with[0].toStdString()))}; }},
    {"tick", [](const Words&) { return Words{QString::number(platform::TickCount())}; }},
    // Windows, controls and dialogs that exist, shown or not.
    {"widgets", [](const Words&) { return Words{QString::number(QApplication::allWidgets().size())}; }},
    {"redraw-map", RedrawMapTimed},
    // FOLDER CLASS: at each wait since "watch-waits", the display and the windows as pictures in FOLDER, and the
    // texts then seen.
    {"seen-at-waits", SeenAtWaits},
    // FOLDER CLASS: the same, now.
    {"seen-now", [](const Words& with) { return Words{WordFor(Lasting<Onlooker>().SeenNow(), with, 0)}; }},
};

std::vector<std::string> CarryOut(const std::vector<std::string>& request) {
  Words with;
  for (const std::string& word : request) with << QString::fromStdString(word);
  const QString name = with.takeFirst();
  std::vector<std::string> reply = {kDone};
  try {
    if (kActions.contains(name)) {
      kActions.at(name)(with);
    } else {
      for (const QString& word : kQuestions.at(name)(with)) reply.push_back(word.toStdString());
    }
  } catch (const std::exception& failure) {
    reply = {kRefused, failure.what()};
    for (const QString& text : Lasting<Onlooker>().Texts()) reply.push_back(text.toStdString());
  }
  return reply;
}

class RemoteControl final : public QObject {
 public:
  // Serves requests on the spot until "start": the program is held up here, before it has done anything.
  explicit RemoteControl(int socket) : socket_(socket), notifier_(socket, QSocketNotifier::Read) {
    platform::SetObserver(Lasting<Onlooker>());
    while (Serve() != "start") Reply();
    connect(&notifier_, &QSocketNotifier::activated, [this] { Serve(); });
    // The message loop blocks only when it has nothing left to do.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, [this] { Reply(); });
  }

 private:
  std::string Serve() {
    const auto request = ReceiveWords(socket_, -1);
    if (!request) std::_Exit(1);
    reply_ = CarryOut(*request);
    return request->front();
  }

  void Reply() {
    if (!reply_.empty()) SendWords(socket_, std::exchange(reply_, {}));
  }

  const int socket_;
  QSocketNotifier notifier_;
  std::vector<std::string> reply_;
};

}  // namespace

class RemoteControlPlugin final : public QGenericPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "remote_control.json")

 public:
  QObject* create(const QString& /*name*/, const QString& /*options*/) override {
    return std::make_unique<RemoteControl>(qEnvironmentVariableIntValue(kRemoteVariable)).release();
  }
};

}  // namespace kuv::bench

#include "remote_control.moc"
