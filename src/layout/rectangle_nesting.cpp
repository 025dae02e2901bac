#include "layout/rectangle_nesting.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

#include "base/job_state.h"

namespace lumvex {
namespace {

thread_local std::size_t stepsTaken = 0;

/// The ranks of the coordinates along one axis. A value no further than the tolerance from the one before it shares
/// its rank, so that corners that nearly meet compare as equal.
class AxisRanks {
public:
    AxisRanks(std::vector<float> values, float tolerance) : values_(std::move(values)) {
        std::ranges::sort(values_);
        int rank = -1;
        for (std::size_t i = 0; i < values_.size(); ++i) {
            if (i == 0 || values_[i] - values_[i - 1] > tolerance)
                ++rank;
            ranks_.push_back(rank);
        }
        count_ = rank + 1;
    }

    int of(float value) const {
        const auto at = std::ranges::lower_bound(values_, value);
        return ranks_[static_cast<std::size_t>(at - values_.begin())];
    }
    int count() const { return count_; }

private:
    std::vector<float> values_;
    std::vector<int> ranks_;
    int count_ = 0;
};

enum class Shape { Box, Lying, Upright };

/// A rectangle in ranks, which compare exactly.
struct Ranked {
    std::size_t index = 0;
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    int turn = 0;
    Shape shape = Shape::Box;

    bool hasArea() const { return x0 < x1 && y0 < y1; }
    bool isEqual(const Ranked& other) const {
        return x0 == other.x0 && y0 == other.y0 && x1 == other.x1 && y1 == other.y1;
    }
};

Shape shapeOf(const fz_rect& box) {
    const float width = box.x1 - box.x0;
    const float height = box.y1 - box.y0;
    if (width > height && height <= kThickestRule)
        return Shape::Lying;
    if (height > width && width <= kThickestRule)
        return Shape::Upright;
    return Shape::Box;
}

/// Whether an overlap of the two leaves a hole: all but a lying rule that crosses an upright one.
bool overlapIsHole(Shape a, Shape b) {
    return !((a == Shape::Lying && b == Shape::Upright) || (a == Shape::Upright && b == Shape::Lying));
}

constexpr int kTurns = 3;  // -1, 0 for a rectangle without area, and 1

int turnSlot(int turn) {
    return turn + 1;
}

/// Prefix maxima of a value for each turn, over positions that can be cleared again.
class MaxTree {
public:
    using Maxima = std::array<int, kTurns>;
    static constexpr int kNone = -1;

    explicit MaxTree(int size) : tree_(static_cast<std::size_t>(size), Maxima{kNone, kNone, kNone}) {}

    void raise(int at, int turn, int value) {
        for (std::size_t i = static_cast<std::size_t>(at) + 1; i <= tree_.size(); i += i & -i) {
            ++stepsTaken;
            int& slot = tree_[i - 1][static_cast<std::size_t>(turnSlot(turn))];
            slot = std::max(slot, value);
        }
    }

    Maxima upTo(int at) const {
        Maxima best{kNone, kNone, kNone};
        for (std::size_t i = static_cast<std::size_t>(at) + 1; i > 0; i -= i & -i) {
            ++stepsTaken;
            for (int turn = 0; turn < kTurns; ++turn)
                best[turn] = std::max(best[turn], tree_[i - 1][turn]);
        }
        return best;
    }

    void clear(int at) {
        for (std::size_t i = static_cast<std::size_t>(at) + 1; i <= tree_.size(); i += i & -i) {
            ++stepsTaken;
            tree_[i - 1] = Maxima{kNone, kNone, kNone};
        }
    }

private:
    std::vector<Maxima> tree_;
};

/// For each of `rectangles`, which are distinct and sorted by left, top, then right and bottom downwards, the turns of
/// the rectangles that contain it. A rectangle that contains another one comes before it in that order, so a divide
/// and conquer over the order meets each such pair once: the earlier half holds the containers, and the later half,
/// like the earlier, is swept by top edge while a tree of right edges gives the lowest bottom edge within reach.
class ContainerSearch {
public:
    ContainerSearch(const std::vector<Ranked>& rectangles, int columns)
        : rectangles_(rectangles), columns_(columns), rights_(columns), containedBy_(rectangles.size()) {
        for (std::size_t i = 0; i < rectangles.size(); ++i)
            order_.push_back(i);
        merged_.resize(order_.size());
        search(0, order_.size());
    }

    /// Whether a rectangle that turns `turn` contains rectangle `at`.
    bool isContainedBy(std::size_t at, int turn) const { return containedBy_[at][turnSlot(turn)]; }

private:
    int fromRight(int x1) const { return columns_ - 1 - x1; }

