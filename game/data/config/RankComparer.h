#pragma once

/// Orders two records of a table by their rank, higher first (the owned lists).
template <typename T>
struct RankOwnComparer {
    bool operator()(const T& a, const T& b) const { return a.mRank > b.mRank; }
};

/// Orders two records of a table by their rank, lower first (the lists of what is not owned yet).
template <typename T>
struct RankNotOwnComparer {
    bool operator()(const T& a, const T& b) const { return a.mRank < b.mRank; }
};
