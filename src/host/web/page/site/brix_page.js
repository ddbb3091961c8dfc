// The page around a program on the emulated PC: its command line from the
// URL, the canvas and the border band, keys and mouse into a queue the page
// host reads, the speaker through Web Audio, and the run's end in the title.
// Loaded before the program's own script (PROGRAM.js), which it configures
// through `Module`.
'use strict';

var BrixPage = (function() {
  var canvas = document.getElementById('brix-canvas');
  var border = document.getElementById('brix-border');
  var screen = document.getElementById('brix-screen');
  var statusLine = document.getElementById('brix-status');
  var output = document.getElementById('brix-output');
  var context2d = canvas.getContext('2d', {alpha: false});
  var image = null, imageWords = null;
  var events = [];
  var pending = null, pendingTimer = 0, wakeOnFrame = false;
  var frameReady = true, frameAsked = false;
  var audio = null, audioNext = 0;
  var channel = new MessageChannel();
  var yielded = null;

  // ---- the browser's turn -------------------------------------------------
  // The program goes on from where it gave the browser its turn. If it ends
  // there (exit), the run time unwinds it with an ExitStatus, which would
  // reach the browser as an uncaught error: the end is the run's, already
  // told through Module.onExit.
  function resumeProgram(resume) {
    try {
      resume();
    } catch (err) {
      if (!(err && err.name === 'ExitStatus') && err !== 'unwind') throw err;
    }
  }
  function wake() {
    if (!pending) return;
    var resume = pending;
    pending = null;
    clearTimeout(pendingTimer);
    resumeProgram(resume);
  }
  channel.port1.onmessage = function() {
    var resume = yielded;
    yielded = null;
    if (resume) resumeProgram(resume);
  };

  // ---- input --------------------------------------------------------------
  function queue(e) {
    events.push(e);
    wake();
  }
  function startAudio() {
    if (audio) {
      if (audio.state === 'suspended') audio.resume();
      return;
    }
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    try { audio = new Context(); } catch (err) { audio = null; }
  }
  function pointerAt(e, kind, button) {
    var r = canvas.getBoundingClientRect();
    var dpr = window.devicePixelRatio || 1;
    queue({kind: kind, x: Math.floor((e.clientX - r.left) * dpr), y: Math.floor((e.clientY - r.top) * dpr),
           w: Math.round(r.width * dpr), h: Math.round(r.height * dpr), button: button});
  }
  var buttonBit = {0: 1, 2: 2, 1: 4};
  window.addEventListener('keydown', function(e) {
    startAudio();
    // The browser's own shortcuts with CTRL and SHIFT held stay the browser's.
    if (e.ctrlKey && e.shiftKey) return;
    e.preventDefault();
    queue({kind: 1, code: e.code});
  });
  // Every key's release goes to the PC, whatever is held with it: one that
  // went down before CTRL and SHIFT would otherwise stay down, repeating.
  // (The host lets go only of keys the PC holds.)
  window.addEventListener('keyup', function(e) {
    if (!(e.ctrlKey && e.shiftKey)) e.preventDefault();
    queue({kind: 2, code: e.code});
  });
  window.addEventListener('blur', function() { queue({kind: 6}); });
  document.addEventListener('visibilitychange', function() { if (document.hidden) queue({kind: 6}); });
  window.addEventListener('resize', function() { queue({kind: 7}); });
  border.addEventListener('pointermove', function(e) { pointerAt(e, 3, 0); });
  border.addEventListener('pointerdown', function(e) {
    startAudio();
    canvas.focus();
    border.setPointerCapture(e.pointerId);
    pointerAt(e, 4, buttonBit[e.button] || 0);
    e.preventDefault();
  });
  border.addEventListener('pointerup', function(e) { pointerAt(e, 5, buttonBit[e.button] || 0); });
  border.addEventListener('contextmenu', function(e) { e.preventDefault(); });

  // ---- the command line ---------------------------------------------------
  function commandLine() {
    var params = new URLSearchParams(location.search);
    var args = [];
    params.getAll('args').forEach(function(a) {
      a.split(/\s+/).forEach(function(w) { if (w) args.push(w); });
    });
    params.getAll('arg').forEach(function(a) { args.push(a); });
    if (!args.some(function(a) { return a.indexOf('--host=') === 0; })) args.unshift('--host=web');
    return args;
  }
  // A script named on the command line comes from the page's own site.
  function sameOriginUrl(name) {
    try {
      var url = new URL(name, location.href);
      return url.origin === location.origin ? url : null;
    } catch (err) {
      return null;
    }
  }

  return {
    args: commandLine(),
    sameOriginUrl: sameOriginUrl,
    nextEvent: function() { return events.shift(); },
    sleep: function(ms, onFrame, resume) {
      pending = resume;
      wakeOnFrame = onFrame;
      if (events.length) return wake();
      if (ms >= 0) pendingTimer = setTimeout(wake, ms);
    },
    yieldTurn: function(resume) {
      yielded = resume;
      channel.port2.postMessage(0);
    },
    // True at most once an animation frame: after a present, the next
    // frame of the browser's re-arms it (and wakes a sleep that waits for it).
    takeFrame: function() {
      if (!frameReady) return false;
      frameReady = false;
      if (!frameAsked) {
        frameAsked = true;
        requestAnimationFrame(function() {
          frameAsked = false;
          frameReady = true;
          if (wakeOnFrame) wake();
        });
      }
      return true;
    },
    present: function(pixels, width, height, first, end) {
      if (canvas.width !== width || canvas.height !== height || !image) {
        canvas.width = width;
        canvas.height = height;
        image = context2d.createImageData(width, height);
        imageWords = new Uint32Array(image.data.buffer);
      }
      // 0x00RRGGBB to the canvas's bytes R, G, B, A (a little-endian word).
      for (var i = first * width, n = end * width; i < n; ++i) {
        var p = pixels[i];
        imageWords[i] = 0xFF000000 | (p & 0xFF) << 16 | (p & 0xFF00) | (p >>> 16 & 0xFF);
      }
      context2d.putImageData(image, 0, 0, 0, first, width, end - first);
    },
    room: function() {
      var dpr = window.devicePixelRatio || 1;
      return [Math.floor(screen.clientWidth * dpr), Math.floor(screen.clientHeight * dpr)];
    },
    place: function(borderW, borderH, pictureW, pictureH, rgb) {
      var dpr = window.devicePixelRatio || 1;
      border.style.width = borderW / dpr + 'px';
      border.style.height = borderH / dpr + 'px';
      border.style.background = '#' + (0x1000000 + rgb).toString(16).slice(1);
      canvas.style.width = pictureW / dpr + 'px';
      canvas.style.height = pictureH / dpr + 'px';
    },
    audioRate: function() { return audio && audio.state === 'running' ? audio.sampleRate : 0; },
    audioAheadMs: function() { return audio ? Math.max(0, audioNext - audio.currentTime) * 1000 : 0; },
    audioPlay: function(samples) {
      var buffer = audio.createBuffer(1, samples.length, audio.sampleRate);
      var data = buffer.getChannelData(0);
      for (var i = 0; i < samples.length; ++i) data[i] = samples[i] / 32768;
      var source = audio.createBufferSource();
      source.buffer = buffer;
      source.connect(audio.destination);
      // After what is queued; a queue run dry starts again a moment ahead.
      audioNext = Math.max(audioNext, audio.currentTime + 0.02);
      source.start(audioNext);
      audioNext += samples.length / audio.sampleRate;
    },
    status: function(text) { statusLine.textContent = text; },
    // A line more of the program's output, as a text node of its own:
    // adding it to the whole text copies all of it each time (20,000 lines
    // of 80 characters: 9 s in chromium, against 20 ms as nodes).
    print: function(text) { output.append(text + '\n'); },
  };
})();

