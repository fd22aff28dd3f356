// Play's own sine, cosine, arc tangent and power of two: the same bits on every machine, and within an ulp of the
// truth, measured against MPFR at 256 bits over the ranges that play uses.
#include "platform/exactmath.hpp"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iostream>
#include <limits>
#include <numbers>

namespace platform {
namespace {

// A sequence that every machine draws alike: only integer arithmetic, and one exactly rounded scaling.
class Draws {
public:
    explicit Draws(std::uint64_t seed) : state_(seed) {}
    double between(double low, double high) {
        state_ += 0x9e3779b97f4a7c15U;
        std::uint64_t z = state_;
        z = (z ^ (z >> 30U)) * 0xbf58476d1ce4e5b9U;
        z = (z ^ (z >> 27U)) * 0x94d049bb133111ebU;
        z ^= z >> 31U;
        return low + (high - low) * (static_cast<double>(z >> 11U) * 0x1p-53);
    }

private:
    std::uint64_t state_;
};

// FNV-1a over the results' bits.
struct BitHash {
    std::uint64_t value = 0xcbf29ce484222325U;
    void add(double x) {
        const auto bits = std::bit_cast<std::uint64_t>(x);
        for (unsigned shift = 0; shift < 64; shift += 8) value = (value ^ ((bits >> shift) & 0xffU)) * 0x100000001b3U;
    }
};

class Reference {
public:
    Reference() { mpfr_inits2(256, x_, y_, r_, d_, static_cast<mpfr_ptr>(nullptr)); }
    ~Reference() { mpfr_clears(x_, y_, r_, d_, static_cast<mpfr_ptr>(nullptr)); }
    Reference(const Reference&) = delete;
    Reference& operator=(const Reference&) = delete;

    using Unary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
    // The error of `got` in ulps of the true value of f(x).
    double error(Unary f, double x, double got) {
        mpfr_set_d(x_, x, MPFR_RNDN);
        f(r_, x_, MPFR_RNDN);
        return ulps(got);
    }
    double atan2Error(double y, double x, double got) {
        mpfr_set_d(y_, y, MPFR_RNDN);
        mpfr_set_d(x_, x, MPFR_RNDN);
        mpfr_atan2(r_, y_, x_, MPFR_RNDN);
        return ulps(got);
    }

private:
    double ulps(double got) {
        if (mpfr_zero_p(r_) != 0) return got == 0 ? 0 : std::numeric_limits<double>::infinity();
        mpfr_sub_d(d_, r_, got, MPFR_RNDN);
        mpfr_abs(d_, d_, MPFR_RNDN);
        // r = m 2^e with m in [1/2, 1): a double there has an ulp of 2^(e - 53).
        mpfr_mul_2si(d_, d_, 53 - mpfr_get_exp(r_), MPFR_RNDN);
        return mpfr_get_d(d_, MPFR_RNDN);
    }

