/*
 * Each shape is first built as a Piece in the part's own space; AddPart then moves it into bone
 * space and appends it to the builder's arrays. Round shapes are profiles of radius and height
 * that Revolve turns around the y axis, while boxes and extrusions lay out their own quads. Shape
 * code supplies outward normals and leaves the winding to Piece::Triangle, so a normal that points
 * inwards also turns its face inwards. Triangulate serves the end caps of Extrude and can be
 * called on its own.
 */
#include "platform/render/MeshBuilder.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace platform {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Compared with the dot product of two unit normals, so larger means gentler: a 30 degree turn
// gives 0.87 and is smoothed, a 45 degree turn gives 0.71 and is split.
constexpr float kCreaseCos = 0.77f;  // about 40 degrees: sharper corners keep separate normals

// A shape being built in its own space, before the part's transform.
struct Piece {
    // Positions and normals run in parallel, one of each per vertex; AddPart reads both with the
    // same index.
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<std::uint32_t> indices;

    std::uint32_t Add(glm::vec3 p, glm::vec3 n) {
        positions.push_back(p);
        normals.push_back(glm::length(n) > 0.0f ? glm::normalize(n) : glm::vec3(0, 1, 0));
        return static_cast<std::uint32_t>(positions.size() - 1);
    }

    // Adds a triangle facing the way its vertex normals point; slivers with no area are dropped.
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        // The cross product is twice as long as the area, so the limit on its square drops
        // triangles under about 5e-8 in area.
        const glm::vec3 face = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        if (glm::dot(face, face) < 1e-14f) return;
        // A negative dot product means the corners run the wrong way round for the normals.
        // Swapping two of them cures that, so callers may pass corners in either order.
        if (glm::dot(face, normals[a] + normals[b] + normals[c]) < 0.0f) std::swap(b, c);
        indices.insert(indices.end(), {a, b, c});
    }

    // The corners go round the edge in order. Where two neighbours coincide, as at the pole of a
    // sphere, one half has no area and is dropped while the other still closes the surface.
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
};

struct ProfilePoint {
    glm::vec2 p;  // radius, height
    glm::vec2 n;  // outward normal in the same plane
};

// Profile points with normals, split at sharp corners so that edges stay crisp.
std::vector<std::vector<ProfilePoint>> CreasedRuns(const std::vector<glm::vec2>& outline) {
    // A repeated point would give a segment with no direction to normalise. A cone's profile ends
    // with its tip twice, and the two are merged here.
    std::vector<glm::vec2> pts;
    for (const auto& p : outline) {
        if (pts.empty() || glm::distance(pts.back(), p) > 1e-6f) pts.push_back(p);
    }
    std::vector<std::vector<ProfilePoint>> runs;
    if (pts.size() < 2) return runs;
    std::vector<glm::vec2> segNormals;
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        const glm::vec2 t = glm::normalize(pts[i + 1] - pts[i]);
        // A quarter turn to the right points outwards when the outline climbs: a wall going up,
        // (0, 1), gets (1, 0), away from the axis. An outline listed from top to bottom gets
        // normals towards the axis.
        segNormals.emplace_back(t.y, -t.x);
    }
    runs.emplace_back();
    runs.back().push_back({pts[0], segNormals[0]});
    for (std::size_t i = 1; i + 1 < pts.size(); ++i) {
        const glm::vec2 a = segNormals[i - 1];
        const glm::vec2 b = segNormals[i];
        if (glm::dot(a, b) >= kCreaseCos) {
            runs.back().push_back({pts[i], glm::normalize(a + b)});
        } else {
            // A sharp corner is stored twice, once with the normal of each side. A cylinder's four
            // points turn by 90 degrees twice, which gives three runs of two points: bottom, wall
            // and top.
            runs.back().push_back({pts[i], a});
            runs.emplace_back();
            runs.back().push_back({pts[i], b});
        }
    }
    runs.back().push_back({pts.back(), segNormals.back()});
    return runs;
}

