/*
 * Builds a street graph once, in the constructor, and then answers const queries about it.
 * Junctions, pieces, corners and walks refer to each other by index into their vectors, and
 * nothing is removed after construction, so an index handed out stays good for that network. The
 * build order matters: corners come before the walks that link them, streets before the lights and
 * crossings that depend on which pieces leave a junction, and the cell index last. Both nearest
 * searches go through that index. Signals are worked out from the time the caller passes in, so no
 * light state is stored.
 */
#include "engine/packages/traffic/street_network.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// 2 * (15 + 2) = 34 seconds: x is green for 0 to 15, both are red to 17, z is green to 32, and
// both are red to 34.
constexpr float cycle = 2 * (StreetNetwork::green_seconds + StreetNetwork::clear_seconds);
// Walkers start over a crossing only while this much of their green is left.
constexpr float walk_time_needed = 8;

bool along_x(Vec3 d) { return std::fabs(d.x) > std::fabs(d.z); }

// The corners of a junction: north-east, north-west, south-west, south-east.
constexpr float corner_x[4] = {1, -1, -1, 1};
constexpr float corner_z[4] = {1, 1, -1, -1};
// The signs must be exactly 1 or -1, since they are compared with ==. Junction 2 with signs (-1,
// 1) matches q = 1 and gives corner 9.
int corner_of(int junction, float x_sign, float z_sign) {
    for (int q = 0; q < 4; ++q)
        if (corner_x[q] == x_sign && corner_z[q] == z_sign) return junction * 4 + q;
    return junction * 4;
}

}  // namespace

StreetNetwork::StreetNetwork(std::vector<Vec3> junctions, const std::vector<std::pair<int, int>>& streets,
                             StreetGeometry geometry)
    : geometry_(geometry) {
    for (Vec3 p : junctions) junctions_.push_back({p, {}, false, 0});
    const int count = static_cast<int>(junctions_.size());
    const float m = geometry_.sidewalk_middle();
    // Corner q of junction j must land at index j * 4 + q, because corner_of and the crossing
    // links below compute indices that way. With the default geometry m is 9, so corner 1 of a
    // junction at the origin lies at (-9, 0, 9).
    for (int j = 0; j < count; ++j)
        for (int q = 0; q < 4; ++q) add_corner(junctions_[j].position + Vec3{corner_x[q] * m, 0, corner_z[q] * m});

    for (auto [a, b] : streets) {
        if (a < 0 || b < 0 || a >= count || b >= count || a == b) continue;
        Vec3 d = junctions_[b].position - junctions_[a].position;
        d.y = 0;
        if (std::fabs(d.x) > 1e-3f && std::fabs(d.z) > 1e-3f) continue;  // not along x or z
        const bool known = std::any_of(pieces_.begin(), pieces_.end(),
                                       [a = a, b = b](const Piece& p) { return p.from == a && p.to == b; });
        // Both ways of a street are stored, so this lookup also catches a pair repeated in reverse
        // order. The length test keeps every piece longer than zero: by default the stop lines
        // take 10 at each end, so junctions 100 apart give a piece of 80 and junctions 20 apart
        // give none.
        if (known || d.length() <= 2 * geometry_.stop_distance()) continue;
        const float length = d.length() - 2 * geometry_.stop_distance();
        const Vec3 u = d.normalized();
        // The two ways are pushed together, so each can name the other as its reverse before the
        // second exists.
        const int here = static_cast<int>(pieces_.size());
        pieces_.push_back({a, b, u, {u.z, 0, -u.x}, length, here + 1});
        pieces_.push_back({b, a, -u, {-u.z, 0, u.x}, length, here});
        junctions_[a].leaving.push_back(here);
        junctions_[b].leaving.push_back(here + 1);
        // the sidewalks on both sides, corner to corner
        const Vec3 east_or_north = along_x(u) ? Vec3{1, 0, 0} : Vec3{0, 0, 1};
        // lo is the west or south end whichever way round the pair was given, so the sidewalk
        // always runs from lo's east (or north) corners to hi's west (or south) ones.
        const bool a_first = dot(u, east_or_north) > 0;
        const int lo = a_first ? a : b, hi = a_first ? b : a;
        for (float side : {-1.0f, 1.0f}) {
            if (along_x(u))
                link_corners(corner_of(lo, 1, side), corner_of(hi, -1, side), false, false, -1);
            else
                link_corners(corner_of(lo, side, 1), corner_of(hi, side, -1), false, false, -1);
        }
    }
    for (int j = 0; j < count; ++j) {
        Junction& junction = junctions_[j];
        // Counted only once all streets are in, since leaving grows as they are added.
        junction.lights = junction.leaving.size() >= 3;
        const Vec3 p = junction.position;
        // Derived from position, so it is the same on every run while junctions in different
        // places mostly change at different moments. At x = 10, z = 0 it is 73.1 mod 34, about 5.1
        // seconds.
        junction.light_offset = std::fmod(std::fabs(p.x * 7.31f + p.z * 3.17f), cycle);
        // between neighbouring corners: over the street that leaves between them, if one does
        auto arm = [&](Vec3 d) {
            return std::any_of(junction.leaving.begin(), junction.leaving.end(),
                               [&](int piece) { return dot(pieces_[piece].direction, d) > 0.9f; });
        };
        // Corners 0 and 1 differ in x, so the link between them crosses the north arm, a street
        // along z, and across_x is false. Where no street leaves on that side the link is still
        // made, as plain sidewalk, so walkers can always get round the junction.
        link_corners(j * 4 + 0, j * 4 + 1, arm({0, 0, 1}), false, j);
        link_corners(j * 4 + 1, j * 4 + 2, arm({-1, 0, 0}), true, j);
        link_corners(j * 4 + 2, j * 4 + 3, arm({0, 0, -1}), false, j);
        link_corners(j * 4 + 3, j * 4 + 0, arm({1, 0, 0}), true, j);
    }
    index_places();
}

