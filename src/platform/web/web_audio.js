// The page's side of the browser mixer (web_mixer.cpp): one AudioContext for the page, every
// uploaded sound as an AudioBuffer, and one buffer source with a gain node of its own for every
// play. Game time, channels and completions are all kept in C++; this only makes noise.
//
// The context starts suspended, as browsers want; the first touchend, pointerup or keydown on
// the document resumes it (touchstart carries no user activation, so resuming there is refused).
// The listeners stay, so a context the browser suspends later (a phone call) comes back on the
// next touch.
//
// Module["keyholeAudio"] = {context, output} lets the page see the context and tap the mix.
mergeInto(LibraryManager.library, {
  $KhAudio: {},

  khAudioOpen__deps: ['$KhAudio'],
  khAudioOpen: function() {
    if (KhAudio.ctx) return 1;
    var Ctx = typeof window != 'undefined' && (window.AudioContext || window.webkitAudioContext);
    if (!Ctx) return 0;
    var ctx;
    try {
      ctx = new Ctx();
    } catch (e) {
      return 0;
    }
    KhAudio.ctx = ctx;
    KhAudio.out = ctx.createGain();
    KhAudio.out.connect(ctx.destination);
    KhAudio.buffers = [];
    KhAudio.voices = {};
    KhAudio.nextVoice = 1;
    var resume = function() {
      if (ctx.state != 'running' && ctx.state != 'closed') ctx.resume().catch(function() {});
    };
    ['touchend', 'pointerup', 'keydown'].forEach(function(type) {
      document.addEventListener(type, resume, {capture: true, passive: true});
    });
    Module['keyholeAudio'] = {context: ctx, output: KhAudio.out};
    return 1;
  },

  // 0: no Web Audio, 1: suspended (waiting for a touch), 2: running, 3: closed.
  khAudioState__deps: ['$KhAudio'],
  khAudioState: function() {
    var ctx = KhAudio.ctx;
    if (!ctx) return 0;
    if (ctx.state == 'running') return 2;
    if (ctx.state == 'closed') return 3;
    return 1;
  },

  // A sound's 16-bit frames (`channels` 1: one channel, which Web Audio plays on both sides;
  // 2: interleaved stereo) as an AudioBuffer of as many channels; its number, or -1.
  khAudioUpload__deps: ['$KhAudio'],
  khAudioUpload: function(samples, frames, rate, channels) {
    var ctx = KhAudio.ctx;
    if (!ctx || frames <= 0) return -1;
    var n = channels == 1 ? 1 : 2;
    var buffer;
    try {
      buffer = ctx.createBuffer(n, frames, rate);
    } catch (e) {
      return -1;
    }
    var at = samples >> 1;
    for (var c = 0; c < n; c++) {
      var side = buffer.getChannelData(c);
      for (var i = 0; i < frames; i++) side[i] = HEAP16[at + n * i + c] / 32767;
    }
    KhAudio.buffers.push(buffer);
    return KhAudio.buffers.length - 1;
  },

  // Plays buffer `buffer` from `offset` seconds for `total` seconds in all (past its end it
  // loops from the start) at `volume`; the voice's number, or -1.
  khAudioStart__deps: ['$KhAudio'],
  khAudioStart: function(buffer, offset, total, volume) {
    var ctx = KhAudio.ctx, data = KhAudio.buffers[buffer];
    if (!ctx || !data) return -1;
    offset = Math.min(Math.max(offset, 0), data.duration);
    var src = ctx.createBufferSource(), gain = ctx.createGain();
    src.buffer = data;
    gain.gain.value = volume;
    src.connect(gain);
    gain.connect(KhAudio.out);
    var id = KhAudio.nextVoice++;
    var free = function() {
      src.onended = null;
      src.disconnect();
      gain.disconnect();
      delete KhAudio.voices[id];
    };
    KhAudio.voices[id] = {src: src, gain: gain, free: free};
    src.onended = free;
    try {
      if (total > data.duration - offset + 1e-6) {
        // With loop on, the duration counts every pass, so one source plays all the loops.
        src.loop = true;
        src.start(0, offset, total);
      } else {
        src.start(0, offset);
      }
    } catch (e) {
      free();
      return -1;
    }
    return id;
  },

  // Lets a sound's AudioBuffer go (voices playing it keep it until they end).
  khAudioRelease__deps: ['$KhAudio'],
  khAudioRelease: function(buffer) {
    if (KhAudio.buffers && buffer >= 0 && buffer < KhAudio.buffers.length)
      KhAudio.buffers[buffer] = null;
  },

  khAudioSetVolume__deps: ['$KhAudio'],
  khAudioSetVolume: function(voice, volume) {
    var v = KhAudio.voices && KhAudio.voices[voice];
    if (v) v.gain.gain.value = volume;
  },

  khAudioStop__deps: ['$KhAudio'],
  khAudioStop: function(voice) {
    var v = KhAudio.voices && KhAudio.voices[voice];
    if (!v) return;
    v.free();
    try {
      v.src.stop();
    } catch (e) {
    }
  },
});
