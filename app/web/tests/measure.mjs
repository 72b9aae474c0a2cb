// Measures the browser build as a phone's player meets it, in headless
// chromium with its software WebGL at 844 x 390: the download (each file of
// the site as it is stored, gzipped and brotli'd, and what the browser was
// sent), the time from the page's start to the menu's first frame on the
// loopback and on emulated Fast and Slow 4G, and the frame times in the city.
// It checks nothing; it prints the figures of one run.
//
//   node app/web/tests/measure.mjs [BUILD]   (after scripts/web; default build-web/)
import {existsSync, readdirSync, readFileSync, statSync} from "node:fs";
import path from "node:path";

import {openGame} from "./browser_game.mjs";

const walk = JSON.parse(readFileSync(path.join(path.dirname(new URL(import.meta.url).pathname), "motorbike_walk.json")));
const build = process.argv[2] || path.resolve(path.dirname(new URL(import.meta.url).pathname), "../../../build-web");
const site = path.join(build, "site");
const megabytes = (bytes) => (bytes / 1e6).toFixed(2) + " MB";

const sums = {plain: 0, gzip: 0, brotli: 0};
for (const file of readdirSync(site).filter((f) => !/\.(gz|br)$/.test(f))) {
    const size = (suffix) => (existsSync(path.join(site, file + suffix)) ? statSync(path.join(site, file + suffix)).size : statSync(path.join(site, file)).size);
    sums.plain += size("");
    sums.gzip += size(".gz");
    sums.brotli += size(".br");
    console.log(`download: ${file} ${megabytes(size(""))}, gzip ${megabytes(size(".gz"))}, brotli ${megabytes(size(".br"))}`);
}
console.log(`download: all ${megabytes(sums.plain)}, gzip ${megabytes(sums.gzip)}, brotli ${megabytes(sums.brotli)}`);

// chromium's own presets: Slow 4G 1.44 Mbit/s down at 562.5 ms, Fast 4G 8.1 Mbit/s down at 165 ms.
const networks = [
    {name: "loopback"},
    {name: "Fast 4G", latency: 165, downloadThroughput: (9e6 / 8) * 0.9, uploadThroughput: (1.5e6 / 8) * 0.9},
    {name: "Slow 4G", latency: 562.5, downloadThroughput: (1.6e6 / 8) * 0.9, uploadThroughput: (0.75e6 / 8) * 0.9},
];
for (const network of networks) {
    let sent = 0;
    const game = await openGame(build, {
        beforeLoad: async (page) => {
            const cdp = await page.createCDPSession();
            await cdp.send("Network.enable");
            cdp.on("Network.loadingFinished", (e) => { sent += e.encodedDataLength; });
            if (network.latency) await cdp.send("Network.emulateNetworkConditions", {offline: false, ...network});
        },
    });
    try {
        await game.waitForLog("scene loaded: ToMenu", 180_000);
        const drawn = await game.page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve(performance.now()))));
        console.log(`load (${network.name}): ${megabytes(sent)} sent, page start to the menu's first frame ${(drawn / 1000).toFixed(2)} s`);
        if (network.name === "loopback") await measureCity(game);
    } finally {
        await game.close();
    }
}

async function measureCity(game) {
    const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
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
}
