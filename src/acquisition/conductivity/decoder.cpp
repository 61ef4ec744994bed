/*
 * Turns one frame into values that can be shown and plotted. DecodeConductivity reads the status
 * byte, fills in what is common to the meters and passes the counts to the decoder for the
 * instrument type, which picks a range from a table, scales the counts and stores them in both
 * shown and slots. The decoders work from their arguments alone, so a recorded frame is decoded
 * just as a live one when the setup is the same; only ConductivitySetupInForce reads the global
 * settings.
 */
#include "acquisition/conductivity/decoder.h"

#include "acquisition/bytes.h"
#include "acquisition/conductivity/frame.h"
#include "core/numbers.h"

namespace kuv {
namespace {

// The accessors overlap, because the meters use the same bits differently: 16 is the multiplier
// for some and half of the spacing code for the VKQJ-3, and 4 is both the component and the top
// bit of the range code. A decoder must call only those that suit its meter.
struct Status {
  unsigned bits;

  bool Marked() const { return (bits & 64U) != 0; }
  bool Vertical() const { return (bits & 32U) != 0; }
  float Multiplier() const { return (bits & 16U) != 0 ? 8 : 1; }
  unsigned SpacingCode() const { return bits >> 3U & 3U; }
  Component Kind() const { return (bits & 4U) != 0 ? Component::CONDUCTIVITY : Component::INPHASE; }
  unsigned RangeCode() const { return bits & 7U; }
  unsigned ShortRangeCode() const { return bits & 3U; }
};

// The number that the operator is shown, and what one count is worth in it.
struct Range {
  int name;
  // Negative in every range below, so a negative count gives a positive value: -412 counts at
  // -0.025 are 10.3.
  double perCount;

