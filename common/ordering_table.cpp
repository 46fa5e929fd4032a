#include "common/ordering_table.h"

#include <cstddef>

namespace veltrane {

namespace {

using Order = std::array<std::int8_t, 3>;

// The orders of one side other than the written one, in emission sequence.
constexpr std::array<Order, 1> kOtherOrders2 = {{{2, 1, 0}}};
constexpr std::array<Order, 5> kOtherRightOrders3 = {
    {{2, 1, 3}, {3, 2, 1}, {1, 3, 2}, {3, 1, 2}, {2, 3, 1}}};
constexpr std::array<Order, 5> kOtherLeftOrders3 = {
    {{1, 3, 2}, {2, 1, 3}, {2, 3, 1}, {3, 1, 2}, {3, 2, 1}}};

// Every right order, in the sequence the second group of a case walks them.
constexpr std::array<Order, 1> kRightSweep1 = {{{1, 0, 0}}};
constexpr std::array<Order, 2> kRightSweep2 = {{{2, 1, 0}, {1, 2, 0}}};
constexpr std::array<Order, 6> kRightSweep3 = {
    {{1, 2, 3}, {2, 1, 3}, {3, 2, 1}, {1, 3, 2}, {3, 1, 2}, {2, 3, 1}}};

constexpr Order Written(int count) {
  Order o{0, 0, 0};
  for (int i = 0; i < count; ++i) o[i] = static_cast<std::int8_t>(i + 1);
  return o;
}

struct Builder {
  std::array<OrderingEntry, kOrderingTableSize> entries{};
  int size = 0;

  constexpr void Add(int n, int m, const Order& left, const Order& right) {
    entries[size] = OrderingEntry{size + 1, static_cast<std::int8_t>(n),
                                  static_cast<std::int8_t>(m), left, right};
    ++size;
  }

  template <std::size_t L, std::size_t R>
  constexpr void SecondGroup(int n, int m, const std::array<Order, L>& lefts,
                             const std::array<Order, R>& rights) {
    for (const Order& right : rights) {
      for (const Order& left : lefts) Add(n, m, left, right);
    }
  }

  constexpr void Case(int n, int m) {
    // First the left side as written with each other order of the right side.
    if (m == 2) {
      for (const Order& right : kOtherOrders2) Add(n, m, Written(n), right);
    } else if (m == 3) {
      for (const Order& right : kOtherRightOrders3) Add(n, m, Written(n), right);
    }
    // Then, for each right order in sweep sequence, each other left order.
    if (n == 2) {
      if (m == 1) SecondGroup(n, m, kOtherOrders2, kRightSweep1);
      if (m == 2) SecondGroup(n, m, kOtherOrders2, kRightSweep2);
      if (m == 3) SecondGroup(n, m, kOtherOrders2, kRightSweep3);
    } else if (n == 3) {
      if (m == 1) SecondGroup(n, m, kOtherLeftOrders3, kRightSweep1);
      if (m == 2) SecondGroup(n, m, kOtherLeftOrders3, kRightSweep2);
      if (m == 3) SecondGroup(n, m, kOtherLeftOrders3, kRightSweep3);
    }
  }
};

constexpr Builder BuildTable() {
  Builder b;
  for (int n = 1; n <= 3; ++n) {
    for (int m = 1; m <= 3; ++m) b.Case(n, m);
  }
  return b;
}

constexpr Builder kBuilt = BuildTable();
static_assert(kBuilt.size == kOrderingTableSize, "n!*m!-1 templates over the eight cases");

// Where each case n:m starts in the table and how many templates it has.
struct CaseSpan {
  int first = 0;
  int count = 0;
};

constexpr std::array<CaseSpan, 9> BuildSpans() {
  std::array<CaseSpan, 9> spans{};
  for (int i = 0; i < kOrderingTableSize; ++i) {
    const OrderingEntry& e = kBuilt.entries[i];
    CaseSpan& s = spans[(e.left_count - 1) * 3 + (e.right_count - 1)];
    if (s.count == 0) s.first = i;
    ++s.count;
  }
  return spans;
}

constexpr std::array<CaseSpan, 9> kSpans = BuildSpans();

// The reversed table: for every reaction case n:m, the backwards reading (the
// written order of case m:n) followed by the forward templates of case m:n.
struct ReversedTable {
  std::array<OrderingEntry, kReversedOrderingTableSize> entries{};
  std::array<CaseSpan, 9> spans{};
  int size = 0;
};

constexpr ReversedTable BuildReversedTable() {
  ReversedTable t;
  for (int n = 1; n <= 3; ++n) {
    for (int m = 1; m <= 3; ++m) {
      CaseSpan& span = t.spans[(n - 1) * 3 + (m - 1)];
      span.first = t.size;
      t.entries[t.size] = OrderingEntry{t.size + 1, static_cast<std::int8_t>(m),
                                        static_cast<std::int8_t>(n), Written(m), Written(n)};
      ++t.size;
      const CaseSpan& forward = kSpans[(m - 1) * 3 + (n - 1)];
      for (int i = 0; i < forward.count; ++i) {
        OrderingEntry e = kBuilt.entries[forward.first + i];
        e.number = t.size + 1;
        t.entries[t.size] = e;
        ++t.size;
      }
      span.count = t.size - span.first;
    }
  }
  return t;
}

constexpr ReversedTable kReversed = BuildReversedTable();
static_assert(kReversed.size == kReversedOrderingTableSize, "n!*m! templates over nine cases");

}  // namespace

std::span<const OrderingEntry, kOrderingTableSize> OrderingTable() {
  return std::span<const OrderingEntry, kOrderingTableSize>(kBuilt.entries);
}

std::span<const OrderingEntry> OrderingCase(int n, int m) {
  if (n < 1 || n > 3 || m < 1 || m > 3) return {};
  const CaseSpan& s = kSpans[(n - 1) * 3 + (m - 1)];
  return std::span<const OrderingEntry>(kBuilt.entries).subspan(s.first, s.count);
}

std::span<const OrderingEntry> ReversedOrderingCase(int n, int m) {
  if (n < 1 || n > 3 || m < 1 || m > 3) return {};
  const CaseSpan& s = kReversed.spans[(n - 1) * 3 + (m - 1)];
  return std::span<const OrderingEntry>(kReversed.entries).subspan(s.first, s.count);
}

}  // namespace veltrane
