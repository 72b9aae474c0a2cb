// Plays the browser build in Debian's chromium, headless, at a phone's size
// and by touch alone: the menu is drawn, a tap on Play reaches the home, the
// move stick walks the player out of its door into the city and on to the
// motorbike's purchase point (after the video that the city's loading shows,
// which pays for it), a tap buys it, the stick rides it off, and after a
// reload of the page it is still owned. Any error on the page's console fails
// the test.
//
//   node --test app/web/tests/browser_test.mjs   (after scripts/web)
//
// QUARNEL_WEB_BUILD names the build's folder (default build-web/),
// QUARNEL_CHROMIUM the browser (default: chromium on the PATH). Screenshots
// go to <build>/browser-shots/.
import assert from "node:assert/strict";
import {mkdirSync, readFileSync} from "node:fs";
import path from "node:path";
import {test} from "node:test";
import {fileURLToPath} from "node:url";

import {openGame, phone, pictureColours} from "./browser_game.mjs";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../../..");
const build = process.env.QUARNEL_WEB_BUILD || path.join(root, "build-web");
const shots = path.join(build, "browser-shots");

// The waypoints out of the home's door and from the city's arrival along the sidewalks to the motorbike's
// purchase point, written by scripts/gen_scenarios.py with the scenarios' own routes.
const jumpButton = "CityHud/PlayPanels/FootPanel/JumpButton";
const pauseButton = "CityHud/PlayPanels/PauseButton", continueButton = "CityHud/PauseCanvas/Buttons/Continue";

// Every button on the screen takes a thumb, at the phone's size: 44 CSS pixels both ways at least, inside
// the screen, and 8 apart from any other.
async function assertThumbSized(game, where) {
    const targets = await game.query("targets");
    assert.ok(targets.length > 0, `${where} shows buttons`);
    const bad = [];
    for (const t of targets) {
        if (t.width < 44 || t.height < 44) bad.push(`${t.path} is ${t.width.toFixed(1)} x ${t.height.toFixed(1)}`);
        if (t.x < -0.5 || t.y < -0.5 || t.x + t.width > phone.width + 0.5 || t.y + t.height > phone.height + 0.5)
            bad.push(`${t.path} leaves the screen at ${t.x.toFixed(0)}, ${t.y.toFixed(0)}`);
    }
    const gap = (a, b) => Math.max(b.x - (a.x + a.width), a.x - (b.x + b.width), b.y - (a.y + a.height), a.y - (b.y + b.height));
    targets.forEach((a, i) => targets.slice(i + 1).forEach((b) => {
        // A strip of touching tabs (the menu's navigation bar) is one control split in parts.
        const tabs = a.y === b.y && a.height === b.height && Math.abs(gap(a, b)) < 0.5;
        if (!tabs && gap(a, b) < 8) bad.push(`${a.path} and ${b.path} are ${gap(a, b).toFixed(1)} apart`);
    }));
    assert.deepEqual(bad, [], `${where}: every button takes a thumb`);
}
const walk = JSON.parse(readFileSync(path.join(path.dirname(fileURLToPath(import.meta.url)), "motorbike_walk.json")));

