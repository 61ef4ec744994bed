/*
 * Supplies the wording of the profile options window for the instrument type in gBuildOptions.
 * ProfileOptionsTextsOfModel picks one of three builders: for sensors, which have no combo, for
 * channels, and for conductivity meters. A row's place in the list is also its index into the
 * edited widths, colors and show flags, so the rows must keep their order. Where portrait and
 * landscape differ, ByOrientation takes the portrait text first.
 */
#include "logging/profile_options_texts.h"

#include "core/screen_metrics.h"
#include "core/settings.h"
#include "core/text.h"

namespace kuv {
namespace {

using enum InstrumentType;
using Rows = std::vector<ProfileRowName>;

// `buttonFormat` must hold one %d, for the sensor's number from 1: " G%d" gives " G1" and " G2".
// The combo's label and items stay empty.
ProfileOptionsTexts SensorTexts(int sensors, const char* buttonFormat) {
  Rows rows;
  for (int sensor = 1; sensor <= sensors; ++sensor)
    rows.push_back({Format(buttonFormat, sensor), Format("Sensor #%d", sensor)});
  return {ByOrientation("Sensor  Show Color/Thick", "Sensor      Show      Color/Thick."), rows};
}

// The window stores the index of the chosen item as the display mode, so Linear must stay first
// and Compressed second.
ProfileOptionsTexts ChannelTexts(const Rows& rows) {
  return {ByOrientation("Channel Show Color/Thick", "Channel     Show      Color/Thick."),
          rows,
          "Amplitude",
          {ByOrientation("Linear", "Linear Profiles"), ByOrientation("Compressed", "Compressed Profiles")}};
}

ProfileOptionsTexts MeterTexts(const char* heading, const Rows& rows) {
  return {heading, rows, "Grid Lines", {"Conductivity", "Inphase"}};
}

Rows RowsOfOnePair() {
  return {{"C/V", "Cond/Vert"}, {"C/H", "Cond/Hor"}, {"I/V", "Inphase/Ver"}, {"I/H", "Inphase/Hor"}};
}

// Repeats the four rows for each spacing, all of 1.0 before those of 0.5, which makes eight. The
// first has the button "C/V/1.0" and the full name "Cond/Vert/1" in portrait or "Cond/Vert/1.0" in
// landscape.
Rows RowsOfTwoPairs() {
  Rows rows;
  for (const auto& [spacing, brief] : {std::pair("/1.0", "/1"), {"/0.5", "/.5"}})
    for (const ProfileRowName& row : RowsOfOnePair())
      rows.push_back({row.button + spacing, row.full + ByOrientation(brief, spacing)});
  return rows;
}

std::string PortraitHelp() {
  // Begins in mid-sentence because each caller puts "To use" or "To sel." before it.
  const std::string buttonsAndFrame =
      " OK/Cancel/Help\r\n    tap indicated key or use\r\n    Tab to select and Enter\r\n"
      "To change channel setup\r\n    (in frame) tap key  \r\n    or Up/Down and Enter";
  const auto withCombo = [](const char* combo, const char* rows) {
    // The combo's name fills the first %s and the sentence about the rows the second.
    return Format("To select %s\r\n    press A or Tab & Enter\r\n%s\r\n    tap or use Tab\r\n", combo, rows);
  };
  if (IsConductivityMeter()) return withCombo("Grid Lines", "To change VK parameters") + "To use" + buttonsAndFrame;
  if (IsJqFamily()) return withCombo("Amplitude", "To select VKJQ channel") + "To sel." + buttonsAndFrame;
  return "   \r\nTo select Sensor\r\n    tap or use Tab\r\nTo sel." + buttonsAndFrame + "\r\n    ";
}

std::string LandscapeHelp() {
  return Format(
      "To select %s in combo box\r\n    press A or use Tab and Enter.\r\n"
      "To change %s selection\r\n    use Tab\r\n"
      "To execute OK, Cancel, Help buttons\r\n    press indicated key or use\r\n"
      "    Tab to select and Enter to execute\r\n"
      "To change settings for selected channel\r\n    (in frame) press indicated key  \r\n"
      "    or use Up or Down keys and Enter",
      IsConductivityMeter() ? "Grid Lines" : "Amplitude", IsConductivityMeter() ? "VK parameters" : "VKJQ-VQ7 channel");
}

}  // namespace

ProfileOptionsTexts ProfileOptionsTextsOfModel() {
  // Orientation chooses the format, not the finished text: sensor 3 becomes "#3" or "Unit 3".
  const char* unit = ByOrientation("#%d", "Unit %d");
  switch (gBuildOptions.instrumentType) {
    case DOVEL: return SensorTexts(4, unit);
    case WJK: return SensorTexts(2, " G%d");
    case JWX: return SensorTexts(kMostJwxSensors, unit);
    case JQ: return ChannelTexts({{"ChT", "Channel T"}, {"ChB", "Channel B"}});
    case JQVQ7:
      return ChannelTexts({{"Ch1", "Channel 1"},
                           {"Ch2", "Channel 2"},
                           {"Ch3", "Channel 3"},
                           {ByOrientation("Ch4", "Ch4/T"), "Channel 4/T"}});
    case QZVQ7:
      return MeterTexts(ByOrientation("Md/Sep  Show Color/Thick", "Cmp/Dp/Sep  Show    Color/Thick."),
                        RowsOfTwoPairs());
    default:
      return MeterTexts(ByOrientation("Mode    Show Color/Thick", "Comp/Mode   Show      Color/Thick."),
                        RowsOfOnePair());
  }
}

// Chooses between the functions and then calls the chosen one, so the other help text is never
// built.
std::string ProfileOptionsHelp() { return ByOrientation(PortraitHelp, LandscapeHelp)(); }

}  // namespace kuv
