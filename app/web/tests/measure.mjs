// Measures the browser build as a phone's player meets it, in headless
// chromium with its software WebGL at 844 x 390: the download (each file and
// their sum, as the server would send them gzipped), the time from the page's
// start to the menu's first frame, and the frame times in the city. It checks
// nothing; it prints the figures of one run.
//
//   node app/web/tests/measure.mjs [BUILD]   (after scripts/web; default build-web/)
import {readFileSync} from "node:fs";
import path from "node:path";
import {gzipSync} from "node:zlib";

import {openGame} from "./browser_game.mjs";

const walk = JSON.parse(readFileSync(path.join(path.dirname(new URL(import.meta.url).pathname), "motorbike_walk.json")));
const build = process.argv[2] || path.resolve(path.dirname(new URL(import.meta.url).pathname), "../../../build-web");

let total = 0;
for (const file of ["index.html", "index.js", "index.wasm", "index.data"]) {
    const bytes = readFileSync(path.join(build, file));
    const packed = gzipSync(bytes, {level: 9}).length;
    total += packed;
    console.log(`download: ${file} ${(bytes.length / 1e6).toFixed(2)} MB, gzipped ${(packed / 1e6).toFixed(2)} MB`);
}
console.log(`download: all, gzipped ${(total / 1e6).toFixed(2)} MB`);

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const game = await openGame(build);
try {
    await game.waitForLog("scene loaded: ToMenu");
    const drawn = await game.page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve(performance.now()))));
    console.log(`load: page start to the menu's first frame ${(drawn / 1000).toFixed(2)} s`);
    await game.tap("Canvas/Main/PlayPage/Play");
    await game.waitForLog("scene loaded: ToHome");
    for (const point of walk.home.slice(0, -1)) await game.walkTo(point);
    await game.walkTo(walk.home.at(-1), {until: "scene loaded: City"});
    await game.seeAdThrough();  // the loading's video would be timed in place of the city
    await game.frames(60);
    const times = await game.page.evaluate(() => new Promise((resolve) => {
        const stamps = [];
        const next = (t) => {
            stamps.push(t);
            if (stamps.length < 301) requestAnimationFrame(next);
            else resolve(stamps.slice(1).map((s, i) => s - stamps[i]));
        };
        requestAnimationFrame(next);
    }));
    const sorted = [...times].sort((a, b) => a - b);
    console.log(`city: frame time median ${median(times).toFixed(1)} ms (${(1000 / median(times)).toFixed(0)} fps), ` +
                `90th percentile ${sorted[Math.floor(sorted.length * 0.9)].toFixed(1)} ms, over ${times.length} frames`);
} finally {
    await game.close();
}
