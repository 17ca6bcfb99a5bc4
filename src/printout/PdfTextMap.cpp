/*
 * Rewrites the ToUnicode text maps of a PDF so that radicals and strokes read as their ideographs.
 * WithIdeographsInTextMaps finds each object named as /ToUnicode, cuts out its stream and hands it
 * to WithIdeographs, which rewrites every bfrange line through RangeWithIdeographs and the table
 * from Ideographs. The new streams are spliced in by position, and WithMovedReferences shifts the
 * cross-reference offsets and startxref by the size changes. Streams not laid out as "<< /Length n
 * >>\nstream\n" are left as they are.
 */
#include "printout/PdfTextMap.h"

#include <QList>
#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <set>
#include <unordered_map>
#include <vector>

#include "embedded/EquivalentIdeographs.h"

namespace velorin::printout {

namespace {

// Each radical and stroke (one UTF-16 unit) with its ideograph as UTF-16
// units in hex, the form of a text map ("2F47" → "65E5").
const std::unordered_map<char16_t, QByteArray>& Ideographs() {
    // Built once, on the first call, from the embedded list of lines holding one unit, a space and
    // its ideograph.
    static const std::unordered_map<char16_t, QByteArray> ideographs = [] {
        std::unordered_map<char16_t, QByteArray> table;
        const QString text = QString::fromUtf8(embedded::EquivalentIdeographs());
        for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts)) {
            const QStringList pair = line.split(u' ');
            // Lines of any other shape are skipped.
            if (pair.size() != 2 || pair[0].size() != 1) continue;
            QByteArray hex;
            // Every UTF-16 unit becomes four upper-case hex digits, so an ideograph outside the
            // basic plane gives eight.
            for (const QChar unit : pair[1]) hex += QByteArray::number(unit.unicode(), 16).toUpper().rightJustified(4, '0');
            table.emplace(pair[0][0].unicode(), hex);
        }
        return table;
    }();
    return ideographs;
}

// 0x5F20 gives "5F20" and 0x41 gives "0041".
QByteArray Hex4(int value) { return QByteArray::number(value, 16).toUpper().rightJustified(4, '0'); }

// The code a text map gives, with a radical's ideograph instead.
QByteArray Ideograph(const QByteArray& hex) {
    bool ok = false;
    const int unit = hex.toInt(&ok, 16);
    // Only a code of exactly four digits is looked up; others are returned unchanged.
    if (!ok || hex.size() != 4) return hex;
    const auto found = Ideographs().find(static_cast<char16_t>(unit));
    return found == Ideographs().end() ? hex : found->second;
}

// One entry of a bfrange: "<0001> <0003> <5F20>" (consecutive codes) or
// "<0001> <0003> [<5F20> <4F1F> <59D3>]"; the entry itself when it maps no radical.
QByteArray RangeWithIdeographs(const QByteArray& entry) {
    static const QRegularExpression hexCode(QStringLiteral("<([0-9A-Fa-f]+)>"));
    QList<QByteArray> codes;
    for (const QRegularExpressionMatch& match : hexCode.globalMatch(QString::fromLatin1(entry)))
        codes.push_back(match.captured(1).toLatin1());
    // Fewer than three codes is not a bfrange entry this reads; it is kept.
    if (codes.size() < 3) return entry;
    const int first = codes[0].toInt(nullptr, 16), last = codes[1].toInt(nullptr, 16);
    QList<QByteArray> targets = codes.mid(2);
    if (!entry.contains('[')) {
        // Consecutive codes, spelt out one by one.
        const int start = targets[0].toInt(nullptr, 16);
        targets.clear();
        // "<0001> <0003> <5F20>" spells out as 5F20, 5F21, 5F22.
        for (int glyph = first; glyph <= last; ++glyph) targets.push_back(Hex4(start + glyph - first));
    }
    QList<QByteArray> mapped;
    for (const QByteArray& target : targets) mapped.push_back(Ideograph(target));
    // An entry with no radical is kept byte for byte in its own form.
    if (mapped == targets) return entry;
    // Written in array form, since an ideograph in place of a radical breaks a run of consecutive
    // codes.
    QByteArray rewritten = '<' + codes[0] + "> <" + codes[1] + "> [";
    for (const QByteArray& target : mapped) rewritten += '<' + target + "> ";
    return rewritten + ']';
}

struct Edit {
    qsizetype start, end;  // the bytes replaced, in the original file
    QByteArray replacement;
};

// Where a byte of the original file is after the edits (none of which holds it).
qsizetype Moved(qsizetype offset, const std::vector<Edit>& edits) {
    // Only edits lying wholly before the offset move it: replacing bytes 100..110 with 14 bytes
    // moves every later offset by 4.
    qsizetype moved = offset;
    for (const Edit& edit : edits)
        if (edit.end <= offset) moved += edit.replacement.size() - (edit.end - edit.start);
    return moved;
}

