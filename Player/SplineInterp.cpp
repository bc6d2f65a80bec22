/*
 * Collects points and evaluates a smooth curve through them; the coefficients are solved on the
 * first query with three or more points and kept until AddPoint accepts another.
 */
#include "SplineInterp.h"

#include <cstddef>

void SplineInterp::AddPoint(int x, float y)
{
    // A repeated or falling x would make a segment of no width and divide by zero.
    if (!_x.empty() && static_cast<float>(x) <= _x.back())
        return;
    _x.push_back(static_cast<float>(x));
    _y.push_back(y);
    _valid = false;
}

// Needs at least three points, as it reads _x[2]. A forward pass reduces the tridiagonal system
// into u and v, then back substitution fills _z from the end; both outer entries stay 0. Points
// (0,0), (1,1), (2,0) give u[1] = 4, v[1] = -2 and _z[1] = -0.5.
void SplineInterp::computeCoefficients()
{
    const size_t n = _x.size();
    _z.assign(n, 0.0f);
    std::vector<float> h(n - 1), d(n), u(n), v(n);
    for (size_t i = 0; i + 1 < n; ++i) {
        h[i] = _x[i + 1] - _x[i];
        d[i + 1] = (_y[i + 1] - _y[i]) / h[i];
    }
    u[1] = 2.0f * (_x[2] - _x[0]);
    v[1] = d[2] - d[1] - h[0] * _z[0];
    for (size_t j = 2; j + 1 < n; ++j) {
        u[j] = 2.0f * (_x[j + 1] - _x[j - 1]) - h[j - 1] * h[j - 1] / u[j - 1];
        v[j] = d[j + 1] - d[j] - h[j - 1] * v[j - 1] / u[j - 1];
    }
    for (size_t k = n - 2; k >= 1; --k)
        _z[k] = (v[k] - h[k] * _z[k + 1]) / u[k];
    _valid = true;
}

float SplineInterp::GetInterpolated(float x)
{
    const size_t n = _x.size();
    if (n == 0)
        return 0.0f;
    if (n == 1)
        return _y[0];
    if (n == 2)
        return _y[0] + (_y[1] - _y[0]) * (x - _x[0]) / (_x[1] - _x[0]);
    if (!_valid)
        computeCoefficients();
    size_t lo = 0;
    size_t hi = n - 1;
    while (lo < hi) {
        const size_t mid = (lo + hi) / 2;
        if (x > _x[mid])
            lo = mid + 1;
        else
            hi = mid;
    }
    // lo is the first point not left of x, or else the last one, so an x outside the range extends
    // the outer segment's cubic.
    const size_t k = lo == 0 ? 0 : lo - 1;
    const float width = _x[k + 1] - _x[k];
    const float t = x - _x[k];
    const float slope = (_y[k + 1] - _y[k]) / width;
    return _y[k] + t * (slope - width * (2.0f * _z[k] + _z[k + 1]) + t * (3.0f * _z[k] + t * (_z[k + 1] - _z[k]) / width));
}
