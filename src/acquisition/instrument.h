// The instrument of this build, from the start of a run to its end.
#pragma once

namespace kuv {

// Opens the port, checks the link, starts the readers and sets the timer. On failure it tells the operator,
// and leaves it to StopInstrument to release what it had got.
bool StartInstrument();

// Closes the instrument, marker and output ports, and ends their threads and the timer.
void StopInstrument();

// Closes the port and ends its readers, opens it again `closedMs` later and, after `openedMs` more, repeats the
// command for normal mode and starts new readers. When any of that fails, the silence goes on and the connection
// watch deals with it.
void ReconnectInstrument(int closedMs, int openedMs = 0);

// The instrument sets the pace and sends without being asked: a conductivity meter, or the VKJQ family on a
// free-running link.
bool RunsFree();

// The period of IDT_LOGGING for the model and the logging state. On a polled link it paces the readings.
int LinkTimerPeriod(bool logging);
void SetLinkTimer(int periodMs);

// Before the run's state changes: the frames whose last byte has come are handled first, though the reader may still
// be waiting for the end of their burst to be sure of them, and those that come later are left for after the
// change. It waits no longer than the end of a burst takes.
void TakeInFramesOnTheirWay();

// The next reading is the first of the station in force.
void RestartStations();

// Draws the current line's profile over the grid, when there is a data file.
void RedrawLineProfile();

}  // namespace kuv
