// The end of a logging run: its closing records, and the release of all that it holds.
#pragma once

namespace kuv {

enum class Ending {
  ASKED,     // with a data file open, the operator has to confirm it
  FORCED,    // no question; outside LOG_MONITOR the program ends too
  SHUTDOWN,  // the host is ending the program, and nobody is there to read a message
};

// False when the operator chose to stay.
bool EndLogging(Ending ending);

// The first step of every stop of recording, whatever stops it, and before the record that tells of it: what the
// run had under way, and showed, goes into the file (a frame that the reader still holds, the total station's block),
// and nothing more does until the next Go.
void EndRecording();

// Tells the operator that a record was lost, if one was and that is still news.
void ReportDataFileFailure();

}  // namespace kuv
