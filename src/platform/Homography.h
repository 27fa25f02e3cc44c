#pragma once
// A projective map of the plane: a 3 x 3 matrix on homogeneous points (x, y, 1), row-major. It
// maps a point to (row0 . p, row1 . p) / (row2 . p); an affine Matrix is the case with the last
// row (0, 0, 1).
#include <array>
#include <cmath>
#include <optional>

#include "platform/Geometry.h"

namespace rt {

struct Homography {
    std::array<double, 9> m{1, 0, 0, 0, 1, 0, 0, 0, 1};

    static Homography of(const Matrix& a) { return Homography{{a.a, a.c, a.tx, a.b, a.d, a.ty, 0, 0, 1}}; }

    // The homogeneous weight of a point: the last row applied to it.
    double weight(Point p) const { return m[6] * p.x + m[7] * p.y + m[8]; }
    // The image of `p`; none where the weight is (close to) 0 or the result is not finite.
    std::optional<Point> apply(Point p) const {
        const double w = weight(p);
        if (!(std::abs(w) > 1e-12)) return std::nullopt;
        Point r{(m[0] * p.x + m[1] * p.y + m[2]) / w, (m[3] * p.x + m[4] * p.y + m[5]) / w};
        if (!std::isfinite(r.x) || !std::isfinite(r.y)) return std::nullopt;
        return r;
    }
    // The map that applies `this` first, then `h`.
    Homography then(const Homography& h) const {
        Homography r;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                r.m[i * 3 + j] = h.m[i * 3] * m[j] + h.m[i * 3 + 1] * m[3 + j] + h.m[i * 3 + 2] * m[6 + j];
        return r;
    }
    // The inverse; none for a singular map.
    std::optional<Homography> inverted() const {
        const auto& a = m;
        const double c00 = a[4] * a[8] - a[5] * a[7], c01 = a[5] * a[6] - a[3] * a[8], c02 = a[3] * a[7] - a[4] * a[6];
        const double det = a[0] * c00 + a[1] * c01 + a[2] * c02;
        if (!(std::abs(det) > 1e-12) || !std::isfinite(det)) return std::nullopt;
        Homography r{{c00, a[2] * a[7] - a[1] * a[8], a[1] * a[5] - a[2] * a[4],  //
                      c01, a[0] * a[8] - a[2] * a[6], a[2] * a[3] - a[0] * a[5],  //
                      c02, a[1] * a[6] - a[0] * a[7], a[0] * a[4] - a[1] * a[3]}};
        for (double& v : r.m) v /= det;
        return r;
    }
};

}  // namespace rt
