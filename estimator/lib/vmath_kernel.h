// The packet routines behind vmath.h, compiled once per instruction set:
// vmath_avx2.cpp (AVX2 and FMA) and vmath_baseline.cpp include this file
// with their own compiler flags. Everything here has internal linkage and
// the two entry points are flattened, so that no inline function compiled
// for one instruction set can stand in for the same function of the other
// at link time (a test checks the AVX2 object defines no shared symbols).
//
// The routines are Eigen's exp and log for doubles (pexp_double and
// plog_impl_double of Eigen 3.4: the same constants and steps, so the same
// bits), except that for normal numbers the split into a power of two and
// the scaling by one are done on the exponent bits directly: Eigen's general
// frexp and ldexp, which also handle subnormal numbers, take most of the
// time of its routines on processors without 64-bit integer conversions.
// Lanes outside that range go through Eigen's own routines.
#pragma once

#include <Eigen/Core>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace spatialfit {
namespace {

using namespace Eigen::internal;
using Packet = Eigen::internal::packet_traits<double>::type;
constexpr int kLanes = static_cast<int>(sizeof(Packet) / sizeof(double));

// exp: below this argument the result is no longer a normal double (Eigen's
// routine clamps its argument at -709.784 and is wrong from here on); above
// the other the power of two of the reduction no longer is one.
constexpr double kExpLow = -708.3964185322641;
constexpr double kExpHigh = 709.0;
// Below this exp rounds to 0.
constexpr double kExpZero = -745.1332191019412;
constexpr double kMinNormal = 2.2250738585072014e-308;
constexpr double kTwo52 = 4503599627370496.0;

#if defined(__AVX2__)
inline bool anyLane(const Packet& mask) { return _mm256_movemask_pd(mask) != 0; }
// 2^n for integral n with -1022 <= n <= 1023.
inline Packet pow2(const Packet& n) {
  const Packet t = padd(n, pset1<Packet>(kTwo52 + 1023.0));
  return _mm256_castsi256_pd(_mm256_slli_epi64(_mm256_castpd_si256(t), 52));
}
// x = m 2^e with 0.5 <= m < 1, for normal positive x.
inline Packet frexpNormal(const Packet& x, Packet& e) {
  const __m256i b = _mm256_castpd_si256(x);
  const __m256i biased = _mm256_or_si256(_mm256_srli_epi64(b, 52), _mm256_castpd_si256(pset1<Packet>(kTwo52)));
  e = psub(_mm256_castsi256_pd(biased), pset1<Packet>(kTwo52 + 1022.0));
  return _mm256_castsi256_pd(_mm256_or_si256(_mm256_and_si256(b, _mm256_set1_epi64x(0x000FFFFFFFFFFFFFLL)),
                                             _mm256_set1_epi64x(0x3FE0000000000000LL)));
}
#elif defined(__SSE2__)
inline bool anyLane(const Packet& mask) { return _mm_movemask_pd(mask) != 0; }
inline Packet pow2(const Packet& n) {
  const Packet t = padd(n, pset1<Packet>(kTwo52 + 1023.0));
  return _mm_castsi128_pd(_mm_slli_epi64(_mm_castpd_si128(t), 52));
}
inline Packet frexpNormal(const Packet& x, Packet& e) {
  const __m128i b = _mm_castpd_si128(x);
  const __m128i biased = _mm_or_si128(_mm_srli_epi64(b, 52), _mm_castpd_si128(pset1<Packet>(kTwo52)));
  e = psub(_mm_castsi128_pd(biased), pset1<Packet>(kTwo52 + 1022.0));
  return _mm_castsi128_pd(_mm_or_si128(_mm_and_si128(b, _mm_set1_epi64x(0x000FFFFFFFFFFFFFLL)),
                                       _mm_set1_epi64x(0x3FE0000000000000LL)));
}
#else
inline bool anyLane(const Packet& mask) {
  double m[kLanes];
  pstoreu(m, mask);
  uint64_t any = 0;
  for (int l = 0; l < kLanes; ++l) {
    uint64_t b;
    std::memcpy(&b, &m[l], sizeof b);
    any |= b;
  }
  return any != 0;
}
inline Packet pow2(const Packet& n) { return pldexp(pset1<Packet>(1.0), n); }
inline Packet frexpNormal(const Packet& x, Packet& e) { return pfrexp(x, e); }
#endif

// Eigen's pexp_double with the scaling by 2^n of normal results, for
// arguments already within its clamp.
inline Packet expRaw(const Packet& x0) {
  const Packet one = pset1<Packet>(1.0);
  Packet x = x0;
  // exp(x) = exp(g + n ln 2), ln 2 subtracted in two parts.
  Packet fx = pfloor(pmadd(pset1<Packet>(1.4426950408889634073599), x, pset1<Packet>(0.5)));
  x = psub(x, pmul(fx, pset1<Packet>(0.693145751953125)));
  x = psub(x, pmul(fx, pset1<Packet>(1.42860682030941723212e-6)));
  const Packet x2 = pmul(x, x);
  // The rational approximation.
  Packet px = pset1<Packet>(1.26177193074810590878e-4);
  px = pmadd(px, x2, pset1<Packet>(3.02994407707441961300e-2));
  px = pmadd(px, x2, pset1<Packet>(9.99999999999999999910e-1));
  px = pmul(px, x);
  Packet qx = pset1<Packet>(3.00198505138664455042e-6);
  qx = pmadd(qx, x2, pset1<Packet>(2.52448340349684104192e-3));
  qx = pmadd(qx, x2, pset1<Packet>(2.27265548208155028766e-1));
  qx = pmadd(qx, x2, pset1<Packet>(2.00000000000000000009e0));
  x = pdiv(px, psub(qx, px));
  x = pmadd(pset1<Packet>(2.0), x, one);
  return pmul(x, pow2(fx));
}

// The whole routine: the clamp, and the result never below the argument
// (which only the clamped lanes can need).
inline Packet expCore(const Packet& x0) {
  return pmax(expRaw(pmax(pmin(x0, pset1<Packet>(709.784)), pset1<Packet>(-709.784))), x0);
}

// Eigen's plog_impl_double (natural logarithm) with the split of normal
// arguments into mantissa and exponent, for normal finite arguments.
inline Packet logRaw(const Packet& x0) {
  const Packet one = pset1<Packet>(1.0);
  Packet e;
  Packet x = frexpNormal(x0, e);
  // From [0.5, 1) to [sqrt(1/2), sqrt(2)), shifted by -1.
  const Packet mask = pcmp_lt(x, pset1<Packet>(0.70710678118654752440E0));
  const Packet tmp = pand(x, mask);
  x = psub(x, one);
  e = psub(e, pand(one, mask));
  x = padd(x, tmp);
  const Packet x2 = pmul(x, x);
  const Packet x3 = pmul(x2, x);
  // log(1 + x) = x - x^2/2 + x^3 P(x)/Q(x)
  Packet y, y1, y_;
  y = pmadd(pset1<Packet>(1.01875663804580931796E-4), x, pset1<Packet>(4.97494994976747001425E-1));
  y1 = pmadd(pset1<Packet>(1.44989225341610930846E1), x, pset1<Packet>(1.79368678507819816313E1));
  y = pmadd(y, x, pset1<Packet>(4.70579119878881725854E0));
  y1 = pmadd(y1, x, pset1<Packet>(7.70838733755885391666E0));
  y_ = pmadd(y, x3, y1);
  y = pmadd(one, x, pset1<Packet>(1.12873587189167450590E1));
  y1 = pmadd(pset1<Packet>(8.29875266912776603211E1), x, pset1<Packet>(7.11544750618563894466E1));
  y = pmadd(y, x, pset1<Packet>(4.52279145837532221105E1));
  y1 = pmadd(y1, x, pset1<Packet>(2.31251620126765340583E1));
  y = pmadd(y, x3, y1);
  y_ = pmul(y_, x3);
  y = pdiv(y_, y);
  y = pmadd(pset1<Packet>(-0.5), x2, y);
  x = padd(x, y);
  return pmadd(e, pset1<Packet>(0.693147180559945309417232121458), x);
}

// The whole routine: arguments below the smallest normal taken as it, and
// negative arguments give NaN, 0 gives -inf, +inf gives +inf.
inline Packet logCore(const Packet& x0) {
  const Packet x = logRaw(pmax(x0, pset1<Packet>(kMinNormal)));
  const Packet invalid = pcmp_lt_or_nan(x0, pzero(x0));
  const Packet zero = pcmp_eq(x0, pzero(x0));
  const Packet inf = pcmp_eq(x0, pset1<Packet>(std::numeric_limits<double>::infinity()));
  return pselect(zero, pset1<Packet>(-std::numeric_limits<double>::infinity()),
                 por(pselect(inf, x0, x), invalid));
}

// exp of lanes whose result is subnormal: 2^n exp(r) with the argument
// reduced by hand, scaled in two steps so that only the last rounds.
inline Packet expSubnormal(const Packet& x) {
  const Packet n = pfloor(pmadd(x, pset1<Packet>(1.4426950408889634073599), pset1<Packet>(0.5)));
  const Packet r =
      psub(psub(x, pmul(n, pset1<Packet>(0.693145751953125))), pmul(n, pset1<Packet>(1.42860682030941723212e-6)));
  Packet y = pldexp(pexp(r), padd(n, pset1<Packet>(64.0)));
  y = pmul(y, pset1<Packet>(5.421010862427522e-20));  // 2^-64
  return pselect(pcmp_lt(x, pset1<Packet>(kExpZero)), pzero(x), y);
}

// Whether every lane of mask is set.
inline bool allLanes(const Packet& mask) { return !anyLane(pandnot(ptrue(mask), mask)); }

// Packets whose lanes all lie where the clamps and special cases change
// nothing (the usual case) skip them: the same bits, fewer steps.
inline Packet expPacket(const Packet& x) {
  const Packet normal = pand(pcmp_le(pset1<Packet>(kExpLow), x), pcmp_le(x, pset1<Packet>(kExpHigh)));
  if (allLanes(normal)) return expRaw(x);
  Packet y = expCore(x);
  const Packet low = pcmp_lt(x, pset1<Packet>(kExpLow)), high = pcmp_lt(pset1<Packet>(kExpHigh), x);
  if (anyLane(por(low, high))) {
    y = pselect(high, pexp(x), y);
    y = pselect(low, expSubnormal(x), y);
  }
  return y;
}

inline Packet logPacket(const Packet& x) {
  const Packet normal =
      pand(pcmp_le(pset1<Packet>(kMinNormal), x), pcmp_le(x, pset1<Packet>(std::numeric_limits<double>::max())));
  if (allLanes(normal)) return logRaw(x);
  Packet y = logCore(x);
  // Eigen takes subnormal arguments as the smallest normal: scale them by
  // 2^52 first.
  const Packet sub = pand(pcmp_lt(pzero(x), x), pcmp_lt(x, pset1<Packet>(kMinNormal)));
  if (anyLane(sub)) {
    Packet s = logCore(pmul(x, pset1<Packet>(kTwo52)));
    s = padd(s, pset1<Packet>(-36.043653389117154));  // -52 ln 2
    y = pselect(sub, s, y);
  }
  return y;
}

// Runs of n values in packets; the last, partial packet is padded (pad:
// the value of the missing lanes), so every value goes through the same
// routine, never through a scalar remainder.
template <class Fn>
inline void runPackets(const double* x, double* y, int n, double pad, Fn fn) {
  int q = 0;
  // Two packets a step: their chains of dependent steps overlap.
  for (; q + 2 * kLanes <= n; q += 2 * kLanes) {
    const Packet a = fn(ploadu<Packet>(x + q)), b = fn(ploadu<Packet>(x + q + kLanes));
    pstoreu(y + q, a);
    pstoreu(y + q + kLanes, b);
  }
  for (; q + kLanes <= n; q += kLanes) pstoreu(y + q, fn(ploadu<Packet>(x + q)));
  if (q < n) {
    double in[kLanes], out[kLanes];
    for (int l = 0; l < kLanes; ++l) in[l] = q + l < n ? x[q + l] : pad;
    pstoreu(out, fn(ploadu<Packet>(in)));
    std::memcpy(y + q, out, sizeof(double) * static_cast<size_t>(n - q));
  }
}

}  // namespace
}  // namespace spatialfit

// Defines the two entry points of one build.
#define SPATIALFIT_DEFINE_KERNEL(EXPNAME, LOGNAME)                                                 \
  namespace spatialfit {                                                                         \
  __attribute__((flatten)) void EXPNAME(const double* x, double* y, int n) {                     \
    runPackets(x, y, n, 0.0, [](const Packet& v) { return expPacket(v); });                      \
  }                                                                                              \
  __attribute__((flatten)) void LOGNAME(const double* x, double* y, int n) {                     \
    runPackets(x, y, n, 1.0, [](const Packet& v) { return logPacket(v); });                      \
  }                                                                                              \
  }