    /// Leaves `order_` between `from` and `to` sorted by top edge.
    void search(std::size_t from, std::size_t to) {
        if (to - from < 2)
            return;
        const std::size_t middle = from + (to - from) / 2;
        search(from, middle);
        search(middle, to);
        std::size_t next = from;
        for (std::size_t later = middle; later < to; ++later) {
            const Ranked& inner = rectangles_[order_[later]];
            for (; next < middle && rectangles_[order_[next]].y0 <= inner.y0; ++next) {
                const Ranked& outer = rectangles_[order_[next]];
                rights_.raise(fromRight(outer.x1), outer.turn, outer.y1);
            }
            const MaxTree::Maxima bottoms = rights_.upTo(fromRight(inner.x1));
            for (int turn = 0; turn < kTurns; ++turn)
                containedBy_[order_[later]][turn] = containedBy_[order_[later]][turn] || bottoms[turn] >= inner.y1;
        }
        for (std::size_t earlier = from; earlier < next; ++earlier)
            rights_.clear(fromRight(rectangles_[order_[earlier]].x1));

        const auto byTop = [&](std::size_t a, std::size_t b) { return rectangles_[a].y0 < rectangles_[b].y0; };
        const auto first = order_.begin() + static_cast<std::ptrdiff_t>(from);
        const auto halfway = order_.begin() + static_cast<std::ptrdiff_t>(middle);
        const auto last = order_.begin() + static_cast<std::ptrdiff_t>(to);
        std::merge(first, halfway, halfway, last, merged_.begin(), byTop);
        std::copy(merged_.begin(), merged_.begin() + static_cast<std::ptrdiff_t>(to - from), first);
        stepsTaken += to - from;
    }

    const std::vector<Ranked>& rectangles_;
    int columns_;
    MaxTree rights_;
    std::vector<std::array<bool, kTurns>> containedBy_;
    std::vector<std::size_t> order_;
    std::vector<std::size_t> merged_;
};

/// Counts of rectangles by an edge, over positions.
class CountTree {
public:
    explicit CountTree(int size) : tree_(static_cast<std::size_t>(size), 0) {}

    void add(int at, int change) {
        for (std::size_t i = static_cast<std::size_t>(at) + 1; i <= tree_.size(); i += i & -i) {
            ++stepsTaken;
            tree_[i - 1] += change;
        }
    }

    /// The count at positions up to `at`, none when it is below 0.
    int upTo(int at) const {
        int count = 0;
        for (std::size_t i = static_cast<std::size_t>(std::max(at + 1, 0)); i > 0; i -= i & -i) {
            ++stepsTaken;
            count += tree_[i - 1];
        }
        return count;
    }

private:
    std::vector<int> tree_;
};

/// The rectangles that a sweep from left to right holds, in groups by the set they belong to and by shape.
class CrossingSweep {
public:
    CrossingSweep(int rows, int sets) {
        for (int group = 0; group < sets * kShapes; ++group)
            groups_.push_back({CountTree(rows), CountTree(rows), 0});
    }

    void add(const Ranked& rectangle, int set, int change) {
        Group& group = groups_[groupOf(set, rectangle.shape)];
        group.tops.add(rectangle.y0, change);
        group.bottoms.add(rectangle.y1, change);
        group.count += change;
    }

    /// How many rectangles of `set` and `shape` that the sweep holds overlap `rectangle` up and down.
    int overlapping(const Ranked& rectangle, int set, Shape shape) const {
        const Group& group = groups_[groupOf(set, shape)];
        const int below = group.count - group.tops.upTo(rectangle.y1 - 1);
        const int above = group.bottoms.upTo(rectangle.y0);
        return group.count - below - above;
    }

private:
    static constexpr int kShapes = 3;

    struct Group {
        CountTree tops;
        CountTree bottoms;
        int count = 0;
    };

    static std::size_t groupOf(int set, Shape shape) { return static_cast<std::size_t>(set * kShapes + int(shape)); }

