#pragma once
// The text a reader copies out of a saved PDF. Qt names each glyph in a
// font's text map (ToUnicode) by the lowest code point the font draws with
// it, and CJK fonts draw 日 and the radical ⽇ (or the stroke ㇐ and 一) with
// one glyph: the text copied from the page, and any search in it, would read
// radicals (and 〜 for the ～ of a date range). This puts the ideographs back
// into the maps, leaving everything
// else of the file as it was (the cross-reference table follows the moved
// objects).
#include <QByteArray>

namespace velorin::printout {

QByteArray WithIdeographsInTextMaps(const QByteArray& pdf);

// One text map (a CMap of bfrange entries) with every radical and stroke
// replaced by its ideograph.
QByteArray WithIdeographs(const QByteArray& textMap);

}  // namespace velorin::printout
