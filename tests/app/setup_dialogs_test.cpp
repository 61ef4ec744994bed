/*
 * Drives the setup dialogs as an operator would, by keys or by touch, and then reads the settings
 * file back to see what was stored. A typical test starts a Rig with prepared settings, opens a
 * dialog by its key, edits controls by their numeric ids, closes it with OK or Esc and compares
 * SavedSettings with what it expects. The ids are the link between the tests and the dialogs,
 * since captions also occur in the menu. Many tests also check what must stay unchanged, such as a
 * value that was refused, a list without a selection or the increment of another mode.
 */
#include "bench/instruments/qzvq7.h"
#include "support/rig.h"

namespace kuv {
namespace {

using bench::ConfigPathOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using testing::Truly;

// Ids of controls in Survey Setup that several tests use; other ids stand as plain numbers where
// they are needed.
constexpr int kMode = 620;
constexpr int kRate = 621;
constexpr int kDipole = 623;
constexpr int kStationIncrement = 629;

// Each mode has an increment of its own in the settings. Whatever is neither AUTO nor WHEEL reads
// the manual one.
double IncrementOf(const Settings& settings, SurveyMode mode) {
  if (mode == SurveyMode::AUTO) return settings.stationIncrementAuto;
  return mode == SurveyMode::WHEEL ? settings.stationIncrementWheel : settings.stationIncrementManual;
}

// The menu's buttons have the captions of the dialogs, so a dialog is known by a control of its own.
bool Shows(Rig& rig, int id) {
  // StateOf throws a runtime_error for a control that is not there, and that is the answer "no".
  // Exceptions of other types still end the test.
  try {
    rig.StateOf(id);
    return true;
  } catch (const std::runtime_error&) {
    return false;
  }
}

// `key` opens the dialog from the menu, `firstField` must then have the focus, and `caption` only
// labels a failure.
struct Opened {
  const char* key;
  const char* caption;
  int firstField;
};

TEST(SetupDialogs, EachFitsEveryScreenAndOpensOnItsFirstField) {
  // One program for each set of templates.
  for (const char* program :
       {"kuv", "kuv-qz", "kuv-qzdd", "kuv-jqvq7", "kuv-dovel", "kuv-jwx", "kuv-jq", "kuv-jqvq7-krv"}) {
    for (const char* screen : kScreenSizes) {
      // The four dialogs are opened one after another in this one rig, so each has to be gone
      // before the next key can reach the menu.
      Rig rig({.program = program, .screen = screen});
      // Without a mode row, the line name is the first field here.
      const bool dovel = std::string_view(program) == "kuv-dovel";
      for (const auto& [key, caption, first] : {Opened{"S", "Survey", dovel ? 624 : kMode},
                                                {"Y", "System", 830},
                                                {"O", "Logger", 810},
                                                {"G", "GPS Port", 719}}) {
        SCOPED_TRACE(std::string(program) + " " + screen + " " + caption);
        rig.Keys(key);
        EXPECT_THAT(rig.Misfits(), IsEmpty());
        EXPECT_THAT(rig.StateOf(first), testing::Contains("focused"));
        rig.Keys("Esc");
        EXPECT_FALSE(Shows(rig, first));
      }
    }
  }
}

// `modeLabel` is null for a program whose Survey Setup has no mode row to name.
struct Called {
  const char* program;
  const char* screen;
  const char* name;       // in System Setup
  const char* portLabel;  // in Logger Setup
  const char* modeLabel;  // in Survey Setup
};

TEST(SetupDialogs, EachModelAndVariantIsCalledByItsOwnName) {
  for (const auto& [program, screen, name, portLabel, modeLabel] :
       {Called{"kuv", "480x640", "VKQZ-VQ7", "VKQZ-VQ7 Port", "VKQZ-VQ7 Mode"},
        {"kuv-jwx", "480x640", "Magnetometer GJWX", "GJWX Port", "GJWX Mode"},
        {"kuv-jwx", "320x240", "Mag GJWX", "GJWX Port", "GJWX Mode"},
        {"kuv-jqvq7", "480x640", "VKJQ-VQ7", "VKJQ-VQ7 Port", "VKJQ-VQ7 Mode"},
        {"kuv-jqvq7-q5", "480x640", "VK Sensor", "VKJQ/Q5 Port", "Q5 Mode"},
        {"kuv-wjk", "480x640", "MAG Sensors", "GRADWJK Port", nullptr}}) {
    SCOPED_TRACE(std::string(program) + " " + screen);
    // The Q5 is set for all the programs, but only kuv-jqvq7-q5 takes its names from it: kuv-jqvq7
    // is still expected to say VKJQ-VQ7.
    Rig rig({.program = program, .screen = screen, .settings = [](Settings& s) { s.jqVq7Model = JqVq7Model::Q5; }});
    rig.Keys("Y");
    EXPECT_EQ(rig.TextOf(820), name);
    rig.Keys("Esc O");
    EXPECT_EQ(rig.TextOf(801), portLabel);
    rig.Keys("Esc");
    if (modeLabel == nullptr) continue;
    rig.Keys("S");
    EXPECT_EQ(rig.TextOf(600), modeLabel);
    rig.Keys("Esc");
  }
}

TEST(SetupDialogs, ModelsWithoutASurveySetupShowNothing) {
  for (const char* program : {"kuv-type5", "kuv-rimzj"}) {
    Rig rig({.program = program});
    rig.Keys("S");
    // The station increment serves as the sign that a Survey Setup is open.
    EXPECT_FALSE(Shows(rig, kStationIncrement)) << program;
  }
}

TEST(SurveySetup, KeysAloneAndTouchAloneStoreTheSame) {
  const std::function<void(Rig&)> byKeys = [](Rig& rig) {
    // Nothing clears a field before typing, so entering it by Tab has to select its old content;
    // otherwise the 7 would be added to what was there. The mode comes first because it decides
    // what the rate field means and whether "Both" is offered.
    rig.Keys("S Down Down Tab 7 Tab Down Down Tab");
    rig.Type("A12");
    rig.Keys("Tab 2 . 5 Tab Down Tab Down Tab 1 0 Tab 0 . 5 Return");
  };
  const std::function<void(Rig&)> byTouch = [](Rig& rig) {
    rig.Press("Survey Setup");
    // Goes through the same fields in the same order as the keys above, with the same values.
    rig.Choose(kMode, "Manual");
    rig.Fill(kRate, "7");
    rig.Choose(kDipole, "Both");
    rig.Fill(624, "A12");
    rig.Fill(625, "2.5");
    rig.Choose(626, "One Way");
    rig.Choose(627, "North");
    rig.Fill(628, "10");
    rig.Fill(kStationIncrement, "0.5");
    rig.Press("OK");
  };
  for (const auto& edit : {byKeys, byTouch}) {
    // A new rig for each way, so that the second cannot pass on what the first has stored.
    Rig rig;
    edit(rig);
    EXPECT_FALSE(Shows(rig, kMode));
    const Settings saved = rig.SavedSettings();
    EXPECT_EQ(saved.surveyMode, SurveyMode::MANUAL);
    EXPECT_EQ(saved.samplesPerReading, 7);
    EXPECT_EQ(saved.dipoleMode, DipoleMode::BOTH);
    EXPECT_EQ(saved.surveyLine, "A12");
    EXPECT_EQ(saved.lineIncrement, 2.5);
    EXPECT_EQ(saved.lineSequence, LineSequence::ONE_WAY);
    EXPECT_EQ(saved.lineDirection, LineDirection::NORTH);
    EXPECT_EQ(saved.startStation, 10);
    EXPECT_EQ(saved.stationIncrementManual, 0.5);
    EXPECT_EQ(saved.stationIncrementAuto, 1) << "the increments of the other modes stay";
  }
}

TEST(SurveySetup, ALineNameIsShownAsTheFileAndTheNextStartHoldIt) {
  // Cut by its bytes, the name would keep "ü" and "Ω" on the panel and could end inside a character.
  Rig rig;
  rig.Keys("S");
  rig.Fill(624, "Süd Ω 12345678901234567890");
  rig.Press("OK");
  rig.OpenFile();
  // 23 characters are kept of the 26 typed. Each of the two characters outside the file's set
  // becomes a single "?", although it takes two bytes in UTF-8.
  constexpr const char* kStored = "S?d ? 12345678901234567";
  EXPECT_THAT(rig.Texts(), Contains(Truly([&](const std::string& shown) { return IsNameOrItsEnd(shown, kStored); })));
  // "L" and the first eight characters of the stored name, padded to the width of a record.
  EXPECT_THAT(rig.RecordsOf("L"), ElementsAre("LS?d ? 12                 ")) << "the line record has room for 8";
  EXPECT_EQ(rig.SavedSettings().surveyLine, kStored);
}

// What the operator typed into a field of a mode, what is then stored, and what the field shows once it is left.
struct Typed {
  // `interval`, `samples` and `increment` are all compared for each row, so a row also shows that
  // the settings it did not edit kept their values. A null `shown` skips the check of the field's
  // text.
  SurveyMode mode;
  int field;
  const char* text;
  float interval;
  int samples;
  double increment;  // of that mode
  const char* shown = nullptr;
};

TEST(SurveySetup, AFieldsLimitsHoldWhenItIsLeftAndAtOkAndNothingUnusableIsStored) {
  using enum SurveyMode;
  // In Auto the rate is readings per second and is stored as an interval, so "4" gives 1 / 4 =
  // 0.25. Zero and text give an interval of 1, while "-5", "1e999" and "1e9" leave the 0.2 of
  // before. In Manual the same field holds samples and is limited to 1 to 100, so 500 becomes 100.
  // An increment of 0 goes back to 1 and is shown so, but "1e39" stays on show while 0.2 is
  // stored.
  for (const Typed& typed : {Typed{AUTO, kRate, "4", 0.25F, 10, 1},
                             {AUTO, kRate, "0", 1, 10, 1},
                             {AUTO, kRate, "none", 1, 10, 1},
                             {AUTO, kRate, "-5", 0.2F, 10, 1},
                             {AUTO, kRate, "1e999", 0.2F, 10, 1},
                             {AUTO, kRate, "1e9", 0.2F, 10, 1},  // an interval that the file would round to 0
                             {MANUAL, kRate, "500", 0.2F, 100, 2},
                             {MANUAL, kRate, "0", 0.2F, 1, 2},
                             {AUTO, kStationIncrement, "0.75", 0.2F, 10, 0.75, "0.75"},
                             {AUTO, kStationIncrement, "-0.5", 0.2F, 10, -0.5, "-0.5"},
                             {AUTO, kStationIncrement, "0", 0.2F, 10, 1, "1.000"},
                             {WHEEL, kStationIncrement, "1e39", 0.2F, 10, 0.2, "1e39"}}) {
    SCOPED_TRACE(std::string(typed.text) + " in field " + std::to_string(typed.field));
    Rig rig({.settings = [&](Settings& s) { s.surveyMode = typed.mode; }});
    rig.Keys("S");
    rig.Fill(typed.field, typed.text);
    // Leaves the field, which applies its limits a first time; OK below applies them again.
    rig.Keys("Tab");
    if (typed.shown != nullptr) {
      EXPECT_EQ(rig.TextOf(typed.field), typed.shown);
    }
    rig.Press("OK");
    const Settings saved = rig.SavedSettings();
    // The file must also load again without being taken for damaged.
    EXPECT_FALSE(saved.corrupt);
    EXPECT_EQ(saved.readingInterval, typed.interval);
    EXPECT_EQ(saved.samplesPerReading, typed.samples);
    EXPECT_EQ(IncrementOf(saved, typed.mode), typed.increment);
  }
}

TEST(SurveySetup, AModeAndARateThatTheDialogDoesNotOfferAreAutoAndAsTheyWere) {
  // The Dovel array and the gradiometer have neither a mode nor a rate row, and the Q5's rate field reads "See
  // System" beneath a mode list that it cannot leave.
  for (const char* program : {"kuv-dovel", "kuv-wjk", "kuv-jqvq7-q5"}) {
    // The file starts with Manual and 0.5, neither of which is what the dialog would store by
    // itself: an AUTO afterwards comes from OK, and a 0.5 was left alone.
    Rig rig({.program = program, .settings = [](Settings& s) {
               s.jqVq7Model = JqVq7Model::Q5;
               s.surveyMode = SurveyMode::MANUAL;
               s.readingInterval = 0.5F;
             }});
    rig.Keys("S");
    rig.Fill(624, "B7");
    rig.Press("OK");
    const Settings saved = rig.SavedSettings();
    EXPECT_EQ(saved.surveyLine, "B7") << program;
    EXPECT_EQ(saved.surveyMode, SurveyMode::AUTO) << program;
    EXPECT_EQ(saved.readingInterval, 0.5F) << program;
  }
}

TEST(SurveySetup, EachModeShowsItsOwnRateAndIncrementAndOkStoresOnlyTheChosenOnes) {
  for (const char* screen : {"480x640", "640x480"}) {
    Rig rig({.screen = screen, .settings = [](Settings& s) { s.surveyMode = SurveyMode::WHEEL; }});
    rig.Keys("S");
    EXPECT_EQ(rig.TextOf(kRate), "Not Available");
    EXPECT_THAT(rig.StateOf(kRate), testing::Contains("readonly"));
    // The narrower screen has the shorter label.
    EXPECT_EQ(rig.TextOf(609), std::string(screen) == "480x640" ? "Wheel I." : "Wheel Inc.");
    EXPECT_EQ(rig.TextOf(kStationIncrement), "0.200");

    rig.Fill(kStationIncrement, "0.25");
    rig.Choose(kMode, "Auto");
    EXPECT_EQ(rig.TextOf(kStationIncrement), "1.000");
    // This edit is meant to be lost: the change to Wheel and back fills the field from the stored
    // interval again, 1 / 0.2 = 5.00. The increments behave differently and keep their edits while
    // the dialog is open.
    rig.Fill(kRate, "3");
    rig.Choose(kMode, "Wheel");
    EXPECT_EQ(rig.TextOf(kStationIncrement), "0.250") << "the edited increment of the mode comes back";
    rig.Choose(kMode, "Auto");
    EXPECT_EQ(rig.TextOf(kRate), "5.00") << "the stored rate, not the edited one";
    rig.Fill(kStationIncrement, "1.5");
    rig.Press("OK");

    const Settings saved = rig.SavedSettings();
    EXPECT_EQ(saved.surveyMode, SurveyMode::AUTO);
    EXPECT_EQ(saved.readingInterval, 0.2F);
    EXPECT_EQ(saved.stationIncrementAuto, 1.5);
    // The 0.25 typed for Wheel is dropped, because Auto was the mode when OK was pressed.
    EXPECT_EQ(saved.stationIncrementWheel, 0.2);
  }
}

TEST(SurveySetup, TheCoilsFollowTheModeAndCancelKeepsThem) {
  const auto manual = [](Component component, DipoleMode dipole) {
    // Captures by value, since the returned function runs after the parameters of `manual` are
    // gone.
    return [=](Settings& s) {
      s.surveyMode = SurveyMode::MANUAL;
      s.component = component;
      s.dipoleMode = dipole;
    };
  };
  {
    Rig rig({.program = "kuv-qz", .settings = manual(Component::INPHASE, DipoleMode::BOTH)});
    rig.Keys("S");
    EXPECT_THAT(rig.EntriesOf(622), ElementsAre("Both", "Inphase", "Conductivity"));
    rig.Choose(kMode, "Auto");
    EXPECT_THAT(rig.EntriesOf(622), ElementsAre("Inphase", "Conductivity"));
    // Inphase is in the shorter list too and so stays chosen. The dipole's "Both" is not offered
    // in Auto and gives way to Vertical.
    EXPECT_EQ(rig.TextOf(622), "Inphase");
    EXPECT_EQ(rig.TextOf(kDipole), "Vertical");
    rig.Press("OK");
    EXPECT_EQ(rig.SavedSettings().component, Component::INPHASE);
    EXPECT_EQ(rig.SavedSettings().dipoleMode, DipoleMode::VERTICAL);
  }
  {
    // The VKZJ's list is the same in every mode, so the operator's choice in it outlives a change of mode.
    Rig rig({.program = "kuv-zj", .settings = [](Settings& s) { s.component = Component::BOTH; }});
    rig.Keys("S");
    rig.Choose(622, "Inphase");
    rig.Choose(kMode, "Manual");
    EXPECT_EQ(rig.TextOf(622), "Inphase");
    rig.Press("OK");
    EXPECT_EQ(rig.SavedSettings().component, Component::INPHASE);
  }
  {
    Rig rig({.settings = manual(Component::BOTH, DipoleMode::BOTH)});
    rig.Keys("S");
    rig.Choose(kMode, "Auto");
    // The change to Auto has already moved the dipole away from "Both" in the dialog; Esc must
    // keep that out of the file.
    rig.Keys("Esc");
    EXPECT_EQ(rig.SavedSettings().dipoleMode, DipoleMode::BOTH);
    EXPECT_EQ(rig.SavedSettings().surveyMode, SurveyMode::MANUAL);
  }
}

TEST(SurveySetup, AListWithoutASelectionLeavesItsSetting) {
  // "Both" is offered in Manual mode alone.
  Rig rig({.settings = [](Settings& s) { s.dipoleMode = DipoleMode::BOTH; }});
  rig.Keys("S");
  // Opening the dialog leaves the list blank instead of choosing a substitute, unlike a change of
  // mode inside the dialog, which falls back to Vertical. The blank is what tells OK to leave the
  // setting.
  EXPECT_EQ(rig.TextOf(kDipole), "");
  rig.Press("OK");
  EXPECT_EQ(rig.SavedSettings().dipoleMode, DipoleMode::BOTH);
}

TEST(SystemSetup, StoresTheModelAndTheOffsetsThatHoldNumbers) {
  Rig rig;
  rig.Keys("Y");
  EXPECT_THAT(rig.EntriesOf(831), ElementsAre("VKQZ-VQ7-1", "VKQZ-VQ7"));
  rig.Choose(831, "VKQZ-VQ7-1");
  rig.Fill(833, "1.25");
  // Too large for a double, so it is read as infinite and not as a number to store.
  rig.Fill(834, "1e999");
  rig.Choose(830, "Disabled");
  rig.Press("OK");
  const Settings saved = rig.SavedSettings();
  EXPECT_EQ(saved.qzVq7Model, QzVq7Model::ONE_PAIR);
  EXPECT_EQ(saved.gpsOffsetX, 1.25F);
  EXPECT_EQ(saved.gpsOffsetY, 0) << "a number that is not finite leaves the offset";
  EXPECT_FALSE(saved.instrumentEnabled);
}

TEST(SystemSetup, TheMagnetometerShowsAndStoresTheSensorsInUse) {
  Rig rig({.program = "kuv-jwx"});
  rig.Keys("Y");
  rig.Choose(831, "3 Sensors");
  std::vector<std::string> shown;
  // Sensors beyond the three in use read "N/A" and are disabled. The first is disabled as well,
  // though it shows its offset of 0.
  for (int id = 835; id <= 840; ++id) shown.push_back(rig.TextOf(id));
  EXPECT_THAT(shown, ElementsAre("0.00", "1.00", "2.00", "N/A", "N/A", "N/A"));
  EXPECT_THAT(rig.StateOf(835), testing::Contains("disabled"));
  EXPECT_THAT(rig.StateOf(838), testing::Contains("disabled"));
  rig.Fill(837, "2.5");
  rig.Press("OK");
  const Settings saved = rig.SavedSettings();
  EXPECT_EQ(saved.jwxSensorCount, 3);
  // Only the third offset was edited. The last three keep their stored 3, 4 and 5, so the "N/A" on
  // show is not written over them.
  EXPECT_THAT(saved.jwxSensorOffset, ElementsAre(0, 1, 2.5, 3, 4, 5));
}

TEST(SystemSetup, TheQ5HasADecimationInPlaceOfASensorSize) {
  Rig rig({.program = "kuv-jqvq7-q5"});
  rig.Keys("Y");
  EXPECT_EQ(rig.TextOf(822), "Sensor Size");
  // Choosing the model changes both the label and the list, so it has to come before the
  // decimation is chosen.
  rig.Choose(831, "Tarsk Q5");
  EXPECT_EQ(rig.TextOf(822), "Decimation");
  EXPECT_THAT(rig.EntriesOf(832), ElementsAre("None", "2", "3", "4", "5"));
  rig.Choose(832, "4");
  rig.Press("OK");
  EXPECT_EQ(rig.SavedSettings().jqVq7Model, JqVq7Model::Q5);
  // The factor itself is stored, not its place in the list, which would be 3.
  EXPECT_EQ(rig.SavedSettings().q5Decimation, 4);
}

TEST(LoggerSetup, TheMarkerListHasNoCom6AndTheDataOutputIsStored) {
  Rig rig;
  rig.Keys("O");
  EXPECT_THAT(rig.EntriesOf(814), testing::Contains("any non numeric key"));
  rig.Choose(816, "COM7:");
  rig.Choose(950, "Enabled");
  rig.Choose(953, "115200");
  rig.Choose(811, "US Survey Feet");
  rig.Press("OK");
  const Settings saved = rig.SavedSettings();
  // COM7 is stored as its number less one.
  EXPECT_EQ(saved.extMarkerPort, 6);
  EXPECT_TRUE(saved.dataOutput);
  EXPECT_EQ(saved.outBaudIndex, 5);
  EXPECT_EQ(saved.units, LengthUnit::US_FEET);

  Rig other({.program = "kuv-qz"});
  other.Keys("O");
  // The wording of the first entry depends on the program.
  EXPECT_EQ(other.EntriesOf(814).front(), "any key");
}

TEST(LoggerSetup, AResetAnsweredNoChangesNothingAndYesDeletesTheFileAndEnds) {
  Rig rig({.settings = [](Settings& s) { s.qzVq7CondOffset1 = 12.5F; }});
  // Worked out beforehand, because the program has ended by the time the file is looked for.
  const std::filesystem::path file = ConfigPathOf(rig.program, rig.device.Storage());
  rig.Keys("O Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab");
  EXPECT_THAT(rig.StateOf(800), testing::Contains("focused"));
  rig.Keys("Return");
  EXPECT_TRUE(rig.Sees("Press YES to reset to program default settings, the program will close."));
  rig.Press("No");
  EXPECT_TRUE(Shows(rig, 810));
  // 12.5 was put there to differ from the default, so a reset that went ahead in spite of "No"
  // would show.
  EXPECT_EQ(rig.SavedSettings().qzVq7CondOffset1, 12.5F);

  rig.Press("Reset to Default Settings");
  // Return alone confirms, so "Yes" has the focus when the question opens.
  rig.Keys("Return");
  // The reset ends the program in the normal way, with exit code 0.
  EXPECT_EQ(rig.WaitForExit(), 0);
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(GpsPortSetup, TheInputTypeChoosesTheUnitsAndTheWarningLabels) {
  Rig rig({.screen = "320x240"});
  rig.Keys("G");
  // The units list exists only for the RTS types; it is absent here and again after the change to
  // LLQ.
  EXPECT_FALSE(Shows(rig, 731));
  EXPECT_EQ(rig.TextOf(922), "HDOP");
  rig.Choose(720, "RTS pGGA");
  EXPECT_EQ(rig.TextOf(709), "RTS units");
  EXPECT_THAT(rig.EntriesOf(731), ElementsAre("m or ft", "US Feet"));
  for (const int label : {920, 921, 922, 923}) EXPECT_EQ(rig.TextOf(label), "N/A");
  rig.Choose(720, "RTS Trimble");
  EXPECT_THAT(rig.EntriesOf(731), ElementsAre("meters", "feet", "US Feet"));
  rig.Choose(731, "US Feet");
  rig.Choose(720, "LLQ");
  EXPECT_FALSE(Shows(rig, 731));
  EXPECT_EQ(rig.TextOf(922), "Quality m");
  // The list is filled anew when the type comes back, so the unit is chosen again before OK.
  rig.Choose(720, "RTS Trimble");
  rig.Choose(731, "feet");
  rig.Press("OK");
  EXPECT_EQ(rig.SavedSettings().gpsInputType, GpsInputType::RTS_TRIMBLE);
  // The place of "feet" in meters, feet, US Feet, counted from 0.
  EXPECT_EQ(rig.SavedSettings().rtsTrimbleUnits, 1);
}

TEST(GpsPortSetup, OkStoresEverySettingAndCancelSavesTheFileAllTheSame) {
  Rig rig({.settings = [](Settings& s) { s.gpsMinQuality = 12; }});  // beyond the list, yet no fault in the file
  rig.Keys("G");
  rig.Choose(719, "Enabled");
  rig.Choose(721, "COM5:");
  rig.Choose(722, "38400");
  rig.Choose(723, "Odd");
  rig.Choose(724, "7");
  rig.Choose(725, "2");
  rig.Choose(730, "2 Hz");
  rig.Choose(927, "3");
  rig.Fill(926, "2.5");
  rig.Choose(933, "Equal");
  rig.Press("OK");
  const Settings saved = rig.SavedSettings();
  EXPECT_TRUE(saved.gpsEnabled);
  // Most of these settings hold the place in the list, counted from 0: COM5 is 4, 7 data bits are
  // 0, 2 stop bits are 1. The least number of satellites is stored as the number itself.
  EXPECT_EQ(saved.gpsPortIndex, 4);
  EXPECT_EQ(saved.gpsBaudIndex, 3);
  EXPECT_EQ(saved.gpsParityIndex, 2);
  EXPECT_EQ(saved.gpsDataBitsIndex, 0);
  EXPECT_EQ(saved.gpsStopBitsIndex, 1);
  EXPECT_EQ(saved.gpsDisplayRate, 1);
  EXPECT_EQ(saved.gpsMinSatellites, 3);
  EXPECT_EQ(saved.gpsMaxDop, 2.5F);
  EXPECT_EQ(saved.gpsMinQuality, 12) << "a list without a selection leaves its setting";

  // With the file gone, the settings read at the end can only come from a file written on closing.
  // It must hold the 2.5 of before and not the 7 just typed.
  std::filesystem::remove(ConfigPathOf(rig.program, rig.device.Storage()));
  rig.Keys("G");
  rig.Fill(926, "7");
  rig.Press("×");
  EXPECT_EQ(rig.SavedSettings().gpsMaxDop, 2.5F);
}

TEST(GpsPortSetup, EnablingGpsHasTheNextRunOpenOnTheMap) {
  // Each call has a rig of its own, so the three pictures differ only by how GPS came to be
  // enabled.
  const auto curveOfRun = [](bool gpsAtStart, bool enableInDialog) {
    Rig rig({.settings = [=](Settings& s) { s.gpsEnabled = gpsAtStart; }});
    if (enableInDialog) {
      rig.Keys("G");
      rig.Choose(719, "Enabled");
      rig.Press("OK");
    }
    rig.Keys("L");
    return rig.Look("CurveWnd");
  };
  const bench::Picture map = curveOfRun(true, false);
  // Shows first that the map can be told from the other view; otherwise the equality below would
  // prove nothing.
  EXPECT_FALSE(map == curveOfRun(false, false));
  EXPECT_TRUE(map == curveOfRun(false, true));
}

TEST(GpsWarningMask, FitsEveryScreenWhileReadingsArriveAndOkStoresTheMask) {
  for (const char* screen : kScreenSizes) {
    SCOPED_TRACE(screen);
    Rig rig({.screen = screen, .settings = [](Settings& s) { s.gpsInputType = GpsInputType::GLL; }});
    rig.OpenFile();
    rig.Keys("W");
    EXPECT_THAT(rig.Misfits(), IsEmpty());
    EXPECT_THAT(rig.StateOf(924), testing::Contains("focused"));
    EXPECT_EQ(rig.TextOf(922), "N/A");
    EXPECT_THAT(rig.EntriesOf(933), ElementsAre("Equal/Above", "Equal only"));
    // Makes sure that the number is not on the screen yet, so that seeing it below is due to the
    // frame.
    EXPECT_FALSE(rig.Sees("250.00"));
    rig.FromInstrument(bench::QzVq7FrameOf(bench::kVertical, 250, 5));
    EXPECT_TRUE(rig.Sees("250.00")) << "the reading is shown beneath the dialog";
    rig.Choose(933, "Equal only");
    rig.Choose(925, "DGPS");
    // An emptied field is stored as 0; it does not keep the earlier limit.
    rig.Fill(926, "");
    rig.Press("OK");
    const Settings saved = rig.SavedSettings();
    EXPECT_EQ(saved.gpsMinQuality, 1);
    EXPECT_EQ(saved.gpsMaxDop, 0);
  }
}

}  // namespace
}  // namespace kuv