    std::vector<Group> groups_;
};

/// Whether two of the distinct `rectangles` overlap where they leave a hole: any two under the even-odd rule, else two
/// that wind apart. A rectangle within another one is left to the container search.
bool overlapsLeaveAHole(const std::vector<Ranked>& rectangles, bool evenOdd, int rows) {
    // Under the non-zero rule only rectangles of the other turn can leave a hole; a rectangle with area has a turn.
    const auto setOf = [&](const Ranked& rectangle) { return evenOdd ? 0 : int(rectangle.turn > 0); };
    const int sets = evenOdd ? 1 : 2;

    struct Event {
        int x = 0;
        bool starts = false;
        std::size_t at = 0;
    };
    std::vector<Event> events;
    for (std::size_t at = 0; at < rectangles.size(); ++at) {
        if (rectangles[at].hasArea()) {
            events.push_back({rectangles[at].x0, true, at});
            events.push_back({rectangles[at].x1, false, at});
        }
    }
    // A rectangle that ends where another starts only meets it.
    std::ranges::sort(events, {}, [](const Event& event) { return std::tuple(event.x, event.starts, event.at); });

    CrossingSweep sweep(rows, sets);
    for (const Event& event : events) {
        const Ranked& rectangle = rectangles[event.at];
        const int set = setOf(rectangle);
        if (!event.starts) {
            sweep.add(rectangle, set, -1);
            continue;
        }
        for (int other = 0; other < sets; ++other) {
            if (!evenOdd && other == set)
                continue;
            for (const Shape shape : {Shape::Box, Shape::Lying, Shape::Upright}) {
                if (overlapIsHole(rectangle.shape, shape) && sweep.overlapping(rectangle, other, shape) > 0)
                    return true;
            }
        }
        sweep.add(rectangle, set, 1);
    }
    return false;
}

/// Whether the rectangles stand apart along an axis, as the bars of a hatching do: each starts after all those before
/// it have ended. Then none touches another.
bool standApart(const std::vector<Ranked>& rectangles, int Ranked::*start, int Ranked::*end) {
    std::vector<std::pair<int, int>> spans;
    for (const Ranked& rectangle : rectangles)
        spans.emplace_back(rectangle.*start, rectangle.*end);
    std::ranges::sort(spans);
    stepsTaken += spans.size();
    for (std::size_t i = 1; i < spans.size(); ++i) {
        if (spans[i].first <= spans[i - 1].second)
            return false;
        spans[i].second = std::max(spans[i].second, spans[i - 1].second);
    }
    return true;
}

}  // namespace

std::optional<std::vector<std::size_t>> outerRectangles(const std::vector<WoundRectangle>& rectangles, bool evenOdd,
                                                        float tolerance) {
    if (rectangles.size() < 2)
        return std::vector<std::size_t>(rectangles.size(), 0);
    std::vector<float> xs;
    std::vector<float> ys;
    for (const WoundRectangle& rectangle : rectangles) {
        const fz_rect& box = rectangle.box;
        if (!std::isfinite(box.x0) || !std::isfinite(box.y0) || !std::isfinite(box.x1) || !std::isfinite(box.y1))
            return std::nullopt;
        xs.insert(xs.end(), {box.x0, box.x1});
        ys.insert(ys.end(), {box.y0, box.y1});
    }
    const AxisRanks columns(std::move(xs), tolerance);
    const AxisRanks rows(std::move(ys), tolerance);
    std::vector<Ranked> ranked;
    for (std::size_t index = 0; index < rectangles.size(); ++index) {
        const WoundRectangle& rectangle = rectangles[index];
        const fz_rect& box = rectangle.box;
        ranked.push_back({index, columns.of(box.x0), rows.of(box.y0), columns.of(box.x1), rows.of(box.y1),
                          rectangle.turn, shapeOf(box)});
    }
    std::vector<std::size_t> outer;
    if (standApart(ranked, &Ranked::x0, &Ranked::x1) || standApart(ranked, &Ranked::y0, &Ranked::y1)) {
        for (std::size_t index = 0; index < rectangles.size(); ++index)
            outer.push_back(index);
        return outer;
    }

    // A container comes before what it contains, and of equal rectangles the first comes first.
    std::ranges::sort(ranked, {}, [](const Ranked& r) { return std::tuple(r.x0, r.y0, -r.x1, -r.y1, r.index); });
    stepsTaken += ranked.size();

    std::vector<bool> isInner(rectangles.size(), false);
    std::vector<Ranked> distinct;
    for (const Ranked& rectangle : ranked) {
        if (distinct.empty() || !distinct.back().isEqual(rectangle)) {
            distinct.push_back(rectangle);
            continue;
        }
        if (evenOdd || rectangle.turn != distinct.back().turn)
            return std::nullopt;
        isInner[rectangle.index] = true;
    }

    if (isCancelled())
        return std::nullopt;
    const ContainerSearch containers(distinct, columns.count());
    bool turnsDiffer = false;
    for (std::size_t at = 0; at < distinct.size(); ++at) {
        const Ranked& rectangle = distinct[at];
        turnsDiffer = turnsDiffer || rectangle.turn != distinct.front().turn;
        for (const int turn : {-1, 0, 1}) {
            if (!containers.isContainedBy(at, turn))
                continue;
            if (evenOdd || turn != rectangle.turn)
                return std::nullopt;
            isInner[rectangle.index] = true;
        }
    }

    if (isCancelled() || ((evenOdd || turnsDiffer) && overlapsLeaveAHole(distinct, evenOdd, rows.count())))
        return std::nullopt;
    for (std::size_t index = 0; index < rectangles.size(); ++index) {
        if (!isInner[index])
            outer.push_back(index);
    }
    return outer;
}

std::size_t nestingStepsForTest() {
    return stepsTaken;
}

}  // namespace lumvex
