// Opening the four serial ports from the settings. Each opener leaves its port, open or not, in gPorts.
#pragma once

#include "platform/serial_port.h"

namespace kuv {

int InstrumentComNumber();
int GpsComNumber();
int OutputComNumber();
int MarkerComNumber();  // 0 without an external marker

// With the line settings of the model or its variant.
bool OpenInstrumentPort();

bool OpenOutputPort();
bool OpenExtMarkerPort();

// The only one that tells the operator of a failure itself.
bool OpenGpsPort();

// A marker on the instrument's own port is read by the instrument's reader.
bool HasOwnMarkerPort();

// Keeps gInstrumentLink.markerLineStatus: the modem status as of the last change of CTS.
void ExtMarkerThread(const platform::SerialPort& port);

}  // namespace kuv
