#include "math/Mat4.h"

#include "math/Quaternion.h"

#include <algorithm>
#include <cstring>

namespace cocos2d {

namespace {
const float kIdentityMatrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
const float kZeroMatrix[16] = {0};

/** The 2×2 minors of the first two and the last two columns, shared by the determinant and the inverse. */
struct Minors {
    explicit Minors(const float* m)
        : a0(m[0] * m[5] - m[1] * m[4]), a1(m[0] * m[6] - m[2] * m[4]), a2(m[0] * m[7] - m[3] * m[4]),
          a3(m[1] * m[6] - m[2] * m[5]), a4(m[1] * m[7] - m[3] * m[5]), a5(m[2] * m[7] - m[3] * m[6]),
          b0(m[8] * m[13] - m[9] * m[12]), b1(m[8] * m[14] - m[10] * m[12]), b2(m[8] * m[15] - m[11] * m[12]),
          b3(m[9] * m[14] - m[10] * m[13]), b4(m[9] * m[15] - m[11] * m[13]), b5(m[10] * m[15] - m[11] * m[14])
    {
    }
    float determinant() const { return a0 * b5 - a1 * b4 + a2 * b3 + a3 * b2 - a4 * b1 + a5 * b0; }

    const float a0, a1, a2, a3, a4, a5, b0, b1, b2, b3, b4, b5;
};
} // namespace

const Mat4 Mat4::IDENTITY;
const Mat4 Mat4::ZERO(kZeroMatrix);

Mat4::Mat4()
{
    std::memcpy(m, kIdentityMatrix, sizeof(m));
}

Mat4::Mat4(float m11, float m12, float m13, float m14, float m21, float m22, float m23, float m24, float m31,
           float m32, float m33, float m34, float m41, float m42, float m43, float m44)
{
    const float columnMajor[16] = {m11, m21, m31, m41, m12, m22, m32, m42, m13, m23, m33, m43, m14, m24, m34, m44};
    std::memcpy(m, columnMajor, sizeof(m));
}

Mat4::Mat4(const float* columnMajor)
{
    std::memcpy(m, columnMajor, sizeof(m));
}

void Mat4::createLookAt(const Vec3& eye, const Vec3& target, const Vec3& up, Mat4* dst)
{
    const Vec3 zaxis = (eye - target).getNormalized();
    const Vec3 xaxis = up.cross(zaxis).getNormalized();
    const Vec3 yaxis = zaxis.cross(xaxis).getNormalized();
    *dst = Mat4(xaxis.x, xaxis.y, xaxis.z, -xaxis.dot(eye),
                yaxis.x, yaxis.y, yaxis.z, -yaxis.dot(eye),
                zaxis.x, zaxis.y, zaxis.z, -zaxis.dot(eye),
                0, 0, 0, 1);
}

void Mat4::createPerspective(float fieldOfView, float aspectRatio, float zNear, float zFar, Mat4* dst)
{
    const float f = 1.0f / std::tan(MATH_DEG_TO_RAD(fieldOfView) * 0.5f);
    const float depth = zNear - zFar;
    *dst = Mat4(f / aspectRatio, 0, 0, 0,
                0, f, 0, 0,
                0, 0, (zFar + zNear) / depth, 2.0f * zFar * zNear / depth,
                0, 0, -1, 0);
}

void Mat4::createOrthographic(float width, float height, float zNear, float zFar, Mat4* dst)
{
    const float halfWidth = width / 2.0f;
    const float halfHeight = height / 2.0f;
    createOrthographicOffCenter(-halfWidth, halfWidth, -halfHeight, halfHeight, zNear, zFar, dst);
}

void Mat4::createOrthographicOffCenter(float left, float right, float bottom, float top, float zNear, float zFar,
                                       Mat4* dst)
{
    // OpenGL's convention: depth from -1 (near) to 1 (far).
    *dst = Mat4(2.0f / (right - left), 0, 0, -(right + left) / (right - left),
                0, 2.0f / (top - bottom), 0, -(top + bottom) / (top - bottom),
                0, 0, -2.0f / (zFar - zNear), -(zFar + zNear) / (zFar - zNear),
                0, 0, 0, 1);
}

void Mat4::createScale(const Vec3& scale, Mat4* dst)
{
    createScale(scale.x, scale.y, scale.z, dst);
}

void Mat4::createScale(float xScale, float yScale, float zScale, Mat4* dst)
{
    *dst = Mat4();
    dst->m[0] = xScale;
    dst->m[5] = yScale;
    dst->m[10] = zScale;
}

void Mat4::createRotation(const Quaternion& q, Mat4* dst)
{
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float xw = q.x * q.w, yw = q.y * q.w, zw = q.z * q.w;
    *dst = Mat4(1 - 2 * (yy + zz), 2 * (xy - zw), 2 * (xz + yw), 0,
                2 * (xy + zw), 1 - 2 * (xx + zz), 2 * (yz - xw), 0,
                2 * (xz - yw), 2 * (yz + xw), 1 - 2 * (xx + yy), 0,
                0, 0, 0, 1);
}

void Mat4::createRotation(const Vec3& axis, float angle, Mat4* dst)
{
    createRotation(Quaternion(axis, angle), dst);
}

void Mat4::createRotationX(float angle, Mat4* dst)
{
    const float c = std::cos(angle), s = std::sin(angle);
    *dst = Mat4(1, 0, 0, 0, 0, c, -s, 0, 0, s, c, 0, 0, 0, 0, 1);
}

void Mat4::createRotationY(float angle, Mat4* dst)
{
    const float c = std::cos(angle), s = std::sin(angle);
    *dst = Mat4(c, 0, s, 0, 0, 1, 0, 0, -s, 0, c, 0, 0, 0, 0, 1);
}

void Mat4::createRotationZ(float angle, Mat4* dst)
{
    const float c = std::cos(angle), s = std::sin(angle);
    *dst = Mat4(c, -s, 0, 0, s, c, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
}

void Mat4::createTranslation(const Vec3& translation, Mat4* dst)
{
    createTranslation(translation.x, translation.y, translation.z, dst);
}

void Mat4::createTranslation(float x, float y, float z, Mat4* dst)
{
    *dst = Mat4();
    dst->m[12] = x;
    dst->m[13] = y;
    dst->m[14] = z;
}

void Mat4::add(const Mat4& other)
{
    for (int i = 0; i < 16; ++i) {
        m[i] += other.m[i];
    }
}

bool Mat4::decompose(Vec3* scale, Quaternion* rotation, Vec3* translation) const
{
    if (translation) {
        getTranslation(translation);
    }
    Vec3 axes[3] = {Vec3(m[0], m[1], m[2]), Vec3(m[4], m[5], m[6]), Vec3(m[8], m[9], m[10])};
    Vec3 s(axes[0].length(), axes[1].length(), axes[2].length());
    if (determinant() < 0) {
        s.z = -s.z;
    }
    if (scale) {
        *scale = s;
    }
    if (!rotation) {
        return true;
    }
    if (std::fabs(s.x) < MATH_TOLERANCE || std::fabs(s.y) < MATH_TOLERANCE || std::fabs(s.z) < MATH_TOLERANCE) {
        return false;
    }
    const Vec3 x = axes[0] / s.x, y = axes[1] / s.y, z = axes[2] / s.z;
    Mat4 pure(x.x, y.x, z.x, 0, x.y, y.y, z.y, 0, x.z, y.z, z.z, 0, 0, 0, 0, 1);
    Quaternion::createFromRotationMatrix(pure, rotation);
    return true;
}

float Mat4::determinant() const
{
    return Minors(m).determinant();
}

void Mat4::getScale(Vec3* scale) const
{
    decompose(scale, nullptr, nullptr);
}

bool Mat4::getRotation(Quaternion* rotation) const
{
    return decompose(nullptr, rotation, nullptr);
}

void Mat4::getTranslation(Vec3* translation) const
{
    translation->set(m[12], m[13], m[14]);
}

bool Mat4::inverse()
{
    const Minors n(m);
    const float a0 = n.a0, a1 = n.a1, a2 = n.a2, a3 = n.a3, a4 = n.a4, a5 = n.a5;
    const float b0 = n.b0, b1 = n.b1, b2 = n.b2, b3 = n.b3, b4 = n.b4, b5 = n.b5;
    const float det = n.determinant();
    if (std::fabs(det) <= MATH_TOLERANCE) {
        return false;
    }
    const float r[16] = {
        m[5] * b5 - m[6] * b4 + m[7] * b3,
        -m[1] * b5 + m[2] * b4 - m[3] * b3,
        m[13] * a5 - m[14] * a4 + m[15] * a3,
        -m[9] * a5 + m[10] * a4 - m[11] * a3,
        -m[4] * b5 + m[6] * b2 - m[7] * b1,
        m[0] * b5 - m[2] * b2 + m[3] * b1,
        -m[12] * a5 + m[14] * a2 - m[15] * a1,
        m[8] * a5 - m[10] * a2 + m[11] * a1,
        m[4] * b4 - m[5] * b2 + m[7] * b0,
        -m[0] * b4 + m[1] * b2 - m[3] * b0,
        m[12] * a4 - m[13] * a2 + m[15] * a0,
        -m[8] * a4 + m[9] * a2 - m[11] * a0,
        -m[4] * b3 + m[5] * b1 - m[6] * b0,
        m[0] * b3 - m[1] * b1 + m[2] * b0,
        -m[12] * a3 + m[13] * a1 - m[14] * a0,
        m[8] * a3 - m[9] * a1 + m[10] * a0,
    };
    for (int i = 0; i < 16; ++i) {
        m[i] = r[i] / det;
    }
    return true;
}

Mat4 Mat4::getInversed() const
{
    Mat4 result(*this);
    result.inverse();
    return result;
}

bool Mat4::isIdentity() const
{
    return std::memcmp(m, kIdentityMatrix, sizeof(m)) == 0;
}

void Mat4::multiply(const Mat4& other)
{
    multiply(*this, other, this);
}

void Mat4::multiply(float scalar)
{
    for (float& value : m) {
        value *= scalar;
    }
}

void Mat4::multiply(const Mat4& m1, const Mat4& m2, Mat4* dst)
{
    // Row by row inside a column, so the four sums run side by side; each sum still adds its
    // terms in the same order.
    float product[16];
    for (int column = 0; column < 4; ++column) {
        float sum[4] = {0.0f, 0.0f, 0.0f, 0.0f};
        for (int k = 0; k < 4; ++k) {
            const float factor = m2.m[column * 4 + k];
            for (int row = 0; row < 4; ++row) {
                sum[row] += m1.m[k * 4 + row] * factor;
            }
        }
        std::memcpy(product + column * 4, sum, sizeof(sum));
    }
    std::memcpy(dst->m, product, sizeof(product));
}

void Mat4::negate()
{
    multiply(-1.0f);
}

Mat4 Mat4::getNegated() const
{
    Mat4 result(*this);
    result.negate();
    return result;
}

void Mat4::rotate(const Quaternion& q)
{
    Mat4 r;
    createRotation(q, &r);
    multiply(r);
}

void Mat4::rotate(const Vec3& axis, float angle)
{
    Mat4 r;
    createRotation(axis, angle, &r);
    multiply(r);
}

void Mat4::rotateX(float angle)
{
    Mat4 r;
    createRotationX(angle, &r);
    multiply(r);
}

void Mat4::rotateY(float angle)
{
    Mat4 r;
    createRotationY(angle, &r);
    multiply(r);
}

void Mat4::rotateZ(float angle)
{
    Mat4 r;
    createRotationZ(angle, &r);
    multiply(r);
}

void Mat4::scale(float value)
{
    scale(value, value, value);
}

void Mat4::scale(float xScale, float yScale, float zScale)
{
    Mat4 s;
    createScale(xScale, yScale, zScale, &s);
    multiply(s);
}

void Mat4::scale(const Vec3& s)
{
    scale(s.x, s.y, s.z);
}

void Mat4::setIdentity()
{
    std::memcpy(m, kIdentityMatrix, sizeof(m));
}

void Mat4::setZero()
{
    std::memset(m, 0, sizeof(m));
}

void Mat4::subtract(const Mat4& other)
{
    for (int i = 0; i < 16; ++i) {
        m[i] -= other.m[i];
    }
}

void Mat4::translate(float x, float y, float z)
{
    Mat4 t;
    createTranslation(x, y, z, &t);
    multiply(t);
}

void Mat4::translate(const Vec3& t)
{
    translate(t.x, t.y, t.z);
}

void Mat4::transpose()
{
    for (int row = 0; row < 4; ++row) {
        for (int column = row + 1; column < 4; ++column) {
            std::swap(m[column * 4 + row], m[row * 4 + column]);
        }
    }
}

Mat4 Mat4::getTransposed() const
{
    Mat4 result(*this);
    result.transpose();
    return result;
}

void Mat4::transformPoint(Vec3* point) const
{
    transformVector(point->x, point->y, point->z, 1.0f, point);
}

void Mat4::transformPoint(const Vec3& point, Vec3* dst) const
{
    transformVector(point.x, point.y, point.z, 1.0f, dst);
}

void Mat4::transformVector(Vec3* vector) const
{
    transformVector(vector->x, vector->y, vector->z, 0.0f, vector);
}

void Mat4::transformVector(const Vec3& vector, Vec3* dst) const
{
    transformVector(vector.x, vector.y, vector.z, 0.0f, dst);
}

void Mat4::transformVector(float x, float y, float z, float w, Vec3* dst) const
{
    dst->set(x * m[0] + y * m[4] + z * m[8] + w * m[12],
             x * m[1] + y * m[5] + z * m[9] + w * m[13],
             x * m[2] + y * m[6] + z * m[10] + w * m[14]);
}

void Mat4::transformVector(Vec4* vector) const
{
    transformVector(*vector, vector);
}

void Mat4::transformVector(const Vec4& v, Vec4* dst) const
{
    dst->set(v.x * m[0] + v.y * m[4] + v.z * m[8] + v.w * m[12],
             v.x * m[1] + v.y * m[5] + v.z * m[9] + v.w * m[13],
             v.x * m[2] + v.y * m[6] + v.z * m[10] + v.w * m[14],
             v.x * m[3] + v.y * m[7] + v.z * m[11] + v.w * m[15]);
}

Mat4 Mat4::operator+(const Mat4& other) const
{
    Mat4 result(*this);
    result.add(other);
    return result;
}

Mat4 Mat4::operator-(const Mat4& other) const
{
    Mat4 result(*this);
    result.subtract(other);
    return result;
}

Mat4 Mat4::operator*(const Mat4& other) const
{
    Mat4 result;
    multiply(*this, other, &result);
    return result;
}

Mat4 Mat4::operator*(float scalar) const
{
    Mat4 result(*this);
    result.multiply(scalar);
    return result;
}

Vec3 Mat4::operator*(const Vec3& v) const
{
    Vec3 result;
    transformVector(v, &result);
    return result;
}

Vec4 Mat4::operator*(const Vec4& v) const
{
    Vec4 result;
    transformVector(v, &result);
    return result;
}

bool Mat4::operator==(const Mat4& other) const
{
    return std::memcmp(m, other.m, sizeof(m)) == 0;
}

} // namespace cocos2d