    mpfr_t x_, y_, r_, d_;
};

struct Worst {
    double error = 0;
    double at = 0;
    void take(double e, double x) {
        if (e > error) {
            error = e;
            at = x;
        }
    }
};

constexpr double PLAYS_PI = 3.14159; // play's degrees are converted with this

TEST(ExactMath, SineAndCosineAreWithinAnUlp) {
    Reference reference;
    Worst sine;
    Worst cosine;
    const auto check = [&](double x) {
        sine.take(reference.error(mpfr_sin, x, exact::sin(x)), x);
        cosine.take(reference.error(mpfr_cos, x, exact::cos(x)), x);
    };
    Draws draws(1);
    for (int i = 0; i < 50'000; ++i) check(draws.between(-std::numbers::pi / 4, std::numbers::pi / 4));
    for (int i = 0; i < 50'000; ++i) check(draws.between(-8000, 8000)); // play has turned as far as 3,704
    for (int tenths = -36000; tenths <= 36000; tenths += 7) check(tenths / 10.0 * PLAYS_PI / 180);
    for (int k = 1; k < 2000; ++k) { // near multiples of pi/2, where the reduction cancels most
        const double near = k * (std::numbers::pi / 2);
        check(near);
        check(std::nextafter(near, 0));
        check(-near);
    }
    std::cout << "sin: at most " << sine.error << " ulp, at " << sine.at << "\ncos: at most " << cosine.error
              << " ulp, at " << cosine.at << "\n";
    EXPECT_LT(sine.error, 1);
    EXPECT_LT(cosine.error, 1);
}

TEST(ExactMath, ArcTangentIsWithinAnUlp) {
    Reference reference;
    Worst worst;
    const auto check = [&](double y, double x) { worst.take(reference.atan2Error(y, x, exact::atan2(y, x)), y / x); };
    Draws draws(2);
    const auto drawn = [&](double ys, double xs) { // one draw to a statement, so that every compiler draws alike
        const double y = draws.between(-ys, ys);
        check(y, draws.between(-xs, xs));
    };
    for (int i = 0; i < 40'000; ++i) drawn(40000, 40000);
    for (int i = 0; i < 10'000; ++i) drawn(1, 40000);
    for (int i = 0; i < 10'000; ++i) drawn(1e-12, 1e-12);
    for (int i = 0; i < 20'000; ++i) {
        const double t = draws.between(-8, 8); // across every interval of the reduction
        check(t, 1);
        check(1, t);
    }
    std::cout << "atan2: at most " << worst.error << " ulp, at y/x = " << worst.at << "\n";
    EXPECT_LT(worst.error, 1);
}

TEST(ExactMath, PowerOfTwoIsWithinAnUlp) {
    Reference reference;
    Worst worst;
    Draws draws(3);
    for (int i = 0; i < 150'000; ++i) { // the easing takes 0 to 10; the rest for good measure
        const double x = i < 100'000 ? draws.between(0, 10) : draws.between(-1000, 1000);
        worst.take(reference.error(mpfr_exp2, x, exact::exp2(x)), x);
    }
    std::cout << "exp2: at most " << worst.error << " ulp, at " << worst.at << "\n";
    EXPECT_LT(worst.error, 1);
}

TEST(ExactMath, EdgesAreTheStandardOnes) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(std::isnan(exact::sin(inf)));
    EXPECT_TRUE(std::isnan(exact::cos(-inf)));
    EXPECT_TRUE(std::isnan(exact::sin(std::nan(""))));
    EXPECT_EQ(exact::sin(0), 0);
    EXPECT_TRUE(std::signbit(exact::sin(-0.0)));
    EXPECT_EQ(exact::cos(0), 1);
    EXPECT_EQ(exact::atan2(0, 1), 0);
    EXPECT_EQ(exact::atan2(0, -1), std::numbers::pi);
    EXPECT_EQ(exact::atan2(-0.0, -1), -std::numbers::pi);
    EXPECT_EQ(exact::atan2(1, 0), std::numbers::pi / 2);
    EXPECT_EQ(exact::atan2(-1, 0), -std::numbers::pi / 2);
    EXPECT_EQ(exact::atan2(1, 1), std::numbers::pi / 4);
    EXPECT_EQ(exact::atan2(inf, -inf), 3 * std::numbers::pi / 4);
    EXPECT_TRUE(std::isnan(exact::atan2(std::nan(""), 1)));
    for (const double huge : {1e10, 1e100, -1e300, std::numeric_limits<double>::max()}) {
        EXPECT_LE(std::abs(exact::sin(huge)), 1) << huge;
        EXPECT_LE(std::abs(exact::cos(huge)), 1) << huge;
    }
    EXPECT_EQ(exact::exp2(0), 1);
    EXPECT_EQ(exact::exp2(10), 1024);
    EXPECT_EQ(exact::exp2(-3), 0.125);
    EXPECT_EQ(exact::exp2(2000), inf);
    EXPECT_EQ(exact::exp2(-2000), 0);
    EXPECT_EQ(exact::exp2(-1074), 0x1p-1074);
}

// The bits themselves, over the ranges that play uses: any machine, compiler or optimisation that rounds one of them
// otherwise fails here, before a replay drifts.
TEST(ExactMath, GivesTheSameBitsEverywhere) {
    const auto hashOf = [](std::uint64_t seed, const std::function<double(Draws&)>& one) {
        Draws draws(seed);
        BitHash hash;
        for (int i = 0; i < 100'000; ++i) hash.add(one(draws));
        return hash.value;
    };
    EXPECT_EQ(hashOf(11, [](Draws& d) { return exact::sin(d.between(-8000, 8000)); }), 6646151886020965234U);
    EXPECT_EQ(hashOf(12, [](Draws& d) { return exact::cos(d.between(-8000, 8000)); }), 18345536280876762051U);
    EXPECT_EQ(hashOf(13,
                     [](Draws& d) {
                         const double y = d.between(-500, 500); // one draw to a statement, as in play
                         return exact::atan2(y, d.between(-500, 500));
                     }),
              1707910665911628725U);
    EXPECT_EQ(hashOf(14, [](Draws& d) { return exact::exp2(d.between(0, 10)); }), 5930959194849591710U);
    EXPECT_EQ(exact::sin(1), 0x1.aed548f090ceep-1);
    EXPECT_EQ(exact::cos(180 * PLAYS_PI / 180), -0x1.fffffffff8420p-1);
    EXPECT_EQ(exact::atan2(3, -4), 0x1.3fc176b7a8560p+1);
    EXPECT_EQ(exact::sin(1e300), 0x1.8c7a44f3019e6p-1); // not its true sine, but everyone's
    EXPECT_EQ(exact::exp2(0.5), 0x1.6a09e667f3bccp+0);  // the square root of 2 is ...bcd: 0.7 ulp away
}

} // namespace
} // namespace platform
