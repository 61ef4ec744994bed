/*
 * Shows the orientation and the values in the status panel; with one coil pair the lower two
 * fields are only filled, as the decoder's zeros there are not readings.
 */
#include "acquisition/qzvq7/fields.h"

#include "core/status_panel.h"
#include "core/text.h"

namespace kuv {

void ShowQzVq7Values(const QzVq7Values& values) {
  ShowField(gStatusPanel.orientation, std::string(1, values.OrientationLetter()), gDrawingKit.fontBold);
  for (int row = 0; row < std::ssize(values.shown); ++row) {
    if (row < 2 || HasTwoPairs()) {
      ShowValue(gStatusPanel.Value(row), Format("%-8.2f", values.shown[row]));
    } else {
      FillField(gStatusPanel.Value(row));
    }
  }
}

}  // namespace kuv