// Lists each piece and walk in the cells that the bounds of its street's
// corridor reach, so a search looks only near where it starts.
void StreetNetwork::index_places() {
    // With no junctions there is no front() to read; the grid keeps zero columns and near falls
    // through to an empty scan.
    if (junctions_.empty()) return;
    Vec3 lo = junctions_.front().position, hi = lo;
    for (const Junction& j : junctions_) {
        lo = {std::min(lo.x, j.position.x), 0, std::min(lo.z, j.position.z)};
        hi = {std::max(hi.x, j.position.x), 0, std::max(hi.z, j.position.z)};
    }
    const float reach = geometry_.road_half() + geometry_.sidewalk_width;
    index_x_ = lo.x - reach;
    index_z_ = lo.z - reach;
    // A span of 100 with the default reach of 11 is 122 wide, and 122 / 40 + 1 gives 4 columns.
    index_columns_ = static_cast<int>((hi.x - lo.x + 2 * reach) / index_cell) + 1;
    index_rows_ = static_cast<int>((hi.z - lo.z + 2 * reach) / index_cell) + 1;
    const std::size_t cells = static_cast<std::size_t>(index_columns_) * static_cast<std::size_t>(index_rows_);
    piece_cells_.assign(cells, {});
    walk_cells_.assign(cells, {});
    auto list = [&](std::vector<std::vector<int>>& into, int item, Vec3 a, Vec3 b) {
        const int c0 = static_cast<int>((std::min(a.x, b.x) - reach - index_x_) / index_cell);
        const int c1 = static_cast<int>((std::max(a.x, b.x) + reach - index_x_) / index_cell);
        const int r0 = static_cast<int>((std::min(a.z, b.z) - reach - index_z_) / index_cell);
        const int r1 = static_cast<int>((std::max(a.z, b.z) + reach - index_z_) / index_cell);
        // Corners already lie outside their junctions, so widening a walk by reach can pass the
        // edge of the grid; the clamps keep the cell numbers inside it.
        for (int r = std::max(r0, 0); r <= std::min(r1, index_rows_ - 1); ++r)
            for (int c = std::max(c0, 0); c <= std::min(c1, index_columns_ - 1); ++c)
                into[static_cast<std::size_t>(r * index_columns_ + c)].push_back(item);
    };
    for (int i = 0; i < static_cast<int>(pieces_.size()); ++i)
        list(piece_cells_, i, junctions_[static_cast<std::size_t>(pieces_[static_cast<std::size_t>(i)].from)].position,
             junctions_[static_cast<std::size_t>(pieces_[static_cast<std::size_t>(i)].to)].position);
    for (int i = 0; i < static_cast<int>(walks_.size()); ++i)
        list(walk_cells_, i, corners_[static_cast<std::size_t>(walks_[static_cast<std::size_t>(i)].a)].position,
             corners_[static_cast<std::size_t>(walks_[static_cast<std::size_t>(i)].b)].position);
}

