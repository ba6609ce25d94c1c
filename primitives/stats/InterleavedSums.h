#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

/// K sums over i = 0..n-1 of term(i) (a std::array<long double, K>), in extended precision:
/// four interleaved partial sums per turn, the tail added to the first, the four combined
/// pairwise at the end. Independent chains keep the slow extended adds in flight together.
template <std::size_t K, typename Term>
std::array<long double, K> InterleavedSums(std::int32_t n, Term term) {
    constexpr std::int32_t kWays = 4;
    std::array<std::array<long double, K>, kWays> partial{};
    auto add = [](std::array<long double, K> &into, const std::array<long double, K> &value) {
        for (std::size_t k = 0; k < K; ++k) {
            into[k] += value[k];
        }
    };
    std::int32_t i = 0;
    for (; i + kWays <= n; i += kWays) {
        for (std::int32_t way = 0; way < kWays; ++way) {
            add(partial[way], term(i + way));
        }
    }
    for (; i < n; ++i) {
        add(partial[0], term(i));
    }
    add(partial[0], partial[1]);
    add(partial[2], partial[3]);
    add(partial[0], partial[2]);
    return partial[0];
}

/// The one-sum form of InterleavedSums; term(i) returns a long double.
template <typename Term> long double InterleavedSum(std::int32_t n, Term term) {
    return InterleavedSums<1>(
        n, [&term](std::int32_t i) { return std::array<long double, 1>{term(i)}; })[0];
}
