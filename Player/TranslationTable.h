#pragma once

namespace vexa {

/**
 * The runtime's built-in translations of its English interface texts: a context text, then rows
 * of a source text followed by (locale, translation) pairs and a null; a null ends the context,
 * and a null in place of a context ends the table.
 */
extern const char* const kTranslationTable[];

} // namespace vexa
