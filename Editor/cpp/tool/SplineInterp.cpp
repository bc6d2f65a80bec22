#include "SplineInterp.h"

#include <QDebug>

namespace {

const char *const kSource = "cpp/tool/SplineInterp";

} // namespace

void SplineInterp::AddPoint(int x, float y)
{
    const float fx = static_cast<float>(x);
    if (!mX.empty() && !(fx > mX.back())) {
        qWarning() << kSource << "SplineInterp::AddPoint" << __LINE__ << "x not ascending" << x << mX.back();
        return;
    }
    mX.push_back(fx);
    mY.push_back(y);
    mCoefficientsValid = false;
}

float SplineInterp::GetInterpolated(float x)
{
    const int n = static_cast<int>(mX.size());
    if (n == 0) {
        qWarning() << kSource << "SplineInterp::GetInterpolated" << __LINE__;
        return 0.0f;
    }
    if (n == 1)
        return mY[0];
    if (n == 2)
        return mY[0] + (mY[1] - mY[0]) * (x - mX[0]) / (mX[1] - mX[0]);
    if (!mCoefficientsValid) {
        computeCoefficients();
        mCoefficientsValid = true;
    }
    const int k = segmentOf(x);
    const float h = mX[k + 1] - mX[k];
    const float t = x - mX[k];
    const float slope = (mY[k + 1] - mY[k]) / h;
    return mY[k] + t * (slope - h * (2.0f * mZ[k] + mZ[k + 1]) + t * (3.0f * mZ[k] + t * (mZ[k + 1] - mZ[k]) / h));
}

// Tridiagonal solve for the natural spline (zero curvature at both ends). The
// right-hand sides lack the usual factor 6, so z comes out divided by 6.
void SplineInterp::computeCoefficients()
{
    const int n = static_cast<int>(mX.size());
    std::vector<float> h(n - 1);
    std::vector<float> d(n);
    std::vector<float> u(n - 1);
    std::vector<float> v(n - 1);
    mZ.assign(n, 0.0f);
    for (int i = 0; i < n - 1; ++i) {
        h[i] = mX[i + 1] - mX[i];
        d[i + 1] = (mY[i + 1] - mY[i]) / h[i];
    }
    u[1] = 2.0f * (mX[2] - mX[0]);
    v[1] = d[2] - d[1] - h[0] * mZ[0];
    for (int j = 2; j < n - 1; ++j) {
        u[j] = 2.0f * (mX[j + 1] - mX[j - 1]) - h[j - 1] * h[j - 1] / u[j - 1];
        v[j] = d[j + 1] - d[j] - h[j - 1] * v[j - 1] / u[j - 1];
    }
    for (int k = n - 2; k >= 1; --k)
        mZ[k] = (v[k] - h[k] * mZ[k + 1]) / u[k];
}

// The segment whose end is the first point at or after x: the first segment for
// values before the points, the last one for values after them.
int SplineInterp::segmentOf(float x) const
{
    int lo = 0;
    int hi = static_cast<int>(mX.size()) - 1;
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (x > mX[mid])
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo > 0 ? lo - 1 : 0;
}

BezierInterp::BezierInterp(float p0, float p1, float p2, float p3)
    : mP0(p0)
    , mP1(p1)
    , mP2(p2)
    , mP3(p3)
{
}

float BezierInterp::GetInterpolated(float t) const
{
    const float u = 1.0f - t;
    return u * u * u * mP0 + 3.0f * u * u * t * mP1 + 3.0f * u * t * t * mP2 + t * t * t * mP3;
}
