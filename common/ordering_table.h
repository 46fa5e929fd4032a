#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace veltrane {

// One template of the ordering table: the order in which a reaction's left list
// a1..an and right list b1..bm are written. Positions are 1-based: left = {2, 1}
// with left_count 2 writes a2+a1. Positions past a count are 0.
struct OrderingEntry {
  int number;               // 1..72: the template's place in the whole table
  std::int8_t left_count;   // n of the case n:m
  std::int8_t right_count;  // m of the case n:m
  std::array<std::int8_t, 3> left;
  std::array<std::int8_t, 3> right;
};

inline constexpr int kOrderingTableSize = 72;

// The 72 templates, in emission order: for every case n:m with n, m in 1..3,
// every pair of a left order and a right order except the written pair (both
// as written), each once; n!*m!-1 templates per case, none for 1:1. Within a
// case: first the left list as written with each other right order; then, for
// each right order in the sequence (1) / (2,1), (1,2) / (1,2,3), (2,1,3),
// (3,2,1), (1,3,2), (3,1,2), (2,3,1), each other left order. The other orders
// of three run (2,1,3), (3,2,1), (1,3,2), (3,1,2), (2,3,1) on the right and
// (1,3,2), (2,1,3), (2,3,1), (3,1,2), (3,2,1) on the left; of two, (2,1).
std::span<const OrderingEntry, kOrderingTableSize> OrderingTable();

// The templates of case n:m in table order; empty for 1:1 and for n or m
// outside 1..3.
std::span<const OrderingEntry> OrderingCase(int n, int m);

inline constexpr int kReversedOrderingTableSize = 81;

// The 81 templates of the sides-swapped writings. They apply to the backwards
// reading of a reaction, whose left list is its products last to first
// (bm..b1) and whose right list its reactants last to first (an..a1). For a
// reaction of n reactants and m products: first the backwards reading itself,
// then the templates of OrderingCase(m, n) in table order; n!*m! templates in
// all, so every order of each side is written once, with the sides swapped.
// Numbered 1..81 in case order n:m = 1:1, 1:2, ..., 3:3.
//
// The reversed templates of a reaction of n reactants and m products (note:
// keyed by the reaction's own counts, not by the backwards reading's); empty
// for n or m outside 1..3.
std::span<const OrderingEntry> ReversedOrderingCase(int n, int m);

}  // namespace veltrane