void Revolve(Piece& piece, const std::vector<ProfilePoint>& run, int segments) {
    // The seam has one column at phi 0 and another at the full turn, so the indices need no wrap.
    // With 12 segments there are 13 columns, and the first quad joins grid entries 0, 1, 14 and
    // 13.
    const auto columns = static_cast<std::size_t>(segments) + 1;
    std::vector<std::uint32_t> grid;
    for (const auto& point : run) {
        for (std::size_t k = 0; k < columns; ++k) {
            const float phi = 2.0f * kPi * static_cast<float>(k) / static_cast<float>(segments);
            const float c = std::cos(phi);
            const float s = std::sin(phi);
            grid.push_back(
                piece.Add({point.p.x * c, point.p.y, point.p.x * s}, {point.n.x * c, point.n.y, point.n.x * s}));
        }
    }
    for (std::size_t i = 0; i + 1 < run.size(); ++i) {
        for (std::size_t k = 0; k < static_cast<std::size_t>(segments); ++k) {
            const auto a = grid[i * columns + k];
            const auto b = grid[i * columns + k + 1];
            const auto c = grid[(i + 1) * columns + k + 1];
            const auto d = grid[(i + 1) * columns + k];
            piece.Quad(a, b, c, d);
        }
    }
}

void Lathe(Piece& piece, const std::vector<glm::vec2>& outline, int segments) {
    for (const auto& run : CreasedRuns(outline)) Revolve(piece, run, segments);
}

// An ellipsoid of diameters size: a unit sphere's exact normals, bent by the scale.
void Sphere(Piece& piece, glm::vec3 size, int segments, int rings) {
    std::vector<ProfilePoint> run;
    for (int i = 0; i <= rings; ++i) {
        const float theta = kPi * static_cast<float>(i) / static_cast<float>(rings);
        const glm::vec2 n{std::sin(theta), -std::cos(theta)};
        run.push_back({n * 0.5f, n});
    }
    const std::size_t first = piece.positions.size();
    Revolve(piece, run, segments);
    for (std::size_t i = first; i < piece.positions.size(); ++i) {
        piece.positions[i] *= size;
        // Normals divide by the size where positions multiply, which keeps them at right angles to
        // the stretched surface. With size (2, 1, 1), the direction (0.71, 0.71, 0) becomes (0.45,
        // 0.89, 0).
        piece.normals[i] = glm::normalize(piece.normals[i] / size);
    }
}

void Capsule(Piece& piece, float radius, float height, int segments, int rings) {
    const int half = std::max(2, rings / 2);
    // Half the length of the wall between the caps: height 0.5 and radius 0.1 give 0.15, so the
    // ends lie 0.25 from the centre. At a height of twice the radius it is 0 and the shape is a
    // sphere.
    const float straight = std::max(0.0f, height * 0.5f - radius);
    std::vector<ProfilePoint> run;
    for (int i = 0; i <= half; ++i) {
        const float theta = 0.5f * kPi * static_cast<float>(i) / static_cast<float>(half);
        const glm::vec2 n{std::sin(theta), -std::cos(theta)};
        run.push_back({n * radius + glm::vec2(0, -straight), n});
    }
    // The equator is added a second time at the upper height, and the quads between these two rows
    // form the straight wall.
    for (int i = 0; i <= half; ++i) {
        const float theta = 0.5f * kPi + 0.5f * kPi * static_cast<float>(i) / static_cast<float>(half);
        const glm::vec2 n{std::sin(theta), -std::cos(theta)};
        run.push_back({n * radius + glm::vec2(0, straight), n});
    }
    Revolve(piece, run, segments);
}

