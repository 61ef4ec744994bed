#include "core/config_file.h"

#include <functional>
#include <limits>
#include <vector>

#include "core/defaults.h"
#include "core/models.h"
#include "core/numbers.h"
#include "core/setting_lists.h"
#include "core/settings.h"
#include "core/text.h"
#include "platform/application.h"
#include "platform/device.h"
#include "platform/dialog.h"

namespace kuv {
namespace {

using enum InstrumentType;

constexpr const char* kLineEnd = "\r\n";

// One line of the file. `read` is false when the text makes the file corrupt.
struct Slot {
  std::function<std::string()> print;
  std::function<bool(std::string_view)> read;
};

// What becomes of a whole number outside the limits.
enum class Otherwise { CORRUPT, DEFAULT };

struct Limits {
  int least = std::numeric_limits<int>::min();
  int most = std::numeric_limits<int>::max();
  Otherwise otherwise = Otherwise::DEFAULT;
};

constexpr Limits Checked(int least, int most) { return {least, most, Otherwise::CORRUPT}; }
constexpr Limits Usable(int least, int most = std::numeric_limits<int>::max()) { return {least, most}; }

constexpr Limits kFlag = Checked(0, 1);
constexpr int kLastPortIndex = kComPorts - 1;
constexpr int kLastMarkerEntry = kMarkerEntries - 1;

// The last position in a dialog's list.
template <typename Rows>
constexpr int LastOf(const Rows& rows) {
  return static_cast<int>(rows.size()) - 1;
}

template <typename Value>
Slot Whole(Value& value, Limits limits = {}) {
  return {[&value] { return std::to_string(static_cast<int>(value)); },
          [&value, limits](std::string_view text) {
            const int number = ParseInt(text);
            if (number < limits.least || number > limits.most) return limits.otherwise == Otherwise::DEFAULT;
            value = static_cast<Value>(std::is_same_v<Value, bool> ? number == 1 : number);
            return true;
          }};
}

std::string PrintReal(double value) { return Format("%f", value); }

// A number is checked as a save would write it, so that it stays in force after the next start.
template <typename Value>
Slot Real(Value& value, double above = -std::numeric_limits<double>::infinity()) {
  return {[&value] { return PrintReal(value); },
          [&value, above](std::string_view text) {
            const double number = std::is_same_v<Value, float> ? ParseFloat(text) : ParseDouble(text);
            if (const auto saved = AsSavedAndRead(number); saved && *saved > above) value = static_cast<Value>(number);
            return true;
          }};
}

// The check is that the top lies above the bottom. A top that passes it but that a save would write no higher
// than the bottom, or that is no usable number, puts the whole range back to what it was before the file was read:
// kept as it stands, the range would make the file fail its check at the next start, which deletes the calibration
// with it. The bottom is read first, so it is the one that the top meets.
Slot TopOfRange(float& top, float& bottom) {
  const float bottomBefore = bottom;
  const float topBefore = top;
  return {[&top] { return PrintReal(top); },
          [&top, &bottom, bottomBefore, topBefore](std::string_view text) {
            const float number = ParseFloat(text);
            if (!(number > bottom)) return false;
            if (IsSavableRange(bottom, number)) {
              top = number;
            } else {
              bottom = bottomBefore;
              top = topBefore;
            }
            return true;
          }};
}

Slot AlwaysZero(float& value) {
  return {Real(value).print, [&value](std::string_view) {
            value = 0;
            return true;
          }};
}

Slot LineName(std::string& name) {
  return {[&name] { return ToAscii(name); },
          [&name](std::string_view text) {
            name = StorableLineName(text);
            return true;
          }};
}

// A colour has nothing above its three components: what a file holds there is dropped, and the next save leaves
// it out. The colour stays the one that was drawn, which never looked above them.
Slot ColorLine(platform::Color& color) {
  Slot line = Whole(color);
  line.read = [whole = line.read, &color](std::string_view text) {
    const bool read = whole(text);
    color = platform::ComponentsOf(color);
    return read;
  };
  return line;
}

// A Wheel mode that the model cannot serve runs as Auto, with Auto's increment.
Slot SurveyModeLine(SurveyMode& mode) {
  Slot line = Whole(mode, Checked(0, 2));
  line.read = [whole = line.read, &mode](std::string_view text) {
    if (!whole(text)) return false;
    if (mode == SurveyMode::WHEEL && !ServesWheelMode()) mode = SurveyMode::AUTO;
    return true;
  };
  return line;
}

// The lines that this model's file holds, in their order.
std::vector<Slot> Catalogue(Settings& s) {
  std::vector<Slot> slots;
  const auto when = [&slots](bool present, std::initializer_list<Slot> lines) {
    if (present) slots.insert(slots.end(), lines);
  };
  const auto always = [&when](std::initializer_list<Slot> lines) { when(true, lines); };

  always({Whole(s.instrumentEnabled, kFlag)});
  when(ModelIs(WJK), {Whole(s.wjkSensorCount, Usable(1, 2))});
  when(ModelIs(JWX), {Whole(s.jwxSensorCount, Checked(1, kMostJwxSensors))});
  when(ModelIs(DOVEL, JQ, JQVQ7), {Whole(s.sensorSize)});
  when(ModelIs(ZJ), {Whole(s.zjBoomType, kFlag)});
  when(ModelIs(JQVQ7) && gBuildOptions.q5Available, {Whole(s.jqVq7Model), Whole(s.q5Decimation, Usable(1, 5))});
  always({Whole(s.units, Checked(0, 2)), Whole(s.speedUnits, Checked(0, 3)),
          Whole(s.instrumentPortIndex, Checked(0, kLastPortIndex))});
  when(ModelIs(JWX), {Whole(s.jwxBaudIndex)});
  always({Whole(s.audio, kFlag), Whole(s.pauseKey, Checked(0, 3)), Whole(s.softKeyboard)});

  for (bool& shown : s.channelShown) always({Whole(shown, kFlag)});
  for (int& thickness : s.channelThickness) always({Whole(thickness, Checked(1, 5))});
  for (platform::Color& color : s.channelColor) always({ColorLine(color)});
  when(!IsConductivityMeter(), {Whole(s.profileDisplayMode, kFlag)});
  always({Real(s.displayMin), TopOfRange(s.displayMax, s.displayMin)});
  when(IsConductivityMeter(), {Real(s.inphaseDisplayMin), TopOfRange(s.inphaseDisplayMax, s.inphaseDisplayMin)});

  always({Whole(s.gpsEnabled, kFlag), Whole(s.gpsInputType, Checked(0, 8)),
          Whole(s.gpsPortIndex, Checked(0, kLastPortIndex)), Whole(s.gpsBaudIndex, Checked(0, LastOf(kBaudRates))),
          Whole(s.gpsDataBitsIndex, kFlag), Whole(s.gpsParityIndex, Checked(0, LastOf(kParities))),
          Whole(s.gpsStopBitsIndex, kFlag), Whole(s.gpsDisplayRate, Usable(0, 1)), AlwaysZero(s.speedMin),
          TopOfRange(s.speedMax, s.speedMin)});

  always({SurveyModeLine(s.surveyMode)});
  when(IsConductivityMeter(), {Whole(s.component, Usable(0, 2)), Whole(s.dipoleMode, Usable(0, 2)),
                               Whole(s.samplesPerReading, Usable(1, kMostSamplesPerReading))});
  when(ModelIs(QZVQ7),
       {Whole(s.qzVq7Model), Real(s.qzVq7CondOffset1), Real(s.qzVq7CondOffset2), Real(s.qzVq7InphaseOffsetV1),
        Real(s.qzVq7InphaseOffsetV2), Real(s.qzVq7InphaseOffsetH1), Real(s.qzVq7InphaseOffsetH2)});
  always({Real(s.stationIncrementAuto), Real(s.stationIncrementWheel), Real(s.stationIncrementManual),
          Real(s.readingInterval, 0), LineName(s.surveyLine), Real(s.lineIncrement), Whole(s.lineSequence, kFlag),
          Whole(s.lineDirection, Checked(0, LastOf(kLineDirections))), Real(s.startStation)});

  // Beyond the sixth step, the map's margins would leave no middle for the cursor to rest in.
  always({Whole(s.coordinateDisplay, Usable(0, 3)), Whole(s.currentMarkStyle, Checked(0, 5)),
          Whole(s.savedMarkStyle, Checked(0, 5)), Whole(s.externalMarkStyle, Checked(0, 5)),
          ColorLine(s.currentPosColor), ColorLine(s.savedPosColor), ColorLine(s.externalPosColor),
          Whole(s.asciiNorthColumn, Usable(0, 9)), Whole(s.asciiEastColumn, Usable(0, 9)),
          Whole(s.asciiDelimiter, Usable(0, 3)), Real(s.gridInterval), Whole(s.mapScale, Usable(kSmallestMapScale)),
          Whole(s.mapMarginStep, Usable(0, 6))});
  always({Whole(s.gpsWarning), Whole(s.gpsMinQuality), Whole(s.gpsMinSatellites), Real(s.gpsMaxDop), Real(s.gpsOffsetX),
          Real(s.gpsOffsetY)});
  for (float& offset : s.jwxSensorOffset) when(ModelIs(JWX), {Real(offset)});

  when(HasSoftMarker(), {Whole(s.softMarker)});
  when(ModelIs(QZVQ7), {Whole(s.extMarkerPort, Usable(0, kLastMarkerEntry)), Whole(s.dataOutput), Whole(s.tagData),
                        Whole(s.outPortIndex, Usable(0, kLastPortIndex)), Whole(s.outBaudIndex),
                        Whole(s.outDataBitsIndex), Whole(s.outParityIndex), Whole(s.outStopBitsIndex)});
  // The soft keyboard has a second line.
  always({Whole(s.softKeyboard), Whole(s.rtsPggaUnits, Usable(0, 1)), Whole(s.rtsTrimbleUnits, Usable(0, 2))});
  when(IsKrvEdition(), {Real(s.chDFactor)});
  return slots;
}

std::filesystem::path ConfigFolder() {
  constexpr std::array kFolders = {"C_DRIVE\\ORBINI", "Storage\\ORBINI", "\\ORBINI"};
  return platform::StoragePath(kFolders.at(Index(gBuildOptions.storageKind)));
}

std::string VersionLine() { return "Ver" + std::string(ProgramVersion()); }

void Save(const std::filesystem::path& path) {
  platform::ReplaceFile(path, VersionLine() + kLineEnd + WriteConfigValues());
}

void Load(const std::filesystem::path& path) {
  const platform::File file = platform::File::OpenToRead(path);
  // A file that is there but cannot be opened just now may still hold a calibration.
  if (!file.IsOpen() && platform::PathExists(path)) return;
  TextFileReader lines(file);
  if (lines.ReadTextLine() == VersionLine()) {
    ReadConfigValues(lines);
  } else {
    Save(path);
  }
}

}  // namespace

std::string StorableLineName(std::string_view typed) { return ToAscii(typed).substr(0, kLongestLineName); }

std::optional<double> AsSavedAndRead(double number) {
  const std::string printed = PrintReal(number);
  if (!std::isfinite(number) || printed.size() > TextFileReader::kLongestLine) return std::nullopt;
  return ParseDouble(printed);
}

void AccessConfigFile(ConfigAccess mode) {
  platform::MakeDirectory(ConfigFolder());
  if (const std::string_view name = ThisModel().configFile; !name.empty()) {
    const std::filesystem::path path = ConfigFolder() / name;
    switch (mode) {
      case ConfigAccess::LOAD: Load(path); break;
      case ConfigAccess::SAVE: Save(path); break;
      case ConfigAccess::DELETE: platform::RemoveFile(path); break;
    }
  }
  if (mode == ConfigAccess::LOAD && !gSettings.corrupt) DeriveSettings();
}

void ReadConfigValues(TextFileReader& lines) {
  for (const Slot& slot : Catalogue(gSettings)) {
    if (slot.read(lines.ReadTextLine())) continue;
    gSettings.corrupt = true;
    return;
  }
}

std::string WriteConfigValues() {
  std::string text;
  for (const Slot& slot : Catalogue(gSettings)) text += slot.print() + kLineEnd;
  return text;
}

bool IsSavableRange(float bottom, float top) {
  return std::isfinite(bottom) && std::isfinite(top) && ParseFloat(PrintReal(top)) > ParseFloat(PrintReal(bottom));
}

void ResetCorruptConfig() {
  platform::ShowMessage("Configuration file is corrupted, press OK to reset, then start the program.",
                        "Reset to Default Settings", platform::Icon::WARNING);
  AccessConfigFile(ConfigAccess::DELETE);
  platform::ExitProcess(0);
}

}  // namespace kuv
