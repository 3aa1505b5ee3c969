// The packet routines behind vmath.h, compiled once per instruction set:
// vmath_avx2.cpp (AVX2 and FMA) and vmath_baseline.cpp include this file
// with their own compiler flags. Everything here has internal linkage and
// the two entry points are flattened, so that no inline function compiled
// for one instruction set can stand in for the same function of the other
// at link time (a test checks the AVX2 object defines no shared symbols).
#pragma once

#include <Eigen/Core>
#include <cstring>

namespace spatialfit {
namespace {

using namespace Eigen::internal;
using Packet = Eigen::internal::packet_traits<double>::type;
constexpr int kLanes = static_cast<int>(sizeof(Packet) / sizeof(double));

// Below this argument exp falls under the smallest normal double, where
// Eigen's routine stops (it clamps its argument at -709.784).
constexpr double kExpNormalEdge = -708.3964185322641;
// Below this exp rounds to 0.
constexpr double kExpZeroEdge = -745.1332191019412;
constexpr double kMinNormal = 2.2250738585072014e-308;

// exp of lanes whose result is subnormal: 2^n exp(r) with the argument
// reduced by hand, scaled in two steps so that only the last rounds.
inline Packet expSubnormal(const Packet& x) {
  const Packet log2e = pset1<Packet>(1.4426950408889634073599);
  const Packet c1 = pset1<Packet>(0.693145751953125);          // ln 2 in 15 bits: n c1 is exact
  const Packet c2 = pset1<Packet>(1.42860682030941723212e-6);  // ln 2 - c1
  Packet n = pfloor(pmadd(x, log2e, pset1<Packet>(0.5)));
  Packet r = psub(psub(x, pmul(n, c1)), pmul(n, c2));
  Packet y = pldexp(pexp(r), padd(n, pset1<Packet>(64.0)));
  y = pmul(y, pset1<Packet>(5.421010862427522e-20));  // 2^-64
  return pselect(pcmp_lt(x, pset1<Packet>(kExpZeroEdge)), pzero(x), y);
}

inline Packet expPacket(const Packet& x, bool edge) {
  Packet y = pexp(x);
  if (edge) {
    const Packet sub = pcmp_lt(x, pset1<Packet>(kExpNormalEdge));
    y = pselect(sub, expSubnormal(x), y);
  }
  return y;
}

inline Packet logPacket(const Packet& x, bool edge) {
  Packet y = plog(x);
  if (edge) {
    // Eigen's routine takes subnormal arguments as the smallest normal:
    // scale them by 2^52 first.
    const Packet sub = pand(pcmp_lt(pzero(x), x), pcmp_lt(x, pset1<Packet>(kMinNormal)));
    Packet s = plog(pmul(x, pset1<Packet>(4503599627370496.0)));  // 2^52
    s = padd(s, pset1<Packet>(-36.043653389117154));               // -52 ln 2
    y = pselect(sub, s, y);
  }
  return y;
}

// One packet of lanes from x at position q (pad: the value of missing lanes).
template <class Fn>
inline void runPackets(const double* x, double* y, int n, double pad, double edgeBelow, Fn fn) {
  int q = 0;
  for (; q + kLanes <= n; q += kLanes) {
    const Packet v = ploadu<Packet>(x + q);
    // The slow lanes are taken only where some lane needs them; the others'
    // values are the same either way.
    bool edge = false;
    for (int l = 0; l < kLanes; ++l) edge |= x[q + l] < edgeBelow;
    pstoreu(y + q, fn(v, edge));
  }
  if (q < n) {
    // The last, partial packet is padded: the same routine, never a scalar
    // remainder.
    double in[kLanes], out[kLanes];
    for (int l = 0; l < kLanes; ++l) in[l] = q + l < n ? x[q + l] : pad;
    bool edge = false;
    for (int l = 0; l < kLanes; ++l) edge |= in[l] < edgeBelow;
    pstoreu(out, fn(ploadu<Packet>(in), edge));
    std::memcpy(y + q, out, sizeof(double) * static_cast<size_t>(n - q));
  }
}

}  // namespace
}  // namespace spatialfit

// Defines the two entry points of one build.
#define SPATIALFIT_DEFINE_KERNEL(EXPNAME, LOGNAME)                                                        \
  namespace spatialfit {                                                                                \
  __attribute__((flatten)) void EXPNAME(const double* x, double* y, int n) {                            \
    runPackets(x, y, n, 0.0, kExpNormalEdge, [](const Packet& v, bool e) { return expPacket(v, e); });  \
  }                                                                                                     \
  __attribute__((flatten)) void LOGNAME(const double* x, double* y, int n) {                            \
    runPackets(x, y, n, 1.0, kMinNormal, [](const Packet& v, bool e) { return logPacket(v, e); });      \
  }                                                                                                     \
  }