template <class Visit>
void StreetNetwork::near(Vec3 p, const std::vector<std::vector<int>>& cells, std::size_t all, Visit&& visit) const {
    // Rounds down rather than towards zero, so a point just outside the low edge gets cell -1 and
    // counts as outside instead of falling into cell 0.
    const int c = floor_to_int((p.x - index_x_) / index_cell);
    const int r = floor_to_int((p.z - index_z_) / index_cell);
    const bool indexed = c >= 0 && r >= 0 && c < index_columns_ && r < index_rows_;
    const std::vector<int>* listed = indexed ? &cells[static_cast<std::size_t>(r * index_columns_ + c)] : nullptr;
    // Outside the grid or in an empty cell, every item is visited, so a far-off point still finds
    // its nearest at the cost of a full scan.
    if (listed && !listed->empty()) {
        for (int i : *listed) visit(i);
        return;
    }
    for (std::size_t i = 0; i < all; ++i) visit(static_cast<int>(i));
}

int StreetNetwork::add_corner(Vec3 position) {
    corners_.push_back({position, {}});
    return static_cast<int>(corners_.size()) - 1;
}

// The walk is listed at both corners, which lets a walker set out along it from either end. Both
// corners must exist already.
void StreetNetwork::link_corners(int a, int b, bool crossing, bool across_x, int junction) {
    const int index = static_cast<int>(walks_.size());
    walks_.push_back({a, b, distance(corners_[a].position, corners_[b].position), crossing, across_x, junction});
    corners_[a].walks.push_back(index);
    corners_[b].walks.push_back(index);
}

// For a piece heading north (+z) from the origin, along 0 and offset 1.75 give (1.75, 0, 10) with
// the default geometry. The height is that of the start junction all the way.
Vec3 StreetNetwork::point_on(int piece, float along, float offset) const {
    const Piece& p = pieces_[static_cast<std::size_t>(piece)];
    return junctions_[static_cast<std::size_t>(p.from)].position + p.direction * (geometry_.stop_distance() + along) +
           p.right * offset;
}

Vec3 StreetNetwork::lane_start(int piece, int lane) const { return point_on(piece, 0, geometry_.lane_offset(lane)); }

std::optional<StreetNetwork::LanePlace> StreetNetwork::nearest_lane(Vec3 p, Vec3 heading) const {
    Vec3 h{heading.x, 0, heading.z};
    h = h.length() > 1e-6f ? h.normalized() : Vec3{};
    std::optional<LanePlace> best;
    float best_distance = INFINITY;
    near(p, piece_cells_, pieces_.size(), [&](int i) {
        const Piece& piece = pieces_[static_cast<std::size_t>(i)];
        // 0.5 is the cosine of 60 degrees. If this refuses every piece visited, the result is
        // empty, so callers must check it.
        if (h.length() > 0 && dot(piece.direction, h) < 0.5f) return;
        const Vec3 from = point_on(i, 0, 0);
        Vec3 rel = p - from;
        rel.y = 0;
        const float along = dot(rel, piece.direction);
        const float clamped = clamp(along, 0, piece.length);
        const float lateral = dot(rel, piece.right);
        for (int lane = 0; lane < geometry_.lanes; ++lane) {
            const float off = lateral - geometry_.lane_offset(lane);
            // Sideways distance to the lane's middle combined with how far p lies beyond either
            // end. With lateral 5 the default lanes at 1.75 and 5.25 are 3.25 and 0.25 off, so
            // lane 1 wins.
            const float d = std::sqrt(off * off + (along - clamped) * (along - clamped));
            if (d < best_distance) {
                best_distance = d;
                best = LanePlace{i, lane, clamped};
            }
        }
    });
    return best;
}

