/*
 * Implements the Twofish cipher on single 16-byte blocks; chaining several is up to the caller.
 * setKey turns the key into subkeys and S-box words, which encryptBlock and decryptBlock only
 * read, so a successful setKey must come first. The key schedule and the rounds both go through h,
 * which mixes a word with key words by means of tables computed on first use and shared between
 * cipher objects. Decryption runs the rounds in reverse with the same g, so a change to g or to
 * the subkey layout affects both directions.
 */
#include "Twofish.h"

namespace tessal {
namespace {

// For both rotations n must be 1 to 31, as shifting a 32-bit value by 32 is undefined.
uint32_t rol(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }
uint32_t ror(uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

uint8_t byteOf(uint32_t x, int i) { return static_cast<uint8_t>(x >> (8 * i)); }

uint32_t loadLE(const uint8_t* p)
{
    // Assembled byte by byte, so p needs no alignment and the host's byte order does not matter.
    // The casts come first to keep the shift by 24 out of signed arithmetic.
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void storeLE(uint32_t x, uint8_t* p)
{
    for (int i = 0; i < 4; ++i)
        p[i] = byteOf(x, i);
}

// Multiplication in GF(2^8) modulo the given primitive polynomial.
uint8_t gfMul(uint8_t a, uint8_t b, unsigned poly)
{
    // Adds up shifted copies of a by XOR, one for each set bit of b. The polynomial includes bit
    // 8, so reducing brings x back below 0x100: 0x80 times 2 under 0x169 is 0x100 ^ 0x169 = 0x69.
    unsigned r = 0, x = a;
    for (; b; b >>= 1) {
        if (b & 1)
            r ^= x;
        x <<= 1;
        if (x & 0x100)
            x ^= poly;
    }
    return static_cast<uint8_t>(r);
}

constexpr unsigned MDS_POLY = 0x169; // x^8 + x^6 + x^5 + x^3 + 1
constexpr unsigned RS_POLY = 0x14D;  // x^8 + x^6 + x^3 + x^2 + 1

constexpr uint8_t MDS[4][4] = {
    {0x01, 0xEF, 0x5B, 0x5B}, {0x5B, 0xEF, 0xEF, 0x01}, {0xEF, 0x5B, 0x01, 0xEF}, {0xEF, 0x01, 0xEF, 0x5B}};

constexpr uint8_t RS[4][8] = {
    {0x01, 0xA4, 0x55, 0x87, 0x5A, 0x58, 0xDB, 0x9E},
    {0xA4, 0x56, 0x82, 0xF3, 0x1E, 0xC6, 0x68, 0xE5},
    {0x02, 0xA1, 0xFC, 0xC1, 0x47, 0xAE, 0x3D, 0x19},
    {0xA4, 0x55, 0x87, 0x5A, 0x58, 0xDB, 0x9E, 0x03}};

// The 4-bit tables t0..t3 of the permutations q0 and q1.
constexpr uint8_t Q_TABLES[2][4][16] = {
    {{0x8, 0x1, 0x7, 0xD, 0x6, 0xF, 0x3, 0x2, 0x0, 0xB, 0x5, 0x9, 0xE, 0xC, 0xA, 0x4},
     {0xE, 0xC, 0xB, 0x8, 0x1, 0x2, 0x3, 0x5, 0xF, 0x4, 0xA, 0x6, 0x7, 0x0, 0x9, 0xD},
     {0xB, 0xA, 0x5, 0xE, 0x6, 0xD, 0x9, 0x0, 0xC, 0x8, 0xF, 0x3, 0x2, 0x4, 0x7, 0x1},
     {0xD, 0x7, 0xF, 0x4, 0x1, 0x2, 0x6, 0xE, 0x9, 0xB, 0x3, 0x0, 0x8, 0x5, 0xC, 0xA}},
    {{0x2, 0x8, 0xB, 0xD, 0xF, 0x7, 0x6, 0xE, 0x3, 0x1, 0x9, 0x4, 0x0, 0xA, 0xC, 0x5},
     {0x1, 0xE, 0x2, 0xB, 0x4, 0xC, 0x3, 0x7, 0x6, 0xD, 0xA, 0x5, 0xF, 0x9, 0x0, 0x8},
     {0x4, 0xC, 0x7, 0x5, 0x1, 0x6, 0x9, 0xA, 0x0, 0xE, 0xD, 0x8, 0x2, 0xB, 0x3, 0xF},
     {0xB, 0x9, 0x5, 0x1, 0xC, 0x3, 0xD, 0xE, 0x6, 0x4, 0x7, 0xF, 0x2, 0x0, 0x8, 0xA}}};

uint8_t ror4(uint8_t x) { return static_cast<uint8_t>(((x >> 1) | (x << 3)) & 0xF); }

uint8_t computeQ(int which, uint8_t x)
{
    const auto& t = Q_TABLES[which];
    uint8_t a = x >> 4, b = x & 0xF;
    // Mixes the two halves before each pair of table lookups; the mask keeps the shifted half
    // within 4 bits. For x = 0x31, a is 3 and b is 1, so a1 is 2 and b1 is 3 ^ 8 ^ 8 = 3.
    uint8_t a1 = a ^ b, b1 = (a ^ ror4(b) ^ (a << 3)) & 0xF;
    uint8_t a2 = t[0][a1], b2 = t[1][b1];
    uint8_t a3 = a2 ^ b2, b3 = (a2 ^ ror4(b2) ^ (a2 << 3)) & 0xF;
    return static_cast<uint8_t>(t[3][b3] << 4 | t[2][a3]);
}

// The constant tables, computed once (a function-local static is initialised thread-safely)
// and only read afterwards.
struct Tables {
    uint8_t q[2][256];
    uint8_t mds[4][4][256]; // mds[row][column][byte]
    Tables()
    {
        for (int x = 0; x < 256; ++x) {
            q[0][x] = computeQ(0, static_cast<uint8_t>(x));
            q[1][x] = computeQ(1, static_cast<uint8_t>(x));
            // Holds the product of each matrix entry with each byte value, so h needs only lookups
            // and XORs for its matrix step.
            for (int r = 0; r < 4; ++r)
                for (int c = 0; c < 4; ++c)
                    mds[r][c][x] = gfMul(MDS[r][c], static_cast<uint8_t>(x), MDS_POLY);
        }
    }
};

const Tables& tables()
{
    static const Tables t;
    return t;
}

// h(X, L) for k words of L; a k of 1 takes the absent word L1 as zero.
uint32_t h(uint32_t x, const uint32_t* l, int k)
{
    const auto& t = tables();
    const auto& q0 = t.q[0];
    const auto& q1 = t.q[1];
    uint8_t y[4] = {byteOf(x, 0), byteOf(x, 1), byteOf(x, 2), byteOf(x, 3)};
    // Longer keys add stages in front of the common tail: a k of 4 passes through both blocks, a k
    // of 3 through the second only, and a k of 1 or 2 through neither. The highest word of l is
    // thus used first.
    if (k == 4) {
        y[0] = q1[y[0]] ^ byteOf(l[3], 0);
        y[1] = q0[y[1]] ^ byteOf(l[3], 1);
        y[2] = q0[y[2]] ^ byteOf(l[3], 2);
        y[3] = q1[y[3]] ^ byteOf(l[3], 3);
    }
    if (k >= 3) {
        y[0] = q1[y[0]] ^ byteOf(l[2], 0);
        y[1] = q1[y[1]] ^ byteOf(l[2], 1);
        y[2] = q0[y[2]] ^ byteOf(l[2], 2);
        y[3] = q0[y[3]] ^ byteOf(l[2], 3);
    }
    const uint32_t l1 = k >= 2 ? l[1] : 0;
    y[0] = q1[q0[q0[y[0]] ^ byteOf(l1, 0)] ^ byteOf(l[0], 0)];
    y[1] = q0[q0[q1[y[1]] ^ byteOf(l1, 1)] ^ byteOf(l[0], 1)];
    y[2] = q1[q1[q0[y[2]] ^ byteOf(l1, 2)] ^ byteOf(l[0], 2)];
    y[3] = q0[q1[q1[y[3]] ^ byteOf(l1, 3)] ^ byteOf(l[0], 3)];
    uint32_t z = 0;
    // Multiplies the four bytes by the matrix; row r of the product becomes byte r of the result.
    for (int r = 0; r < 4; ++r) {
        uint8_t zr = 0;
        for (int c = 0; c < 4; ++c)
            zr ^= t.mds[r][c][y[c]];
        z |= uint32_t(zr) << (8 * r);
    }
    return z;
}

// Condenses 8 bytes of key material into one S-box word, so m must point to at least 8 readable
// bytes.
uint32_t rsWord(const uint8_t* m)
{
    uint32_t s = 0;
    for (int r = 0; r < 4; ++r) {
        uint8_t sr = 0;
        for (int c = 0; c < 8; ++c)
            sr ^= gfMul(RS[r][c], m[c], RS_POLY);
        s |= uint32_t(sr) << (8 * r);
    }
    return s;
}

} // namespace

bool Twofish::setKey(const uint8_t* key, size_t length)
{
    // Cleared before the key is checked, so a refused key leaves nothing of an earlier one behind.
    _subkeys.fill(0);
    _sboxWords.fill(0);
    _words64 = 0;
    if (!key || length == 0 || length > MAX_KEY_BYTES)
        return false;

    // Bits rounded up to 32 select the round count; the material is padded on to 64 bits.
    const size_t bits32 = (length * 8 + 31) / 32 * 32;
    // Gives the number of 8-byte pieces: a key of 5 bytes counts as 64 bits and gives 1, one of 20
    // bytes counts as 160 bits and gives 3.
    const int k = static_cast<int>((bits32 + 63) / 64);
    static constexpr int ROUND_TABLE[4] = {0, 16, 16, 16};
    const int rounds = ROUND_TABLE[(bits32 - 1) / 64];

    uint8_t material[32] = {};
    for (size_t i = 0; i < length; ++i)
        material[i] = key[i];

    uint32_t even[4] = {}, odd[4] = {};
    for (int i = 0; i < k; ++i) {
        even[i] = loadLE(material + 8 * i);
        odd[i] = loadLE(material + 8 * i + 4);
        // Stored in reverse, so h, which starts with its highest word, applies the word of the
        // first key piece first.
        _sboxWords[k - 1 - i] = rsWord(material + 8 * i);
    }
    _words64 = k;

    constexpr uint32_t RHO = 0x01010101;
    const int derived = 8 + 2 * rounds;
    for (int i = 0; i < derived / 2; ++i) {
        // The multiplication repeats the index in all four bytes: for i = 3, a comes from
        // 0x06060606 and b from 0x07070707. Even indices use the even key words and odd ones the
        // odd words.
        uint32_t a = h(2 * i * RHO, even, k);
        uint32_t b = rol(h((2 * i + 1) * RHO, odd, k), 8);
        // The sums wrap modulo 2^32, which the cipher relies on.
        _subkeys[2 * i] = a + b;
        _subkeys[2 * i + 1] = rol(a + 2 * b, 9);
    }
    return true;
}

uint32_t Twofish::g(uint32_t x) const { return h(x, _sboxWords.data(), _words64); }

// The whole block is loaded before anything is stored, so in and out may be the same buffer, as
// DataCipher uses it.
void Twofish::encryptBlock(const uint8_t in[BLOCK_SIZE], uint8_t out[BLOCK_SIZE]) const
{
    uint32_t r[4];
    for (int i = 0; i < 4; ++i)
        r[i] = loadLE(in + 4 * i) ^ _subkeys[i];
    for (int round = 0; round < ROUNDS; ++round) {
        uint32_t t0 = g(r[0]);
        uint32_t t1 = g(rol(r[1], 8));
        uint32_t f0 = t0 + t1 + _subkeys[2 * round + 8];
        uint32_t f1 = t0 + 2 * t1 + _subkeys[2 * round + 9];
        uint32_t n2 = r[0], n3 = r[1];
        // Only the right half is changed, and the old left half moves into its place untouched.
        // That is what lets decryptBlock compute the same f0 and f1 again.
        r[0] = ror(r[2] ^ f0, 1);
        r[1] = rol(r[3], 1) ^ f1;
        r[2] = n2;
        r[3] = n3;
    }
    // The offset of 2 undoes the swap of the last round. Subkeys 0 to 3 are mixed into the input,
    // 4 to 7 into the output, and the rounds start at 8.
    for (int i = 0; i < 4; ++i)
        storeLE(r[(i + 2) % 4] ^ _subkeys[i + 4], out + 4 * i);
}

void Twofish::decryptBlock(const uint8_t in[BLOCK_SIZE], uint8_t out[BLOCK_SIZE]) const
{
    uint32_t r[4];
    for (int i = 0; i < 4; ++i)
        r[(i + 2) % 4] = loadLE(in + 4 * i) ^ _subkeys[i + 4];
    for (int round = ROUNDS - 1; round >= 0; --round) {
        // These are the words the same round of encryption fed to g, so g itself never has to be
        // inverted.
        uint32_t p0 = r[2], p1 = r[3];
        uint32_t t0 = g(p0);
        uint32_t t1 = g(rol(p1, 8));
        uint32_t f0 = t0 + t1 + _subkeys[2 * round + 8];
        uint32_t f1 = t0 + 2 * t1 + _subkeys[2 * round + 9];
        // Undoes the two rotations in the opposite order: the first word is rotated before the
        // XOR, the second after it.
        uint32_t p2 = rol(r[0], 1) ^ f0;
        uint32_t p3 = ror(r[1] ^ f1, 1);
        r[0] = p0;
        r[1] = p1;
        r[2] = p2;
        r[3] = p3;
    }
    for (int i = 0; i < 4; ++i)
        storeLE(r[i] ^ _subkeys[i], out + 4 * i);
}

} // namespace tessal
