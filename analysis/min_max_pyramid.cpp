#include "min_max_pyramid.h"

#include <algorithm>

MinMaxPyramid::MinMaxPyramid(std::size_t n, std::size_t bucketSize, const Extremes &values)
    : n_(n), bucket_(std::max<std::size_t>(bucketSize, 1))
{
    std::vector<MinMax> buckets((n_ + bucket_ - 1) / bucket_);
    for (std::size_t b = 0; b < buckets.size(); ++b)
        buckets[b] = values(b * bucket_, std::min(n_, (b + 1) * bucket_));
    levels_.push_back(std::move(buckets));
    while (levels_.back().size() > 1) {
        const std::vector<MinMax> &below = levels_.back();
        std::vector<MinMax> above((below.size() + 1) / 2);
        for (std::size_t b = 0; b < below.size(); ++b)
            above[b / 2].add(below[b]);
        levels_.push_back(std::move(above));
    }
}

MinMax MinMaxPyramid::range(std::size_t from, std::size_t to, const Extremes &values) const
{
    MinMax extremes;
    to = std::min(to, n_);
    if (from >= to)
        return extremes;
    // The whole buckets inside the range, and the values outside them.
    std::size_t first = (from + bucket_ - 1) / bucket_;
    std::size_t last = to / bucket_;
    if (first >= last)
        return values(from, to);
    if (from < first * bucket_)
        extremes.add(values(from, first * bucket_));
    if (last * bucket_ < to)
        extremes.add(values(last * bucket_, to));
    // Buckets [first, last): a node of a level wherever the range holds it whole.
    for (std::size_t level = 0; first < last; ++level) {
        if (first % 2 == 1)
            extremes.add(levels_[level][first++]);
        if (last % 2 == 1)
            extremes.add(levels_[level][--last]);
        first /= 2;
        last /= 2;
    }
    return extremes;
}

std::vector<MinMax> MinMaxPyramid::columns(std::size_t from, std::size_t to, std::size_t columns,
                                           const Extremes &values) const
{
    std::vector<MinMax> drawn(columns);
    to = std::min(to, n_);
    if (from >= to || columns == 0)
        return drawn;
    const double perColumn = static_cast<double>(to - from) / static_cast<double>(columns);
    const bool snap = perColumn >= 2.0 * static_cast<double>(bucket_);
    auto edge = [&](std::size_t c) {
        const auto at = from + static_cast<std::size_t>(perColumn * static_cast<double>(c));
        return snap && c > 0 && c < columns ? (at + bucket_ / 2) / bucket_ * bucket_ : at;
    };
    for (std::size_t c = 0; c < columns; ++c) {
        const std::size_t begin = edge(c);
        std::size_t end = edge(c + 1);
        end = std::max(end, begin + 1); // a value spread over several columns shows in each
        drawn[c] = range(begin, std::min(end, to), values);
    }
    return drawn;
}