// What tests and scripts of the page read: the run's end, and any file of
// the page's file system (snapshots, a WAV of --audio-out, the program's files).
var brix = {
  exitCode: null,
  startedMs: null,  // performance.now() when the program started, and when it ended
  endedMs: null,
  readFile: function(path) { return Module.FS.readFile(path); },
  readText: function(path) { return Module.FS.readFile(path, {encoding: 'utf8'}); },
  files: function(dir) { return Module.FS.readdir(dir || '.').filter(function(n) { return n !== '.' && n !== '..'; }); },
};
brix.ended = new Promise(function(resolve) { brix.endRun = resolve; });

var Module = {
  arguments: BrixPage.args.slice(),
  print: function(text) { BrixPage.print(text); },
  printErr: function(text) { BrixPage.print(text); console.warn(text); },
  preRun: [function() {
    // The emulated drive: the program's files, preloaded; what it writes
    // stays for this session.
    Module.FS.mkdirTree('/drive');
    Module.FS.chdir('/drive');
    Module.arguments.forEach(function(arg, i) {
      var m = /^--script=(.+)$/.exec(arg);
      if (!m) return;
      var url = BrixPage.sameOriginUrl(m[1]);
      if (!url) return;  // not the page's own: the program says it cannot read it
      var path = '/scripts/' + (url.pathname.split('/').pop() || 'script.txt');
      Module.arguments[i] = '--script=' + path;
      Module.addRunDependency('script');
      fetch(url).then(function(r) {
        if (!r.ok) throw new Error(r.status + ' ' + r.statusText);
        return r.arrayBuffer();
      }).then(function(bytes) {
        Module.FS.mkdirTree('/scripts');
        Module.FS.writeFile(path, new Uint8Array(bytes));
      }).catch(function(err) {
        BrixPage.print('cannot fetch the script ' + url.href + ': ' + err.message);
      }).finally(function() { Module.removeRunDependency('script'); });
    });
  }],
  onRuntimeInitialized: function() {
    brix.startedMs = performance.now();
    BrixPage.status(BRIX_PROGRAM + ' is running (' + Module.arguments.join(' ') + ')');
  },
  onExit: function(code) {
    brix.endedMs = performance.now();
    brix.exitCode = code;
    document.title = 'exit ' + code;
    BrixPage.status(BRIX_PROGRAM + ' ended: exit ' + code);
    brix.endRun(code);
  },
  onAbort: function(what) {
    document.title = 'exit abort';
    BrixPage.status(BRIX_PROGRAM + ' stopped: ' + what);
    brix.endRun(-1);
  },
};
