// Where everything lies on the logging screen, and writing into its fields.
#pragma once

#include <array>
#include <string_view>

#include "core/drawing_kit.h"
#include "core/settings.h"
#include "platform/geometry.h"

namespace kuv {

// Pixels of the logging window.
struct LoggingLayout {
  int buttonX = 0;
  int buttonWidth = 0;
  int pauseWidth = 0;
  int pauseHeight = 0;
  int speedBarTop = 0;
  int barsX = 0;
  int barsY = 0;
  std::array<int, kMostJwxSensors> barX = {};  // within a bar window
  int barWidth = 0;
  int profileWidth = 167;  // the column of the newest reading

  int rowHeight = 0;
  int panelLeft = 0;
  int secondColumnLeft = 0;  // portrait only
  int headerRow1Top = 0;
  int headerRow2Top = 0;
  int fileRowTop = 0;
  int valueRow1Top = 0;
  int valueRow2Top = 0;
  int valueRow3Top = 0;
  int valueRow4Top = 0;
  int lineRowTop = 0;
  int stationRowTop = 0;
  int gpsRow1Top = 0;
  int gpsRow2Top = 0;
  int gpsRow3Top = 0;
  int gpsRow4Top = 0;
};

inline LoggingLayout gLogLayout;

struct StatusPanel {
  using Rect = platform::Rect;

  Rect mapScale, handheldBattery, state, instrumentStatus, readingMode, fileName, orientation;
  Rect value1, value2, value3, value4, value4Label, sensorValue5, sensorValue6;
  std::array<Rect, kMostJwxSensors> sensorCount;
  Rect line, station, stationReading, marker;
  Rect fixQuality, gpsLightA, gpsLightB, sentenceCount, dop, satellites;
  Rect coordinate1Label, coordinate1, coordinate2Label, coordinate2, zone;
  Rect speed, speedScale, speedZero, calibrationMessage;
  platform::Font sensorFont;  // of the magnetometer's values and counts

  // The value fields by channel, 0 to 5.
  Rect& Value(int channel) {
    return *std::array{&value1, &value2, &value3, &value4, &sensorValue5, &sensorValue6}.at(channel);
  }
};

inline StatusPanel gStatusPanel;

void FillField(const platform::Rect& field, const platform::Brush& brush = gDrawingKit.greyBrush);

// Writes over what the field holds.
void WriteField(const platform::Rect& field, std::string_view text,
                const platform::Font& font = gDrawingKit.fontNormal);

// The same for a name, which keeps its end, after an ellipsis, where the field is too narrow for it.
void WriteName(const platform::Rect& field, std::string_view name, const platform::Font& font);

// Clears the field and writes the text.
void ShowField(const platform::Rect& field, std::string_view text, const platform::Font& font = gDrawingKit.fontNormal);

// A value field is green while logging, and grey otherwise.
void PaintValueFieldBackground(const platform::Rect& field);

// That background, and the text in bold.
void ShowValue(const platform::Rect& field, std::string_view text);

// The magnetometer's, and the bold font of the other models.
const platform::Font& SensorFont();

void ShowStation();

// A speed of `speed` working units per second, in a unit of speed. US survey feet count as feet.
struct SpeedInUnit {
  float value = 0;
  const char* symbol = "";
};
SpeedInUnit SpeedIn(SpeedUnit unit, float speed, LengthUnit working);

// `speed` is in working units per second. Returns it in the operator's speed unit.
float ShowSpeed(float speed);

// Shows the handheld's battery. It is read again when the last look is three minutes old.
void ShowBattery();
void ShowBatteryWhenDue();

}  // namespace kuv
