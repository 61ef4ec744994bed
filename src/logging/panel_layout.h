// The rectangles of the status panel, each as wide as the widest text that it can show.
#pragma once

namespace kuv {

void LayoutLoggingFields();         // landscape, with full labels
void LayoutLoggingFieldsCompact();  // portrait

// The magnetometer's value and count fields, for its number of sensors.
void LayoutSensorRows();

// The least height of a row of five or six sensors, whose digits stand in the small font, whole and apart from the
// next row's.
int LeastSensorRowHeight();

}  // namespace kuv
