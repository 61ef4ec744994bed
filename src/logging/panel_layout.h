// The rectangles of the status panel, each as wide as the widest text that it can show.
#pragma once

namespace kuv {

void LayoutLoggingFields();         // landscape, with full labels
void LayoutLoggingFieldsCompact();  // portrait

// The magnetometer's value and count fields, for its number of sensors.
void LayoutSensorRows();

}  // namespace kuv
