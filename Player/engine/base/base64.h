#pragma once

namespace cocos2d {

/**
 * Decodes base64 text (standard alphabet; '=' padding optional; white space skipped) into a
 * malloc'd buffer that the caller frees. Returns the decoded length, or 0 with *out null when
 * the text holds other characters or a stray padding.
 */
int base64Decode(const unsigned char* in, unsigned int inLength, unsigned char** out);

/** Encodes bytes as base64 text with padding, NUL-terminated, malloc'd; returns its length. */
int base64Encode(const unsigned char* in, unsigned int inLength, char** out);

} // namespace cocos2d
