// What Go and Pause do to the instrument's side: the pace of the hand-overs, the timer, and wheel mode.
#pragma once

namespace kuv {

// False when the instrument did not answer the command into or out of wheel mode. Both readers are then parked.
bool SwitchLinkToLogging();
bool SwitchLinkToStandby();

// After a switch that failed: stand-by's reader, its poll and the connection watch, which takes the port anew while
// the instrument stays silent. The next Go tries wheel mode again.
void ResumeNormalLink();

// Drops what a Q5 has sent while a command kept the operator busy. Does nothing for other models.
void ResetQ5();

// Tells the VKJQ to measure with the gain 'H' or 'L', on its port opened anew. A gain in force already is not sent.
void SwitchGain(char gainCode);

}  // namespace kuv
