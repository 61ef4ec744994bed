/*
 * Writes a conductivity meter's mode, values and bars to the status panel. ShowMeterValues has
 * RowsOf turn a reading into four texts, draws them from the top through ShowRow and then updates
 * the bars. What appears depends on the build's instrument type and on the current settings as
 * well as on the reading.
 */
#include "acquisition/conductivity/fields.h"

#include "acquisition/reading_steps.h"
#include "core/numbers.h"
#include "core/status_panel.h"
#include "core/text.h"
#include "plots/bars.h"

namespace kuv {
namespace {

using enum InstrumentType;

// An empty text clears its row.
using ValueRows = std::array<std::string, 4>;

ValueRows RowsOf(const ConductivityValues& values) {
  const std::string first = Format("%-8.2f", values.shown[0]);
  const std::string second = Format("%-8.2f", values.shown[1]);
  const std::string dipole = values.vertical ? "Vertical" : "Horizontal";
  const std::string range = Format("G %-4d", values.range);
  const bool inphase = values.kind == Component::INPHASE;
  switch (gBuildOptions.instrumentType) {
    // With a single component the first value is an unscaled count, so it is not shown.
    case ZJ: return {gSettings.component == Component::BOTH ? first : "", second, dipole, range};
    case QZB: return {first, second, dipole, range + Format(" / %-4d", values.inphaseRange)};
    case QZDD: return {first, second, inphase ? "Inphase" : "Conductivity", range};
    // Reached by the VKQZ, whose one value lies in the first or second place according to its
    // component; the other row is cleared.
    default: return {inphase ? "" : first, inphase ? second : "", dipole, Format("G%-4d", values.range)};
  }
}

// Only the VKZJ's fields turn green while logging.
void ShowRow(const platform::Rect& field, std::string_view text) {
  if (ModelIs(ZJ) && !text.empty()) {
    ShowValue(field, text);
  } else {
    ShowField(field, text, gDrawingKit.fontBold);
  }
}

std::string Qj3Mode() {
  constexpr std::array kCoilSettings = {"M:V10", "M:V20", "M:V40", "M:H10", "M:H20", "M:H40"};
  const int setting = Index(gSettings.dipoleMode);
  // The same setting is read in two ways: 3 is "Rdgs:4" in Manual mode and "M:H10" otherwise.
  return gLogging.modeAtStart == SurveyMode::MANUAL ? Format("Rdgs:%1d", setting + 1) : kCoilSettings.at(setting);
}

}  // namespace

void ShowMeterMode() {
  // In the order of Component's values, which index it.
  constexpr std::string_view kComponentLetters = "BIC";
  if (ModelIs(ZJ, QZB, QZ)) ShowDipoleMode();
  if (ModelIs(QZDD))
    ShowField(gStatusPanel.instrumentStatus, Format("Mode:%c", kComponentLetters.at(Index(gSettings.component))));
  if (ModelIs(QJ3)) ShowField(gStatusPanel.instrumentStatus, Qj3Mode());
}

void ShowMeterValues(const ConductivityValues& values, ConductivityRows rows) {
  if (!ModelIs(ZJ, QZB, QZDD, QZ)) {
    FillField(gStatusPanel.value1);  // or the last count of an average would stay there
    return;
  }
  int row = 0;
  for (const std::string& text : RowsOf(values)) ShowRow(gStatusPanel.Value(row++), text);

  // A reading has only one component, so the other one's bars are put at their base row. The rows
  // are this function's own copy, and the caller's stay as they were.
  if (ModelIs(QZDD) && values.kind == Component::INPHASE) rows.conductivityBars.fill(BarBaseRow());
  if (ModelIs(QZDD) && values.kind == Component::CONDUCTIVITY) rows.inphaseBars.fill(InphaseBarBaseRow());
  UpdateQuadratureBars(rows.conductivityBars);
  UpdateInphaseBars(rows.inphaseBars);
}

}  // namespace kuv