  float Scaled(float count) const { return count * static_cast<float>(perCount); }
};

// In the kZj ranges 4000 counts reach the range's name: -4000 * -0.0025 = 10.
constexpr Range kZj10 = {10, -0.0025};
constexpr Range kZj100 = {100, -0.025};
constexpr Range kZj1000 = {1000, -0.25};
constexpr Range kConductivity100 = {100, -0.1};
constexpr Range kConductivity1000 = {1000, -1};
constexpr Range kInphase100 = {100, -0.00288};
constexpr Range kInphase1000 = {1000, -0.0288};
constexpr Range kType5Of10 = {10, -0.25};
constexpr Range kType5Of100 = {100, -2.5};
constexpr Range kType5Of1000 = {1000, -25};

// By range code.
constexpr std::array kZjRanges = {kZj1000, kZj10, kZj10, kZj10, kZj100, kZj10, kZj1000, kZj10};
// By the two low bits: 1 raises the conductivity range and 2 the in-phase range, so code 2 is
// conductivity 100 with in-phase 1000.
constexpr std::array<std::pair<Range, Range>, 4> kQzbRanges = {{{kConductivity100, kInphase100},
                                                                {kConductivity1000, kInphase100},
                                                                {kConductivity100, kInphase1000},
                                                                {kConductivity1000, kInphase1000}}};
// Codes 0 to 3 are in-phase and 4 to 7 conductivity, which must agree with Status::Kind, as both
// read bit 4.
constexpr std::array kQzRanges = {kInphase100,      kInphase100,      kInphase100,      kInphase1000,
                                  kConductivity100, kConductivity100, kConductivity100, kConductivity1000};
constexpr std::array<Range, 8> kQj3Ranges = {
    {{3, -0.00075}, kZj1000, kZj10, {30, -0.0075}, kZj100, {300, -0.075}, kZj1000, kZj1000}};
constexpr std::array kType5Ranges = {kType5Of1000, kType5Of10, kType5Of10,   kType5Of10,
                                     kType5Of100,  kType5Of10, kType5Of1000, kType5Of10};

int SlotOf(Component kind, bool vertical) {
  return kind == Component::INPHASE ? InphaseSlot(0, vertical) : ConductivitySlot(0, vertical);
}

// Conductivity goes first in shown and in-phase second. A component that is never set leaves its
// place in shown at 0.
void SetComponent(ConductivityValues& values, Component kind, bool vertical, float value) {
  values.shown[kind == Component::INPHASE ? 1 : 0] = value;
  values.slots.Set(SlotOf(kind, vertical), value);
}

// Switched to a single component, the VKZJ sends the in-phase in the first field, and in that field's range.
void DecodeZj(Status status, const FrameCounts& counts, const ConductivitySetup& setup, ConductivityValues& values) {
  constexpr double kInphasePerConductivity = 0.25;
  constexpr double kShortBoomGain = 3.35;
  const Range& range = kZjRanges[status.RangeCode()];
  values.range = range.name;
  // The second field has a fixed range, whatever the range code says: +37 counts are -0.0925.
  float inphase = kZj10.Scaled(counts[1]);
  if (setup.component == Component::BOTH) {
    SetComponent(values, Component::CONDUCTIVITY, values.vertical, range.Scaled(counts[0]));
  } else {
    // A raw count, not a conductivity. RowsOf leaves this row blank for a single component, and no
    // conductivity slot is set.
    values.shown[0] = counts[0];
    // In range 100, -400 counts scale to 10 and so give an in-phase of 2.5.
    inphase = ToFloat(range.Scaled(counts[0]) * kInphasePerConductivity);
  }
  // Applies to both ways of getting the in-phase, so it comes after them; the conductivity is not
  // corrected.
  if (setup.boom == ZjBoomType::SHORT) inphase = ToFloat(inphase / kShortBoomGain);
  SetComponent(values, Component::INPHASE, values.vertical, inphase);
}

// The fields come the other way round here, in-phase first. With the multiplier set, -800 counts
// of conductivity in range 100 are 80 / 8 = 10.
void DecodeQzb(Status status, const FrameCounts& counts, const ConductivitySetup& /*setup*/,
               ConductivityValues& values) {
  const auto& [conductivity, inphase] = kQzbRanges[status.ShortRangeCode()];
  values.range = conductivity.name;
  values.inphaseRange = inphase.name;
  SetComponent(values, Component::CONDUCTIVITY, values.vertical, conductivity.Scaled(counts[1]) / status.Multiplier());
  SetComponent(values, Component::INPHASE, values.vertical, inphase.Scaled(counts[0]) / status.Multiplier());
}

// Both fields hold the same component, the first for the vertical dipole and the second for the
// horizontal, so the slots do not depend on the orientation bit.
void DecodeQzDd(Status status, const FrameCounts& counts, const ConductivitySetup& /*setup*/,
                ConductivityValues& values) {
  const Range& range = kQzRanges[status.RangeCode()];
  values.range = range.name;
  values.kind = status.Kind();
  for (const int dipole : {0, 1}) {
    values.shown[dipole] = ToFloat(counts[dipole] / status.Multiplier() * range.perCount);
    values.slots.Set(SlotOf(values.kind, dipole == 0), values.shown[dipole]);
  }
}

// The second count is left alone, since a short frame has no such field.
void DecodeQz(Status status, const FrameCounts& counts, const ConductivitySetup& /*setup*/,
              ConductivityValues& values) {
  const Range& range = kQzRanges[status.RangeCode()];
  values.range = range.name;
  values.kind = status.Kind();
  SetComponent(values, values.kind, values.vertical, range.Scaled(counts[0]) / status.Multiplier());
}

void DecodeQj3(Status status, const FrameCounts& counts, const ConductivitySetup& /*setup*/,
               ConductivityValues& values) {
  constexpr std::array<float, 3> kSpacings = {10, 20, 40};
  // Indexes into kSpacings: codes 0 and 1 mean 20, 2 means 10 and 3 means 40.
  constexpr std::array kSpacingByCode = {1, 1, 0, 2};
  const Range& range = kQj3Ranges[status.RangeCode()];
  const int spacing = kSpacingByCode[status.SpacingCode()];
  values.range = range.name;
  // Replaces what DecodeConductivity has set, as this meter's bit has the opposite sense. The slot
  // below depends on it.
  values.vertical = !status.Vertical();
  values.shown = {range.Scaled(counts[0]), kSpacings[spacing]};
  // Three vertical slots, then three horizontal ones: horizontal at spacing 40 is 3 + 2 = 5.
  values.slots.Set((values.vertical ? 0 : int{kSpacings.size()}) + spacing, values.shown[0]);
}

// However it is held, it has only the vertical slots.
void DecodeType5(Status status, const FrameCounts& counts, const ConductivitySetup& /*setup*/,
                 ConductivityValues& values) {
  const Range& range = kType5Ranges[status.RangeCode()];
  values.range = range.name;
  SetComponent(values, Component::CONDUCTIVITY, true, range.Scaled(counts[0]));
  // The range code governs the first field only; this one keeps a fixed scale.
  SetComponent(values, Component::INPHASE, true, kType5Of10.Scaled(counts[1]));
}

// Hundredths and units, with any character between them:  T125,017  ->  1.25, 17.
ConductivityValues DecodeRimZj(std::string_view frame) {
  constexpr std::size_t kFirstAt = 1;
  constexpr std::size_t kSecondAt = 5;
  constexpr std::size_t kWidth = 3;
  ConductivityValues values;
  // Nothing in the frame tells the orientation or the range, so both are fixed, and marked stays
  // false.
  values.vertical = true;
  values.range = 100;
  SetComponent(values, Component::CONDUCTIVITY, true, NumberInFrame(frame, kFirstAt, kWidth) / 100);
  SetComponent(values, Component::INPHASE, true, NumberInFrame(frame, kSecondAt, kWidth));
  return values;
}

}  // namespace

ConductivitySetup ConductivitySetupInForce() {
  return {gBuildOptions.instrumentType, gSettings.component, gSettings.zjBoomType};
}

ConductivityValues DecodeConductivity(std::string_view frame, const ConductivitySetup& setup) {
  constexpr std::size_t kStatusAt = 1;
  // By instrument type.
  constexpr std::array kDecoders = {DecodeZj, DecodeQzb, DecodeQzDd, DecodeQz, DecodeQj3, DecodeType5};
  // Must come before the status byte is read: this frame has a digit in that place, and the type
  // has no entry in kDecoders.
  if (setup.type == InstrumentType::RIMZJ) return DecodeRimZj(frame);

  const Status status = {ByteAt(frame, kStatusAt)};
  ConductivityValues values;
  values.marked = status.Marked();
  // Set before the decoder runs, because several of them choose their slots by it.
  values.vertical = status.Vertical();
  kDecoders.at(Index(setup.type))(status, CountsOfFrame(frame), setup, values);
  return values;
}

}  // namespace kuv
