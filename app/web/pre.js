// Runs before the game's main: this tab's hold on the data folder, the data
// folder itself from IndexedDB, and what the game's C++ calls on the page
// (Module.quarnelFlushData, quarnelShare, quarnelStopped, quarnelCannotStart).
//
// One tab plays on the data folder at a time, as one window does on the
// desktop: two would each keep their own copy in memory and write it over
// the other's. A second tab waits, saying so, until the first one closes.
// A browser without Web Locks plays without the hold.

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  const folder = "/data";
  FS.mkdir(folder);
  FS.mount(IDBFS, {}, folder);
  addRunDependency("quarnel-data");

  // Without IndexedDB (missing, or the site's data blocked) the folder is the
  // page's memory: the game plays, forgets when the page closes, and says so.
  const load = function () {
    FS.syncfs(true, function (error) {
      if (error) {
        FS.unmount(folder);
        FS.mount(MEMFS, {}, folder);
        Module.progressLost = true;
        console.warn("the data folder is the page's memory: " + describe(error));
        banner(typeof indexedDB === "undefined" || !indexedDB
                   ? "Progress is not kept: this browser lacks IndexedDB, where the game keeps it. The game plays, " +
                     "and forgets when the page closes. A newer browser, or one out of private mode, keeps it."
                   : "Progress is not kept: this browser blocks this site's data. The game plays, and forgets " +
                     "when the page closes. To keep progress, allow cookies and site data for this site in the " +
                     "browser's settings, then reload.");
      }
      removeRunDependency("quarnel-data");
    });
  };
  holdDataFolder(load);
});

function holdDataFolder(then) {
  // A browser without Web Locks, or one that refuses them (site data blocked), plays without the hold.
  let started = false;
  const start = function () {
    if (started) return;
    started = true;
    then();
  };
  if (!navigator.locks) return start();
  const name = "quarnel-data-folder";
  const forever = new Promise(function () {});  // held until the tab closes
  try {
    navigator.locks.request(name, {ifAvailable: true}, function (lock) {
      if (lock) {
        start();
        return forever;
      }
      status("Quarnel is open in another tab: it starts here when that one is closed.");
      navigator.locks.request(name, function () {
        status("");
        start();
        return forever;
      }).catch(start);
      return null;
    }).catch(start);
  } catch (e) {
    start();
  }
}

function describe(error) {
  return String(error && (error.message || error.name) || error);
}

function banner(text) {
  if (Module.banner) Module.banner(text);
  else console.warn(text);
}

function notice(text) {
  if (Module.notice) Module.notice(text);
  else console.warn(text);
}

function status(text) {
  if (Module.setStatus) Module.setStatus(text);
}

// A flush asked for while one runs follows it, so the newest files always
// reach IndexedDB; each flush writes the changed files in one transaction.
let flushing = false;
let flushAgain = false;
Module.quarnelFlushData = function () {
  if (Module.progressLost) return;
  if (flushing) {
    flushAgain = true;
    return;
  }
  flushing = true;
  FS.syncfs(false, function (error) {
    flushing = false;
    if (error) notice("Progress could not be stored: " + error);
    if (flushAgain) {
      flushAgain = false;
      Module.quarnelFlushData();
    }
  });
};
// Leaving the page: whatever is in memory goes out once more.
addEventListener("pagehide", function () { Module.quarnelFlushData(); });
document.addEventListener("visibilitychange", function () {
  if (document.visibilityState === "hidden") Module.quarnelFlushData();
});

Module.quarnelShare = function (title, text) {
  const copy = function () {
    if (!navigator.clipboard) {
      notice("Share this link: " + text);
      return;
    }
    navigator.clipboard.writeText(text).then(
      function () { notice("The link is copied: paste it where you like."); },
      function () { notice("Share this link: " + text); });
  };
  if (!navigator.share) {
    copy();
    return;
  }
  navigator.share({title: title, text: text}).catch(function (error) {
    if (error.name !== "AbortError") copy();  // AbortError: the player closed the sheet
  });
};

Module.quarnelStopped = function () {
  Module.quarnelFlushData();
  status("Thanks for playing. Reload the page to play again.");
};

Module.quarnelCannotStart = function (reason) {
  if (Module.fail) Module.fail(/memory|bad_alloc/i.test(reason) ? "memory" : "stopped", reason);
};