std::optional<StreetNetwork::WalkPlace> StreetNetwork::nearest_walk(Vec3 p, Vec3 heading) const {
    const Vec3 here{p.x, 0, p.z};
    std::optional<WalkPlace> best;
    float best_distance = INFINITY;
    near(p, walk_cells_, walks_.size(), [&](int i) {
        const Walk& w = walks_[static_cast<std::size_t>(i)];
        const Vec3 a = corners_[static_cast<std::size_t>(w.a)].position;
        const Vec3 b = corners_[static_cast<std::size_t>(w.b)].position;
        const Vec3 ab = Vec3{b.x - a.x, 0, b.z - a.z} / std::max(w.length, 1e-6f);
        const Vec3 flat_a{a.x, 0, a.z};
        const float t = clamp(dot(here - flat_a, ab), 0, w.length);
        const float d = distance(here, flat_a + ab * t);
        if (d >= best_distance) return;
        best_distance = d;
        const bool forward = dot(Vec3{heading.x, 0, heading.z}, ab) >= 0;
        // along counts from the end the walker starts at: t = 5 on a walk of 18 becomes 13 when it
        // is walked from b to a.
        best = WalkPlace{i, forward, forward ? t : w.length - t};
    });
    return best;
}

StreetNetwork::Turn StreetNetwork::turn(int from_piece, int to_piece) const {
    const Piece& in = pieces_[static_cast<std::size_t>(from_piece)];
    const Vec3 out = pieces_[static_cast<std::size_t>(to_piece)].direction;
    const float ahead = dot(in.direction, out);
    // Streets lie along the axes, so the dot product is close to 1, 0 or -1 and 0.5 splits the
    // cases cleanly.
    if (ahead > 0.5f) return Turn::straight;
    if (ahead < -0.5f) return Turn::back;
    return dot(out, in.right) > 0 ? Turn::right : Turn::left;
}

// Turning back uses the inner lane as well, the one next to the opposite way; going straight keeps
// the lane.
int StreetNetwork::lane_for(Turn turn, int lane) const {
    if (turn == Turn::right) return geometry_.lanes - 1;
    if (turn == Turn::left || turn == Turn::back) return 0;
    return lane;
}

Vec3 StreetNetwork::turn_control(int from_piece, int from_lane, int to_piece, int to_lane) const {
    const Piece& in = pieces_[static_cast<std::size_t>(from_piece)];
    const Vec3 p0 = point_on(from_piece, in.length, geometry_.lane_offset(from_lane));
    const Vec3 p2 = lane_start(to_piece, to_lane);
    switch (turn(from_piece, to_piece)) {
        case Turn::straight:
            return (p0 + p2) * 0.5f;
        case Turn::back:
            // Both ends lie on the same stop line here, so their midpoint moved on by
            // stop_distance brings the curve's control point to the middle of the junction.
            return (p0 + p2) * 0.5f + in.direction * geometry_.stop_distance();
        default:
            // Going north on lane 1 into a junction at the origin and turning east, p0 is (5.25,
            // 0, -10) and p2 is (10, 0, -5.25), which puts the control point at (5.25, 0, -5.25).
            return p0 + in.direction * dot(p2 - p0, in.direction);  // where the two lanes' lines cross
    }
}

bool StreetNetwork::green(int junction, Vec3 direction, double time) const {
    const Junction& j = junctions_[static_cast<std::size_t>(junction)];
    if (!j.lights) return true;
    // The remainder is taken in double and narrowed afterwards, so a long game time does not lose
    // fractions of a second. With an offset of 5.1, time 30 gives phase 1.1, green for x.
    const float phase = static_cast<float>(std::fmod(time + j.light_offset, static_cast<double>(cycle)));
    const float x_start = 0, z_start = green_seconds + clear_seconds;
    const float start = along_x(direction) ? x_start : z_start;
    return phase >= start && phase < start + green_seconds;
}

bool StreetNetwork::walk_signal(const Walk& walk, double time) const {
    // crossing is tested first because sidewalks along a street carry junction -1, which must not
    // be used as an index.
    if (!walk.crossing || !junctions_[static_cast<std::size_t>(walk.junction)].lights) return true;
    // over a street along x while traffic along z has its green, and the other way round
    const Vec3 moving = walk.across_x ? Vec3{0, 0, 1} : Vec3{1, 0, 0};
    // Green now and still green 8 seconds on leaves the first 7 of the 15 seconds for starting.
    // The two samples cannot fall in different greens, as 19 seconds lie between one green and the
    // next.
    return green(walk.junction, moving, time) && green(walk.junction, moving, time + walk_time_needed);
}

}  // namespace engine
