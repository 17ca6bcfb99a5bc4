// Writes the reference that tests/lookups checks the surname table's readings
// against: pinyin-pro's reading of each surname in surname mode, one syllable
// per character. Where we hold pinyin-pro wrong, the line also carries our
// reading and the reason, and the test expects ours.
'use strict';
const fs = require('fs');
const { pinyin } = require('pinyin-pro');

const [version, tablePath, fixturePath] = process.argv.slice(2);

// Surname -> [our reading, why pinyin-pro's is wrong].
const JUDGED = {
    '蔚': ['yù', '作姓氏读 yù（蔚县之蔚），wèi 是“茂盛”义的读音'],
    '单于': ['chán yú', '匈奴君主的称号，作复姓读 chán yú；shàn 是单姓“单”的读音'],
    '佴': ['nài', '作姓氏读 nài；èr 是“置、停留”义的读音'],
    '秘': ['bì', '作姓氏读 bì；mì 是“秘密”义的读音'],
    '种': ['chóng', '作姓氏读 chóng（种师道）；zhǒng 是“种子”义的读音'],
};

const lines = [
    `# pinyin-pro ${version}, surname mode: the reading of every surname of data/SurnameTable.txt.`,
    '# Written by tools/surname-reference/write-fixture.sh; do not edit by hand.',
    '# surname<TAB>pinyin-pro, or surname<TAB>pinyin-pro<TAB>ours<TAB>why pinyin-pro is wrong',
];
const unused = new Set(Object.keys(JUDGED));
for (const line of fs.readFileSync(tablePath, 'utf8').split('\n')) {
    if (!line.trim()) continue;
    const surname = line.split(' ')[0];
    const reading = pinyin(surname, { mode: 'surname', type: 'array' }).join(' ');
    const judged = JUDGED[surname];
    unused.delete(surname);
    if (judged && judged[0] === reading) throw new Error(`${surname}: pinyin-pro now reads ${reading}`);
    lines.push([surname, reading, ...(judged || [])].join('\t'));
}
if (unused.size) throw new Error(`judged but not in the table: ${[...unused].join(' ')}`);
fs.writeFileSync(fixturePath, lines.join('\n') + '\n');
