// The player's data: /data is kept in the browser's IndexedDB. It is read in before the game starts and
// written back after each change to a file there. A store that the browser refuses, or that never answers
// (emscripten's IDBFS has no handler for an aborted transaction, so a full quota would leave it waiting),
// gives one line, and the game goes on with its data in memory.
var velbrinStorage = (function () {
  var kFolder = '/data';
  var kPatience = 5000;
  var kept = true;
  var running = false;
  var again = false;
  var waiting = [];

  function refuse(why) {
    if (!kept) return;
    kept = false;
    err('velbrin: the browser keeps no data for this game (' + why + '): playing on, nothing will be kept');
    if (Module.storageRefused) Module.storageRefused(why);
  }

  // FS.syncfs with a limit on the wait: done(true) when the store answered well.
  function sync(populate, done) {
    var settled = false;
    var timer = setTimeout(function () {
      if (settled) return;
      settled = true;
      done(false, 'no answer in ' + kPatience / 1000 + ' s');
    }, kPatience);
    try {
      FS.syncfs(populate, function (error) {
        if (settled) return;
        settled = true;
        clearTimeout(timer);
        done(!error, error && (error.message || error.name || String(error)));
      });
    } catch (e) {
      settled = true;
      clearTimeout(timer);
      done(false, e.message || String(e));
    }
  }

  function save() {
    if (!kept) return;
    if (running) {
      again = true;
      return;
    }
    running = true;
    sync(false, function (ok, why) {
      running = false;
      if (!ok) refuse(why);
      var done = waiting;
      waiting = [];
      done.forEach(function (f) { f(kept); });
      if (again && kept) {
        again = false;
        save();
      }
    });
  }

  var scheduled = false;
  function changed(path) {
    if (!kept || scheduled || typeof path !== 'string' || path.indexOf(kFolder + '/') !== 0) return;
    scheduled = true;
    setTimeout(function () {
      scheduled = false;
      save();
    }, 0);
  }

  // Every way a file under the folder changes.
  function watch() {
    ['write', 'truncate', 'ftruncate', 'unlink', 'rename', 'rmdir', 'mkdir', 'close'].forEach(function (name) {
      var original = FS[name];
      FS[name] = function (target) {
        var result = original.apply(this, arguments);
        changed(typeof target === 'string' ? target : target && target.path);
        return result;
      };
    });
  }

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir(kFolder);
    if (typeof indexedDB === 'undefined') {
      refuse('no IndexedDB');
      return;
    }
    FS.mount(IDBFS, {}, kFolder);
    addRunDependency('velbrin-data');
    sync(true, function (ok, why) {
      if (!ok) {
        // What half a read brought in is not the player's data: the game starts from an empty folder.
        FS.unmount(kFolder);
        refuse(why);
      } else {
        watch();
      }
      removeRunDependency('velbrin-data');
    });
  });

  // The page going away or out of sight: whatever is pending goes now.
  addEventListener('pagehide', save);
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') save();
  });

  return {
    kept: function () { return kept; },
    // Calls back when what was written so far is in the store (true), or the store is gone (false).
    flush: function (callback) {
      if (!kept) return callback(false);
      waiting.push(callback);
      save();
    },
  };
})();
Module.velbrinStorage = velbrinStorage;
