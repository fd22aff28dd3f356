// Sine, cosine, arc tangent and powers of two that give the same bits on every machine with IEEE 754 doubles, whatever
// its processor, C library, compiler or optimisation: plain double arithmetic, rounded one operation at a time (the
// build passes -ffp-contract=off, so no multiply and add is fused), after FreeBSD's and musl's versions of Sun's
// fdlibm. The C library's own routines differ in the last bit from one processor to another, and play must not.
//
// Each is within an ulp of the true value: over the ranges that play uses, tests/platform/exactmath_test.cpp finds at
// most 0.73 ulp for `sin`, 0.75 for `cos`, 0.80 for `atan2` and 0.85 for `exp2`. `sin` and `cos` reduce their argument
// exactly up to 2^19 pi/2, about 820,000 radians (play has turned 3,700); above that they still repeat everywhere and
// stay within [-1, 1], but lose their accuracy.
#pragma once

namespace platform::exact {

[[nodiscard]] double sin(double radians);
[[nodiscard]] double cos(double radians);
// The angle of the point (x, y) from +x, from -pi to pi.
[[nodiscard]] double atan2(double y, double x);
[[nodiscard]] double exp2(double x);

} // namespace platform::exact
