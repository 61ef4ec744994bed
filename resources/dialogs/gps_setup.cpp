#include "resources/dialogs/gps_setup.h"

#include "resources/dialogs/rows.h"

namespace kuv::resources {
namespace {

using platform::RectAt;

const Row kEnabled = ListRow(700, "GPS Input", IDC_GPS_ENABLED);
const Row kInput = ListRow(701, "NMEA Data", IDC_GPS_INPUT);
const Row kPort = ListRow(702, "Serial Port", IDC_GPS_PORT);
const Row kBaud = ListRow(703, "Baud Rate", IDC_GPS_BAUD);
const Row kParity = ListRow(704, "Parity", IDC_GPS_PARITY);
const Row kDataBits = ListRow(705, "Data Bits", IDC_GPS_DATA_BITS);
const Row kStopBits = ListRow(706, "Stop Bits", IDC_GPS_STOP_BITS);
const Row kRtsUnits = ListRow(IDC_RTS_UNITS_LABEL, "RTS units", IDC_RTS_UNITS);
const Row kDisplayRate = ListRow(708, "Max GPS Display", IDC_GPS_DISPLAY_RATE);

const Row kWarning = ListRow(IDC_WARNING_LABEL, "Warning", IDC_WARNING);
const Row kQuality = ListRow(IDC_QUALITY_LABEL, "Quality", IDC_MIN_QUALITY);
const Row kQualityMatch = ListRow(932, "Quality Match", IDC_QUALITY_MATCH);
const Row kDop = EditRow(IDC_DOP_LABEL, "PDOP", IDC_MAX_DOP);
const Row kSatellites = ListRow(IDC_SATELLITES_LABEL, "Satellites", IDC_MIN_SATELLITES);

constexpr int kNoteLine = 9;
constexpr const char* kMaskCaption = "GPS Warning Mask";

std::vector<Row> MaskRows(const char* qualityMatch) {
  return {kWarning, kQuality, kQualityMatch.Named(qualityMatch), kDop, kSatellites};
}

Controls MaskHeading(const platform::Rect& place) { return Label(707, place, "Warning Mask"); }

}  // namespace

DialogTemplate GetGPSPortSetupV() {
  constexpr Column kLeft = {.left = 2, .top = 3, .labelWidth = 24, .controlWidth = 42, .pitch = 11, .height = 10};
  constexpr Column kRight = {.left = 70, .top = 3, .labelWidth = 24, .controlWidth = 40, .pitch = 11, .height = 10};
  constexpr Column kRate = {.left = 2, .top = 48, .labelWidth = 64, .controlWidth = 40, .pitch = 11, .height = 10};
  constexpr Column kMask = {.left = 2, .top = 74, .labelWidth = 30, .controlWidth = 46, .pitch = 11, .height = 10};
  return {"GPS Port Setup",
          {136, 130},
          Join({Rows(kLeft, {kEnabled.Named("GPS "), kInput.Named("NMEA"), kPort.Named("Port"), kBaud.Named("B.Rate")}),
                Rows(kRight, {kParity, kDataBits.Named("Data"), kStopBits.Named("Stop"), kRtsUnits.Named("RTS Un")}),
                Rows(kRate, {kDisplayRate}), MaskHeading(RectAt(2, 63, 132, 9)), Rows(kMask, MaskRows("Q.Match")),
                Note(928, RectAt(80, 78, 54, kNoteLine),
                     {"If any of above not", "met then the GPS", "indicator will blink", "in red"})})};
}

DialogTemplate GetGPSPortSetup() {
  // The total station's units come last, where the gap is not seen while they are hidden.
  constexpr Column kLeft = {.left = 2, .top = 3, .labelWidth = 40, .controlWidth = 44, .pitch = 11, .height = 10};
  constexpr Column kRate = {.left = 2, .top = 80, .labelWidth = 54, .controlWidth = 30, .pitch = 11, .height = 10};
  constexpr Column kUnits = {.left = 2, .top = 91, .labelWidth = 40, .controlWidth = 44, .pitch = 11, .height = 10};
  constexpr Column kMask = {.left = 90, .top = 14, .labelWidth = 42, .controlWidth = 46, .pitch = 11, .height = 10};
  return {
      "GPS Port Setup",
      {180, 104},
      Join({Rows(kLeft, {kEnabled, kInput, kPort, kBaud, kParity, kDataBits, kStopBits}), Rows(kRate, {kDisplayRate}),
            Rows(kUnits, {kRtsUnits}), MaskHeading(RectAt(90, 3, 88, 9)), Rows(kMask, MaskRows("Quality Match")),
            Note(928, RectAt(90, 71, 88, kNoteLine),
                 {"If any of above not met", "then GPS indicator", "will blink in red"})})};
}

DialogTemplate GetGpsWarningMask() {
  constexpr Column kMask = {.left = 4, .top = 3, .labelWidth = 50, .controlWidth = 50, .pitch = 11, .height = 10};
  return {kMaskCaption,
          {108, 88},
          Join({Rows(kMask, MaskRows("Quality Match")),
                Note(928, RectAt(4, 59, 100, kNoteLine),
                     {"If any of above not met", "then GPS indicator", "will blink in red"})})};
}

}  // namespace kuv::resources