// A box with rounded edges: a cube's faces gridded so that the outer rows bend around the edges.
void RoundedBox(Piece& piece, glm::vec3 size, float radius, int steps) {
    const glm::vec3 h = size * 0.5f;
    // A radius above the smallest half-extent would turn the inner box inside out. Having no
    // radius and having no steps both mean a plain box, so the two are brought to zero together.
    float r = std::min({radius, h.x, h.y, h.z});
    if (r <= 0.0f) steps = 0;
    if (steps == 0) r = 0.0f;
    const glm::vec3 inner = h - glm::vec3(r);
    // Grid coordinates along one axis of half-extent e, from -e to e.
    auto coords = [&](float e) {
        std::vector<float> c;
        const float in = e - r;
        // Tangents space the bend at equal angles as seen from the inner box. With 2 steps the
        // offsets are 0.41r and r, for 22.5 and 45 degrees; the neighbouring face covers the other
        // 45 degrees of the edge.
        for (int j = steps; j >= 1; --j)
            c.push_back(-in - r * std::tan(0.25f * kPi * static_cast<float>(j) / static_cast<float>(steps)));
        c.push_back(-in);
        // When the radius takes up the whole half-extent, -in and in coincide, and one coordinate
        // is enough.
        if (in > 1e-6f || steps == 0) c.push_back(in);
        for (int j = 1; j <= steps; ++j)
            c.push_back(in + r * std::tan(0.25f * kPi * static_cast<float>(j) / static_cast<float>(steps)));
        if (steps == 0) c = {-e, e};
        return c;
    };
    for (int axis = 0; axis < 3; ++axis) {
        const int ua = (axis + 1) % 3;
        const int va = (axis + 2) % 3;
        const auto cu = coords(h[ua]);
        const auto cv = coords(h[va]);
        for (float sign : {1.0f, -1.0f}) {
            std::vector<std::uint32_t> grid;
            for (float v : cv) {
                for (float u : cu) {
                    glm::vec3 p(0.0f);
                    p[axis] = sign * h[axis];
                    p[ua] = u;
                    p[va] = v;
                    // The nearest point of the inner box is the centre of the curve here. Going
                    // out from it by r leaves the flat middle in place and pulls edges and corners
                    // in.
                    const glm::vec3 q = glm::clamp(p, -inner, inner);
                    glm::vec3 n = p - q;
                    if (glm::dot(n, n) < 1e-12f) n[axis] = sign;
                    n = glm::normalize(n);
                    grid.push_back(piece.Add(r > 0.0f ? q + n * r : p, r > 0.0f ? n : glm::vec3(0.0f)));
                    if (r <= 0.0f) {
                        // Add has put straight up in place of the zero normal. The face direction
                        // must replace it before Quad reads the normals to choose the winding.
                        glm::vec3 flat(0.0f);
                        flat[axis] = sign;
                        piece.normals.back() = flat;
                    }
                }
            }
            const std::size_t w = cu.size();
            for (std::size_t j = 0; j + 1 < cv.size(); ++j) {
                for (std::size_t i = 0; i + 1 < w; ++i) {
                    piece.Quad(grid[j * w + i], grid[j * w + i + 1], grid[(j + 1) * w + i + 1], grid[(j + 1) * w + i]);
                }
            }
        }
    }
}

