// Plays the browser build in Debian's chromium, headless, at a phone's size
// and by touch alone: the menu is drawn, a tap on Play reaches the home, the
// move stick walks the player out of its door into the city and on to the
// motorbike's purchase point, a tap buys it, and after a reload of the page
// it is still owned. Any error on the page's console fails the test.
//
//   node --test app/web/tests/browser_test.mjs   (after scripts/web)
//
// QUARNEL_WEB_BUILD names the build's folder (default build-web/),
// QUARNEL_CHROMIUM the browser (default: chromium on the PATH). Screenshots
// go to <build>/browser-shots/.
import assert from "node:assert/strict";
import {mkdirSync} from "node:fs";
import path from "node:path";
import {test} from "node:test";
import {fileURLToPath} from "node:url";

import {openGame, pictureColours} from "./browser_game.mjs";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../../..");
const build = process.env.QUARNEL_WEB_BUILD || path.join(root, "build-web");
const shots = path.join(build, "browser-shots");

// Where the city's door from the home lets the player out, and the motorbike's purchase point.
const homeDoor = [0, 13.7];
const cityArrival = [336.33, 169.17];
const motorbikeShop = [230, 150];

test("a phone's browser plays from the menu to a motorbike bought, kept over a reload", {timeout: 600_000}, async () => {
    mkdirSync(shots, {recursive: true});
    const game = await openGame(build);
    try {
        await game.waitForLog("scene loaded: ToMenu");
        await game.frames(10);
        const menu = await game.screenshot(path.join(shots, "menu.png"));
        assert.ok(pictureColours(menu) > 50, "the menu is drawn, not a flat picture");

        await game.tap("Canvas/Main/PlayPage/Play");
        await game.waitForLog("scene loaded: ToHome");
        await game.screenshot(path.join(shots, "home.png"));

        await game.walkTo(homeDoor, {until: "scene loaded: City"});
        await game.frames(30);
        await game.screenshot(path.join(shots, "city.png"));
        assert.equal(await game.query("setting", "ind1"), 0, "a new player owns no motorbike");

        await game.walkTo(cityArrival);
        await game.walkTo(motorbikeShop, {until: () => game.reachable("CityHud/BuyMotorbike")});
        await game.tap("CityHud/BuyMotorbike");
        await game.frames(3);
        assert.equal(await game.query("setting", "ind1"), 1, "the motorbike is owned");
        const money = await game.query("setting", "money");
        await game.screenshot(path.join(shots, "bought.png"));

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
