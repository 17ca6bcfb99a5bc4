// lunar-javascript timed on the same charts as bench/CalendarBench.cpp: the
// four pillars (23:00 counting as the next day) and the lunar date of the
// moments of bench/CalendarMoments.h, in CPU time (process.cpuUsage).
// With --order scattered|date_sorted|consecutive_days, times the charts of
// that order (after one pass for the JIT) and prints one JSON line: CPU
// seconds per chart by order. With --first-chart, times only the first chart
// of this fresh process (and, apart, loading the library) and prints that.
// LUNAR_JAVASCRIPT_MODULES names the node_modules folder that holds it.
'use strict';
const path = require('path');

function cpuSeconds(since) {
    const used = process.cpuUsage(since);
    return (used.user + used.system) / 1e6;
}

const loadStart = process.cpuUsage();
const { Solar } = require(path.join(process.env.LUNAR_JAVASCRIPT_MODULES, 'lunar-javascript'));
const loadSeconds = cpuSeconds(loadStart);

function chart([y, m, d, h, minute]) {
    const lunar = Solar.fromYmdHms(y, m, d, h, minute, 0).getLunar();
    return [lunar.getYearInGanZhiExact(), lunar.getMonthInGanZhiExact(), lunar.getDayInGanZhiExact(),
            lunar.getTimeInGanZhi(), lunar.getYear(), lunar.getMonth(), lunar.getDay()].length;
}

if (process.argv.includes('--first-chart')) {
    const start = process.cpuUsage();
    chart([2024, 2, 4, 16, 50]);
    console.log(JSON.stringify({ firstChart: cpuSeconds(start), load: loadSeconds }));
    process.exit(0);
}

const MOMENTS = 10000;

function moments(order) {
    const offsets = [];
    for (let i = 0; i < MOMENTS; ++i) {
        offsets.push([order === 'consecutive_days' ? i : (i * 7919) % 109000, (i * 7) % 24, (i * 13) % 60]);
    }
    if (order === 'date_sorted') offsets.sort((a, b) => a[0] - b[0] || a[1] - b[1] || a[2] - b[2]);
    const first = Solar.fromYmd(1850, 1, 1);
    return offsets.map(([day, hour, minute]) => {
        const solar = first.next(day);
        return [solar.getYear(), solar.getMonth(), solar.getDay(), hour, minute];
    });
}

const order = process.argv[process.argv.indexOf('--order') + 1];
if (!['scattered', 'date_sorted', 'consecutive_days'].includes(order)) {
    throw new Error('usage: lunar_javascript_bench.js --first-chart | --order scattered|date_sorted|consecutive_days');
}
const set = moments(order);
let sink = 0;
for (const m of set) sink += chart(m);  // the JIT warms up

const start = process.cpuUsage();
let charts = 0;
while (cpuSeconds(start) < 1) {
    for (const m of set) sink += chart(m);
    charts += MOMENTS;
}
if (sink === 0) throw new Error('no charts');
console.log(JSON.stringify({ [order]: cpuSeconds(start) / charts }));