// Shoelace sum: positive for counter-clockwise, negative for clockwise. The square (0,0), (1,0),
// (1,1), (0,1) gives 1.
float SignedArea(const std::vector<glm::vec2>& poly) {
    float a = 0.0f;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const auto& p = poly[i];
        const auto& q = poly[(i + 1) % poly.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return a * 0.5f;
}

void Extrude(Piece& piece, std::vector<glm::vec2> outline, float depth, float bevel) {
    // The edge normals below point outwards only for counter-clockwise order. Reversing before
    // Triangulate also keeps its indices in step with the points of the caps.
    if (SignedArea(outline) < 0.0f) std::reverse(outline.begin(), outline.end());
    const std::size_t n = outline.size();
    const auto tris = MeshBuilder::Triangulate(outline);
    std::vector<glm::vec2> edgeNormal(n);
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec2 t = glm::normalize(outline[(i + 1) % n] - outline[i]);
        edgeNormal[i] = {t.y, -t.x};
    }
    // Corner normals: shared where the outline bends gently, per edge where it turns sharply.
    auto cornerNormal = [&](std::size_t corner, std::size_t edge) {
        const glm::vec2 a = edgeNormal[(corner + n - 1) % n];
        const glm::vec2 b = edgeNormal[corner];
        return glm::dot(a, b) >= kCreaseCos ? glm::normalize(a + b) : edgeNormal[edge];
    };
    // With depth 0.05 and bevel 0.01 the wall spans z from -0.015 to 0.015, and the caps lie at
    // -0.025 and 0.025.
    const float zSide = depth * 0.5f - bevel;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        const glm::vec2 ni = cornerNormal(i, i);
        const glm::vec2 nj = cornerNormal(j, i);
        const auto a = piece.Add({outline[i], -zSide}, {ni, 0});
        const auto b = piece.Add({outline[j], -zSide}, {nj, 0});
        const auto c = piece.Add({outline[j], zSide}, {nj, 0});
        const auto d = piece.Add({outline[i], zSide}, {ni, 0});
        piece.Quad(a, b, c, d);
    }
    std::vector<glm::vec2> cap = outline;
    if (bevel > 0.0f) {
        for (std::size_t i = 0; i < n; ++i) {
            const glm::vec2 a = edgeNormal[(i + n - 1) % n];
            const glm::vec2 b = edgeNormal[i];
            const glm::vec2 m = glm::normalize(a + b);
            // For both edges to move in by the full bevel, the corner must move further: at a
            // right angle the dot product is 0.71 and the factor 1.41. The limit of 2.5 keeps a
            // needle-like corner from being pushed far across the shape.
            const float miter = std::min(2.5f, 1.0f / std::max(0.2f, glm::dot(m, b)));
            cap[i] = outline[i] - m * (bevel * miter);
        }
        for (float s : {1.0f, -1.0f}) {
            for (std::size_t i = 0; i < n; ++i) {
                const std::size_t j = (i + 1) % n;
                const glm::vec3 ni = glm::vec3(cornerNormal(i, i), s);
                const glm::vec3 nj = glm::vec3(cornerNormal(j, i), s);
                const auto a = piece.Add({outline[i], s * zSide}, ni);
                const auto b = piece.Add({outline[j], s * zSide}, nj);
                const auto c = piece.Add({cap[j], s * depth * 0.5f}, nj);
                const auto d = piece.Add({cap[i], s * depth * 0.5f}, ni);
                piece.Quad(a, b, c, d);
            }
        }
    }
    for (float s : {1.0f, -1.0f}) {
        // Both caps reuse one triangulation because cap keeps the order of outline. The back cap
        // gets its opposite winding from its normal.
        const auto base = static_cast<std::uint32_t>(piece.positions.size());
        for (const auto& p : cap) piece.Add({p, s * depth * 0.5f}, {0, 0, s});
        for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
            piece.Triangle(base + tris[t], base + tris[t + 1], base + tris[t + 2]);
        }
    }
}

// Faceted shading: every triangle gets its own three vertices and its face normal.
void Flatten(Piece& piece) {
    Piece flat;
    for (std::size_t t = 0; t + 2 < piece.indices.size(); t += 3) {
        const glm::vec3 a = piece.positions[piece.indices[t]];
        const glm::vec3 b = piece.positions[piece.indices[t + 1]];
        const glm::vec3 c = piece.positions[piece.indices[t + 2]];
        const glm::vec3 n = glm::normalize(glm::cross(b - a, c - a));
        const auto i = flat.Add(a, n);
        const auto j = flat.Add(b, n);
        const auto k = flat.Add(c, n);
        flat.indices.insert(flat.indices.end(), {i, j, k});
    }
    piece = std::move(flat);
}

}  // namespace

