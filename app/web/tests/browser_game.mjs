// The browser build served on the loopback and opened in headless chromium
// at a phone's size with a touch screen, and what a test does with it: taps,
// the move stick held by a finger, screenshots, and reads through the page's
// read-only queries (app/web/page_queries.h).
import {execFileSync, spawn} from "node:child_process";
import {mkdirSync, mkdtempSync, rmSync, writeFileSync} from "node:fs";
import {tmpdir} from "node:os";
import path from "node:path";
import {inflateSync} from "node:zlib";

import puppeteer from "puppeteer-core";

export const phone = {width: 844, height: 390};  // a phone held sideways, in CSS pixels
const stick = {x: phone.width * 0.2, y: phone.height * 0.75};  // where a thumb rests on the move stick
const stickRange = 100;  // the move stick's full deflection, in screen pixels
const here = path.dirname(new URL(import.meta.url).pathname);

function chromiumPath() {
    if (process.env.QUARNEL_CHROMIUM) return process.env.QUARNEL_CHROMIUM;
    try {
        return execFileSync("sh", ["-c", "command -v chromium"], {encoding: "utf8"}).trim();
    } catch {
        throw new Error("no chromium on the PATH: run scripts/bootstrap, or set QUARNEL_CHROMIUM");
    }
}

// Serves `folder` on a free port of 127.0.0.1; resolves to the server and its address.
function serve(folder) {
    const server = spawn("python3", [path.join(here, "../../../scripts/web_server.py"), folder, "127.0.0.1", "0"],
                         {stdio: ["ignore", "pipe", "inherit"]});
    return new Promise((resolve, reject) => {
        server.on("error", reject);
        server.on("exit", (code) => reject(new Error(`the server stopped (${code})`)));
        server.stdout.on("data", (chunk) => {
            const address = /(http:\/\/\S+)/.exec(chunk.toString());
            if (address) resolve({server, address: address[1]});
        });
    });
}

// A fresh profile whose settings block every site's cookies and data, as a
// player's privacy setting does: IndexedDB, Web Locks, the service worker and
// local storage all refuse.
function profileBlockingSiteData() {
    const folder = mkdtempSync(path.join(tmpdir(), "quarnel-blocked-"));
    mkdirSync(path.join(folder, "Default"));
    writeFileSync(path.join(folder, "Default", "Preferences"),
                  JSON.stringify({profile: {default_content_setting_values: {cookies: 2}}}));
    return folder;
}

