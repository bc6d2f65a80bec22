#pragma once

#include "math/Vec3.h"
#include "math/Vec4.h"

namespace cocos2d {

class Quaternion;

/**
 * A 4x4 matrix in column-major storage (m[column * 4 + row]), acting on column vectors:
 * (A * B) applied to v is A(B(v)).
 */
class Mat4 {
public:
    float m[16];

    /** The identity. */
    Mat4();
    /** Elements given row by row. */
    Mat4(float m11, float m12, float m13, float m14, float m21, float m22, float m23, float m24,
         float m31, float m32, float m33, float m34, float m41, float m42, float m43, float m44);
    /** Elements in column-major order. */
    explicit Mat4(const float* columnMajor);

    static void createLookAt(const Vec3& eye, const Vec3& target, const Vec3& up, Mat4* dst);
    /** Field of view in degrees along y. */
    static void createPerspective(float fieldOfView, float aspectRatio, float zNear, float zFar, Mat4* dst);
    /** Centred on the origin. */
    static void createOrthographic(float width, float height, float zNear, float zFar, Mat4* dst);
    static void createOrthographicOffCenter(float left, float right, float bottom, float top, float zNear,
                                            float zFar, Mat4* dst);
    static void createScale(const Vec3& scale, Mat4* dst);
    static void createScale(float xScale, float yScale, float zScale, Mat4* dst);
    static void createRotation(const Quaternion& quat, Mat4* dst);
    /** Angle in radians, counter-clockwise about the axis. */
    static void createRotation(const Vec3& axis, float angle, Mat4* dst);
    static void createRotationX(float angle, Mat4* dst);
    static void createRotationY(float angle, Mat4* dst);
    static void createRotationZ(float angle, Mat4* dst);
    static void createTranslation(const Vec3& translation, Mat4* dst);
    static void createTranslation(float x, float y, float z, Mat4* dst);

    void add(const Mat4& other);
    bool decompose(Vec3* scale, Quaternion* rotation, Vec3* translation) const;
    float determinant() const;
    void getScale(Vec3* scale) const;
    bool getRotation(Quaternion* rotation) const;
    void getTranslation(Vec3* translation) const;
    Vec3 getUpVector() const { return Vec3(m[4], m[5], m[6]); }
    Vec3 getRightVector() const { return Vec3(m[0], m[1], m[2]); }
    Vec3 getForwardVector() const { return Vec3(-m[8], -m[9], -m[10]); }

    /** Inverts in place; false (unchanged) when the matrix is singular. */
    bool inverse();
    /** The inverse, or the matrix itself when it is singular. */
    Mat4 getInversed() const;
    bool isIdentity() const;

    /** this = this * other. */
    void multiply(const Mat4& other);
    void multiply(float scalar);
    static void multiply(const Mat4& m1, const Mat4& m2, Mat4* dst);
    void negate();
    Mat4 getNegated() const;
    void rotate(const Quaternion& q);
    void rotate(const Vec3& axis, float angle);
    void rotateX(float angle);
    void rotateY(float angle);
    void rotateZ(float angle);
    void scale(float value);
    void scale(float xScale, float yScale, float zScale);
    void scale(const Vec3& s);
    void setIdentity();
    void setZero();
    void subtract(const Mat4& other);
    void translate(float x, float y, float z);
    void translate(const Vec3& t);
    void transpose();
    Mat4 getTransposed() const;

    /** Transforms a point (w = 1). */
    void transformPoint(Vec3* point) const;
    void transformPoint(const Vec3& point, Vec3* dst) const;
    /** Transforms a direction (w = 0). */
    void transformVector(Vec3* vector) const;
    void transformVector(const Vec3& vector, Vec3* dst) const;
    void transformVector(float x, float y, float z, float w, Vec3* dst) const;
    void transformVector(Vec4* vector) const;
    void transformVector(const Vec4& vector, Vec4* dst) const;

    Mat4 operator+(const Mat4& other) const;
    Mat4 operator-(const Mat4& other) const;
    Mat4 operator-() const { return getNegated(); }
    Mat4 operator*(const Mat4& other) const;
    Mat4 operator*(float scalar) const;
    Mat4& operator*=(const Mat4& other) { multiply(other); return *this; }
    Vec3 operator*(const Vec3& v) const;
    Vec4 operator*(const Vec4& v) const;
    bool operator==(const Mat4& other) const;
    bool operator!=(const Mat4& other) const { return !(*this == other); }

    static const Mat4 ZERO;
    static const Mat4 IDENTITY;
};

} // namespace cocos2d
