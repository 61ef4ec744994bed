#include <fstream>

#include "bench/programs.h"
#include "support/rig.h"

namespace kuv {
namespace {

using platform::Color;
using platform::Rgb;

constexpr int kSavedColor = 335;  // the map options' Color button of the track

// The two windows that open the colour chooser: the profile options for the second row's colour, which the chooser
// starts from black, and the map options for the track's colour, which it starts from.
struct Opener {
  const char* name;
  std::string program;
  std::function<void(Rig&)> openByTouch;
  std::string openByKeys;
  std::string toFirstSwatch;  // from the colour that the chooser starts with
  std::string okByKeys;       // of the window, once the chooser has closed
  std::function<Color&(Settings&)> setting;

  Color Stored(Rig& rig) const {
    Settings saved = rig.SavedSettings();
    return setting(saved);
  }
};

const std::vector<Opener>& Openers() {
  static const std::vector<Opener> openers = {
      {"profile options", "kuv-jqvq7",
       [](Rig& rig) {
         for (const char* text : {"Profile Options", "Ch2", "Select Color"}) rig.Press(text);
       },
       "P Tab S", "Right", "O", [](Settings& s) -> Color& { return s.channelColor[1]; }},
      {"map options", "kuv",
       [](Rig& rig) {
         rig.Press("Map Options");
         rig.TapControl(kSavedColor);
       },
       "M Tab Tab Tab Return", "Up", "O", [](Settings& s) -> Color& { return s.savedPosColor; }},
  };
  return openers;
}

int ValueOf(Rig& rig, const std::string& component) { return std::stoi(rig.Ask({"text-of", component}).at(0)); }

void PressTimes(Rig& rig, const std::string& text, int times) {
  for (int i = 0; i < times; ++i) rig.Press(text);
}

// 250, 100, 160 is in no palette: it is reached from the swatch #ff9999, that is 255, 153, 153.
constexpr Color kMixed = Rgb(250, 100, 160);

void MixByTouch(Rig& rig) {
  rig.Press("#ff9999");
  PressTimes(rig, "Less red", 5);
  rig.Ask({"tap-control", "green slider"});
  const int tapped = ValueOf(rig, "green");
  EXPECT_NEAR(tapped, 128, 4) << "a tap in the middle of the slider puts the handle there";
  PressTimes(rig, tapped > 100 ? "Less green" : "More green", std::abs(tapped - 100));
  PressTimes(rig, "More blue", 7);
}

// Digits replace the value that Tab arrives at; the arrows step by one and the page keys by sixteen.
void MixByKeys(Rig& rig) {
  rig.Keys("Tab 2 5 0 Tab PgDown PgDown PgDown Down Down Down Down Down Tab PgUp Left Left Left Left Left Left");
  rig.Keys("Left Left Left");
}

TEST(ColorDialog, MixesAnyColourByTouchOrByKeysAndOkStoresExactlyThatColour) {
  for (const Opener& opener : Openers()) {
    for (const bool byTouch : {true, false}) {
      SCOPED_TRACE(std::string(opener.name) + (byTouch ? ", by touch" : ", by keys"));
      Rig rig({.program = opener.program});
      if (byTouch) {
        opener.openByTouch(rig);
        MixByTouch(rig);
        rig.Press("OK");
        rig.Press("OK");
      } else {
        rig.Keys(opener.openByKeys + " " + opener.toFirstSwatch);
        MixByKeys(rig);
        rig.Keys("Return " + opener.okByKeys);
      }
      EXPECT_EQ(opener.Stored(rig), kMixed);
    }
  }
}

TEST(ColorDialog, CancelStoresNothing) {
  for (const Opener& opener : Openers()) {
    Rig rig({.program = opener.program, .settings = [&opener](Settings& s) { opener.setting(s) = kMixed; }});
    for (const std::string cancel : {"Escape", "×"}) {
      SCOPED_TRACE(std::string(opener.name) + ", " + cancel);
      opener.openByTouch(rig);
      rig.Keys("Down Tab 9");
      EXPECT_EQ(ValueOf(rig, "red"), 9);
      cancel == "Escape" ? rig.Keys(cancel) : rig.Press(cancel);
      rig.Press("OK");
      EXPECT_EQ(opener.Stored(rig), kMixed);
    }
  }
}

std::vector<std::string> SettingsLines(Rig& rig) {
  std::ifstream file(bench::ConfigPathOf(rig.program, rig.device.Storage()));
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line.substr(0, line.find('\r')));
  return lines;
}

// The field lets 300 through while it is typed. It is the largest value, and no part of it reaches the next
// component: neither at once, nor in the file after a correction.
TEST(ColorDialog, KeepsATypedValueAboveTheLargestInItsComponent) {
  constexpr Color kTyped = Rgb(255, 7, 160);
  for (const Opener& opener : Openers()) {
    SCOPED_TRACE(opener.name);
    Rig rig({.program = opener.program});
    opener.openByTouch(rig);
    rig.Keys("Tab 3 0 0");
    EXPECT_EQ(ValueOf(rig, "red"), 255);
    rig.Keys("Tab 7 Tab 3 0 0");
    EXPECT_EQ(ValueOf(rig, "green"), 7);
    EXPECT_EQ(ValueOf(rig, "blue"), 255);
    rig.Keys("Backspace Backspace Backspace 1 6 0 Return");
    rig.Press("OK");
    EXPECT_EQ(opener.Stored(rig), kTyped);
    EXPECT_THAT(SettingsLines(rig), testing::Contains(std::to_string(kTyped)));
  }
}

// The map's colours are the chooser's start, whether or not the palette has them.
TEST(ColorDialog, StartsFromAMixedColour) {
  const Opener& map = Openers()[1];
  Rig rig({.settings = [&map](Settings& s) { map.setting(s) = kMixed; }});
  map.openByTouch(rig);
  EXPECT_EQ(ValueOf(rig, "red"), 250);
  EXPECT_EQ(ValueOf(rig, "green"), 100);
  EXPECT_EQ(ValueOf(rig, "blue"), 160);
  rig.Press("OK");
  rig.Press("OK");
  EXPECT_EQ(map.Stored(rig), kMixed);
}

}  // namespace
}  // namespace kuv
