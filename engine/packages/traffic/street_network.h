// StreetNetwork: the streets the traffic package drives and walks, built
// from junctions and the straight streets between them. Streets run along x
// or z. Each has `lanes` lanes a way, driven on the right, a sidewalk on both
// sides, and a crossing just outside each junction it joins.
//
// A piece is a street driven one way. Its lanes run from the stop line after
// the crossing at its start junction to the stop line before the crossing at
// its end; between pieces a vehicle turns through the junction. Junctions
// where three or more streets meet have lights: streets along x and along z
// take turns, green_seconds each with clear_seconds of red for both between.
//
// Walkers go from corner to corner: every junction has four, in the middle
// of the sidewalk, linked along the sides of each street and across each
// street at its crossing.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct StreetGeometry {
    float lane_width = 3.5f;
    int lanes = 2;  // a way
    float sidewalk_width = 4;
    float crossing_width = 3;

    float road_half() const { return lane_width * static_cast<float>(lanes); }
    float stop_distance() const { return road_half() + crossing_width; }  // junction centre to stop line
    float sidewalk_middle() const { return road_half() + sidewalk_width / 2; }
    float lane_offset(int lane) const { return lane_width * (static_cast<float>(lane) + 0.5f); }
};

class StreetNetwork {
public:
    static constexpr float green_seconds = 15;
    static constexpr float clear_seconds = 2;

    struct Piece {
        int from = 0, to = 0;
        Vec3 direction;  // unit, level
        Vec3 right;
        float length = 0;  // between the stop lines
        int reverse = 0;   // the piece the other way
    };
    struct Junction {
        Vec3 position;
        std::vector<int> leaving;  // pieces that start here
        bool lights = false;
        float light_offset = 0;  // seconds into the cycle at time 0
    };
    enum class Turn { straight, right, left, back };

    // A place on a lane: the piece, the lane (0 the innermost), and how far
    // past its stop line.
    struct LanePlace {
        int piece = 0;
        int lane = 0;
        float along = 0;
    };

    struct Corner {
        Vec3 position;
        std::vector<int> walks;  // sidewalk links that touch it
    };
    // A stretch of sidewalk between two corners; a crossing goes over a
    // street of `junction` that runs along x (across_x) or z.
    struct Walk {
        int a = 0, b = 0;
        float length = 0;
        bool crossing = false;
        bool across_x = false;
        int junction = -1;
    };

    StreetNetwork() = default;
    // `streets` pairs indices of `junctions`; a pair that is not along x or z,
    // or repeats one, is left out.
    StreetNetwork(std::vector<Vec3> junctions, const std::vector<std::pair<int, int>>& streets,
                  StreetGeometry geometry);

    const StreetGeometry& geometry() const { return geometry_; }
    const std::vector<Junction>& junctions() const { return junctions_; }
    const std::vector<Piece>& pieces() const { return pieces_; }
    const std::vector<Corner>& corners() const { return corners_; }
    const std::vector<Walk>& walks() const { return walks_; }
    bool empty() const { return pieces_.empty(); }

    Vec3 lane_start(int piece, int lane) const;
    // A point `along` past the stop line, `offset` to the right of the centre line.
    Vec3 point_on(int piece, float along, float offset) const;
    // The lane nearest p among those heading within 60 degrees of `heading`
    // (any lane for a zero heading); exact for p on a street or beside it.
    std::optional<LanePlace> nearest_lane(Vec3 p, Vec3 heading) const;

    // A place on a stretch of sidewalk: the walk, walked from corner a to b
    // (forward) or back, and how far along.
    struct WalkPlace {
        int walk = 0;
        bool forward = true;
        float along = 0;
    };
    // The stretch nearest p, walked the way nearer `heading`.
    std::optional<WalkPlace> nearest_walk(Vec3 p, Vec3 heading) const;

    Turn turn(int from_piece, int to_piece) const;
    // The lane a vehicle on `lane` takes for this turn: the outer one to turn
    // right, the inner one to turn left.
    int lane_for(Turn turn, int lane) const;
    // The control point of the curve from the end of one lane to the start of the next.
    Vec3 turn_control(int from_piece, int from_lane, int to_piece, int to_lane) const;

    // Whether traffic heading along `direction` may enter the junction at this game time.
    bool green(int junction, Vec3 direction, double time) const;
    // Whether walkers may start over a crossing of this walk now.
    bool walk_signal(const Walk& walk, double time) const;

private:
    int add_corner(Vec3 position);
    void link_corners(int a, int b, bool crossing, bool across_x, int junction);
    void index_places();
    // The pieces or walks listed in the cell of p (each is listed in every cell
    // its street's corridor reaches, so all within that reach of p are), or all
    // of them when none is.
    template <class Visit>
    void near(Vec3 p, const std::vector<std::vector<int>>& cells, std::size_t all, Visit&& visit) const;

    StreetGeometry geometry_;
    std::vector<Junction> junctions_;
    std::vector<Piece> pieces_;
    std::vector<Corner> corners_;
    std::vector<Walk> walks_;
    // Cells of index_cell over the network: which pieces and walks reach each.
    static constexpr float index_cell = 40;
    float index_x_ = 0, index_z_ = 0;
    int index_columns_ = 0, index_rows_ = 0;
    std::vector<std::vector<int>> piece_cells_, walk_cells_;
};

}  // namespace engine
