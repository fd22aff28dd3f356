// Ported from FreeBSD's and musl's fdlibm (k_sin.c, k_cos.c, e_rem_pio2.c, s_atan.c, e_atan2.c, e_exp.c):
//
// Copyright (C) 1993 by Sun Microsystems, Inc. All rights reserved.
// Developed at SunSoft, a Sun Microsystems, Inc. business. Permission to use, copy, modify, and distribute this
// software is freely granted, provided that this notice is preserved.
//
// Only operations that IEEE 754 rounds exactly are used: + - * /, floor and fabs. Keep it so: no std::fma, no
// long double, no call into the C library's transcendental functions.
#include "platform/exactmath.hpp"

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

// What the bits rest on. The build also passes -ffp-contract=off to every file, since GCC knows no pragma for it.
static_assert(std::numeric_limits<double>::is_iec559, "IEEE 754 doubles");
static_assert(FLT_EVAL_METHOD == 0, "doubles rounded as doubles: on 32-bit x86, build with -msse2 -mfpmath=sse");
#ifdef __FAST_MATH__
#error "-ffast-math reorders and contracts what play's replays depend on"
#endif
#ifdef __clang__
#pragma STDC FP_CONTRACT OFF
#endif

namespace platform::exact {
namespace {

// The high word of the magnitude: sign cleared, exponent and the top 20 bits of the fraction.
std::uint32_t highWord(double x) {
    return static_cast<std::uint32_t>(std::bit_cast<std::uint64_t>(x) >> 32) & 0x7fffffffU;
}

int exponentOf(double x) {
    return static_cast<int>(std::bit_cast<std::uint64_t>(x) >> 52 & 0x7ff);
}

// sin(x + y) for |x| <= pi/4, y being the tail of x.
double kernelSin(double x, double y) {
    constexpr double S1 = -0x1.5555555555549p-3;
    constexpr double S2 = 0x1.111111110f8a6p-7;
    constexpr double S3 = -0x1.a01a019c161d5p-13;
    constexpr double S4 = 0x1.71de357b1fe7dp-19;
    constexpr double S5 = -0x1.ae5e68a2b9cebp-26;
    constexpr double S6 = 0x1.5d93a5acfd57cp-33;
    const double z = x * x;
    const double w = z * z;
    const double r = S2 + z * (S3 + z * S4) + z * w * (S5 + z * S6);
    const double v = z * x;
    return x - ((z * (0.5 * y - v * r) - y) - v * S1);
}

// cos(x + y) for |x| <= pi/4.
double kernelCos(double x, double y) {
    constexpr double C1 = 0x1.555555555554cp-5;
    constexpr double C2 = -0x1.6c16c16c15177p-10;
    constexpr double C3 = 0x1.a01a019cb1590p-16;
    constexpr double C4 = -0x1.27e4f809c52adp-22;
    constexpr double C5 = 0x1.1ee9ebdb4b1c4p-29;
    constexpr double C6 = -0x1.8fae9be8838d4p-37;
    const double z = x * x;
    const double w = z * z;
    const double r = z * (C1 + z * (C2 + z * C3)) + w * w * (C4 + z * (C5 + z * C6));
    const double hz = 0.5 * z;
    const double one = 1.0 - hz;
    return one + (((1.0 - one) - hz) + (z * r - x * y));
}

// x less the nearest multiple n pi/2, as hi + lo; returns n modulo 4. x is finite.
int reduceOnce(double x, double& hi, double& lo) {
    constexpr double INV_PIO2 = 0x1.45f306dc9c883p-1;
    constexpr double PIO2_1 = 0x1.921fb54400000p+0; // the first 33 bits of pi/2
    constexpr double PIO2_1T = 0x1.0b4611a626331p-34;
    constexpr double PIO2_2 = 0x1.0b4611a600000p-34; // the next 33
    constexpr double PIO2_2T = 0x1.3198a2e037073p-69;
    constexpr double PIO2_3 = 0x1.3198a2e000000p-69; // and the next
    constexpr double PIO2_3T = 0x1.b839a252049c1p-104;

    const double n = std::floor(x * INV_PIO2 + 0.5);
    const int ex = exponentOf(x);
    double r = x - n * PIO2_1; // exact while n has 20 bits or fewer
    double w = n * PIO2_1T;
    hi = r - w;
    if (ex - exponentOf(hi) > 16) { // cancellation: take 33 bits more of pi/2
        double t = r;
        w = n * PIO2_2;
        r = t - w;
        w = n * PIO2_2T - ((t - r) - w);
        hi = r - w;
        if (ex - exponentOf(hi) > 49) { // and again
            t = r;
            w = n * PIO2_3;
            r = t - w;
            w = n * PIO2_3T - ((t - r) - w);
            hi = r - w;
        }
    }
    lo = (r - hi) - w;
    return static_cast<int>(n - 4 * std::floor(n / 4));
}

// Above 2^19 pi/2 one pass may leave more than an eighth of a turn. Passing again keeps the result a sine or cosine
// of something, in [-1, 1], if no longer of x.
int reduce(double x, double& hi, double& lo) {
    int quadrant = reduceOnce(x, hi, lo);
    for (int pass = 0; highWord(hi) > 0x3fe921fb; ++pass) {
        if (pass == 64 || highWord(hi) >= 0x7ff00000) { // never seen; the loop is bounded all the same
            hi = lo = 0;
            break;
        }
        quadrant = (quadrant + reduceOnce(hi, hi, lo)) % 4;
    }
    return quadrant;
}

// atan(x) + tail, for a tail far below an ulp of the angle, added before the last rounding.
double atanOf(double x, double tail) {
    constexpr double HI[] = {0x1.dac670561bb4fp-2, 0x1.921fb54442d18p-1, 0x1.f730bd281f69bp-1, 0x1.921fb54442d18p+0};
    constexpr double LO[] = {0x1.a2b7f222f65e2p-56, 0x1.1a62633145c07p-55, 0x1.007887af0cbbdp-56,
                             0x1.1a62633145c07p-54};
    constexpr double T[] = {0x1.555555555550dp-2, -0x1.999999998ebc4p-3, 0x1.24924920083ffp-3, -0x1.c71c6fe231671p-4,
                            0x1.745cdc54c206ep-4, -0x1.3b0f2af749a6dp-4, 0x1.10d66a0d03d51p-4, -0x1.dde2d52defd9ap-5,
                            0x1.97b4b24760debp-5, -0x1.2b4442c6a6c2fp-5, 0x1.0ad3ae322da11p-6};
    const std::uint32_t ix = highWord(x);
    const bool isNegative = std::signbit(x);
    if (ix >= 0x44100000) { // |x| >= 2^66
        if (x != x) return x;
        return isNegative ? -HI[3] : HI[3];
    }
    int id = -1;
    if (ix < 0x3fdc0000) {             // |x| < 0.4375
        if (ix < 0x3e400000) return x; // |x| < 2^-27
    } else {
        x = std::fabs(x);
        if (ix < 0x3ff30000) {     // |x| < 1.1875
            if (ix < 0x3fe60000) { // 7/16 <= |x| < 11/16
                id = 0;
                x = (2.0 * x - 1.0) / (2.0 + x);
            } else { // 11/16 <= |x| < 19/16
                id = 1;
                x = (x - 1.0) / (x + 1.0);
            }
        } else if (ix < 0x40038000) { // |x| < 2.4375
            id = 2;
            x = (x - 1.5) / (1.0 + 1.5 * x);
        } else { // 2.4375 <= |x| < 2^66
            id = 3;
            x = -1.0 / x;
        }
    }
    const double z = x * x;
    const double w = z * z;
    const double s1 = z * (T[0] + w * (T[2] + w * (T[4] + w * (T[6] + w * (T[8] + w * T[10])))));
    const double s2 = w * (T[1] + w * (T[3] + w * (T[5] + w * (T[7] + w * T[9]))));
    if (id < 0) return x - (x * (s1 + s2) - tail);
    const auto i = static_cast<std::size_t>(id);
    const double angle = HI[i] - ((x * (s1 + s2) - (LO[i] + (isNegative ? -tail : tail))) - x);
    return isNegative ? -angle : angle;
}

// The rounding error of a * b, found exactly by Dekker's splitting: a * b = (a * b rounded) + the result, for factors
// whose halves cannot overflow.
double productError(double a, double b, double product) {
    constexpr double SPLIT = 0x1p27 + 1;
    const double ac = SPLIT * a;
    const double ah = ac - (ac - a);
    const double al = a - ah;
    const double bc = SPLIT * b;
    const double bh = bc - (bc - b);
    const double bl = b - bh;
    return ((ah * bh - product) + ah * bl + al * bh) + al * bl;
}

// atan(a / b) for positive a and b, less the rounding of the quotient: its error, found exactly by Dekker's product,
// moves the angle by that error over 1 + q^2. Outside the range where the splitting cannot overflow, the plain
// quotient.
double atanOfRatio(double a, double b) {
    const double q = a / b;
    const bool isSafe = highWord(a) - 0x20000000U < 0x3f000000U && highWord(b) - 0x20000000U < 0x3f000000U;
    if (!isSafe) return atanOf(q, 0);
    const double product = q * b;
    const double error = productError(q, b, product);
    const double slip = ((a - product) - error) / b; // a / b = q + slip
    return atanOf(q, slip / (1 + q * q));
}

} // namespace

double sin(double radians) {
    const std::uint32_t ix = highWord(radians);
    if (ix <= 0x3fe921fb) {                  // |x| ~<= pi/4
        if (ix < 0x3e500000) return radians; // |x| < 2^-26
        return kernelSin(radians, 0);
    }
    if (ix >= 0x7ff00000) return radians - radians; // infinite or NaN
    double hi = 0;
    double lo = 0;
    switch (reduce(radians, hi, lo)) {
    case 0: return kernelSin(hi, lo);
    case 1: return kernelCos(hi, lo);
    case 2: return -kernelSin(hi, lo);
    default: return -kernelCos(hi, lo);
    }
}

double cos(double radians) {
    const std::uint32_t ix = highWord(radians);
    if (ix <= 0x3fe921fb) {              // |x| ~<= pi/4
        if (ix < 0x3e46a09e) return 1.0; // |x| < 2^-27 sqrt(2)
        return kernelCos(radians, 0);
    }
    if (ix >= 0x7ff00000) return radians - radians;
    double hi = 0;
    double lo = 0;
    switch (reduce(radians, hi, lo)) {
    case 0: return kernelCos(hi, lo);
    case 1: return -kernelSin(hi, lo);
    case 2: return -kernelCos(hi, lo);
    default: return kernelSin(hi, lo);
    }
}

double atan2(double y, double x) {
    constexpr double PI = 0x1.921fb54442d18p+1;
    constexpr double PI_LO = 0x1.1a62633145c07p-53;
    if (x != x || y != y) return x + y;
    if (x == 1.0) return atanOf(y, 0);
    const int m = (std::signbit(y) ? 1 : 0) | (std::signbit(x) ? 2 : 0);
    const std::uint32_t ix = highWord(x);
    const std::uint32_t iy = highWord(y);
    if (y == 0) {
        switch (m) {
        case 0:
        case 1: return y; // atan(+-0, +anything) = +-0
        case 2: return PI;
        default: return -PI;
        }
    }
    if (x == 0) return (m & 1) != 0 ? -PI / 2 : PI / 2;
    if (ix == 0x7ff00000) {
        if (iy == 0x7ff00000) {
            switch (m) {
            case 0: return PI / 4;
            case 1: return -PI / 4;
            case 2: return 3 * PI / 4;
            default: return -3 * PI / 4;
            }
        }
        switch (m) {
        case 0: return 0.0;
        case 1: return -0.0;
        case 2: return PI;
        default: return -PI;
        }
    }
    if (ix + (64U << 20) < iy || iy == 0x7ff00000) return (m & 1) != 0 ? -PI / 2 : PI / 2; // |y/x| > 2^64
    // Leftward and steeper than 45 degrees: a quarter turn and a small angle round closer than a half turn less a large
    // one.
    if ((m & 2) != 0 && std::fabs(x) <= std::fabs(y)) {
        const double turned = PI / 2 + (atanOfRatio(std::fabs(x), std::fabs(y)) + PI_LO / 2);
        return (m & 1) != 0 ? -turned : turned;
    }
    // atan(|y/x|) without a spurious underflow
    const double z = (m & 2) != 0 && iy + (64U << 20) < ix ? 0 : atanOfRatio(std::fabs(y), std::fabs(x));
    switch (m) {
    case 0: return z;
    case 1: return -z;
    case 2: return PI - (z - PI_LO);
    default: return (z - PI_LO) - PI;
    }
}

double exp2(double x) {
    constexpr double LN2 = 0x1.62e42fefa39efp-1;
    constexpr double LN2_LO = 0x1.abc9e3b39803fp-56; // ln 2 less LN2
    constexpr double P1 = 0x1.555555555553ep-3;
    constexpr double P2 = -0x1.6c16c16bebd93p-9;
    constexpr double P3 = 0x1.1566aaf25de2cp-14;
    constexpr double P4 = -0x1.bbd41c5d26bf1p-20;
    constexpr double P5 = 0x1.6376972bea4d0p-25;
    if (x != x) return x + x;
    if (x >= 1024) return 0x1p1023 * 2; // overflows to infinity
    if (x < -1075) return 0;
    const double k = std::floor(x + 0.5);
    const double f = x - k; // exact, and within a half
    // f ln 2 as hi + lo, the product taken exactly by Dekker's splitting.
    const double product = f * LN2;
    const double error = productError(f, LN2, product);
    const double tail = error + f * LN2_LO;
    const double r = product + tail;
    const double rLo = tail - (r - product); // r + rLo = f ln 2
    // e^r, after fdlibm's exp with hi = r and lo = -rLo.
    const double z = r * r;
    const double c = r - z * (P1 + z * (P2 + z * (P3 + z * (P4 + z * P5))));
    const double y = 1 + ((r * c / (2 - c) + rLo) + r);
    // Times 2^k, in at most two exact steps above the subnormals.
    auto power = [](int e) { return std::bit_cast<double>(static_cast<std::uint64_t>(e + 1023) << 52); };
    const int n = static_cast<int>(k);
    if (n > 1023) return y * power(1023) * power(n - 1023);
    if (n < -1022) return y * power(n + 1000) * power(-1000);
    return y * power(n);
}

} // namespace platform::exact
