/*
 * Describes the instrument that this build is for. ThisModel copies the row of the build's type
 * out of the constant table, then overwrites the parts that depend on settings, edition or
 * variant, so the table itself stays as written. The result is a snapshot: after a change of the
 * sensor count or the model settings, a caller has to ask again to see it.
 */
#include "core/models.h"

#include <algorithm>

#include "core/settings.h"

namespace kuv {
namespace {

using enum InstrumentType;

// clang-format off
constexpr Model kModels[] = {
    // type version configFile     picture  magic        dataFolder      ext.   filter      baud
    //   names: System Setup  landscape   port message Logger Setup     Survey Setup
    //   channels: count, value labels, bar slots
    {DOVEL, "3.12", "NZX.INI",      true,    "KUVZX   W", "DATAKUVZX",    "ZXV", "KUV",      0,
     {"Dovel Sensors",      "",          "DOVEL",     "Dovel Port",     ""},
     {4, {"1:", "2:", "3:", "4:"}, {}}},
    {WJK,   "3.26", "NWJKCX.INI",   true,    "KUVWJK  W", "DATAKUVWJK",   "WJK", "KUV",      9600,
     {"MAG Sensors",        "",          "GRADWJK",   "GRADWJK Port",   ""},
     {0, {"G1:", "G2:"}, {}}},
    {JWX,   "2.02", "NJWXCX.INI",   true,    "KUVJWX  W", "DATAKUVJWX",   "JWX", "KUVJWX",   0,
     {"Magnetometer GJWX",  "Mag GJWX",  "GJWX",      "GJWX Port",      "GJWX Mode"},
     {0, {}, {}}},
    {JQ,    "1.81", "NJQCX.INI",    true,    "KUVJQ   W", "DATAKUVJQ",    "HJQ", "KUVJQ",    9600,
     {"VKJQ",               "",          "VKJQ",      "VKJQ Port",      ""},
     {2, {"T:", "B:"}, {10, {3, 17}}}},
    {JQVQ7, "3.26", "NJQVQ7CX.INI", true,    "KUVVQ7  W", "DATAKUVJQVQ7", "PJQ", "KUVJQVQ7", 9600,
     {"VKJQ-VQ7",           "",          "VKJQ-VQ7",  "VKJQ-VQ7 Port",  "VKJQ-VQ7 Mode"},
     {4, {"1:", "2:", "3:", "4:"}, {}}},
    {ZJ,    "3.24", "NZJCX.INI",    true,    "KUVZJ   W", "DATAKUVZJ",    "HZJ", "KUVZJ",    9600,
     {"VKZJ",               "",          "VKZJ",      "VKZJ Port",      ""},
     {2, {"C:", "I:"}, {5, {1, 7}}}},
    {QZB,   "2.03", "NQZBCX.INI",   true,    "KUVQZB  W", "DATAKUVQZB",   "QZB", "KUVQZB",   9600,
     {"VKQZB",              "",          "VKQZB",     "VKQZB Port",     ""},
     {2, {"C:", "I:"}, {5, {1, 7}}}},
    {QZDD,  "1.81", "NQZDCX.INI",   true,    "KUVQZD  W", "DATAKUVQZD",   "QZD", "KUVQZD",   9600,
     {"VKQZ-DD",            "",          "VKQZ-DD",   "VKQZ-DD Port",   ""},
     {2, {"V:", "H:"}, {5, {1, 7}}}},
    {QZ,    "3.13", "NQZCX.INI",    true,    "KUVQZ   W", "DATAKUVQZ",    "HQZ", "KUVQZ",    9600,
     {"VKQZ",               "",          "VKQZ",      "VKQZ Port",      "VKQZ Mode"},
     {2, {"C:", "I:"}, {5, {1, 7}}}},
    {QJ3,   "",     "",             false,   "KUVQJ3  W", "DATAKUVQJ3",   "QJ3", "KUVQJ3",   0,
     {"VKQJ-3",             "",          "",          "VKQJ-3 Port",    ""},
     {2, {}, {5, {1, 7}}}},
    {TYPE5, "",     "",             false,   "KUVTY5  W", "DATAKUVTY5",   "TY5", "KUVTY5",   0,
     {"",                   "",          "",          "",               ""},
     {2, {}, {5, {1, 7}}}},
    {RIMZJ, "",     "",             false,   "KUVRIM  W", "DATAKUVRIM",   "RIM", "KUVRIM",   0,
     {"RIMZJ",              "",          "",          "RIMZJ Port",     ""},
     {2, {}, {5, {1, 7}}}},
    {QZVQ7, "3.27", "NQZVQ7CX.INI", true,    "KUVQZW  W", "DATAKUVQZVQ7", "QZW", "KUVQZ",    19200,
     {"VKQZ-VQ7",           "",          "VKQZ-VQ7",  "VKQZ-VQ7 Port",  "VKQZ-VQ7 Mode"},
     {4, {"C:", "I:"}, {2, {1, 4, 7, 10}}}},
};
// clang-format on

}  // namespace

Model ThisModel() {
  // The search result is dereferenced as it is, so each instrument type that a build can have
  // needs a row in kModels.
  Model model = *std::ranges::find(kModels, gBuildOptions.instrumentType, &Model::type);
  // The rows of JWX and WJK hold a count of 0, which stands for the operator's own number of
  // sensors and is filled in here.
  if (model.type == JWX) model.channels.count = gSettings.jwxSensorCount;
  if (model.type == WJK) model.channels.count = gSettings.wjkSensorCount;
  // The row labels only the first pair, C and I. With two pairs there are four value rows, and the
  // small letters mark the second pair.
  if (model.type == QZVQ7 && gSettings.qzVq7Model == QzVq7Model::TWO_PAIRS)
    model.channels.valueLabels = {"C:", "I:", "c:", "i:"};
  // From here on only JQVQ7 is left. The steps below overwrite one another, so their order decides
  // which name wins.
  if (model.type != JQVQ7) return model;
  // Replaces the channels as a whole, bar slots included: three channels, with bars 8 units wide
  // at 2, 12 and 20.
  if (IsKrvEdition()) {
    model.configFile = "NJQKRV.INI";
    model.channels = {3, {"1:", "2:", "D:"}, {8, {2, 12, 20}}};
  }
  // Comes after the KRV step, so its configuration file wins when both conditions hold, while the
  // KRV channels stay.
  if (gBuildOptions.q5Available) {
    model.configFile = "NJQQ5CX.INI";
    model.names.name = "VK Sensor";
    model.names.portLabel = "VKJQ/Q5 Port";
  }
  // A magic has to keep its nine bytes: the H takes the place of one of the two spaces in the
  // row's text.
  if (gSettings.jqVq7Model != JqVq7Model::STANDARD) model.magic = "KUVVQ7H W";
  // Has to follow the step above, because a Q5 variant keeps its own magic whatever jqVq7Model
  // says. It also puts its two channels in place of those of the row or of the KRV edition.
  if (IsQ5Variant()) {
    model.magic = "KUVQ5   W";
    model.names.portName = "TARSK Q5";
    model.names.modeLabel = "Q5 Mode";
    model.channels = {2, {"1:", "2:"}, {10, {3, 17}}};
  }
  return model;
}

}  // namespace kuv
