/*
 * Works out how channel values are scaled and which slots the profile shows. SelectProfileRows may
 * set gridComponent, which ComputePlotScales reads through ProfileGridRange, so the scales have to
 * be computed after the rows are selected for the grid to follow. ReadingsPerStation goes by the
 * same survey settings but leaves gPlotSetup alone.
 */
#include "core/plot_setup.h"

#include "core/screen_metrics.h"

namespace kuv {
namespace {

using enum InstrumentType;

constexpr int kSlotsPerPair = 4;
constexpr int kQj3Slots = 6;

bool IsManual() { return gSettings.surveyMode == SurveyMode::MANUAL; }

// "Both" takes two readings with the instrument turned or switched in between, which only Manual mode allows.
template <typename Choice>
bool Includes(Choice chosen, Choice wanted) {
  return chosen == wanted || (chosen == Choice::BOTH && IsManual());
}

// Slot 6, for example, leaves 2 when divided by 4, so it is in-phase; it is even, so vertical; and
// it is above 3, so it belongs to the second pair.
bool IsMeasured(int slot) {
  const bool inphase = slot % kSlotsPerPair >= 2;
  const bool ofDipole = Includes(gSettings.dipoleMode, slot % 2 == 0 ? DipoleMode::VERTICAL : DipoleMode::HORIZONTAL);
  const bool ofComponent = Includes(gSettings.component, inphase ? Component::INPHASE : Component::CONDUCTIVITY);
  const bool ofFirstPair = slot < kSlotsPerPair;
  switch (gBuildOptions.instrumentType) {
    // In-phase needs only a matching dipole, while conductivity also needs the component to be
    // BOTH, here in every survey mode.
    case ZJ: return ofFirstPair && ofDipole && (inphase || gSettings.component == Component::BOTH);
    case QZB: return ofFirstPair && ofDipole;
    case QZDD: return ofFirstPair && ofComponent;
    case QZ: return ofFirstPair && ofDipole && ofComponent;
    // These slots do not follow the pair layout. Outside Manual mode the dipole mode's index is
    // itself the one slot measured.
    case QJ3: return slot < kQj3Slots && (IsManual() || slot == Index(gSettings.dipoleMode));
    case TYPE5:
    case RIMZJ: return slot == 0 || slot == 2;
    case QZVQ7: return ofDipole && (ofFirstPair || gSettings.qzVq7Model != QzVq7Model::ONE_PAIR);
    default: return false;
  }
}

}  // namespace

void ComputePlotScales() {
  const ScreenMetrics& screen = gScreenMetrics;
  PlotSetup& plot = gPlotSetup;
  plot.profileGain = FirstRange().Gain(screen.curveHeight);
  plot.barGain = FirstRange().Gain(screen.barsHeight);
  plot.inphaseProfileGain = InphaseRange().Gain(screen.curveHeight);
  plot.inphaseBarGain = InphaseRange().Gain(screen.barsHeight);
  // The speed bar runs sideways, so its gain comes from the width of the curve area.
  plot.speedBarGain = DisplayRange{gSettings.speedMin, gSettings.speedMax}.Gain(screen.curveWidth);
  plot.barBase = BarBaseOf(FirstRange());
  plot.inphaseBarBase = BarBaseOf(InphaseRange());
  plot.profileGridRows = ComputeGridRows(screen.curveHeight, ProfileGridRange());
  plot.barGridRows = ComputeGridRows(screen.barsHeight, FirstRange());
  plot.inphaseBarGridRows = ComputeGridRows(screen.barsHeight, InphaseRange());
}

void SelectProfileRows() {
  for (int slot = 0; slot < kChannels; ++slot)
    gPlotSetup.activeRows[slot] = gSettings.channelShown[slot] && IsMeasured(slot);
  // In Manual mode the grid keeps the component it had.
  if (IsManual()) return;
  if (ModelIs(ZJ, QZB, QZDD, QZ) && gSettings.component == Component::INPHASE) gPlotSetup.gridComponent = 1;
  if (ModelIs(QZB, QZDD, QZ) && gSettings.component == Component::CONDUCTIVITY) gPlotSetup.gridComponent = 0;
}

int ReadingsPerStation() {
  if (!IsManual()) return 1;
  if (ModelIs(QJ3)) return Index(gSettings.dipoleMode) + 1;
  // The two factors multiply: a QZ with both dipoles and both components takes 2 * 2 = 4 readings.
  const int dipoles = ModelIs(ZJ, QZB, QZ, QZVQ7) && gSettings.dipoleMode == DipoleMode::BOTH ? 2 : 1;
  const int components = ModelIs(QZDD, QZ) && gSettings.component == Component::BOTH ? 2 : 1;
  return dipoles * components;
}

}  // namespace kuv
