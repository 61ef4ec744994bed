// The logging screen's buttons: four while monitoring, four others in stand-by, and Pause alone while logging.
#pragma once

#include "platform/window.h"

namespace kuv {

// The buttons of each set count from here, so a press is told by its position and the state.
inline constexpr int kFirstButtonId = 460;

void CreateButtons(const platform::Window& parent);

// The set of the state in force, with the highlight on its first button.
void ShowButtons();

// Forwards or backwards by one, and round at the ends.
void MoveButtonFocus(int step);

// A VKJQ-VQ7 has no use for File, Null and Menu until it has normalized.
void EnableButtonsForNewRun();

// Of the set in force. A disabled button's command waits, whether it is touched, pressed by Enter or given by a key.
bool ButtonIsEnabled(int index);

}  // namespace kuv
