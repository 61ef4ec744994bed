// Everything the operator can set. Only the user-interface thread changes it.
//
// Enumerators are numbered as the configuration file stores them and as the dialogs list them.
#pragma once

#include <array>
#include <string>

#include "core/build_options.h"
#include "platform/geometry.h"

namespace kuv {

enum class SurveyMode { AUTO, WHEEL, MANUAL };
enum class Component { BOTH, INPHASE, CONDUCTIVITY };
enum class DipoleMode { VERTICAL, HORIZONTAL, BOTH };  // the VKQJ-3 counts its six coil settings instead
enum class LineSequence { ALTERNATE, ONE_WAY };
enum class LineDirection { WEST, SOUTH, NORTH, EAST };
enum class LengthUnit { METERS, FEET, US_FEET };
enum class SpeedUnit { METERS_PER_SECOND, FEET_PER_SECOND, KM_PER_HOUR, MILES_PER_HOUR };
enum class CoordinateDisplay { LAT_LON, UTM_METERS, UTM_FEET, UTM_US_FEET };
enum class PauseKey { ANY_KEY, SPACE_BAR, ENTER, S_KEY };
enum class SoftMarkerMode { DISABLED, NUMERIC_KEY, ARROW_KEY };
enum class JqVq7Model { STANDARD, HIGH_POWER, STANDARD_NCC, HIGH_POWER_NCC, Q5 };
enum class QzVq7Model { ONE_PAIR = 1, TWO_PAIRS = 2 };
enum class ZjBoomType { STANDARD, SHORT };
enum class SensorSize { ONE_BY_HALF, ONE_BY_ONE, HALF_BY_HALF, HAND_HELD };
enum class GpsInputType { GGA_GSA, GGA, POS, LLK, LLQ, GLL, GGK, RTS_PGGA, RTS_TRIMBLE };
enum ProfileDisplayMode : int { PROFILE_LINEAR, PROFILE_COMPRESSED };

inline constexpr int kChannels = 8;
inline constexpr int kMostJwxSensors = 6;
// The settings file's limit, which every field that edits a line name keeps to. The data file's line record holds
// the first eight characters.
inline constexpr int kLongestLineName = 23;
// An average's sums are floats, which hold this many 16-bit words exactly.
inline constexpr int kMostSamplesPerReading = 100;
// More grid intervals than this across the map would leave the grid a grey blur.
inline constexpr int kMostGridIntervals = 20;
// The map's width in the working unit. Less would draw nothing to scale.
inline constexpr int kSmallestMapScale = 1;

// In the order of the configuration file. Lengths are in the working unit, `units`.
struct Settings {
  bool instrumentEnabled = true;
  int wjkSensorCount = 2;
  int jwxSensorCount = 2;
  SensorSize sensorSize = SensorSize::ONE_BY_HALF;
  ZjBoomType zjBoomType = ZjBoomType::STANDARD;
  JqVq7Model jqVq7Model = JqVq7Model::STANDARD;
  int q5Decimation = 2;
  LengthUnit units = LengthUnit::METERS;
  SpeedUnit speedUnits = SpeedUnit::METERS_PER_SECOND;
  int instrumentPortIndex = 0;  // this and every other ...Index is a position in a dialog's list
  int jwxBaudIndex = 5;
  bool audio = true;
  PauseKey pauseKey = PauseKey::ANY_KEY;
  bool softKeyboard = true;

  std::array<bool, kChannels> channelShown = {true, true, true, true, true, true, true, true};
  std::array<int, kChannels> channelThickness = {2, 3, 4, 1, 2, 4, 3, 1};
  std::array<platform::Color, kChannels> channelColor = {0xFF0000, 0x00FF00, 0x0000FF, 0xFF00FF,
                                                         0xFFFF00, 0x00FFFF, 0x008080, 0x808000};
  ProfileDisplayMode profileDisplayMode = PROFILE_LINEAR;
  float displayMin = 0;
  float displayMax = 500;
  float inphaseDisplayMin = -25;
  float inphaseDisplayMax = 25;

  bool gpsEnabled = true;
  GpsInputType gpsInputType = GpsInputType::GGA;
  int gpsPortIndex = 1;
  int gpsBaudIndex = 1;
  int gpsDataBitsIndex = 1;
  int gpsParityIndex = 0;
  int gpsStopBitsIndex = 0;
  int gpsDisplayRate = 0;  // 0: one position a second at most, 1: two
  float speedMin = 0;
  float speedMax = 10;

