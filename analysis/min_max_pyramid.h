#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

// The smallest and largest of some values; empty when it covers none.
struct MinMax {
    std::uint32_t min = UINT32_MAX;
    std::uint32_t max = 0;
    bool empty() const { return min > max; }
    void add(std::uint32_t value)
    {
        min = std::min(min, value);
        max = std::max(max, value);
    }
    void add(const MinMax &other)
    {
        min = std::min(min, other.min);
        max = std::max(max, other.max);
    }
    bool operator==(const MinMax &) const = default;
};

// The smallest and largest of n values, by buckets of bucketSize values and
// then by pairs of buckets, level on level: the extremes of any range come
// from a few buckets and the values at its two ends, so a picture of any
// part of a million values at any width is drawn without a pass over them.
class MinMaxPyramid {
public:
    // The extremes of values [from, to), read from the values themselves.
    using Extremes = std::function<MinMax(std::size_t from, std::size_t to)>;
    MinMaxPyramid() = default;
    // Reads the n values once, in order, a bucket at a time.
    MinMaxPyramid(std::size_t n, std::size_t bucketSize, const Extremes &values);

    std::size_t size() const { return n_; }
    std::size_t bucketSize() const { return bucket_; }
    std::size_t levels() const { return levels_.size(); }

    // The extremes of values [from, to); values reads the values at the
    // edges that no whole bucket covers, fewer than two buckets' worth.
    MinMax range(std::size_t from, std::size_t to, const Extremes &values) const;
    // The extremes under each of columns columns that share [from, to)
    // evenly: what a plot of that range at that width draws. Where a column
    // spans two buckets or more, its edges move to the nearest bucket's
    // edge, at most a quarter of its width: no value is then read.
    std::vector<MinMax> columns(std::size_t from, std::size_t to, std::size_t columns, const Extremes &values) const;

private:
    std::size_t n_ = 0;
    std::size_t bucket_ = 1;
    // levels_[0][b]: bucket b; levels_[l][b]: buckets 2^l b to 2^l (b + 1).
    std::vector<std::vector<MinMax>> levels_;
};
