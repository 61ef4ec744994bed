#include "resources/dialogs/plot_scales.h"

#include "resources/dialogs/rows.h"

namespace kuv::resources {
namespace {

using platform::RectAt;

const Row kMinimum = EditRow(781, "Minimum:", IDC_DISPLAY_MIN);
const Row kMaximum = EditRow(782, "Maximum:", IDC_DISPLAY_MAX);

}  // namespace

DialogTemplate GetNewProfileScale() {
  return {"Enter Scale", {90, 40}, Rows({10, 5, 40, 35, 17, 14}, {kMinimum, kMaximum})};
}

DialogTemplate GetNewProfileScaleZJ() {
  return {"Enter Profile/Bar Scale",
          {112, 75},
          Join({Label(785, RectAt(14, 3, 40, 10), "Conductivity"), Rows({21, 12, 40, 35}, {kMinimum, kMaximum}),
                Label(786, RectAt(14, 39, 40, 10), "Inphase"),
                Rows({21, 48, 40, 35},
                     {EditRow(787, "Minimum:", IDC_INPHASE_MIN), EditRow(788, "Maximum:", IDC_INPHASE_MAX)})})};
}

DialogTemplate GetNewSpeedScale() {
  return {"Speed Bar Scale",
          {100, 44},
          Join({Rows({15, 7, 40, 35, 14}, {EditRow(902, "Max Speed:", IDC_SPEED_MAX)}),
                Note(900, RectAt(5, 23, 90, 9), {"Speed units as selected", "in Logger Setup dialog"})})};
}

}  // namespace kuv::resources
