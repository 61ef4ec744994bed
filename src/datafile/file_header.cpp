/*
 * Builds the records that open a data file from the build options, the model and the settings.
 * Small helpers each give a run of characters, and MagicFields, NameFields and GpsFields join them
 * into records whose fields are known by their columns alone. WriteFileHeaderRecords adds the
 * records of the model, brings all of them to the record length and appends them as one group.
 */
#include "datafile/file_header.h"

#include "core/models.h"
#include "core/numbers.h"
#include "core/plot_setup.h"
#include "core/run_state.h"
#include "core/screen_metrics.h"
#include "core/text.h"
#include "datafile/data_file.h"
#include "datafile/writers.h"

namespace kuv {
namespace {

using enum InstrumentType;

// The digits stand side by side without a separator: 1, 0 and 2 give "102". A value above 9 would
// take two places and move what follows.
template <typename... Values>
std::string Digits(Values... values) {
  return (std::to_string(static_cast<int>(values)) + ...);
}

const char* OrientationDigit() { return ByOrientation("3", "2"); }

// Each form begins with the units, because kUnitOfRunAt points at the first of these digits. For
// WJK, units 1, survey mode 2 and 3 sensors give "1 2 3".
std::string SetupDigits() {
  const Settings& s = gSettings;
  std::string meter = Digits(s.units, s.dipoleMode, s.surveyMode, s.component);
  std::string coils = Digits(s.units, s.sensorSize, s.surveyMode);
  const std::string sensors = Digits(s.units) + " " + Digits(s.surveyMode) + " ";
  switch (gBuildOptions.instrumentType) {
    case DOVEL:
    case JQ: return coils;
    // Edition 0 adds nothing, so its digits look like those of a JQ.
    case JQVQ7: return gBuildOptions.jqVq7Edition == 0 ? coils : coils + "  " + Digits(gBuildOptions.jqVq7Edition);
    case WJK: return sensors + Digits(s.wjkSensorCount);
    case JWX: return sensors + Digits(s.jwxSensorCount) + "  " + OrientationDigit();
    case ZJ: return meter + Digits(s.zjBoomType);
    case QZVQ7: return meter + Digits(s.qzVq7Model) + "  " + OrientationDigit();
    default: return meter;
  }
}

std::string MagicFields() {
  std::string version(ProgramVersion());
  std::erase(version, '.');
  return Padded(ThisModel().magic, kMagicMarkWidth) + Padded(version, kMagicVersionWidth) +
         Padded(gSettings.gpsEnabled ? "GPS" : "GRD", kMagicGpsWidth) + SetupDigits();
}

// The same seven places hold a time interval, a number of samples or a station increment,
// depending on the survey mode. The interval 0.5 becomes "  0.500".
std::string ReadingSpacing() {
  if (gSettings.surveyMode == SurveyMode::AUTO) return Format("%7.3f", gSettings.readingInterval);
  if (gSettings.surveyMode == SurveyMode::MANUAL && IsConductivityMeter())
    return Format("%7d", gSettings.samplesPerReading);
  return Format("%7.3f", StationIncrementOf(gSettings.surveyMode));
}

std::string NameFields() {
  constexpr std::size_t kBaseNameWidth = 9;
  const char tag = gBuildOptions.buildTag.ends_with('m') ? 'm' : 'q';
  // BeginDataFile sets baseName before it calls for the header, and has cut the extension off.
  return Format("%c%c", REC_HEADER, tag) + Padded(gDataFile.baseName, kBaseNameWidth) + ReadingSpacing();
}

std::string OffsetPair(float first, float second) { return Format("%c%7.2f%7.2f", REC_GPS_HEADER, first, second); }

// A model without a value gets a blank, which holds the column for the fields that follow.
std::string LinkDigit() {
  if (IsQ5Variant()) return Digits(gSettings.q5Decimation);
  return ModelIs(JQVQ7) ? Digits(gInstrumentLink.polled.load()) : " ";
}

std::string StationUnitDigit() {
  if (gSettings.gpsInputType == GpsInputType::RTS_PGGA) return Digits(gSettings.rtsPggaUnits);
  return gSettings.gpsInputType == GpsInputType::RTS_TRIMBLE ? Digits(gSettings.rtsTrimbleUnits) : " ";
}

std::string GpsFields() {
  const Settings& s = gSettings;
  // GpsTypeDigit takes the first match in its table, so GLL is written as 5 and not as 8.
  return OffsetPair(s.gpsOffsetX, s.gpsOffsetY) + LinkDigit() +
         (gBuildOptions.storageKind == StorageKind::C_DRIVE ? " " : OrientationDigit()) + StationUnitDigit() +
         Digits(s.gpsDisplayRate, GpsTypeDigit(s.gpsInputType), s.instrumentEnabled && s.gpsEnabled);
}

}  // namespace

bool WriteFileHeaderRecords() {
  std::vector<std::string> records = {MagicFields(), NameFields(), GpsFields()};
  if (ModelIs(JWX)) {
    // Every pair up to the limit is written, however many sensors are in use. The limit must be
    // even, since each pass also reads sensor + 1.
    for (int sensor = 0; sensor < kMostJwxSensors; sensor += 2)
      records.push_back(OffsetPair(gSettings.jwxSensorOffset[sensor], gSettings.jwxSensorOffset[sensor + 1]));
  }
  if (IsJqFamily()) {
    for (int channel = 0; channel < gPlotSetup.channelCount; ++channel)
      records.push_back(Format("%c%9.2f", REC_OFFSETS, gNulling.offsets.at(channel)));
  }
  for (std::string& record : records) record = PlainRecord(record, gBuildOptions.recordLength);
  // The QZVQ7 offsets go in by a second append. If that fails, the false result makes
  // BeginDataFile remove the whole file.
  return AppendRecords(records) && (!ModelIs(QZVQ7) || WriteQzVq7OffsetRecords());
}

}  // namespace kuv
