// The page around the game: the loading bar, the text field a phone types into, sound that starts with the
// first tap, the scripted runs of `?run=SCRIPT`, and the service worker that keeps the game for offline play.
'use strict';
(function () {
  var params = new URLSearchParams(location.search);
  // ?run: scripts instead of the game (posted to the page); ?run=URL: that script, its transcript shown.
  var scripted = params.has('run');
  var script = params.get('run');
  var loading = document.getElementById('loading');
  var progress = document.getElementById('progress');
  var status = document.getElementById('status');
  var field = document.getElementById('text-field');
  var canvas = document.getElementById('canvas');

  function show(fraction, text) {
    progress.style.width = Math.round(Math.max(0, Math.min(1, fraction)) * 100) + '%';
    if (text) status.textContent = text;
  }

  // The address's other parameters are the game's flags: ?seed=7&lang=Thai is --seed 7 --lang Thai.
  var flags = [];
  params.forEach(function (value, name) {
    if (name !== 'run') flags.push('--' + name, value);
  });
  flags.push('play');

  var Module = {
    canvas: canvas,
    arguments: scripted ? ['run'] : flags,
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    // emscripten's file packager reports "Downloading data... (DONE/TOTAL)".
    setStatus: function (text) {
      var m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
      if (m) show(Number(m[1]) / Number(m[2]), 'Loading…');
    },
    monitorRunDependencies: function (left) {
      if (left === 0) show(1);
    },
    onRuntimeInitialized: function () {
      loading.style.display = 'none';
      if (script) runScript(script);
      if (!scripted) loadStoryAudio();
    },
    onAbort: function (what) {
      loading.style.display = 'flex';
      status.textContent = 'The game stopped: ' + what;
    },
    textField: function (on) {
      field.style.display = on ? 'block' : 'none';
      if (on) {
        field.value = '';
        field.focus({ preventScroll: true });
      } else {
        field.blur();
        canvas.focus({ preventScroll: true });
      }
    },
  };
  window.Module = Module;

  // The chapters' sound and music: for a player in the background once the first screen is up; a script
  // waits for them before it starts.
  function loadStoryAudio() {
    var later = document.createElement('script');
    later.src = 'story-audio.js';
    document.body.appendChild(later);
  }
  if (scripted) loadStoryAudio();

  // Typed text goes to the game as it comes; the field stays empty. Keys that edit (backspace, return) reach
  // SDL as keys; the field's own key presses do not, or SDL would type each character a second time.
  function send() {
    if (!field.value) return;
    Module.ccall('velbrin_web_text', null, ['string'], [field.value]);
    field.value = '';
  }
  var composing = false;
  field.addEventListener('compositionstart', function () { composing = true; });
  field.addEventListener('compositionend', function () { composing = false; send(); });
  field.addEventListener('input', function () { if (!composing) send(); });
  field.addEventListener('keypress', function (e) { e.stopPropagation(); });

  // Browsers let sound start only from a gesture, and count a touch as one when it ends: SDL resumes its
  // audio context on touchstart (too early) and its cancelled touchend keeps the browser from making the
  // mouse events that would count. So the page resumes it itself, before SDL sees the touch.
  function resumeSound() {
    var context = Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state !== 'running') context.resume();
  }
  ['touchend', 'mouseup', 'keydown'].forEach(function (type) {
    document.addEventListener(type, resumeSound, { capture: true });
  });

  function runScript(url) {
    fetch(url).then(function (r) {
      if (!r.ok) throw new Error(url + ': ' + r.status);
      return r.text();
    }).then(function (text) {
      var transcript = Module.ccall('velbrin_web_run', 'string', ['string'], [text]);
      var out = document.createElement('pre');
      out.id = 'transcript';
      out.textContent = transcript;
      document.body.appendChild(out);
      document.body.style.overflow = 'auto';
      console.log(transcript);
    }).catch(function (e) { console.warn('velbrin: ' + e.message); });
  }

  // Scripts are posted as {run: TEXT}; the transcript comes back as {transcript: TEXT}.
  addEventListener('message', function (e) {
    if (e.origin !== location.origin || !e.data || typeof e.data.run !== 'string') return;
    var transcript = Module.ccall('velbrin_web_run', 'string', ['string'], [e.data.run]);
    e.source.postMessage({ transcript: transcript }, e.origin);
  });

  if ('serviceWorker' in navigator && !scripted)
    navigator.serviceWorker.register('sw.js').catch(function (e) {
      console.warn('velbrin: no offline copy (' + e.message + ')');
    });
})();
