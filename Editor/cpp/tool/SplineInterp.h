#ifndef SPLINEINTERP_H
#define SPLINEINTERP_H

#include <vector>

// A natural cubic spline through points added in ascending order of x, evaluated
// at any x; outside the points the end segments' cubics continue. Single precision,
// as the timelines and courses that use it draw in floats.
class SplineInterp
{
public:
    SplineInterp() = default;

    // A point whose x is not greater than the last one is refused with a warning:
    // two points at one x would make the curve infinite.
    void AddPoint(int x, float y);
    float GetInterpolated(float x);

private:
    void computeCoefficients();
    int segmentOf(float x) const;

    std::vector<float> mX;
    std::vector<float> mY;
    // Second derivatives over 6 at the points; valid until the next point is added.
    std::vector<float> mZ;
    bool mCoefficientsValid = false;
};

// One cubic Bezier segment in one dimension; t is not clamped.
class BezierInterp
{
public:
    BezierInterp(float p0, float p1, float p2, float p3);

    float GetInterpolated(float t) const;

private:
    float mP0;
    float mP1;
    float mP2;
    float mP3;
};

#endif // SPLINEINTERP_H
