// How a lettered list chooses the kind of each item: walking the kinds in
// turn from a start the variant sets, now and then a random kind instead, or
// in strides that visit every kind before one comes back.
//
//   kit::ListKinds kinds = kit::ListKinds::CycleWithRandom(4, 3);
//   DrawDistinctItems(n, [&](int i, int attempt) { const int kind = kinds.Pick(i, attempt); ... });
#pragma once

namespace kit {

class ListKinds {
 public:
  // Item i (from 1) of a list of variant v has kind ((v + i) mod k) + 1.
  static ListKinds Cycle(int kinds);
  // The cycle's kind, unless a fresh random number exceeds the threshold:
  // then a random kind from 1 to `most` (its two ends half as likely).
  static ListKinds CycleWithRandom(int kinds, int most, double threshold = 0.9);
  // Item i has kind ((v + i s) mod k) + 1 with the stride s = 3, or 5 when a
  // random number exceeds 0.5; the stride is drawn here, once for the list.
  static ListKinds Stride(int kinds);

  // A redrawn item keeps the kind its first draw had (a repeated item is
  // drawn again in the same kind) instead of choosing again.
  ListKinds& KeepingKind() {
    keep_ = true;
    return *this;
  }

  // The kind of item i on its attempt-th draw (attempt counted from 0, as
  // DrawDistinctItems counts it).
  int Pick(int i, int attempt);

  int StrideLength() const { return stride_; }

 private:
  ListKinds(int kinds, int most, double threshold, int stride);

  int kinds_;
  int most_;
  double threshold_;
  int stride_;
  int variant_;
  bool keep_ = false;
  int item_ = 0;
  int kept_ = 1;
};

}  // namespace kit
