// In-place ascending sort of a(1..n) carrying the integer vector ia(1..n)
// along: Singleton's quicksort with a moving pivot ratio, median of three,
// exchanges only of unequal values and straight insertion for short
// segments that do not start at position 1. The order of equal values is the
// one this procedure produces, and later results depend on it, so callers
// must not swap in another sort.
//
//   std::vector<float> a = ...; std::vector<int> ia(n); iota(ia, 1);
//   rsort(a.data(), n, ia.data());   // pointers to element 1
#pragma once

namespace spatialfit {

template <class T>
void rsort(T* a0, int n, int* ia0) {
  if (n <= 0) return;
  T* a = a0 - 1;  // 1-based views
  int* ia = ia0 - 1;
  int il[22], iu[22];
  int m = 1, i = 1, j = n, k, l, ij;
  float r = 0.375f;
  T t, tt;
  int ti, tti;

  auto partition = [&] {
    if (r <= 0.5898437f)
      r = r + 0.0390625f;
    else
      r = r - 0.21875f;
    k = i;
    ij = i + static_cast<int>(static_cast<float>(j - i) * r);
    t = a[ij];
    ti = ia[ij];
    if (a[i] > t) {
      a[ij] = a[i]; a[i] = t; t = a[ij];
      ia[ij] = ia[i]; ia[i] = ti; ti = ia[ij];
    }
    l = j;
    if (a[j] < t) {
      a[ij] = a[j]; a[j] = t; t = a[ij];
      ia[ij] = ia[j]; ia[j] = ti; ti = ia[ij];
      if (a[i] > t) {
        a[ij] = a[i]; a[i] = t; t = a[ij];
        ia[ij] = ia[i]; ia[i] = ti; ti = ia[ij];
      }
    }
    for (;;) {
      do { --l; } while (a[l] > t);
      do { ++k; } while (a[k] < t);
      if (k > l) break;
      if (a[l] != a[k]) {
        tt = a[l]; a[l] = a[k]; a[k] = tt;
        tti = ia[l]; ia[l] = ia[k]; ia[k] = tti;
      }
    }
    if (l - i > j - k) {
      il[m] = i; iu[m] = l; i = k;
    } else {
      il[m] = k; iu[m] = j; j = l;
    }
    ++m;
  };

  // States: 0 = segment start test, 1 = size test after a partition or pop,
  // 2 = pop the next segment.
  int state = 0;
  for (;;) {
    if (state == 0) {
      if (i >= j) {
        state = 2;
        continue;
      }
      partition();
      state = 1;
    } else if (state == 2) {
      --m;
      if (m == 0) return;
      i = il[m];
      j = iu[m];
      state = 1;
    } else {
      if (j - i >= 11) {
        partition();
        continue;
      }
      if (i == 1) {
        state = 0;
        continue;
      }
      // Straight insertion; a(i-1) is not larger than any element of the
      // segment and stops the inner loop.
      --i;
      for (;;) {
        ++i;
        if (i == j) break;
        t = a[i + 1];
        ti = ia[i + 1];
        if (a[i] <= t) continue;
        k = i;
        do {
          a[k + 1] = a[k];
          ia[k + 1] = ia[k];
          --k;
        } while (t < a[k]);
        a[k + 1] = t;
        ia[k + 1] = ti;
      }
      state = 2;
    }
  }
}

}  // namespace spatialfit
