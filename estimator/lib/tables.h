// 1-based column-major tables (the first subscript varies fastest), sized
// once to the counts of the data. Indexing is unchecked in release builds.
#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <vector>

namespace spatialfit {

template <class T>
class Table1 {
 public:
  Table1() = default;
  explicit Table1(int n, T v = T()) { resize(n, v); }
  void resize(int n, T v = T()) { n_ = n; d_.assign(static_cast<size_t>(n > 0 ? n : 0), v); }
  T& operator()(int i) { assert(i >= 1 && i <= n_); return d_[static_cast<size_t>(i - 1)]; }
  const T& operator()(int i) const { assert(i >= 1 && i <= n_); return d_[static_cast<size_t>(i - 1)]; }
  int size() const { return n_; }
  T* data() { return d_.data(); }
  const T* data() const { return d_.data(); }
  void fill(T v) { std::fill(d_.begin(), d_.end(), v); }

 private:
  int n_ = 0;
  std::vector<T> d_;
};

template <class T>
class Table2 {
 public:
  Table2() = default;
  Table2(int n1, int n2, T v = T()) { resize(n1, n2, v); }
  void resize(int n1, int n2, T v = T()) {
    n1_ = n1 > 0 ? n1 : 0;
    n2_ = n2 > 0 ? n2 : 0;
    d_.assign(static_cast<size_t>(n1_) * static_cast<size_t>(n2_), v);
  }
  T& operator()(int i, int j) {
    assert(i >= 1 && i <= n1_ && j >= 1 && j <= n2_);
    return d_[static_cast<size_t>(i - 1) + static_cast<size_t>(j - 1) * n1_];
  }
  const T& operator()(int i, int j) const {
    assert(i >= 1 && i <= n1_ && j >= 1 && j <= n2_);
    return d_[static_cast<size_t>(i - 1) + static_cast<size_t>(j - 1) * n1_];
  }
  // Column j as a contiguous run of n1 values.
  T* col(int j) { return d_.data() + static_cast<size_t>(j - 1) * n1_; }
  const T* col(int j) const { return d_.data() + static_cast<size_t>(j - 1) * n1_; }
  int rows() const { return n1_; }
  int cols() const { return n2_; }
  void fill(T v) { std::fill(d_.begin(), d_.end(), v); }
  // Takes n1 x n2 as the new shape of the first n1 n2 values (no more than it holds), keeping
  // its storage: for a table compacted in place.
  void reshapeWithin(int n1, int n2) {
    assert(n1 >= 0 && n2 >= 0 && static_cast<size_t>(n1) * static_cast<size_t>(n2) <= d_.size());
    n1_ = n1;
    n2_ = n2;
    d_.resize(static_cast<size_t>(n1_) * static_cast<size_t>(n2_));
  }

 private:
  int n1_ = 0, n2_ = 0;
  std::vector<T> d_;
};

template <class T>
class Table3 {
 public:
  Table3() = default;
  void resize(int n1, int n2, int n3, T v = T()) {
    n1_ = n1 > 0 ? n1 : 0;
    n2_ = n2 > 0 ? n2 : 0;
    n3_ = n3 > 0 ? n3 : 0;
    d_.assign(static_cast<size_t>(n1_) * n2_ * n3_, v);
  }
  T& operator()(int i, int j, int k) {
    assert(i >= 1 && i <= n1_ && j >= 1 && j <= n2_ && k >= 1 && k <= n3_);
    return d_[static_cast<size_t>(i - 1) + static_cast<size_t>(n1_) * ((j - 1) + static_cast<size_t>(n2_) * (k - 1))];
  }
  const T& operator()(int i, int j, int k) const {
    assert(i >= 1 && i <= n1_ && j >= 1 && j <= n2_ && k >= 1 && k <= n3_);
    return d_[static_cast<size_t>(i - 1) + static_cast<size_t>(n1_) * ((j - 1) + static_cast<size_t>(n2_) * (k - 1))];
  }
  void fill(T v) { std::fill(d_.begin(), d_.end(), v); }

 private:
  int n1_ = 0, n2_ = 0, n3_ = 0;
  std::vector<T> d_;
};

}  // namespace spatialfit