// Cuts ears: a convex corner whose triangle holds no other remaining point is output and removed,
// until three points are left. A polygon of n points gives n - 2 triangles, so 5 points give 9
// indices. They refer to the caller's order, and the triangles run counter-clockwise for either
// input direction.
std::vector<std::uint32_t> MeshBuilder::Triangulate(const std::vector<glm::vec2>& input) {
    if (input.size() < 3) throw std::invalid_argument("a polygon needs at least 3 points");
    const float area = SignedArea(input);
    if (std::fabs(area) < 1e-9f) throw std::invalid_argument("the polygon has no area");
    const bool ccw = area > 0.0f;
    std::vector<std::uint32_t> remaining;
    for (std::uint32_t i = 0; i < input.size(); ++i) remaining.push_back(i);
    if (!ccw) std::reverse(remaining.begin(), remaining.end());
    auto cross = [](glm::vec2 o, glm::vec2 a, glm::vec2 b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    std::vector<std::uint32_t> out;
    std::size_t guard = 0;
    while (remaining.size() > 3) {
        if (++guard > input.size() * input.size() + 8) throw std::invalid_argument("the polygon crosses itself");
        bool cut = false;
        for (std::size_t i = 0; i < remaining.size(); ++i) {
            const auto ia = remaining[(i + remaining.size() - 1) % remaining.size()];
            const auto ib = remaining[i];
            const auto ic = remaining[(i + 1) % remaining.size()];
            const glm::vec2 a = input[ia], b = input[ib], c = input[ic];
            if (cross(a, b, c) <= 1e-12f) continue;  // reflex or flat corner
            bool inside = false;
            for (auto other : remaining) {
                if (other == ia || other == ib || other == ic) continue;
                const glm::vec2 p = input[other];
                // A point on the border counts as inside, so such a corner is not cut while that
                // point remains.
                if (cross(a, b, p) >= 0.0f && cross(b, c, p) >= 0.0f && cross(c, a, p) >= 0.0f) {
                    inside = true;
                    break;
                }
            }
            if (inside) continue;
            out.insert(out.end(), {ia, ib, ic});
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i));
            cut = true;
            // The cut gives the adjoining corners new neighbours, so the search starts again from
            // the front.
            break;
        }
        if (!cut) throw std::invalid_argument("the polygon crosses itself");
    }
    out.insert(out.end(), {remaining[0], remaining[1], remaining[2]});
    return out;
}

void MeshBuilder::AddPart(const PartData& part, glm::vec2 uv) {
    // The piece is finished before the builder's arrays are touched, so an exception from
    // Triangulate leaves the earlier parts as they were.
    Piece piece;
    switch (part.shape) {
        case PartShape::Box: RoundedBox(piece, part.size, part.radius, part.segments); break;
        case PartShape::Sphere: Sphere(piece, part.size, part.segments, part.rings); break;
        case PartShape::Cylinder: {
            const float y = part.height * 0.5f;
            Lathe(piece, {{0.0f, -y}, {part.radiusBottom, -y}, {part.radiusTop, y}, {0.0f, y}}, part.segments);
            break;
        }
        case PartShape::Capsule: Capsule(piece, part.radius, part.height, part.segments, part.rings); break;
        case PartShape::Lathe: Lathe(piece, part.outline, part.segments); break;
        case PartShape::Extrude: Extrude(piece, part.outline, part.depth, part.bevel); break;
    }
    if (part.flat) Flatten(piece);

    const glm::mat4 m = glm::translate(glm::mat4(1.0f), part.position) * glm::mat4_cast(part.rotation) *
                        glm::scale(glm::mat4(1.0f), part.scale);
    // The inverse transpose keeps normals at right angles to their surface under an uneven scale.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(m)));
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    for (std::size_t i = 0; i < piece.positions.size(); ++i) {
        MeshVertex v;
        v.position = glm::vec3(m * glm::vec4(piece.positions[i], 1.0f));
        v.normal = glm::normalize(normalMatrix * piece.normals[i]);
        v.uv = uv;
        v.bone = static_cast<float>(part.bone);
        v.outline = part.outlineWeight;
        vertices_.push_back(v);
    }
    // A mirroring scale turns the faces inside out; winding follows.
    const bool mirrored = glm::determinant(glm::mat3(m)) < 0.0f;
    // With a scale of (-1, 1, 1) the determinant is -1, and a triangle 0, 1, 2 is stored as 0, 2,
    // 1.
    for (std::size_t t = 0; t + 2 < piece.indices.size(); t += 3) {
        indices_.push_back(base + piece.indices[t]);
        indices_.push_back(base + piece.indices[t + (mirrored ? 2 : 1)]);
        indices_.push_back(base + piece.indices[t + (mirrored ? 1 : 2)]);
    }
}

}  // namespace platform