// `browserArgs` are chromium's switches beside the test's own; `blockSiteData` starts it with a profile that
// blocks site data; `screen` is the page's size in CSS pixels; `beforeLoad` is given the page before it loads.
export async function openGame(build, {browserArgs = [], blockSiteData = false, screen = phone, beforeLoad} = {}) {
    const {server, address} = await serve(path.join(build, "site"));
    // The screen is the phone's: the page goes full screen at the first tap,
    // and on headless's own 800 x 600 screen a touch right of x 800 would land
    // outside the window.
    const args = [`--screen-info={${screen.width}x${screen.height}}`, "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                  "--ignore-gpu-blocklist", ...browserArgs];
    // Chromium's sandbox refuses to start as root; a user keeps it.
    if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
    const userDataDir = blockSiteData ? profileBlockingSiteData() : undefined;
    const browser = await puppeteer.launch({executablePath: chromiumPath(), headless: true, args, userDataDir});
    const page = await browser.newPage();
    await page.setViewport({...screen, isMobile: true, hasTouch: true, deviceScaleFactor: 1});
    const game = new Game(browser, page, server, userDataDir);
    if (beforeLoad) await beforeLoad(page);
    await game.load(address);
    return game;
}

class Game {
    constructor(browser, page, server, userDataDir) {
        this.browser = browser;
        this.page = page;
        this.server = server;
        this.userDataDir = userDataDir;  // a profile of the test's own, removed at the end
        this.lines = [];   // the console since the page last loaded
        this.errors = [];  // every error, on any load
        page.on("console", (message) => {
            const text = message.text();
            this.lines.push(text);
            // WebGL reports a refused call as a warning; the game made a fault all the same.
            if (message.type() === "error" || text.startsWith("WebGL:")) this.errors.push(text);
        });
        page.on("pageerror", (error) => this.errors.push(String(error)));
        this.responses = [];  // since the page last loaded: each file's name and whether the service worker gave it
        page.on("response", (response) => this.responses.push({url: response.url(), cached: response.fromServiceWorker()}));
    }

    async load(address) {
        this.lines = [];
        this.responses = [];
        this.loadStarted = Date.now();
        await this.page.goto(address, {waitUntil: "load"});
    }

    async reload() {
        this.lines = [];
        this.responses = [];
        await this.page.reload({waitUntil: "load"});
    }

    consoleErrors() { return this.errors; }

    // Until a console line holds `text` (the game's log: "scene loaded: City").
    async waitForLog(text, timeout = 60_000) {
        await this.waitFor(async () => this.lines.some((line) => line.includes(text)), timeout, `a log line "${text}"`);
    }

    async waitFor(condition, timeout, what) {
        const end = Date.now() + timeout;
        while (!(await condition())) {
            if (this.errors.length) throw new Error(`an error on the page: ${this.errors[0]}`);
            if (Date.now() > end) throw new Error(`no ${what} in ${timeout / 1000} s; the page said:\n${this.lines.slice(-20).join("\n")}`);
            await new Promise((resolve) => setTimeout(resolve, 50));
        }
    }

    async frames(count) {
        await this.page.evaluate((n) => new Promise((resolve) => {
            const next = () => (n-- > 0 ? requestAnimationFrame(next) : resolve());
            next();
        }), count);
    }

    async query(what, argument = "") {
        const answer = await this.page.evaluate((w, a) => Module.ccall("quarnel_query", "string", ["string", "string"], [w, a]),
                                                what, argument);
        return JSON.parse(answer);
    }

    async reachable(objectPath) {
        const reach = await this.query("reach", objectPath);
        return reach !== null && reach.problem === "";
    }

    // A tap of a finger on a UI object, where the game's hit test hands it the press; any other finger on the
    // glass stays there.
    async tap(objectPath) {
        const finger = await this.touchOn(objectPath);
        // A finger rests a few frames on the glass, as a thumb's tap does.
        await this.frames(3);
        await finger.end();
    }

    // A finger put down on a UI object and left there: the caller lifts it (end()).
    async touchOn(objectPath) {
        await this.waitFor(() => this.reachable(objectPath), 10_000, `reachable ${objectPath}`);
        const {x, y} = await this.query("reach", objectPath);
        return this.page.touchscreen.touchStart(x, y);
    }

    // A full-screen ad up is seen through as a player does, with no finger
    // on the page meanwhile: a video (the city's loading shows one, which pays
    // the player watching it) to its end, an interstitial closed by its button
    // once it offers it. A finger that went down on the ad is the ad's, and
    // the move stick would not feel it once the ad is gone.
    async seeAdThrough() {
        await this.frames(2);
        await this.waitFor(async () => {
            const close = await this.query("drawn", "ad:screen/Close");
            if (close && close.what === "Close") await this.page.touchscreen.tap(close.x, close.y);
            return (await this.query("drawn", "ad:screen")) === null;
        }, 30_000, "end of the ad on screen");
    }

    // The move stick pushed straight ahead for `seconds` by a thumb.
    async pushAhead(seconds) {
        const thumb = await this.page.touchscreen.touchStart(stick.x, stick.y);
        try {
            await thumb.move(stick.x, stick.y - stickRange * 0.95);
            await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
        } finally {
            await thumb.end();
        }
    }

    async screenshot(file) {
        const png = await this.page.screenshot({type: "png"});
        writeFileSync(file, png);
        return png;
    }

    // Walks the player to within half a unit of [x, z] by a thumb on the move
    // stick, aimed each tenth of a second along the way from where the camera
    // looks, as a player steers; `until` (a log text or a test) ends it sooner.
    // With `hold` the thumb stays on the stick, back at its centre, and is
    // returned, for the caller to lift (end()).
    async walkTo([x, z], {until, timeout = 120_000, hold = false} = {}) {
        const done = typeof until === "string" ? async () => this.lines.some((l) => l.includes(until)) : until;
        const thumb = await this.page.touchscreen.touchStart(stick.x, stick.y);
        let held = false;
        try {
            await this.waitFor(async () => {
                if (done && (await done())) return true;
                const player = await this.query("position", "Player");
                const camera = await this.query("position", "Main Camera");
                if (!player || !camera) return false;  // between scenes
                const [dx, dz] = [x - player[0], z - player[2]];
                const distance = Math.hypot(dx, dz);
                if (!done && distance < 0.5) return true;
                let [fx, fz] = [player[0] - camera[0], player[2] - camera[2]];
                const length = Math.hypot(fx, fz) || 1;
                [fx, fz] = [fx / length, fz / length];
                // Full speed until near, then slower so as not to overshoot.
                const push = Math.min(1, Math.max(0.3, distance / 3)) / Math.max(distance, 1e-6);
                const ahead = (dx * fx + dz * fz) * push, right = (dx * fz - dz * fx) * push;
                await thumb.move(stick.x + right * stickRange * 0.95, stick.y - ahead * stickRange * 0.95);
                await new Promise((resolve) => setTimeout(resolve, 100));
                return false;
            }, timeout, `arrival at ${x}, ${z}`);
            if (hold) {
                await thumb.move(stick.x, stick.y);
                held = true;
                return thumb;
            }
        } finally {
            if (!held) await thumb.end();
        }
    }

    // Where the thumb holds the move stick: its base, in CSS pixels.
    stickPlace() { return stick; }

    // The server stops, as the network goes away: the page has its service worker's cache alone.
    stopServer() {
        this.server.kill();
    }

    // The text of the page's own elements that are shown (a failure, the banner, the loading), by id.
    async shownText(id) {
        return this.page.evaluate((i) => {
            const element = document.getElementById(i);
            return element && element.getClientRects().length > 0 ? element.innerText : null;
        }, id);
    }

    async close() {
        await this.browser.close();
        this.server.kill();
        if (this.userDataDir) rmSync(this.userDataDir, {recursive: true, force: true});
    }
}

// The number of colours in a PNG screenshot (8-bit RGB or RGBA, as chromium
// writes them): a flat or blank picture has one or two.
export function pictureColours(png) {
    let at = 8, width = 0, height = 0, channels = 4;
    const packed = [];
    while (at < png.length) {
        const length = png.readUInt32BE(at), type = png.toString("latin1", at + 4, at + 8);
        const data = png.subarray(at + 8, at + 8 + length);
        if (type === "IHDR") [width, height, channels] = [data.readUInt32BE(0), data.readUInt32BE(4), data[9] === 6 ? 4 : 3];
        if (type === "IDAT") packed.push(data);
        at += 12 + length;
    }
    const raw = inflateSync(Buffer.concat(packed));
    const stride = width * channels, rows = [];
    let previous = Buffer.alloc(stride);
    for (let y = 0; y < height; ++y) {
        const filter = raw[y * (stride + 1)], row = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
        for (let i = 0; i < stride; ++i) {
            const a = i >= channels ? row[i - channels] : 0, b = previous[i], c = i >= channels ? previous[i - channels] : 0;
            const p = a + b - c, [pa, pb, pc] = [Math.abs(p - a), Math.abs(p - b), Math.abs(p - c)];
            const predicted = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][filter];
            row[i] = (row[i] + predicted) & 0xff;
        }
        rows.push(row);
        previous = row;
    }
    const colours = new Set();
    for (const row of rows)
        for (let i = 0; i < stride; i += channels) colours.add((row[i] << 16) | (row[i + 1] << 8) | row[i + 2]);
    return colours.size;
}
