#include "math/Quaternion.h"

#include "math/Mat4.h"

namespace cocos2d {

const Quaternion Quaternion::ZERO(0.0f, 0.0f, 0.0f, 0.0f);

Quaternion::Quaternion(const Vec3& axis, float angle)
{
    createFromAxisAngle(axis, angle, this);
}

Quaternion::Quaternion(const Mat4& rotation)
{
    rotation.getRotation(this);
}

const Quaternion& Quaternion::identity()
{
    static const Quaternion value(0.0f, 0.0f, 0.0f, 1.0f);
    return value;
}

const Quaternion& Quaternion::zero()
{
    return ZERO;
}

void Quaternion::createFromRotationMatrix(const Mat4& r, Quaternion* dst)
{
    // The largest of the four candidates keeps the square root well conditioned.
    const float m00 = r.m[0], m11 = r.m[5], m22 = r.m[10];
    const float trace = m00 + m11 + m22;
    if (trace > 0.0f) {
        const float s = 0.5f / std::sqrt(trace + 1.0f);
        dst->set((r.m[6] - r.m[9]) * s, (r.m[8] - r.m[2]) * s, (r.m[1] - r.m[4]) * s, 0.25f / s);
    } else if (m00 > m11 && m00 > m22) {
        const float s = 2.0f * std::sqrt(1.0f + m00 - m11 - m22);
        dst->set(0.25f * s, (r.m[4] + r.m[1]) / s, (r.m[8] + r.m[2]) / s, (r.m[6] - r.m[9]) / s);
    } else if (m11 > m22) {
        const float s = 2.0f * std::sqrt(1.0f + m11 - m00 - m22);
        dst->set((r.m[4] + r.m[1]) / s, 0.25f * s, (r.m[9] + r.m[6]) / s, (r.m[8] - r.m[2]) / s);
    } else {
        const float s = 2.0f * std::sqrt(1.0f + m22 - m00 - m11);
        dst->set((r.m[8] + r.m[2]) / s, (r.m[9] + r.m[6]) / s, 0.25f * s, (r.m[1] - r.m[4]) / s);
    }
}

void Quaternion::createFromAxisAngle(const Vec3& axis, float angle, Quaternion* dst)
{
    const Vec3 n = axis.getNormalized();
    const float s = std::sin(angle * 0.5f);
    dst->set(n.x * s, n.y * s, n.z * s, std::cos(angle * 0.5f));
}

bool Quaternion::inverse()
{
    const float n = x * x + y * y + z * z + w * w;
    if (n == 0.0f) {
        return false;
    }
    conjugate();
    x /= n;
    y /= n;
    z /= n;
    w /= n;
    return true;
}

Quaternion Quaternion::getInversed() const
{
    Quaternion q(*this);
    q.inverse();
    return q;
}

void Quaternion::normalize()
{
    const float n = std::sqrt(x * x + y * y + z * z + w * w);
    if (n < MATH_TOLERANCE) {
        return;
    }
    x /= n;
    y /= n;
    z /= n;
    w /= n;
}

Quaternion Quaternion::getNormalized() const
{
    Quaternion q(*this);
    q.normalize();
    return q;
}

float Quaternion::toAxisAngle(Vec3* axis) const
{
    const Quaternion q = getNormalized();
    axis->set(q.x, q.y, q.z);
    axis->normalize();
    return 2.0f * std::acos(std::fmax(-1.0f, std::fmin(1.0f, q.w)));
}

void Quaternion::lerp(const Quaternion& q1, const Quaternion& q2, float t, Quaternion* dst)
{
    const float u = 1.0f - t;
    dst->set(q1.x * u + q2.x * t, q1.y * u + q2.y * t, q1.z * u + q2.z * t, q1.w * u + q2.w * t);
    dst->normalize();
}

void Quaternion::slerp(const Quaternion& q1, const Quaternion& q2, float t, Quaternion* dst)
{
    float cosine = q1.x * q2.x + q1.y * q2.y + q1.z * q2.z + q1.w * q2.w;
    Quaternion end = q2;
    if (cosine < 0.0f) {
        cosine = -cosine;
        end.set(-q2.x, -q2.y, -q2.z, -q2.w);
    }
    if (cosine > 0.9995f) {
        lerp(q1, end, t, dst);
        return;
    }
    const float theta = std::acos(cosine);
    const float sine = std::sin(theta);
    const float a = std::sin((1.0f - t) * theta) / sine;
    const float b = std::sin(t * theta) / sine;
    dst->set(q1.x * a + end.x * b, q1.y * a + end.y * b, q1.z * a + end.z * b, q1.w * a + end.w * b);
}

Quaternion Quaternion::operator*(const Quaternion& q) const
{
    return Quaternion(w * q.x + x * q.w + y * q.z - z * q.y,
                      w * q.y - x * q.z + y * q.w + z * q.x,
                      w * q.z + x * q.y - y * q.x + z * q.w,
                      w * q.w - x * q.x - y * q.y - z * q.z);
}

Vec3 Quaternion::operator*(const Vec3& v) const
{
    const Vec3 u(x, y, z);
    const Vec3 t = u.cross(v) * 2.0f;
    return v + t * w + u.cross(t);
}

} // namespace cocos2d
