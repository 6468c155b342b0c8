// The page around the game: turns the browser's touches, mouse, back navigation, Escape and
// page hiding into the game's input, keeps the store in the browser's storage, runs the
// clock, brings in the assets the first screens do not need while the child is on them, and
// keeps every file for offline play (sw.js). index.html lays the canvas out. `?test` steps
// the clock only when asked (a browser test plays a script that way), `?seed=N` seeds the
// game, `?trace` prints its trace on the console, `?ads` shows the simulated advertisements
// (the web has no ad service: without it the game hears "nothing loaded").
var Module = window.Module = {};
(function () {
  'use strict';
  const query = new URLSearchParams(location.search);
  const stepped = query.has('test');
  const traced = query.has('trace');
  const seed = query.has('seed') ? Number(query.get('seed')) : -1;
  const simulatedAds = query.has('ads');
  const canvas = document.getElementById('screen');
  const message = document.getElementById('message');
  const say = (text, over) => {
    message.textContent = text;
    message.style.display = text ? '' : 'none';
    message.className = over ? 'over' : '';
  };
  // What tests and benchmarks read (firstFrameAt, restInAt: ms since the navigation began).
  const page = { ready: false, touches: 0, keys: 0, visibility: 0, firstFrameAt: 0, restInAt: 0 };
  window.corvalis = page;

  Module.corvalisTrace = (line) => { if (traced) console.log(line); };
  // Until the second package is in, a sound not yet there is skipped without a word.
  Module.assetsArriving = true;
  Module.print = (text) => console.log(text);
  Module.printErr = (text) => console.warn(text);

  const call = (name, ret, types) => Module.cwrap(name, ret, types);

  Module.onRuntimeInitialized = () => {
    const api = {
      start: call('corvalis_start', 'number', ['number', 'number', 'number', 'number']),
      setLocale: call('corvalis_set_locale', null, ['string']),
      tick: call('corvalis_tick', null, ['number']),
      frames: call('corvalis_frames', 'number', ['number']),
      touch: call('corvalis_touch', null, ['number', 'number', 'number']),
      back: call('corvalis_back', null, []),
      backIsTheGames: call('corvalis_back_is_the_games', 'number', []),
      simulatedAds: call('corvalis_simulated_ads', null, ['number']),
      assetsArrived: call('corvalis_assets_arrived', null, []),
      hidden: call('corvalis_hidden', null, ['number']),
      rgba: call('corvalis_rgba', 'number', []),
      width: call('corvalis_frame_width', 'number', []),
      height: call('corvalis_frame_height', 'number', []),
      drawn: call('corvalis_frames_drawn', 'number', []),
      storeWrites: call('corvalis_store_writes', 'number', []),
      scene: call('corvalis_scene', 'string', []),
      coins: call('corvalis_coins', 'number', []),
      ended: call('corvalis_ended', 'number', []),
      stored: call('corvalis_store_value', 'number', ['string', 'number']),
      time: call('corvalis_time', 'number', []),
      designToDevice: call('corvalis_design_to_device', 'string', ['number', 'number']),
      scriptBanner: call('corvalis_script_banner', null, ['number']),
      scriptIcon: call('corvalis_script_icon', null, ['number']),
      plan: call('corvalis_plan', 'string', ['string']),
    };

    // The store's folder lives in the browser's storage: read back before the game starts,
    // saved whenever the game has written to it and when the page goes away.
    FS.mkdir('/data');
    FS.mount(IDBFS, {}, '/data');
    let saving = false, savedWrites = 0;
    const save = (always) => {
      const writes = api.storeWrites();
      if (saving || (writes === savedWrites && always !== true)) return;
      saving = true;
      FS.syncfs(false, (err) => {
        saving = false;
        if (err) console.warn('the game\'s store cannot be saved: ' + err);
        else savedWrites = writes;
      });
    };
    FS.syncfs(true, (err) => {
      if (err) console.warn('the game\'s store cannot be read back: ' + err);
      begin();
    });

    // A test, and a look at the simulated advertisements, start with every asset in place
    // (a test's timing is then the headless runner's); a player sees the first frame first.
    function begin() {
      if (stepped || simulatedAds) bringTheRest().then(launch);
      else if (launch()) bringTheRest();
    }
    // The game stretches its 768 x 1024 screen over whatever device it is on, and the frame
    // is drawn in software, where pictures drawn at their own size cost a quarter of scaled
    // ones (5 ms a frame against 21 ms on a 390 x 844 phone screen). So the canvas is the
    // game's own 768 x 1024 and the browser stretches it over the screen, as the desktop
    // window stretches it over the window: the same picture, at the full frame rate.
    function launch() {
      const w = 768, h = 1024;
      canvas.width = w;
      canvas.height = h;
      api.simulatedAds(simulatedAds ? 1 : 0);
      api.setLocale(navigator.language || '');
      if (!api.start(w, h, stepped ? 1 : 0, seed)) {
        say('The game could not start.');
        return false;
      }
      say('');
      show();
      page.firstFrameAt = performance.now();
      listen();
      followBack();
      page.ready = true;
      if (!stepped) requestAnimationFrame(frame);
      return true;
    }

    const context = canvas.getContext('2d', { alpha: false });
    let shown = 0;
    function show() {
      const drawn = api.drawn();
      if (drawn === shown) return;
      shown = drawn;
      const w = api.width(), h = api.height();
      if (!w || !h) return;
      const bytes = new Uint8ClampedArray(HEAPU8.buffer, api.rgba(), w * h * 4);
      context.putImageData(new ImageData(bytes, w, h), 0, 0);
    }

    // What the frame-rate benchmark reads: frames shown and the time each took here.
    const stats = { shown: 0, busy: [], since: performance.now() };
    let last = null, audioPrepared = false;
    function frame(now) {
      const began = performance.now();
      giveHeld();
      if (last !== null) api.tick((now - last) / 1000);
      last = now;
      const before = shown;
      show();
      save();
      followBack();
      // The sound's context, made in a quiet frame before the first touch needs it.
      if (!audioPrepared && performance.now() - began < 4) {
        audioPrepared = true;
        Module.webAudio.prepare();
      }
      if (shown !== before) {
        stats.shown++;
        if (stats.busy.length < 100000) stats.busy.push(performance.now() - began);
      }
      if (!api.ended()) requestAnimationFrame(frame);
    }
    page.stats = (reset) => {
      const out = { shown: stats.shown, seconds: (performance.now() - stats.since) / 1000,
                    busy: stats.busy.slice() };
      if (reset) { stats.shown = 0; stats.busy.length = 0; stats.since = performance.now(); }
      return out;
    };

    // The assets come in two packages (tools/web/site.py): the first screens' with the
    // program, the rest just after the first frame. From the loading screen and the title
    // every way leads to screens of the first package; elsewhere, until the rest is in, the
    // child's input waits (with a word on screen) and is then given in order, one event a
    // frame, so that no screen is built without its pictures.
    let restIn = false;
    const held = [];
    const firstOnly = new Set(['Loading_Screen', 'mainScreen']);
    const mustWait = () => held.length > 0 || (!restIn && !firstOnly.has(api.scene()));
    function input(event) {
      if (stepped || !mustWait()) { event(); return; }
      held.push(event);
      say('Loading…', true);
    }
    function giveHeld() {
      if (restIn && held.length) held.shift()();
    }
    // On a network that comes and goes it is asked for again every few seconds.
    function bringTheRest() {
      Module.assetsArriving = true;
      const fetchRest = () => fetch('rest.data').then((r) => {
        if (!r.ok) throw new Error('rest.data: ' + r.status);
        return r.arrayBuffer();
      });
      // rest.js puts the package's files in place at once when it is handed the bytes.
      const unpack = (bytes) => new Promise((resolve, reject) => {
        Module.getPreloadedPackage = (name) => (/rest\.data$/.test(name) ? bytes : null);
        const script = document.createElement('script');
        script.src = 'rest.js';
        script.onload = resolve;
        script.onerror = () => { script.remove(); reject(new Error('rest.js')); };
        document.body.appendChild(script);
      });
      const tryAgain = () => new Promise((resolve) => setTimeout(resolve, 3000)).then(attempt);
      const attempt = () => fetchRest().then(unpack).catch(tryAgain);
      return attempt().then(() => {
        restIn = true;
        page.restInAt = performance.now();
        Module.assetsArriving = false;
        api.assetsArrived();
        if (message.className === 'over') say('');
        keepForOffline();
      });
    }

    // Every file kept by the service worker, once the game has all it needs from the network.
    function keepForOffline() {
      if (!('serviceWorker' in navigator)) return;
      navigator.serviceWorker.register('sw.js').catch((err) =>
        console.warn('the game cannot be kept for offline play: ' + err));
    }

    // The browser's back: the game's back key on the screens where it is one; on the
    // loading screen and the title it leaves the page, as on any page. One history entry is
    // held only while the running screen takes the back key; going back over it tells the
    // game, and it is given back (or dropped once such a screen is left).
    // A page reloaded on such an entry finds itself on it (and drops it, on the loading screen).
    let holdingEntry = !!(history.state && history.state.corvalis === 'back'), droppingEntry = false;
    function followBack() {
      const wanted = !!api.backIsTheGames();
      if (wanted && !holdingEntry && !droppingEntry) {
        history.pushState({ corvalis: 'back' }, '');
        holdingEntry = true;
      } else if (!wanted && holdingEntry) {
        holdingEntry = false;
        droppingEntry = true;
        history.back();
      }
    }
    function back() {
      Module.webAudio.unlock();
      input(() => { api.back(); show(); });
      page.keys++;
    }

    // The finger: one touch at a time (pointer events give touch, pen and mouse alike), in
    // the canvas's pixels.
    let finger = null;
    const at = (e) => {
      const r = canvas.getBoundingClientRect();
      return [(e.clientX - r.left) * canvas.width / r.width,
              (e.clientY - r.top) * canvas.height / r.height];
    };
    function listen() {
      const touch = (phase, e) => {
        const [x, y] = at(e);
        input(() => api.touch(phase, x, y));
        page.touches++;
      };
      canvas.addEventListener('pointerdown', (e) => {
        e.preventDefault();
        Module.webAudio.unlock();
        if (finger !== null) return;
        finger = e.pointerId;
        try { canvas.setPointerCapture(e.pointerId); } catch (err) { /* already gone */ }
        touch(0, e);
      });
      canvas.addEventListener('pointermove', (e) => {
        if (e.pointerId !== finger) return;
        e.preventDefault();
        touch(1, e);
      });
      const end = (phase) => (e) => {
        if (e.pointerId !== finger) return;
        e.preventDefault();
        finger = null;
        touch(phase, e);
      };
      canvas.addEventListener('pointerup', end(2));
      canvas.addEventListener('pointercancel', end(3));
      // No menu on a long press, no text selection, no double-tap zoom or page drag. The
      // page's touch-action already keeps the browser from scrolling; a touchmove it has
      // begun handling anyway cannot be cancelled, so only a cancellable one is.
      for (const name of ['contextmenu', 'selectstart', 'dblclick', 'gesturestart'])
        canvas.addEventListener(name, (e) => e.preventDefault());
      document.addEventListener('touchmove', (e) => { if (e.cancelable) e.preventDefault(); },
                                { passive: false });

      // The device's back key: Escape or Backspace, or the browser's back (followBack).
      window.addEventListener('keydown', (e) => {
        if (e.key !== 'Escape' && e.key !== 'Backspace') return;
        e.preventDefault();
        if (!e.repeat) back();
      });
      window.addEventListener('popstate', () => {
        if (droppingEntry) { droppingEntry = false; followBack(); return; }
        if (!holdingEntry) return;
        holdingEntry = false;
        back();
        followBack();
      });

      // Hidden is the app in the background: the game pauses itself, the sound stops.
      document.addEventListener('visibilitychange', () => {
        const hidden = document.visibilityState === 'hidden';
        if (hidden) Module.webAudio.suspend(); else Module.webAudio.unlock();
        api.hidden(hidden ? 1 : 0);
        last = null;
        page.visibility++;
        if (hidden) save(true);
        show();
      });
      window.addEventListener('pagehide', () => save(true));
    }

    // What a test uses: frames on request, the game's state, design points on the page.
    page.frames = (n) => { const going = api.frames(n); show(); save(); followBack(); return going; };
    page.backIsTheGames = () => !!api.backIsTheGames();
    page.restIn = () => restIn;
    page.scene = () => api.scene();
    page.coins = () => api.coins();
    page.ended = () => !!api.ended();
    page.stored = (key) => api.stored(key, -1);
    page.time = () => api.time();
    page.plan = (text) => JSON.parse(api.plan(text));
    page.scriptBanner = (px) => api.scriptBanner(px);
    page.scriptIcon = (on) => api.scriptIcon(on ? 1 : 0);
    page.saved = () => savedWrites === api.storeWrites() && !saving;
    page.designToClient = (x, y) => {
      const [dx, dy] = api.designToDevice(x, y).split(' ').map(Number);
      const r = canvas.getBoundingClientRect();
      return [r.left + dx * r.width / canvas.width, r.top + dy * r.height / canvas.height];
    };
  };

  window.addEventListener('error', () => say('The game stopped. Reload the page to play again.'));
})();
