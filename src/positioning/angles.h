// Angles as people and receivers write them: whole degrees, whole minutes below 60 and, for people, seconds below
// 60. An angle is rounded once, at the last decimal that is written, and what the rounding carries goes on up to
// the minutes and the degrees:
//
//   8.99999999 degrees, to four decimals of seconds   ->  09°00'00.0000, never 08°59'60.0000
//   the same, to four decimals of minutes              ->  00900.0000, never 00860.0000
//
// Only the size of an angle is written; its hemisphere says which way it goes.
#pragma once

#include <string>

namespace kuv {

// As the status panel shows it: two digits of degrees, or three from 100, as in 51°28'07.4040.
std::string DegreesMinutesSecondsText(double degrees);

// As a sentence carries it: ddmm.mmmm with two degree digits, dddmm.mmmm with three, and `decimals` decimals of
// minutes, from 0 to 9.
std::string DegreesMinutesField(double degrees, int degreeDigits, int decimals);

}  // namespace kuv