  SurveyMode surveyMode = SurveyMode::AUTO;
  Component component = Component::BOTH;
  DipoleMode dipoleMode = DipoleMode::VERTICAL;
  int samplesPerReading = 10;  // in Manual mode, 1 to kMostSamplesPerReading
  QzVq7Model qzVq7Model = QzVq7Model::TWO_PAIRS;
  float qzVq7CondOffset1 = 0;
  float qzVq7CondOffset2 = 0;
  float qzVq7InphaseOffsetV1 = 0;
  float qzVq7InphaseOffsetV2 = 0;
  float qzVq7InphaseOffsetH1 = 0;
  float qzVq7InphaseOffsetH2 = 0;
  double stationIncrementAuto = 1;
  double stationIncrementWheel = 0.2;
  double stationIncrementManual = 2;
  float readingInterval = 0.2F;  // seconds
  std::string surveyLine = "0";
  double lineIncrement = 1;
  LineSequence lineSequence = LineSequence::ALTERNATE;
  LineDirection lineDirection = LineDirection::SOUTH;
  double startStation = 0;

  CoordinateDisplay coordinateDisplay = CoordinateDisplay::LAT_LON;
  int currentMarkStyle = 5;
  int savedMarkStyle = 4;
  int externalMarkStyle = 3;
  platform::Color currentPosColor = platform::Rgb(0, 0, 255);
  platform::Color savedPosColor = platform::Rgb(255, 0, 0);
  platform::Color externalPosColor = platform::Rgb(0, 255, 0);
  int asciiNorthColumn = 1;  // counted from 0
  int asciiEastColumn = 0;
  int asciiDelimiter = 0;     // space, comma, tab, semicolon
  float gridInterval = 1.5F;  // 0 or less: no grid; drawn no closer than kMostGridIntervals across the map
  int mapScale = 10;          // the distance across the map, kSmallestMapScale or more
  int mapMarginStep = 1;

  bool gpsWarning = true;
  int gpsMinQuality = 1;  // the required quality less 1
  int gpsMinSatellites = 5;
  float gpsMaxDop = 4;
  float gpsOffsetX = 0;  // the sensor lies this far to the left of the antenna's path
  float gpsOffsetY = 0;  // and this far behind the antenna
  std::array<float, kMostJwxSensors> jwxSensorOffset = {0, 1, 2, 3, 4, 5};

  SoftMarkerMode softMarker = SoftMarkerMode::DISABLED;
  int extMarkerPort = 0;  // an entry of the marker's list, which MarkerComOfEntry turns into a port
  bool dataOutput = false;
  bool tagData = false;
  int outPortIndex = 1;
  int outBaudIndex = 3;
  int outDataBitsIndex = 1;
  int outParityIndex = 0;
  int outStopBitsIndex = 0;
  int rtsPggaUnits = 0;     // feet in the sentence are 0: international, 1: US survey feet
  int rtsTrimbleUnits = 0;  // numbered as LengthUnit
  double chDFactor = 2.7;

  // Not in the file. DeriveSettings computes all but the last two.
  int readingIntervalMs = 200;
  double stationIncrement = 1;  // of the mode in force; a line walked backwards negates it
  int gpsDisplayIntervalMs = 910;
  int mapEdgeMargin = 0;  // pixels
  int mapReanchorDistance = 0;
  int gpsQualityMatch = 0;  // 0: the required quality or better, 1: only that quality
  bool corrupt = false;
};

inline Settings gSettings;

inline bool IsQ5Variant() {
  return ModelIs(InstrumentType::JQVQ7) && gBuildOptions.q5Available && gSettings.jqVq7Model == JqVq7Model::Q5;
}

inline bool HasSoftMarker() { return ModelIs(InstrumentType::QZVQ7, InstrumentType::JQVQ7); }

// What the logging window offers of the instrument's own controls, from its keys, its menu and its buttons.
inline bool HasGain() { return ModelIs(InstrumentType::JQ); }
inline bool HasCalibration() { return ModelIs(InstrumentType::QZVQ7); }
inline bool SecondButtonNulls() { return IsJqFamily(); }  // the monitor's second button: Null, not MapScale

// A conductivity meter in Wheel mode only takes its readings at another pace, and the VKJQ family switches the
// instrument over. The other models have no wheel link.
inline bool ServesWheelMode() { return IsConductivityMeter() || IsJqFamily(); }

inline double& StationIncrementOf(SurveyMode mode) {
  if (mode == SurveyMode::AUTO) return gSettings.stationIncrementAuto;
  return mode == SurveyMode::WHEEL ? gSettings.stationIncrementWheel : gSettings.stationIncrementManual;
}

// 90 ms short of a second or half a second, so that a receiver's position that comes a little early is still shown.
constexpr int GpsDisplayIntervalMs(int displayRate) { return 910 - 500 * displayRate; }

constexpr LineDirection Opposite(LineDirection direction) { return LineDirection{3 - static_cast<int>(direction)}; }

}  // namespace kuv
