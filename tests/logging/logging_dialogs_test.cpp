/*
 * Drives the logging screen's dialogs by keys and touch, and checks the texts they show, the
 * records they add to the data file and the settings they save. Each test sets up a rig with the
 * settings it needs, opens a dialog, enters values and reads the outcome back through the rig.
 * Texts are read before OK where the dialog's own corrections matter, and settings after it, since
 * the two can differ.
 */
#include <fstream>

#include "bench/instruments/qzvq7.h"
#include "bench/programs.h"
#include "core/text.h"
#include "support/rig.h"

namespace kuv {
namespace {

using namespace bench;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using testing::Truly;

// The numbers by which the rig finds a dialog's fields to read, fill or choose from. They have to
// match the dialogs' own.
constexpr int kCurrentLine = 651;
constexpr int kNewLine = 674;
constexpr int kLineIncrement = 675;
constexpr int kSequence = 676;
constexpr int kDirection = 677;
constexpr int kStartStation = 678;
constexpr int kStationIncrement = 679;
constexpr int kMapScale = 849;
constexpr int kGridInterval = 850;
constexpr int kCoordinates = 961;

void OpenCoordinates(Rig& rig) {
  for (const char* item : {"Menu", "Display Options", "Coordinates"}) rig.Press(item);
}

TEST(LoggingDialogs, EachFitsEveryScreenWhileReadingsGoOnBeneathIt) {
  struct Dialog {
    std::function<void(Rig&)> open;
    const char* caption;
  };
  const auto key = [](const char* names) { return [names](Rig& rig) { rig.Keys(names); }; };
  const Dialog dialogs[] = {{key("L"), "New Line"},
                            {key("N"), "New Station"},
                            {key("C"), "Enter Comment"},
                            {key("S"), "Enter Map Scale"},
                            {key("P"), "Enter Profile/Bar Scale"},
                            {key("B"), "Speed Bar Scale"},
                            {key("M Y C"), "Display Coordinates"}};  // by the menu's underlined letters
  // One rig serves all dialogs of a screen size, so each dialog must close properly for the next
  // to open.
  for (const std::string screen : kScreenSizes) {
    Rig rig({.screen = screen});
    rig.OpenFile();
    for (int shown = 0; const auto& [open, caption] : dialogs) {
      SCOPED_TRACE(screen + " " + caption);
      open(rig);
      EXPECT_TRUE(rig.Sees(caption));
      EXPECT_THAT(rig.Misfits(), IsEmpty());
      // Each dialog gets a reading of its own, 110 for the first and 170 for the seventh, so that
      // a number left from the dialog before can't pass for a new one. The counter goes up here
      // and is only read in the next line.
      rig.FromInstrument(QzVq7FrameOf(kVertical, 100 + 10 * ++shown, 5));
      EXPECT_TRUE(rig.Sees(Format("%d.00", 100 + 10 * shown)));
      rig.Keys("Escape");
      EXPECT_FALSE(rig.Sees(caption));
    }
  }
}

TEST(LoggingDialogs, NewLineProposesTheNextLineBySequence) {
  struct Case {
    LineSequence sequence;
    const char* line;
    std::vector<std::string> proposal;  // line, start station, station increment, direction
  };
  for (const auto& [sequence, line, proposal] :
       {Case{LineSequence::ALTERNATE, "12", {"13.00", "47.500", "-0.500", "South"}},
        {LineSequence::ONE_WAY, "12", {"13.00", "46.500", "0.500", "North"}},
        {LineSequence::ONE_WAY, "A1", {"1.00", "46.500", "0.500", "North"}}}) {
    Rig rig({.settings = [&](Settings& s) {
      EveryFrame(s);
      s.lineSequence = sequence;
      s.surveyLine = line;
      s.startStation = 46.5;
      s.stationIncrementAuto = 0.5;
      s.lineDirection = LineDirection::NORTH;
    }});
    rig.StartLogging();
    rig.FromInstrument(kFrame + kFrame + kFrame);
    rig.Keys("Return L");
    EXPECT_THAT(rig.Texts(), testing::IsSupersetOf({line, "47.500"}));
    EXPECT_EQ((std::vector{rig.TextOf(kNewLine), rig.TextOf(kStartStation), rig.TextOf(kStationIncrement),
                           rig.TextOf(kDirection)}),
              proposal);
    rig.Keys("Return G");
    rig.FromInstrument(kFrame + kFrame);
    // The record holds only the direction's first letter, so South with -0.500 gives "AS" and then
    // the increment, set to the right in its eleven places.
    EXPECT_THAT(rig.RecordsOf("LBA").back(), StartsWith(Format("A%c      %11s", proposal[3][0], proposal[2].c_str())));
    EXPECT_EQ(rig.RecordsOf("L").back(), "L" + Padded(proposal[0], 25));
    // Two frames make one step: 47.5 - 0.5 and 46.5 + 0.5 both show 47.00.
    EXPECT_TRUE(rig.Sees(Format("%.2f", std::stod(proposal[1]) + std::stod(proposal[2]))))
        << "the line's first reading stays at its start station";
    EXPECT_EQ(rig.SavedSettings().surveyLine, proposal[0]);
  }
}

// Two lines that differ only at their ends stay apart where the name is too long for its place.
TEST(LoggingDialogs, ALongLineNameKeepsItsEndOnTheScreenAndInNewLine) {
  constexpr const char* kLine = "WWWWWWWWWWWWWWWWWWWWW23";
  // IsNameOrItsEnd allows a shortened name, and the test for W23 makes sure that the digits
  // survive. A name cut at its right would show nothing but W.
  const auto isLine = [](const std::string& shown) { return IsNameOrItsEnd(shown, kLine) && shown.ends_with("W23"); };
  for (const std::string screen : kScreenSizes) {
    SCOPED_TRACE(screen);
    Rig rig({.screen = screen, .settings = [&](Settings& s) { s.surveyLine = kLine; }});
    rig.OpenFile();
    EXPECT_THAT(rig.Texts(), Contains(Truly(isLine)));
    rig.Keys("L");
    EXPECT_TRUE(isLine(rig.TextOf(kCurrentLine))) << rig.TextOf(kCurrentLine);
    EXPECT_THAT(rig.Misfits(), IsEmpty());
  }
}

TEST(LoggingDialogs, NewLineTakesItsValuesByKeysAloneOrByTouchAlone) {
  // The keys rely on the order of the fields: line, line increment, sequence, direction, start
  // station, station increment. In the two lists Space, Down and Return move the choice one entry
  // on.
  const std::function<void(Rig&)> byKeys = [](Rig& rig) {
    rig.Keys("L");
    rig.Type("7");
    rig.Keys("Tab");
    rig.Type("2");
    rig.Keys("Tab Space Down Return Tab Space Down Return Tab");
    rig.Type("100");
    rig.Keys("Tab");
    rig.Type("0.5");
    rig.Keys("Return");
  };
  const std::function<void(Rig&)> byTouch = [](Rig& rig) {
    for (const char* item : {"Menu", "New Line"}) rig.Press(item);
    rig.Fill(kNewLine, "7");
    rig.Fill(kLineIncrement, "2");
    rig.Choose(kSequence, "One Way");
    rig.Choose(kDirection, "South");
    rig.Fill(kStartStation, "100");
    rig.Fill(kStationIncrement, "0.5");
    rig.Press("OK");
  };
  for (const auto& enter : {byKeys, byTouch}) {
    // Starting from EAST, a single Down reaches South, so both ways of entry end in the same
    // records and settings.
    Rig rig({.settings = [](Settings& s) { s.lineDirection = LineDirection::EAST; }});
    rig.OpenFile();
    enter(rig);
    // The first three records come from the line that OpenFile began; the last three are the new
    // line, its start station and its direction with the increment.
    EXPECT_THAT(rig.RecordsOf("LBA"), ElementsAre(testing::_, testing::_, testing::_, "L7                        ",
                                                  "B     100.00              ", "AS            0.500       "));
    const Settings saved = rig.SavedSettings();
    EXPECT_EQ(saved.lineIncrement, 2);
    EXPECT_EQ(saved.lineSequence, LineSequence::ONE_WAY);
    EXPECT_EQ(saved.startStation, 100);
  }
}

TEST(LoggingDialogs, NewStationIsRecordedAndTakesTheNextReading) {
  Rig rig({.settings = [](Settings& s) {
    s.surveyMode = SurveyMode::MANUAL;
    s.samplesPerReading = 1;
    s.dipoleMode = DipoleMode::BOTH;
  }});
  rig.StartLogging();
  // The second frame, with the button pressed, is what gives the reading in manual mode. The same
  // pair is sent again after the new station, with the other dipole.
  rig.FromInstrument(kFrame + QzVq7FrameOf(kVerticalPressed, 250, 5));
  rig.Keys("Return N");
  rig.Type("100");
  rig.Keys("Return G");
  rig.FromInstrument(kFrame + QzVq7FrameOf(kHorizontalPressed, 250, 5));
  const Records records = rig.RecordsOf("T2S*");
  // Only the last four records count: the station's record has to stand between the old station's
  // reading and the new one's.
  EXPECT_THAT(Records(records.end() - 4, records.end()),
              ElementsAre(StartsWith("T"), StartsWith("S     100.00"), StartsWith("*"), StartsWith("T")))
      << "the new station begins with its first reading";
  EXPECT_TRUE(rig.Sees("100.00"));
}

TEST(LoggingDialogs, ACommentIsRecordedAndOnlyATypedOneIsMissedWhenCancelled) {
  Rig rig;
  rig.OpenFile();
  rig.Keys("C");
  // Of this text only "Hello world" and blanks after it are expected in the record; nothing from
  // the comma on is.
  rig.Type("Hello world, again");
  rig.Keys("Return C");
  rig.Type("lost");
  rig.Keys("Escape");
  EXPECT_TRUE(rig.Sees("Comment entry was cancelled"));
  // Return closes the message about the cancelled comment. The dialog is then opened and left with
  // nothing typed, which must bring no message.
  rig.Keys("Return C Escape");
  EXPECT_FALSE(rig.Sees("Comment entry was cancelled"));
  // A single C record also shows that the cancelled "lost" was not written.
  EXPECT_THAT(rig.RecordsOf("C"), ElementsAre(StartsWith("CHello world    ")));
}

// The grid interval is line 77 of the settings file.
std::string SavedGridInterval(Rig& rig) {
  std::ifstream file(ConfigPathOf(rig.program, rig.device.Storage()));
  std::string line;
  // std::getline drops the line feed but keeps the carriage return, which is why the expected
  // values end in \r. The line is compared as text, so its six decimals count too.
  for (int number = 1; number <= 77; ++number) std::getline(file, line);
  return line;
}

TEST(LoggingDialogs, TheMapScaleLimitsApplyOnLeavingAFieldAndAtOkAndRewriteOnlyWhatTheyChange) {
  struct Case {
    const char* scale;
    const char* interval;
    std::vector<std::string> shown;  // the scale and the interval, once the fields are left
    int savedScale;
    const char* savedInterval;
  };
  for (const auto& [scale, interval, shown, savedScale, savedInterval] :
       {Case{"100", "2", {"100", "5.00"}, 100, "5.000000\r"},
        {"10", "0.75", {"10", "0.75"}, 10, "0.750000\r"},
        {"10", "1.125", {"10", "1.125"}, 10, "1.125000\r"},
        {"0", "-3", {"1", "0.00"}, 1, "0.000000\r"},
        {"25", "1e999", {"25", "1.50"}, 25, "1.500000\r"}}) {
    SCOPED_TRACE(interval);
    Rig rig;
    rig.Keys("L S");
    rig.Type(scale);
    rig.Keys("Tab");
    rig.Type(interval);
    rig.Keys("Tab");
    // Read before Return, so it is leaving the field, not OK, that has corrected the text.
    EXPECT_EQ((std::vector{rig.TextOf(kMapScale), rig.TextOf(kGridInterval)}), shown);
    rig.Keys("Return");
    EXPECT_EQ(rig.SavedSettings().mapScale, savedScale);
    EXPECT_EQ(SavedGridInterval(rig), savedInterval);
  }
}

TEST(LoggingDialogs, AGridIntervalThatTheMapScaleDialogShowsRoundedIsKeptWhenItsFieldIsNotEdited) {
  Rig rig({.settings = [](Settings& s) { s.gridInterval = 1.125F; }});
  rig.Keys("L S");
  // 1.125 lies exactly between two hundredths and is shown as 1.12. Were OK to read that text
  // back, the file would get 1.120000, although the operator touched only the scale.
  EXPECT_EQ(rig.TextOf(kGridInterval), "1.12");
  rig.Type("12");
  rig.Keys("Return");
  EXPECT_EQ(rig.SavedSettings().mapScale, 12);
  EXPECT_EQ(SavedGridInterval(rig), "1.125000\r");
}

TEST(LoggingDialogs, NoScaleIsStoredThatTheNextStartWouldRefuse) {
  Rig rig;
  rig.Keys("L P");
  // The four entries go to the minimum and maximum of the profile scale and then to those of the
  // in-phase scale. A maximum of 50 equal to its minimum is moved up to 150, -5 is kept, and 12000
  // is cut to 9000.
  for (const char* entry : {"50", "50", "-5", "12000"}) {
    rig.Type(entry);
    rig.Keys("Tab");
  }
  rig.Keys("Return B");
  // Neither 0 nor -inf can be the top of the speed bar, so the stored 10 has to outlast both.
  rig.Type("0");
  rig.Keys("Return B");
  rig.Type("-inf");
  rig.Keys("Return");
  const Settings saved = rig.SavedSettings();
  EXPECT_FALSE(saved.corrupt);
  EXPECT_EQ(std::vector({saved.displayMin, saved.displayMax, saved.inphaseDisplayMin, saved.inphaseDisplayMax}),
            std::vector<float>({50, 150, -5, 9000}));
  EXPECT_EQ(saved.speedMax, 10);
}

TEST(LoggingDialogs, TheCoordinatesOnOfferAreThoseThatTheReceiverGives) {
  struct Case {
    GpsInputType input;
    std::vector<std::string> entries;
    const char* shown;  // for the latitude and longitude that are stored
    const char* chosen;
  };
  // "UTM feet" is the third entry of one list and "feet" the second of the other, yet both are
  // saved as UTM_FEET: the place in the list must not be taken for the stored value.
  for (const auto& [input, entries, shown, chosen] :
       {Case{GpsInputType::GGA, {"Geodetic", "UTM meters", "UTM feet", "UTM US S. Feet"}, "Geodetic", "UTM feet"},
        {GpsInputType::RTS_TRIMBLE, {"meters", "feet", "US Survey Feet"}, "meters", "feet"}}) {
    Rig rig({.settings = [input](Settings& s) { s.gpsInputType = input; }});
    rig.Keys("L");
    OpenCoordinates(rig);
    EXPECT_EQ(rig.EntriesOf(kCoordinates), entries);
    EXPECT_EQ(rig.TextOf(kCoordinates), shown);
    rig.Choose(kCoordinates, chosen);
    rig.Press("OK");
    EXPECT_EQ(rig.SavedSettings().coordinateDisplay, CoordinateDisplay::UTM_FEET);
  }
}

TEST(LoggingDialogs, WithoutGpsTheViewAndTheFileCommandsDoNothing) {
  Rig rig({.settings = EveryFrame});
  rig.StartLogging();
  rig.FromInstrument(kFrame + kFrame + kFrame);
  // Return pauses logging first, so a change in the curve window could only come from the keys
  // that follow.
  rig.Keys("Return");
  const Picture walked = rig.Look("CurveWnd");
  for (const char* key : {"T", "E", "I"}) {
    rig.Keys(key);
    EXPECT_TRUE(rig.Look("CurveWnd") == walked) << key;
    EXPECT_FALSE(rig.Sees("WARNING")) << key;
    EXPECT_FALSE(rig.Sees("Open")) << key;
  }
}

}  // namespace
}  // namespace kuv
