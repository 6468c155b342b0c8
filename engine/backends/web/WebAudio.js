// The page half of the engine's web sound backend (WebAudio.cpp): decoded buffers by name,
// one voice per effect id (0 is the music). Web Audio cannot pause a playing buffer, so a
// paused voice remembers where it was and starts again from there.
Module.webAudio = (function () {
  let context = null;
  const sounds = new Map();  // name -> { buffer, failed, waiting: [start functions] }
  const voices = new Map();  // id -> voice
  const volumes = { effects: 1, music: 1 };

  function audioContext() {
    if (context) return context;
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return null;
    try { context = new Context(); } catch (e) { return null; }
    return context;
  }
  const allowed = () => context && context.state === 'running';

  function load(name, bytes) {
    const ctx = audioContext();
    if (!ctx || sounds.has(name)) return;
    const sound = { buffer: null, failed: false, waiting: [] };
    sounds.set(name, sound);
    ctx.decodeAudioData(bytes.buffer).then((buffer) => {
      sound.buffer = buffer;
      sound.waiting.splice(0).forEach((start) => start());
    }, () => {
      sound.failed = true;
      sound.waiting.length = 0;
      console.warn('sound ' + name + ' cannot be decoded');
    });
  }

  function volumeOf(voice) { return voice.id === 0 ? volumes.music : volumes.effects * voice.gain; }

  // Starts the voice's buffer from its offset; the voice must still be wanted.
  function start(voice) {
    const ctx = context, buffer = sounds.get(voice.name).buffer;
    const source = ctx.createBufferSource();
    source.buffer = buffer;
    source.loop = voice.loop;
    source.playbackRate.value = voice.pitch;
    const gain = ctx.createGain();
    gain.gain.value = volumeOf(voice);
    let last = gain;
    if (voice.pan && ctx.createStereoPanner) {
      const panner = ctx.createStereoPanner();
      panner.pan.value = Math.max(-1, Math.min(1, voice.pan));
      gain.connect(panner);
      last = panner;
    }
    source.connect(gain);
    last.connect(ctx.destination);
    source.onended = () => {
      if (voice.source !== source) return;
      voice.source = null;
      if (!voice.paused) voices.delete(voice.id);
    };
    voice.source = source;
    voice.gainNode = gain;
    voice.startedAt = ctx.currentTime;
    source.start(0, voice.offset % buffer.duration);
  }

  function stopSource(voice) {
    if (!voice.source) return;
    const source = voice.source;
    voice.source = null;
    try { source.stop(); } catch (e) { /* never started */ }
  }

  function play(id, name, loop, pitch, pan, gain) {
    const sound = sounds.get(name);
    if (!sound || sound.failed) return;
    // A one-shot effect asked for while the page may not sound yet is dropped.
    if (!loop && id !== 0 && !allowed()) return;
    const old = voices.get(id);
    if (old) stopSource(old);
    const voice = { id, name, loop, pitch: pitch > 0 ? pitch : 1, pan, gain, offset: 0,
                    paused: false, source: null };
    voices.set(id, voice);
    const go = () => { if (voices.get(id) === voice && !voice.paused) start(voice); };
    if (sound.buffer) go(); else sound.waiting.push(go);
  }

  function pause(voice) {
    if (voice.paused) return;
    voice.paused = true;
    if (voice.source) {
      voice.offset += (context.currentTime - voice.startedAt) * voice.pitch;
      stopSource(voice);
    }
  }

  function resume(voice) {
    if (!voice.paused) return;
    voice.paused = false;
    if (sounds.get(voice.name).buffer) start(voice);
  }

  function voice(what, id) {
    const v = voices.get(id);
    if (!v) return;
    if (what === 0) { stopSource(v); voices.delete(id); }
    else if (what === 1) pause(v);
    else resume(v);
  }

  function all(what) {
    for (const v of Array.from(voices.values())) if (v.id !== 0) voice(what, v.id);
  }

  function volume(music, v) {
    if (music) volumes.music = v; else volumes.effects = v;
    for (const voice of voices.values())
      if ((voice.id === 0) === music && voice.gainNode) voice.gainNode.gain.value = volumeOf(voice);
  }

  return {
    load, play, voice, all, volume,
    musicPlaying: () => voices.has(0),
    // Making the context takes the browser several milliseconds: the page does it in a
    // frame's spare time rather than in the first touch's frame. It stays silent until a touch.
    prepare: () => { audioContext(); },
    // Browsers let a page sound only from a person's touch or key: the page calls this then.
    unlock: () => { const ctx = audioContext(); if (ctx && ctx.state !== 'running') ctx.resume(); },
    // A hidden page falls silent and sounds again when it is shown.
    suspend: () => { if (context && context.state === 'running') context.suspend(); },
    state: () => (context ? context.state : 'none'),
  };
})();