// The file with the cross-reference table and its start moved with the edits.
QByteArray WithMovedReferences(QByteArray pdf, const std::vector<Edit>& edits) {
    constexpr qsizetype kEntrySize = 20;  // "0000034931 00000 n \n"
    // Only the last table is adjusted, read as one subsection whose header is "first count".
    const qsizetype table = pdf.lastIndexOf("\nxref\n");
    if (table < 0) return pdf;
    const qsizetype header = table + 6, headerEnd = pdf.indexOf('\n', header);
    const QList<QByteArray> range = pdf.mid(header, headerEnd - header).split(' ');
    // A header that does not have two numbers gives a count of 0, and no entry is changed.
    const int count = range.size() == 2 ? range[1].toInt() : 0;
    for (int i = 0; i < count; ++i) {
        const qsizetype entry = headerEnd + 1 + i * kEntrySize;
        // Byte 17 of an entry is 'n' for an object in use; free entries are left alone.
        if (pdf.mid(entry + 17, 1) != "n") continue;
        const qsizetype offset = pdf.mid(entry, 10).toLongLong();
        // Padded back to ten digits so the entry keeps its 20 bytes.
        pdf.replace(entry, 10, QByteArray::number(Moved(offset, edits)).rightJustified(10, '0'));
    }
    const qsizetype start = pdf.lastIndexOf("startxref\n");
    if (start >= 0) {
        // The number after "startxref" ends at a space or a newline, whichever comes first.
        const qsizetype number = start + 10, numberEnd = pdf.indexOf(' ', number);
        const qsizetype end = numberEnd < 0 ? pdf.indexOf('\n', number) : std::min(numberEnd, pdf.indexOf('\n', number));
        pdf.replace(number, end - number, QByteArray::number(Moved(pdf.mid(number, end - number).toLongLong(), edits)));
    }
    return pdf;
}

}  // namespace

QByteArray WithIdeographs(const QByteArray& textMap) {
    // The first beginbfrange...endbfrange block is rewritten; everything else in the map is
    // copied.
    const qsizetype begin = textMap.indexOf("beginbfrange\n");
    const qsizetype end = textMap.indexOf("endbfrange", begin);
    if (begin < 0 || end < 0) return textMap;
    // 13 is the length of "beginbfrange\n".
    const qsizetype entries = begin + 13;
    QByteArray rewritten;
    for (const QByteArray& entry : textMap.mid(entries, end - entries).split('\n'))
        if (!entry.isEmpty()) rewritten += RangeWithIdeographs(entry) + '\n';
    return textMap.left(entries) + rewritten + textMap.mid(end);
}

QByteArray WithIdeographsInTextMaps(const QByteArray& pdf) {
    // Object numbers go into a set, so a map named by several fonts is edited once.
    static const QRegularExpression textMapReference(QStringLiteral("/ToUnicode (\\d+) 0 R"));
    std::set<int> objects;
    for (const QRegularExpressionMatch& match : textMapReference.globalMatch(QString::fromLatin1(pdf)))
        objects.insert(match.captured(1).toInt());

    std::vector<Edit> edits;
    for (const int object : objects) {
        // The object must start a line, with "<< /Length " directly after "obj".
        const QByteArray header = '\n' + QByteArray::number(object) + " 0 obj\n<< /Length ";
        constexpr char kStreamStart[] = " >>\nstream\n";
        const qsizetype at = pdf.indexOf(header);
        if (at < 0) continue;
        const qsizetype length = at + header.size(), lengthEnd = pdf.indexOf(kStreamStart, length);
        bool ok = false;
        const qsizetype size = pdf.mid(length, lengthEnd - length).toLongLong(&ok);
        if (lengthEnd < 0 || !ok) continue;
        // sizeof counts the closing NUL, hence the -1.
        const qsizetype data = lengthEnd + qsizetype(sizeof kStreamStart) - 1;
        const QByteArray textMap = pdf.mid(data, size);
        const QByteArray rewritten = WithIdeographs(textMap);
        if (rewritten != textMap)
            edits.push_back({length, data + size, QByteArray::number(rewritten.size()) + kStreamStart + rewritten});
    }
    if (edits.empty()) return pdf;
    // Sorted by start so the splice copies the file in order.
    std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.start < b.start; });
    QByteArray edited;
    qsizetype copied = 0;
    for (const Edit& edit : edits) {
        edited += pdf.mid(copied, edit.start - copied) + edit.replacement;
        copied = edit.end;
    }
    edited += pdf.mid(copied);
    // The offsets are fixed only after splicing, with every edit known.
    return WithMovedReferences(edited, edits);
}

}  // namespace velorin::printout
