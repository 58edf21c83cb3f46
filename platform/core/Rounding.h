#pragma once
// Rounding and number parts as the run-time library does them.
#include <cstdint>

// Nearest integer, ties to the even neighbour (the processor's default): 2.5 -> 2, 3.5 -> 4.
// Raises EInvalidOperation "Invalid floating point operation" outside the int64 range.
int64_t Round(double value);
// Toward zero.
int64_t Trunc(double value);
// Fraction with the value's sign: Frac(-1.25) = -0.25.
double Frac(double value);
// Integer part as a double: Int(-1.75) = -1.
double Int(double value);
// Rounds to a power of ten, 10^digit (digit -2 = hundredths, 3 = thousands), ties to
// even on the decimal value: RoundTo(1.235, -2) = 1.24, RoundTo(1.245, -2) = 1.24.
double RoundTo(double value, int digit);
// As RoundTo, ties away from zero: SimpleRoundTo(1.245, -2) = 1.25.
double SimpleRoundTo(double value, int digit = -2);
// The binary value as it is (not its decimal reading), scaled by 10^places in extended
// precision and rounded to the nearest integer, ties to even, as the run-time library's
// Round(x * 100) / 100 over Extended: 1.015 (the double just below it) gives 1.01.
double RoundExtended(long double value, int places);