test("a phone's browser plays from the menu to a motorbike bought and ridden, kept over a reload", {timeout: 600_000}, async () => {
    mkdirSync(shots, {recursive: true});
    const game = await openGame(build);
    try {
        await game.waitForLog("scene loaded: ToMenu");
        await game.frames(10);
        const menu = await game.screenshot(path.join(shots, "menu.png"));
        assert.ok(pictureColours(menu) > 50, "the menu is drawn, not a flat picture");
        await assertThumbSized(game, "the menu");

        await game.tap("Canvas/Main/PlayPage/Play");
        await game.waitForLog("scene loaded: ToHome");
        await game.screenshot(path.join(shots, "home.png"));

        for (const point of walk.home.slice(0, -1)) await game.walkTo(point);
        await game.walkTo(walk.home.at(-1), {until: "scene loaded: City"});
        await game.seeAdThrough();
        await game.frames(30);
        await game.screenshot(path.join(shots, "city.png"));
        await assertThumbSized(game, "the city's HUD");
        await game.tap(pauseButton);
        await game.frames(5);
        await game.screenshot(path.join(shots, "pause.png"));
        await assertThumbSized(game, "the pause screen");
        await game.tap(continueButton);
        await game.frames(5);
        assert.equal(await game.query("setting", "ind1"), 0, "a new player owns no motorbike");

        // The thumb stays on the stick all the way to the shop while a second finger jumps and then buys.
        for (const point of walk.city.slice(0, -1)) await game.walkTo(point);
        const thumb = await game.walkTo(walk.city.at(-1), {until: () => game.reachable(walk.shop), hold: true});
        let money;
        try {
            const drawn = await game.query("drawn", "stick:CityHud/PlayPanels/MoveStick");
            assert.ok(drawn, "the stick is drawn while held");
            const base = game.stickPlace();
            assert.ok(Math.hypot(drawn.x - base.x, drawn.y - base.y) < 2, `drawn where the thumb went down: ${drawn.x}, ${drawn.y}`);
            await game.screenshot(path.join(shots, "stick-held.png"));
            const standing = (await game.query("position", "Player"))[1];
            let highest = standing;
            const jump = await game.touchOn(jumpButton);
            for (let i = 0; i < 20; ++i) {
                await game.frames(1);
                if (i === 2) await jump.end();
                highest = Math.max(highest, (await game.query("position", "Player"))[1]);
            }
            assert.ok(highest > standing + 0.3, `a second finger jumps the player: from ${standing} up to ${highest}`);
            await game.frames(60);  // landed
            const paid = await game.query("setting", "money");
            await game.tap(walk.shop);
            await game.frames(3);
            assert.equal(await game.query("setting", "ind1"), 1, "the motorbike is owned, bought with the thumb on the stick");
            money = await game.query("setting", "money");
            assert.ok(money < paid, `the motorbike is paid for: ${paid} before, ${money} after`);
        } finally {
            await thumb.end();
        }
        await game.screenshot(path.join(shots, "bought.png"));

        // The purchase shows an interstitial; then on to the bike, boarded by its button and ridden off.
        await game.seeAdThrough();
        for (const point of walk.bike.slice(0, -1)) await game.walkTo(point);
        await game.walkTo(walk.bike.at(-1), {until: () => game.reachable(walk.board)});
        await game.tap(walk.board);
        await game.frames(5);
        const parked = await game.query("position", "Motorbike");
        await game.pushAhead(3);
        await game.screenshot(path.join(shots, "drive.png"));
        const ridden = await game.query("position", "Motorbike");
        const moved = Math.hypot(ridden[0] - parked[0], ridden[2] - parked[2]);
        assert.ok(moved > 5, `the motorbike is ridden by the stick: ${moved.toFixed(1)} units in 3 s`);

        // Closing the page right after the purchase keeps it.
        await game.reload();
        await game.waitForLog("scene loaded: ToMenu");
        assert.equal(await game.query("setting", "ind1"), 1, "still owned after a reload");
        assert.equal(await game.query("setting", "money"), money, "and the money left is what it was");
        assert.deepEqual(game.consoleErrors(), []);
    } finally {
        await game.close();
    }
});

test("a second visit starts from the service worker's cache and plays with no network", {timeout: 180_000}, async () => {
    const game = await openGame(build);
    try {
        await game.waitForLog("scene loaded: ToMenu");
        await game.waitFor(() => game.page.evaluate(() => navigator.serviceWorker.controller !== null), 30_000,
                           "a service worker in control of the page");
        game.stopServer();
        await game.reload();
        await game.waitForLog("scene loaded: ToMenu");
        const files = game.responses.filter((r) => !r.url.startsWith("data:"));
        assert.ok(files.some((r) => /index\.\w+\.wasm$/.test(r.url)), "the wasm was asked for");
        assert.deepEqual(files.filter((r) => !r.cached), [], "every file came from the service worker");
        await game.tap("Canvas/Main/PlayPage/Play");
        await game.waitForLog("scene loaded: ToHome");
        assert.deepEqual(game.consoleErrors(), []);
    } finally {
        await game.close();
    }
});

test("a browser without WebGL 2 gets a page that says so and what to do", {timeout: 60_000}, async () => {
    mkdirSync(shots, {recursive: true});
    const game = await openGame(build, {browserArgs: ["--disable-webgl2"]});
    try {
        const said = await game.shownText("failure");
        assert.match(said ?? "", /cannot draw the game/);
        assert.match(said, /WebGL 2/);
        assert.match(said, /Update the browser/);
        assert.equal(await game.shownText("status"), null, "no loading bar stands beneath it");
        assert.deepEqual(game.responses.filter((r) => /\.(wasm|data)$/.test(r.url)), [], "nothing is downloaded in vain");
        await game.screenshot(path.join(shots, "no-webgl2.png"));
        assert.deepEqual(game.consoleErrors(), []);
    } finally {
        await game.close();
    }
});

test("with site data blocked the game plays, saying that it forgets", {timeout: 120_000}, async () => {
    mkdirSync(shots, {recursive: true});
    const game = await openGame(build, {blockSiteData: true});
    try {
        await game.waitForLog("scene loaded: ToMenu");
        const said = await game.shownText("banner");
        assert.match(said ?? "", /Progress is not kept/);
        assert.match(said, /allow cookies and site data/);
        await game.screenshot(path.join(shots, "site-data-blocked.png"));
        await game.tap("Canvas/Main/PlayPage/Play");
        await game.waitForLog("scene loaded: ToHome");
        assert.deepEqual(game.consoleErrors(), []);
    } finally {
        await game.close();
    }
});
