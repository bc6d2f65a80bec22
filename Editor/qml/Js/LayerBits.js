.pragma library

// A layer's visibility bit in a mask long enough for every layer a scene can hold (a shift in
// JavaScript counts modulo 32): the mask is a list of 32-bit words, word w holding layers
// 32 w to 32 w + 31, and a word the list lacks has every bit set. The empty list shows all.
var all = []

function isSet(bits, index) {
    var word = bits ? bits[index >> 5] : undefined
    return index >= 0 && (word === undefined || ((word >>> (index & 31)) & 1) === 1)
}

// A copy of the mask with the bit set or cleared.
function withBit(bits, index, on) {
    var copy = bits ? bits.slice() : []
    var w = index >> 5, bit = 1 << (index & 31)
    while (copy.length <= w)
        copy.push(~0)
    copy[w] = on ? copy[w] | bit : copy[w] & ~bit
    return copy
}
