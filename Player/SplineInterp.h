#pragma once

#include <vector>

/**
 * A natural cubic spline through points (x, y) added in ascending order of x, evaluated at any x.
 * One point gives its value everywhere, two the straight line through them.
 */
class SplineInterp {
public:
    void AddPoint(int x, float y);
    /** The curve's value at x; 0 without points; points sharing an x are ignored after the first. */
    float GetInterpolated(float x);

private:
    void computeCoefficients();

    std::vector<float> _x;
    std::vector<float> _y;
    std::vector<float> _z; // second derivatives divided by 6
    bool _valid = false;
};
