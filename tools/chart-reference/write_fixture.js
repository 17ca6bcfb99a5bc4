// Writes the reference that tests/numerology checks the stems, branches,
// hidden stems and ten gods against: lunar-javascript's own tables, read
// through its public LunarUtil.
'use strict';
const fs = require('fs');
const { LunarUtil } = require('lunar-javascript');

const [version, out] = process.argv.slice(2);
const STEMS = LunarUtil.GAN.slice(1);
const BRANCHES = LunarUtil.ZHI.slice(1);
if (STEMS.join('') !== '甲乙丙丁戊己庚辛壬癸' || BRANCHES.join('') !== '子丑寅卯辰巳午未申酉戌亥') {
    throw new Error('unexpected stems or branches');
}

const lines = [
    `# Hidden stems and ten gods as lunar-javascript ${version} gives them (LunarUtil.ZHI_HIDE_GAN`,
    '# and LunarUtil.SHI_SHEN); written by tools/chart-reference/write-fixture.sh.',
    '# hidden BRANCH STEM…: the stems hidden in a branch, 本气 first, then 中气 and 余气.',
    '# god DAY-STEM STEM TEN-GOD: what a stem is to a day stem.',
];
for (const branch of BRANCHES) {
    const hidden = LunarUtil.ZHI_HIDE_GAN[branch];
    if (!hidden || hidden.length < 1 || hidden.length > 3) throw new Error(`hidden stems of ${branch}`);
    lines.push(`hidden ${branch} ${hidden.join(' ')}`);
}
for (const day of STEMS) {
    for (const other of STEMS) {
        const god = LunarUtil.SHI_SHEN[day + other];
        if (!god) throw new Error(`ten god of ${other} to ${day}`);
        lines.push(`god ${day} ${other} ${god}`);
    }
}
fs.writeFileSync(out, lines.join('\n') + '\n');
