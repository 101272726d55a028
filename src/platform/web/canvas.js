// The browser's drawing: draw lists (platform/render/draw_list.h) replayed with Canvas 2D, read
// straight from WebAssembly memory, one call a list (canvas_backend.cpp makes the calls).
//
// - A frame's list goes onto the page's canvas; a list drawn into pixels (a kept picture, a
//   pixel buffer, a pattern image) goes onto a scratch canvas read back with getImageData.
// - Pictures a list draws are uploaded to canvases of their own once per version (their id is
//   never reused) and let go when no list has drawn them for a while.
// - Kept pictures are drawn on canvases of their own here and stay here (their pixels are not
//   read back into memory: that takes far longer than drawing them) until the game lets them
//   go; a large one may be drawn a band of rows at a time.
// - What Canvas 2D lacks is made with canvases off the page: a group is a layer canvas drawn back
//   with its alpha and blend; a mask is a second layer, applied with destination-in; a pattern
//   that pads beyond its edges is the picture with its edge pixels copied outwards as far as
//   the target needs; a flat tint is the picture filled with the colour through its alpha.
// - Text is the game's font, loaded as a FontFace before the game starts (the game lays its
//   text out with these measures), with kerning off so widths are those of the desktop.
mergeInto(LibraryManager.library, {
  $khCanvas__postset: 'khCanvas.init();',
  $khCanvas: {
    family: 'Keyhole Canvas Sans',
    fontState: 0, // 0 loading, 1 ready, -1 failed (a fallback font is used)
    page: null, // {canvas, ctx}
    // id -> {version, canvas, w, h, used, tintKey, tint, padKey, pad, held}; `held`: a kept
    // picture made here (kh_canvas_make_picture), kept until the game lets it go.
    images: null,
    imageBytes: 0,
    replays: 0,
    lastOpaque: false,
    warned: false,
    layers: null, // 'w,h' -> [{canvas, ctx, used}]: layer canvases of that size, kept for reuse
    scratch: null, // {canvas, ctx} for lists drawn into pixels
    drawn: null, // pixels' address -> {w, h, hash, opaque, data, at}: see keepDrawn
    measureCtx: null,
    decoder: null,
    // Pictures unused for this many replays are let go; and past this many bytes, the oldest.
    keepReplays: 600,
    budgetBytes: 384 * 1024 * 1024,
    // Canvases of kept pictures let go, by size 'w,h', for the next pictures (at most so many
    // bytes of them).
    freeCanvases: null,
    freeBytes: 0,
    freeBudgetBytes: 32 * 1024 * 1024,

    // The entry of a kept picture the game let us hold, w x h, on canvas `c` ({canvas, ctx}), or
    // on none yet (the worker is drawing it: `pending` until it hands it back, `lost` if it
    // could not).
    holdPicture: function (id, version, w, h, c) {
      khCanvas.forget(id);
      var e = {version: version, w: w, h: h, used: khCanvas.replays, tintKey: null, tint: null,
               padKey: null, pad: null, frame: null, framedOk: false, opaque: false,
               source: c ? c.canvas : null, canvas: c, held: true, pending: false, lost: false};
      khCanvas.images.set(id, e);
      khCanvas.imageBytes += w * h * 4;
      return e;
    },

    // Draws the list on a kept picture's canvas, and makes the browser draw it now (it draws a
    // canvas only once it is read or shown): while the picture is made ahead, not on the frame
    // that first shows it.
    drawPicture: function (view, e) {
      if (view.opWords > 0) khCanvas.replay(view, e.canvas.ctx, e.w, e.h);
      e.canvas.ctx.getImageData(0, 0, 1, 1);
    },

    // Objects the library's text cannot hold are made when the page's code starts.
    init: function () {
      khCanvas.images = new Map();
      khCanvas.layers = new Map();
      khCanvas.drawn = new Map();
      khCanvas.freeCanvases = new Map();
      khCanvas.decoder = typeof TextDecoder !== 'undefined' ? new TextDecoder('utf-8') : null;
      khCanvas.loadFonts();
    },

    // Before main() runs, the game's font is loaded: the game measures its text from boot on.
    loadFonts: function () {
      if (typeof FontFace === 'undefined' || typeof document === 'undefined') {
        khCanvas.fontState = -1;
        return;
      }
      var urls = (Module['keyholeFontUrls'] || ['DejaVuSans.ttf', 'DejaVuSans-Bold.ttf']);
      var faces = [
        new FontFace(khCanvas.family, 'url(' + JSON.stringify(urls[0]) + ')', {weight: 'normal'}),
        new FontFace(khCanvas.family, 'url(' + JSON.stringify(urls[1]) + ')', {weight: 'bold'}),
      ];
      addRunDependency('keyhole-font');
      Promise.all(faces.map(function (f) { return f.load(); })).then(function () {
        faces.forEach(function (f) { document.fonts.add(f); });
        khCanvas.fontState = 1;
      }, function (err) {
        khCanvas.fontState = -1;
        console.error('keyhole: the game font could not be loaded (' + err + '); text uses a ' +
                      'fallback font and its widths differ from the desktop\'s');
      }).then(function () { removeRunDependency('keyhole-font'); });
    },

    fontString: function (size, bold) {
      return (bold ? 'bold ' : '') + size + 'px "' + khCanvas.family + '", sans-serif';
    },

    // `opaque`: a canvas without alpha, which the browser copies rather than blends.
    // `page`: a canvas of the page's kind, for lists that may clip (the browser clips on an
    // OffscreenCanvas without antialiasing); pictures are OffscreenCanvases.
    newCanvas: function (w, h, read, opaque, page) {
      var c = page && typeof document !== 'undefined' ? document.createElement('canvas')
                                                      : new OffscreenCanvas(w, h);
      c.width = w;
      c.height = h;
      var ctx = c.getContext('2d', {willReadFrequently: !!read, alpha: !opaque});
      return {canvas: c, ctx: ctx};
    },

    // A canvas at least w x h, for the scratch canvas pictures are drawn on: it grows to the
    // largest asked for and is kept.
    pooled: function (slot, w, h, read) {
      if (!slot || slot.canvas.width < w || slot.canvas.height < h) {
        var nw = Math.max(w, slot ? slot.canvas.width : 0);
        var nh = Math.max(h, slot ? slot.canvas.height : 0);
        if (slot) {
          slot.canvas.width = nw; // resizing clears it and its state
          slot.canvas.height = nh;
        } else {
          slot = khCanvas.newCanvas(nw, nh, read, false, true);
        }
      }
      return slot;
    },

    // Premultiplied ARGB words (image.h) at `ptr`, `stride` bytes a row, as canvas RGBA (read as
    // 32-bit words: WebAssembly's memory is little-endian). Notes in khCanvas.lastOpaque whether
    // every pixel was opaque.
    toImageData: function (ptr, w, h, stride) {
      var data = new ImageData(w, h);
      var opaque = true;
      var out = new Uint32Array(data.data.buffer);
      var heap = HEAPU32;
      var words = stride >> 2;
      for (var y = 0; y < h; ++y) {
        var src = (ptr >> 2) + y * words, o = y * w;
        for (var x = 0; x < w; ++x) {
          var p = heap[src + x];
          var a = p >>> 24;
          if (a === 255) {
            out[o + x] = 0xff000000 | (p & 0xff) << 16 | (p & 0xff00) | (p >>> 16 & 0xff);
          } else if (a !== 0) {
            opaque = false;
            var r = (((p >>> 16) & 0xff) * 255 + (a >> 1)) / a | 0;
            var g = (((p >>> 8) & 0xff) * 255 + (a >> 1)) / a | 0;
            var b = ((p & 0xff) * 255 + (a >> 1)) / a | 0;
            if (r > 255) r = 255;
            if (g > 255) g = 255;
            if (b > 255) b = 255;
            out[o + x] = (a << 24 | b << 16 | g << 8 | r) >>> 0;
          } else {
            opaque = false;
            out[o + x] = 0;
          }
        }
      }
      khCanvas.lastOpaque = opaque;
      return data;
    },

    // Canvas RGBA back to premultiplied ARGB words. Returns whether every pixel is opaque and
    // the words' hash (hashOf's).
    fromImageData: function (data, ptr, w, h, stride) {
      var src = new Uint32Array(data.data.buffer, data.data.byteOffset, w * h);
      var heap = HEAPU32;
      var words = stride >> 2;
      var h1 = 0x811c9dc5 | 0, h2 = 0x9e3779b9 | 0, opaque = true;
      for (var y = 0; y < h; ++y) {
        var dst = (ptr >> 2) + y * words, o = y * w;
        for (var x = 0; x < w; ++x) {
          var p = src[o + x];
          var a = p >>> 24, q;
          if (a === 255) {
            q = 0xff000000 | (p & 0xff) << 16 | (p & 0xff00) | (p >>> 16 & 0xff);
          } else if (a !== 0) {
            opaque = false;
            var r = ((p & 0xff) * a + 127) / 255 | 0;
            var g = (((p >>> 8) & 0xff) * a + 127) / 255 | 0;
            var b = (((p >>> 16) & 0xff) * a + 127) / 255 | 0;
            q = a << 24 | r << 16 | g << 8 | b;
          } else {
            opaque = false;
            q = 0;
          }
          heap[dst + x] = q;
          h1 = Math.imul(h1 ^ q, 16777619);
          h2 = Math.imul(h2 ^ q, 0x5bd1e995) ^ (h2 >>> 15);
        }
      }
      return {opaque: opaque, hash: (h1 >>> 0) + ':' + (h2 >>> 0)};
    },

    // The hash fromImageData gives, of w * h words at `ptr` (no padding between rows).
    hashOf: function (ptr, n) {
      var heap = HEAPU32, h1 = 0x811c9dc5 | 0, h2 = 0x9e3779b9 | 0;
      for (var i = ptr >> 2, end = i + n; i < end; ++i) {
        var q = heap[i] | 0;
        h1 = Math.imul(h1 ^ q, 16777619);
        h2 = Math.imul(h2 ^ q, 0x5bd1e995) ^ (h2 >>> 15);
      }
      return (h1 >>> 0) + ':' + (h2 >>> 0);
    },

    // A picture just drawn into memory (kh_canvas_draw_pixels) keeps the canvas pixels it was
    // read back from, for a while: when a list then draws that memory unchanged (its hash the
    // same), they are its upload, and its words need not be converted back.
    keepDrawn: function (ptr, w, h, data, read) {
      var d = khCanvas.drawn;
      d.delete(ptr);
      d.set(ptr, {w: w, h: h, hash: read.hash, opaque: read.opaque, data: data,
                  at: khCanvas.replays});
      // At most a room's worth, the oldest let go first (a map keeps the order of insertion).
      while (d.size > 32) d.delete(d.keys().next().value);
    },

    forgetDrawn: function () {
      var now = khCanvas.replays;
      khCanvas.drawn.forEach(function (d, ptr) {
        if (now - d.at > 8) khCanvas.drawn.delete(ptr);
      });
    },

    // The canvas of a picture the list draws, uploaded if its version is new.
    imageFor: function (R, id) {
      var e = khCanvas.images.get(id);
      var t = R.imageTable.get(id);
      if (t === undefined) return e ? e : null; // not in this list's table: nothing to draw
      var base = (R.view.images >> 2) + t * 5;
      var w = HEAPU32[base + 1], h = HEAPU32[base + 2];
      var version = HEAPU32[base + 3], pixels = HEAPU32[base + 4];
      if (!e || e.version !== version || e.w !== w || e.h !== h) {
        var drawn = khCanvas.drawn.get(pixels), data = null, opaque;
        if (drawn && (drawn.w !== w || drawn.h !== h || khCanvas.hashOf(pixels, w * h) !== drawn.hash))
          drawn = null;
        if (drawn) {
          khCanvas.drawn.delete(pixels);
          data = drawn.data;
          opaque = drawn.opaque;
        } else {
          data = khCanvas.toImageData(pixels, w, h, w * 4);
          opaque = khCanvas.lastOpaque;
        }
        if (!e || !e.canvas || e.w !== w || e.h !== h || e.opaque !== opaque) {
          if (e) khCanvas.imageBytes -= e.w * e.h * 4;
          var held = e ? e.held : false;
          e = {version: 0, w: w, h: h, used: 0, tintKey: null, tint: null, padKey: null, pad: null,
               frame: null, framedOk: false, opaque: opaque, source: null,
               canvas: khCanvas.newCanvas(w, h, false, opaque), held: held};
          khCanvas.images.set(id, e);
          khCanvas.imageBytes += w * h * 4;
        }
        if (e.source && e.source.close) e.source.close();
        e.canvas.ctx.putImageData(data, 0, 0);
        // Handed over as an ImageBitmap: drawing it then copies nothing first.
        e.source = e.canvas.canvas.transferToImageBitmap ? e.canvas.canvas.transferToImageBitmap()
                                                         : e.canvas.canvas;
        e.version = version;
        e.tintKey = e.padKey = null;
        e.framedOk = false;
      }
      e.used = khCanvas.replays;
      return e;
    },

    forgetOld: function () {
      var now = khCanvas.replays;
      var old = [];
      // A kept picture (held) is let go when the game lets it go (kh_canvas_release_picture).
      khCanvas.images.forEach(function (e, id) {
        if (!e.held && now - e.used > khCanvas.keepReplays) old.push(id);
      });
      if (khCanvas.imageBytes > khCanvas.budgetBytes) {
        var all = [];
        khCanvas.images.forEach(function (e, id) {
          if (e.used !== now && !e.held) all.push([e.used, id]);
        });
        all.sort(function (a, b) { return a[0] - b[0]; });
        var bytes = khCanvas.imageBytes;
        for (var i = 0; i < all.length && bytes > khCanvas.budgetBytes; ++i) {
          var e = khCanvas.images.get(all[i][1]);
          bytes -= e.w * e.h * 4;
          old.push(all[i][1]);
        }
      }
      old.forEach(function (id) { khCanvas.forget(id); });
      khCanvas.forgetLayers();
    },

    // A canvas for a kept picture, w x h and clear: one let go of that size if there is one
    // (making a canvas of a screen's size costs some milliseconds, clearing one far less), else
    // a new one of the page's kind (the list may clip: see newCanvas). Not one read often
    // (willReadFrequently): the page's canvas draws such a canvas far more slowly the first
    // time (a frame of 20 to 50 ms where a kept picture first shows).
    pictureCanvas: function (w, h) {
      var key = w + ',' + h, free = khCanvas.freeCanvases.get(key);
      if (free && free.length) {
        var c = free.pop();
        khCanvas.freeBytes -= w * h * 4;
        c.ctx.save();
        c.ctx.setTransform(1, 0, 0, 1, 0, 0);
        c.ctx.clearRect(0, 0, w, h);
        c.ctx.restore();
        return c;
      }
      return khCanvas.newCanvas(w, h, false, false, true);
    },

    forget: function (id) {
      var e = khCanvas.images.get(id);
      if (!e) return;
      if (e.held && e.canvas && e.source === e.canvas.canvas &&
          khCanvas.freeBytes + e.w * e.h * 4 <= khCanvas.freeBudgetBytes) {
        // Kept for the next picture of its size (a room's background is as large as the last).
        var key = e.w + ',' + e.h;
        if (!khCanvas.freeCanvases.has(key)) khCanvas.freeCanvases.set(key, []);
        khCanvas.freeCanvases.get(key).push(e.canvas);
        khCanvas.freeBytes += e.w * e.h * 4;
      }
      if (e.source && e.source.close) e.source.close();
      khCanvas.imageBytes -= e.w * e.h * 4;
      khCanvas.images.delete(id);
    },

    css: function (r, g, b, a) {
      return 'rgba(' + Math.round(r * 255) + ',' + Math.round(g * 255) + ',' +
             Math.round(b * 255) + ',' + (a < 0 ? 0 : a > 1 ? 1 : a) + ')';
    },

    // The picture in a frame of transparent pixels, one wide, drawn one pixel up and left of
    // where the picture goes: scaled, turned or between pixels, its edges then fade out over
    // the last half pixel as on the desktop, rather than stopping hard.
    framed: function (e) {
      if (!e.framedOk) {
        if (!e.frame) e.frame = khCanvas.newCanvas(e.w + 2, e.h + 2, false);
        var c = e.frame.ctx;
        c.globalCompositeOperation = 'copy';
        c.drawImage(e.source, 1, 1);
        c.globalCompositeOperation = 'source-over';
        e.framedOk = true;
      }
      return e.frame.canvas;
    },

    // Whether a picture at user (x, y) lands on whole pixels, one pixel a unit.
    onPixels: function (R, x, y) {
      var m = R.m;
      if (m[0] !== 1 || m[1] !== 0 || m[2] !== 0 || m[3] !== 1) return false;
      var px = m[4] + x, py = m[5] + y;
      return px === Math.round(px) && py === Math.round(py);
    },

    // The picture's colour (r, g, b) through its alpha (framed as above): kept until its pixels or the colour change.
    tinted: function (e, r, g, b) {
      var key = r + ',' + g + ',' + b;
      if (e.tintKey !== key) {
        if (!e.tint) e.tint = khCanvas.newCanvas(e.w + 2, e.h + 2, false);
        var c = e.tint.ctx;
        c.globalCompositeOperation = 'copy';
        c.drawImage(e.source, 1, 1);
        c.globalCompositeOperation = 'source-in';
        c.fillStyle = khCanvas.css(r, g, b, 1);
        c.fillRect(0, 0, e.w + 2, e.h + 2);
        c.globalCompositeOperation = 'source-over';
        e.tintKey = key;
      }
      return e.tint.canvas;
    },

    // The picture with its edge pixels copied outwards over [u0, u1) x [v0, v1) of its own
    // pixels (a range holding the picture), for a pattern that pads.
    padded: function (e, u0, v0, u1, v1) {
      var key = u0 + ',' + v0 + ',' + u1 + ',' + v1;
      if (e.padKey === key) return e.pad.canvas;
      var w = e.w, h = e.h, pw = u1 - u0, ph = v1 - v0;
      if (!e.pad || e.pad.canvas.width !== pw || e.pad.canvas.height !== ph)
        e.pad = khCanvas.newCanvas(pw, ph, false);
      var c = e.pad.ctx, img = e.source;
      c.imageSmoothingEnabled = false;
      c.globalCompositeOperation = 'copy';
      var x0 = -u0, y0 = -v0; // where the picture's (0, 0) lies
      var l = x0, r = pw - x0 - w, t = y0, b = ph - y0 - h;
      c.drawImage(img, x0, y0);
      c.globalCompositeOperation = 'source-over';
      if (l > 0) c.drawImage(img, 0, 0, 1, h, 0, y0, l, h);
      if (r > 0) c.drawImage(img, w - 1, 0, 1, h, x0 + w, y0, r, h);
      if (t > 0) c.drawImage(img, 0, 0, w, 1, x0, 0, w, t);
      if (b > 0) c.drawImage(img, 0, h - 1, w, 1, x0, y0 + h, w, b);
      if (l > 0 && t > 0) c.drawImage(img, 0, 0, 1, 1, 0, 0, l, t);
      if (r > 0 && t > 0) c.drawImage(img, w - 1, 0, 1, 1, x0 + w, 0, r, t);
      if (l > 0 && b > 0) c.drawImage(img, 0, h - 1, 1, 1, 0, y0 + h, l, b);
      if (r > 0 && b > 0) c.drawImage(img, w - 1, h - 1, 1, 1, x0 + w, y0 + h, r, b);
      e.padKey = key;
      return e.pad.canvas;
    },

    // ------------------------------------------------------------------------ the replay
    // R: one replay. R.ctx is the context drawn on now (the target or a layer), R.ox/R.oy
    // where its pixel (0, 0) lies on the target and R.w/R.h its size; R.m the current transform
    // (user space to target). The source, line style and transform are mirrored here so a
    // layer can take them over; the clip lives in the contexts (a layer is drawn back through
    // the clip of the one beneath, which gives the same pixels as clipping inside it).
    replay: function (view, ctx, w, h) {
      khCanvas.replays++;
      if (view.format !== khCanvas.FORMAT) {
        // A list of another layout than this replay reads: drawn as nothing, said once.
        if (!khCanvas.warned) console.error('keyhole: draw list format ' + view.format + ', not ' +
                                            khCanvas.FORMAT + ': not drawn');
        khCanvas.warned = true;
        return;
      }
      var R = {
        view: view, ctx: ctx, ox: 0, oy: 0, w: w, h: h, depth: 0,
        m: [1, 0, 0, 1, 0, 0], degenerate: false,
        src: {kind: 0, style: 'rgba(0,0,0,1)'}, // 0 colour, 1 gradient, 2 repeating pattern, 3 pad
        fold: null, // a group of one picture, drawn without a layer: {alpha, op}
        bb: null, // the path's extent in target pixels: [x0, y0, x1, y1], null while empty
        lineWidth: 2, cap: 'butt', join: 'miter', dash: [], dashOffset: 0,
        stack: [], imageTable: new Map(),
        // Clips as layers masked by the clip's path (softClips), with the path kept as it is
        // built, in target pixels.
        soft: khCanvas.softClips, softPath: null, softAt: null, softStart: null,
      };
      if (R.soft) khCanvas.softReset(R);
      for (var k = 0; k < view.imageCount; ++k) R.imageTable.set(HEAPU32[(view.images >> 2) + k * 5], k);
      ctx.save();
      khCanvas.startContext(R, ctx);
      try {
        khCanvas.run(R);
        while (khCanvas.topKind(R) === 'c') khCanvas.endClipLayer(R);
      } catch (err) {
        // A number the canvas refuses (none the painter records) stops this list, not the game.
        if (!khCanvas.warned) console.error('keyhole: a draw list stopped: ' + err);
        khCanvas.warned = true;
      } finally {
        // An unbalanced list leaves nothing behind: open layers are dropped, saves undone.
        while (R.stack.length) {
          var lv = R.stack.pop();
          if (lv.kind === 'g') {
            R.ctx.restore();
            R.ctx = lv.ctx, R.ox = lv.ox, R.oy = lv.oy, R.w = lv.w, R.h = lv.h, R.depth--;
          } else {
            R.ctx.restore();
          }
        }
        ctx.restore();
      }
    },

    // The list's starting state on a context (or the mirrored state, on a new layer).
    startContext: function (R, c) {
      c.setTransform(1, 0, 0, 1, 0, 0);
      c.globalAlpha = 1;
      c.globalCompositeOperation = 'source-over';
      c.imageSmoothingEnabled = true;
      c.imageSmoothingQuality = 'low';
      c.miterLimit = 10;
      // Glyph by glyph, as the desktop lays text out: no kerning and no ligatures.
      c.fontKerning = 'none';
      c.textRendering = 'optimizeSpeed';
      c.textBaseline = 'alphabetic';
      c.textAlign = 'left';
      c.direction = 'ltr';
      c.beginPath();
      khCanvas.applyMirror(R, c);
    },

    applyMirror: function (R, c) {
      if (!R.degenerate) {
        var m = R.m;
        c.setTransform(m[0], m[1], m[2], m[3], m[4] - R.ox, m[5] - R.oy);
      }
      if (R.src.kind !== 3) c.fillStyle = c.strokeStyle = R.src.style;
      c.lineWidth = R.lineWidth > 0 ? R.lineWidth : 1;
      c.lineCap = R.cap;
      c.lineJoin = R.join;
      c.setLineDash(R.dash);
      c.lineDashOffset = R.dashOffset;
    },

    copyMirror: function (R) {
      return {m: R.m, degenerate: R.degenerate, src: R.src, lineWidth: R.lineWidth, cap: R.cap,
              join: R.join, dash: R.dash, dashOffset: R.dashOffset};
    },

    putMirror: function (R, s) {
      R.m = s.m, R.degenerate = s.degenerate, R.src = s.src, R.lineWidth = s.lineWidth;
      R.cap = s.cap, R.join = s.join, R.dash = s.dash, R.dashOffset = s.dashOffset;
    },

    // Readies the source for a fill, stroke, paint or text: a pattern that pads is made for the
    // part of the picture's plane that what is drawn can cover (`area`: target pixels x0, y0,
    // x1, y1; null for the whole context), and patterns sample as asked.
    useSource: function (R, area) {
      var s = R.src, c = R.ctx;
      if (s.kind === 2) {
        c.imageSmoothingEnabled = s.smooth;
      } else if (s.kind === 3) {
        c.imageSmoothingEnabled = s.smooth;
        var e = s.entry, p = s.m, m = R.m;
        // The picture's pixels to the context's: (m * p) shifted by the layer's offset.
        var a = m[0] * p[0] + m[2] * p[1], b = m[1] * p[0] + m[3] * p[1];
        var cc = m[0] * p[2] + m[2] * p[3], d = m[1] * p[2] + m[3] * p[3];
        var tx = m[0] * p[4] + m[2] * p[5] + m[4] - R.ox, ty = m[1] * p[4] + m[3] * p[5] + m[5] - R.oy;
        var det = a * d - b * cc;
        var style = 'rgba(0,0,0,0)';
        var x0 = 0, y0 = 0, x1 = R.w, y1 = R.h;
        if (area) {
          x0 = Math.max(x0, area[0] - R.ox), y0 = Math.max(y0, area[1] - R.oy);
          x1 = Math.min(x1, area[2] - R.ox), y1 = Math.min(y1, area[3] - R.oy);
        }
        if (det !== 0 && isFinite(det) && x1 > x0 && y1 > y0) {
          // The area's corners in the picture's pixels, and a margin for smoothing.
          var u0 = Infinity, v0 = Infinity, u1 = -Infinity, v1 = -Infinity;
          var xs = [x0, x1, x0, x1], ys = [y0, y0, y1, y1];
          for (var k = 0; k < 4; ++k) {
            var x = xs[k] - tx, y = ys[k] - ty;
            var u = (d * x - cc * y) / det, v = (-b * x + a * y) / det;
            if (u < u0) u0 = u;
            if (u > u1) u1 = u;
            if (v < v0) v0 = v;
            if (v > v1) v1 = v;
          }
          var lim = 4096;
          u0 = Math.max(-lim, Math.floor(u0) - 2), v0 = Math.max(-lim, Math.floor(v0) - 2);
          u1 = Math.min(e.w + lim, Math.ceil(u1) + 2), v1 = Math.min(e.h + lim, Math.ceil(v1) + 2);
          var pat;
          if (u0 >= 0 && v0 >= 0 && u1 <= e.w && v1 <= e.h) {
            // Only the picture's inside is reached: it needs no edges copied outwards.
            pat = c.createPattern(e.source, 'no-repeat');
            pat.setTransform(new DOMMatrix(p));
          } else {
            u0 = Math.min(u0, 0), v0 = Math.min(v0, 0);
            u1 = Math.max(u1, e.w), v1 = Math.max(v1, e.h);
            pat = c.createPattern(khCanvas.padded(e, u0, v0, u1, v1), 'no-repeat');
            // In user space: the padded picture's pixel (0, 0) is the picture's (u0, v0).
            pat.setTransform(new DOMMatrix([p[0], p[1], p[2], p[3], p[0] * u0 + p[2] * v0 + p[4],
                                            p[1] * u0 + p[3] * v0 + p[5]]));
          }
          style = pat;
        }
        c.fillStyle = c.strokeStyle = style;
      }
    },

    // The path's extent in target pixels, kept as it is built, for patterns that pad.
    grow: function (R, x, y) {
      var m = R.m, bb = R.bb;
      var X = m[0] * x + m[2] * y + m[4], Y = m[1] * x + m[3] * y + m[5];
      if (!bb) {
        R.bb = [X, Y, X, Y];
        return;
      }
      if (X < bb[0]) bb[0] = X;
      if (Y < bb[1]) bb[1] = Y;
      if (X > bb[2]) bb[2] = X;
      if (Y > bb[3]) bb[3] = Y;
    },

    // What a stroke of the path can cover: its extent, widened by the line's reach (a miter
    // reaches five line widths out at the miter limit of 10).
    strokeArea: function (R) {
      var bb = R.bb;
      if (!bb) return null;
      var m = R.m;
      var reach = R.lineWidth * 5 * Math.max(Math.hypot(m[0], m[1]), Math.hypot(m[2], m[3])) + 2;
      return [bb[0] - reach, bb[1] - reach, bb[2] + reach, bb[3] + reach];
    },

    setStyle: function (R, src) {
      R.src = src;
      if (src.kind !== 3) R.ctx.fillStyle = R.ctx.strokeStyle = src.style;
    },

    gradient: function (R, g, n, at) {
      var nums = HEAPF64;
      for (var s = 0; s < n; ++s, at += 5) {
        var off = nums[at];
        if (!(off >= 0)) off = 0;
        if (off > 1) off = 1;
        g.addColorStop(off, khCanvas.css(nums[at + 1], nums[at + 2], nums[at + 3], nums[at + 4]));
      }
      khCanvas.setStyle(R, {kind: 1, style: g});
    },

    text: function (R, id) {
      var v = R.view, starts = (v.stringStarts >> 2);
      var from = HEAPU32[starts + id], to = HEAPU32[starts + id + 1];
      if (khCanvas.decoder) return khCanvas.decoder.decode(HEAPU8.subarray(v.text + from, v.text + to));
      return UTF8ToString(v.text + from, to - from);
    },

    beginGroup: function (R, x, y, w, h) {
      R.ctx.beginPath(); // the path is emptied, as on every backend
      R.bb = null;
      if (R.soft) khCanvas.softReset(R);
      // Only what lies on the layer beneath can show.
      var x0 = Math.max(Math.floor(x), R.ox), y0 = Math.max(Math.floor(y), R.oy);
      var x1 = Math.min(Math.ceil(x + w), R.ox + R.w), y1 = Math.min(Math.ceil(y + h), R.oy + R.h);
      var lw = Math.max(1, x1 - x0), lh = Math.max(1, y1 - y0);
      R.stack.push({kind: 'g', ctx: R.ctx, ox: R.ox, oy: R.oy, w: R.w, h: R.h,
                    empty: !(x1 > x0 && y1 > y0), mirror: khCanvas.copyMirror(R)});
      ++R.depth;
      var slot = khCanvas.layerOf(lw, lh, khCanvas.groupClips(R.at, R.end));
      R.stack[R.stack.length - 1].slot = slot;
      var c = slot.ctx;
      c.save();
      c.setTransform(1, 0, 0, 1, 0, 0);
      c.globalCompositeOperation = 'source-over';
      c.clearRect(0, 0, lw, lh);
      R.ctx = c, R.ox = x0, R.oy = y0, R.w = lw, R.h = lh;
      khCanvas.startContext(R, c);
    },

    // A layer canvas of exactly w x h (a larger one would cost its whole size when drawn back),
    // free in this replay: groups come back at the same sizes frame after frame.
    // `page`: a canvas of the page's kind, for a group that clips; else an OffscreenCanvas, which
    // the browser draws back faster.
    layerOf: function (w, h, page) {
      var key = w + ',' + h + (page ? 'p' : 'o');
      var list = khCanvas.layers.get(key);
      if (!list) khCanvas.layers.set(key, list = []);
      for (var k = 0; k < list.length; ++k) {
        if (list[k].used !== khCanvas.replays) {
          list[k].used = khCanvas.replays;
          return list[k];
        }
      }
      var slot = khCanvas.newCanvas(w, h, false, false, page);
      slot.used = khCanvas.replays;
      list.push(slot);
      return slot;
    },

    // Layers of sizes no group asked for lately are let go.
    forgetLayers: function () {
      var now = khCanvas.replays;
      khCanvas.layers.forEach(function (list, key) {
        var keep = list.filter(function (s) { return now - s.used <= 120; });
        if (keep.length) khCanvas.layers.set(key, keep);
        else khCanvas.layers.delete(key);
      });
    },

    // Ends the layer on top: its context is put back and the state is that of the one beneath.
    popLayer: function (R) {
      var lv = R.stack.pop();
      var layer = {canvas: lv.slot.canvas, ctx: R.ctx, ox: R.ox, oy: R.oy, w: R.w, h: R.h,
                   empty: lv.empty};
      R.ctx.restore();
      R.ctx = lv.ctx, R.ox = lv.ox, R.oy = lv.oy, R.w = lv.w, R.h = lv.h, R.depth--;
      khCanvas.putMirror(R, lv.mirror);
      return layer;
    },

    composite: function (R, layer, alpha, blend) {
      if (layer.empty || !(alpha > 0)) return;
      var c = R.ctx;
      c.save();
      c.setTransform(1, 0, 0, 1, 0, 0);
      c.globalAlpha = alpha > 1 ? 1 : alpha;
      c.globalCompositeOperation = blend === 1 ? 'overlay' : blend === 2 ? 'destination-out'
                                                                         : 'source-over';
      c.imageSmoothingEnabled = false;
      c.drawImage(layer.canvas, 0, 0, layer.w, layer.h, layer.ox - R.ox, layer.oy - R.oy,
                  layer.w, layer.h);
      c.restore();
    },

    // Whether the group whose content starts at ops[i] clips anywhere before it ends.
    groupClips: function (i, end) {
      var ops = HEAPU32, INTS = khCanvas.INTS, depth = 0;
      while (i < end) {
        var code = ops[i];
        if (code === 21) return true;
        if (code === 26) ++depth;
        else if (code === 27) --depth;
        else if (code === 28) depth -= 2;
        if (depth < 0 || code === 0 || code > 28) return false;
        i += 1 + INTS[code];
      }
      return false;
    },

    // If the group begun by the op before ops[i] (nums from j) holds one DrawImage and nothing
    // else that draws (Save, Restore and SetTransform around it) and ends with EndGroup: its
    // alpha and blend. Else null.
    oneImageGroup: function (R, i, j, end, numEnd) {
      var ops = HEAPU32, INTS = khCanvas.INTS, NUMS = khCanvas.NUMS;
      var images = 0, depth = 0;
      for (var steps = 0; i < end && steps < 16; ++steps) {
        var code = ops[i];
        if (code === 27) {
          if (depth !== 0 || images !== 1 || j >= numEnd) return null;
          var b = ops[i + 1];
          return {alpha: HEAPF64[j], op: b === 1 ? 'overlay' : b === 2 ? 'destination-out'
                                                            : 'source-over'};
        }
        if (code === 1) ++depth;
        else if (code === 2) { if (--depth < 0) return null; }
        else if (code === 24) ++images;
        else if (code !== 3) return null;
        j += NUMS[code];
        i += 1 + INTS[code];
      }
      return null;
    },

    // ------------------------------------------------------------------ clips as layers
    // A worker's canvas clips without antialiasing. There (softClips), a clip is a layer
    // instead: what is drawn after it goes onto the layer, which is masked by the clip's path,
    // filled with antialiasing, and drawn back when the state the clip was set in is restored.
    softClips: false,

    softReset: function (R) {
      R.softPath = new Path2D();
      R.softAt = R.softStart = null;
    },

    // Points in user space to target pixels.
    softPoint: function (R, x, y) {
      var m = R.m;
      return [m[0] * x + m[2] * y + m[4], m[1] * x + m[3] * y + m[5]];
    },

    softTo: function (R, x, y, move) {
      var p = khCanvas.softPoint(R, x, y);
      if (move || !R.softAt) {
        R.softPath.moveTo(p[0], p[1]);
        R.softStart = p;
      } else {
        R.softPath.lineTo(p[0], p[1]);
      }
      R.softAt = p;
    },

    softCurve: function (R, x1, y1, x2, y2, x, y) {
      if (!R.softAt) khCanvas.softTo(R, x1, y1, true);
      var a = khCanvas.softPoint(R, x1, y1), b = khCanvas.softPoint(R, x2, y2);
      var p = khCanvas.softPoint(R, x, y);
      R.softPath.bezierCurveTo(a[0], a[1], b[0], b[1], p[0], p[1]);
      R.softAt = p;
    },

    // An arc as cubic curves of at most a quarter turn each (within a 3e-4 part of the radius).
    softArc: function (R, cx, cy, r, a0, a1) {
      var sweep = a1 - a0;
      var parts = Math.max(1, Math.ceil(Math.abs(sweep) / (Math.PI / 2) - 1e-9));
      var t = sweep / parts, k = 4 / 3 * Math.tan(t / 4);
      var x = cx + r * Math.cos(a0), y = cy + r * Math.sin(a0);
      khCanvas.softTo(R, x, y, false);
      for (var q = 0; q < parts; ++q) {
        var s0 = a0 + q * t, s1 = s0 + t;
        var c0 = Math.cos(s0), n0 = Math.sin(s0), c1 = Math.cos(s1), n1 = Math.sin(s1);
        khCanvas.softCurve(R, cx + r * (c0 - k * n0), cy + r * (n0 + k * c0),
                           cx + r * (c1 + k * n1), cy + r * (n1 - k * c1), cx + r * c1, cy + r * n1);
      }
    },

    softRect: function (R, x, y, w, h) {
      khCanvas.softTo(R, x, y, true);
      khCanvas.softTo(R, x + w, y, false);
      khCanvas.softTo(R, x + w, y + h, false);
      khCanvas.softTo(R, x, y + h, false);
      R.softPath.closePath();
      R.softAt = R.softStart = khCanvas.softPoint(R, x, y);
    },

    // The clip begins: a layer over the whole of the one drawn on, in the same state.
    beginClipLayer: function (R) {
      R.stack.push({kind: 'c', ctx: R.ctx, ox: R.ox, oy: R.oy, w: R.w, h: R.h, empty: false,
                    mirror: khCanvas.copyMirror(R), clip: R.softPath});
      ++R.depth;
      var slot = khCanvas.layerOf(R.w, R.h, false);
      R.stack[R.stack.length - 1].slot = slot;
      var c = slot.ctx;
      c.save();
      c.setTransform(1, 0, 0, 1, 0, 0);
      c.globalCompositeOperation = 'source-over';
      c.clearRect(0, 0, R.w, R.h);
      R.ctx = c;
      khCanvas.startContext(R, c);
    },

    // The clip's state is restored: the layer, masked by the clip's path, goes onto the one
    // beneath.
    endClipLayer: function (R) {
      var clip = R.stack[R.stack.length - 1].clip;
      var layer = khCanvas.popLayer(R);
      var lc = layer.ctx;
      lc.save();
      lc.setTransform(1, 0, 0, 1, -layer.ox, -layer.oy);
      lc.globalAlpha = 1;
      lc.globalCompositeOperation = 'destination-in';
      lc.fillStyle = '#000';
      lc.fill(clip);
      lc.restore();
      khCanvas.composite(R, layer, 1, 0);
    },

    topKind: function (R) {
      return R.stack.length ? R.stack[R.stack.length - 1].kind : '';
    },

    run: function (R) {
      var v = R.view;
      var ops = HEAPU32, nums = HEAPF64;
      var i = v.ops >> 2, end = (v.ops >> 2) + v.opWords;
      var j = v.nums >> 3, numEnd = (v.nums >> 3) + v.numCount;
      var INTS = khCanvas.INTS, NUMS = khCanvas.NUMS;
      var c = R.ctx;
      while (i < end) {
        var code = ops[i];
        if (code === 0 || code > 28) break;
        var a = i + 1; // its integer arguments: ops[a], ops[a + 1], ...
        var n = j; // its numbers: nums[n], nums[n + 1], ...
        var count = NUMS[code];
        if (code === 12 || code === 13) count += ops[a] * 5;
        else if (code === 18) count += ops[a];
        i += 1 + INTS[code];
        j += count;
        if (i > end || j > numEnd) break; // a cut-off list draws what it holds in full
        c = R.ctx;
        R.at = i, R.end = end; // where the next op starts, for the groups' look ahead
        switch (code) {
          case 1: // Save
            c.save();
            R.stack.push({kind: 's', mirror: khCanvas.copyMirror(R)});
            break;
          case 2: // Restore
            while (khCanvas.topKind(R) === 'c') khCanvas.endClipLayer(R);
            c = R.ctx;
            if (khCanvas.topKind(R) !== 's') break;
            c.restore();
            khCanvas.putMirror(R, R.stack.pop().mirror);
            break;
          case 3: { // SetTransform
            var m = [nums[n], nums[n + 1], nums[n + 2], nums[n + 3], nums[n + 4], nums[n + 5]];
            var det = m[0] * m[3] - m[1] * m[2];
            R.degenerate = !(det !== 0 && isFinite(det) && isFinite(m[4]) && isFinite(m[5]));
            if (!R.degenerate) {
              R.m = m;
              c.setTransform(m[0], m[1], m[2], m[3], m[4] - R.ox, m[5] - R.oy);
            }
            break;
          }
          case 4:
            c.beginPath();
            R.bb = null;
            if (R.soft) khCanvas.softReset(R);
            break;
          case 5:
          case 6:
            if (R.degenerate) break;
            if (code === 5) c.moveTo(nums[n], nums[n + 1]);
            else c.lineTo(nums[n], nums[n + 1]);
            if (R.soft) khCanvas.softTo(R, nums[n], nums[n + 1], code === 5);
            khCanvas.grow(R, nums[n], nums[n + 1]);
            break;
          case 7:
            if (R.degenerate) break;
            c.bezierCurveTo(nums[n], nums[n + 1], nums[n + 2], nums[n + 3], nums[n + 4], nums[n + 5]);
            if (R.soft) khCanvas.softCurve(R, nums[n], nums[n + 1], nums[n + 2], nums[n + 3],
                                           nums[n + 4], nums[n + 5]);
            // The curve lies within the hull of its points.
            khCanvas.grow(R, nums[n], nums[n + 1]);
            khCanvas.grow(R, nums[n + 2], nums[n + 3]);
            khCanvas.grow(R, nums[n + 4], nums[n + 5]);
            break;
          case 8: { // Arc
            var ar = nums[n + 2];
            if (R.degenerate || !(ar >= 0)) break;
            c.arc(nums[n], nums[n + 1], ar, nums[n + 3], nums[n + 4], ops[a] !== 0);
            if (R.soft) khCanvas.softArc(R, nums[n], nums[n + 1], ar, nums[n + 3], nums[n + 4]);
            khCanvas.grow(R, nums[n] - ar, nums[n + 1] - ar);
            khCanvas.grow(R, nums[n] + ar, nums[n + 1] - ar);
            khCanvas.grow(R, nums[n] - ar, nums[n + 1] + ar);
            khCanvas.grow(R, nums[n] + ar, nums[n + 1] + ar);
            break;
          }
          case 9:
            c.closePath();
            if (R.soft && R.softAt) R.softPath.closePath(), R.softAt = R.softStart;
            break;
          case 10:
            if (R.degenerate) break;
            c.rect(nums[n], nums[n + 1], nums[n + 2], nums[n + 3]);
            if (R.soft) khCanvas.softRect(R, nums[n], nums[n + 1], nums[n + 2], nums[n + 3]);
            khCanvas.grow(R, nums[n], nums[n + 1]);
            khCanvas.grow(R, nums[n] + nums[n + 2], nums[n + 1]);
            khCanvas.grow(R, nums[n], nums[n + 1] + nums[n + 3]);
            khCanvas.grow(R, nums[n] + nums[n + 2], nums[n + 1] + nums[n + 3]);
            break;
          case 11: // SetColor
            khCanvas.setStyle(R, {kind: 0, style: khCanvas.css(nums[n], nums[n + 1], nums[n + 2], nums[n + 3])});
            break;
          case 12:
            khCanvas.gradient(R, c.createLinearGradient(nums[n], nums[n + 1], nums[n + 2], nums[n + 3]),
                              ops[a], n + 4);
            break;
          case 13:
            khCanvas.gradient(R, c.createRadialGradient(nums[n], nums[n + 1], Math.max(0, nums[n + 2]),
                                                        nums[n + 3], nums[n + 4], Math.max(0, nums[n + 5])),
                              ops[a], n + 6);
            break;
          case 14: { // SetPattern
            var e = khCanvas.imageFor(R, ops[a]);
            var pm = [nums[n], nums[n + 1], nums[n + 2], nums[n + 3], nums[n + 4], nums[n + 5]];
            var pdet = pm[0] * pm[3] - pm[1] * pm[2];
            if (!e || !(pdet !== 0 && isFinite(pdet))) {
              khCanvas.setStyle(R, {kind: 0, style: 'rgba(0,0,0,0)'});
            } else if (ops[a + 1] === 0) {
              var pat = c.createPattern(e.source, 'repeat');
              pat.setTransform(new DOMMatrix(pm));
              khCanvas.setStyle(R, {kind: 2, style: pat, smooth: ops[a + 2] !== 0});
            } else {
              khCanvas.setStyle(R, {kind: 3, entry: e, m: pm, smooth: ops[a + 2] !== 0});
            }
            break;
          }
          case 15: { // LineWidth (0 strokes nothing, as on the desktop)
            var lw = Math.abs(nums[n]);
            R.lineWidth = isFinite(lw) ? lw : 0;
            if (R.lineWidth > 0) c.lineWidth = R.lineWidth;
            break;
          }
          case 16: c.lineCap = R.cap = ops[a] === 1 ? 'round' : ops[a] === 2 ? 'square' : 'butt'; break;
          case 17: c.lineJoin = R.join = ops[a] === 1 ? 'round' : ops[a] === 2 ? 'bevel' : 'miter'; break;
          case 18: { // Dash: one the desktop would refuse (a negative length, all zeros) is solid
            var dn = ops[a], dash = [], total = 0, ok = dn > 0;
            for (var k = 0; k < dn; ++k) {
              var len = nums[n + 1 + k];
              ok = ok && len >= 0 && isFinite(len);
              total += len;
              dash.push(len);
            }
            if (!(ok && total > 0)) dash = [];
            R.dash = dash;
            R.dashOffset = dash.length ? nums[n] : 0;
            c.setLineDash(dash);
            c.lineDashOffset = R.dashOffset;
            break;
          }
          case 19: // Fill
            if (!R.degenerate && R.bb) {
              khCanvas.useSource(R, R.bb);
              c.fill();
            }
            if (ops[a] === 0) c.beginPath(), R.bb = null, R.soft && khCanvas.softReset(R);
            break;
          case 20: // Stroke
            if (!R.degenerate && R.lineWidth > 0 && R.bb) {
              khCanvas.useSource(R, khCanvas.strokeArea(R));
              c.stroke();
            }
            if (ops[a] === 0) c.beginPath(), R.bb = null, R.soft && khCanvas.softReset(R);
            break;
          case 21: // Clip
            if (R.soft) khCanvas.beginClipLayer(R);
            else c.clip();
            R.ctx.beginPath();
            R.bb = null;
            if (R.soft) khCanvas.softReset(R);
            break;
          case 22: { // Paint: the context's whole area, in user space
            if (R.degenerate) break;
            khCanvas.useSource(R);
            var M = R.m, ex = M[4] - R.ox, ey = M[5] - R.oy;
            var pd = M[0] * M[3] - M[1] * M[2];
            var whole = new Path2D();
            var cx = [0, R.w, R.w, 0], cy = [0, 0, R.h, R.h];
            for (var q = 0; q < 4; ++q) {
              var X = cx[q] - ex, Y = cy[q] - ey;
              var ux = (M[3] * X - M[2] * Y) / pd, uy = (-M[1] * X + M[0] * Y) / pd;
              if (q === 0) whole.moveTo(ux, uy); else whole.lineTo(ux, uy);
            }
            whole.closePath();
            c.fill(whole);
            break;
          }
          case 23: { // Text (the browser places glyphs between pixels, as the desktop does)
            var size = nums[n + 2];
            if (R.degenerate || !(size > 0)) break;
            var str = khCanvas.text(R, ops[a]);
            if (!str) break;
            khCanvas.useSource(R);
            c.font = khCanvas.fontString(size, ops[a + 1] !== 0);
            c.fillText(str, nums[n], nums[n + 1]);
            break;
          }
          case 24: { // DrawImage
            var e1 = khCanvas.imageFor(R, ops[a]);
            var al = nums[n + 2];
            if (!e1 || R.degenerate || !(al > 0)) break;
            var ga = c.globalAlpha;
            if (R.fold) {
              al *= R.fold.alpha;
              c.globalCompositeOperation = R.fold.op;
            }
            c.globalAlpha = al > 1 ? 1 : al;
            c.imageSmoothingEnabled = true;
            if (khCanvas.onPixels(R, nums[n], nums[n + 1]))
              c.drawImage(e1.source, nums[n], nums[n + 1]);
            else
              c.drawImage(khCanvas.framed(e1), nums[n] - 1, nums[n + 1] - 1);
            c.globalAlpha = ga;
            if (R.fold) c.globalCompositeOperation = 'source-over';
            break;
          }
          case 25: { // DrawImageTinted
            var e2 = khCanvas.imageFor(R, ops[a]);
            var ta = nums[n + 5];
            if (!e2 || R.degenerate || !(ta > 0)) break;
            var ga2 = c.globalAlpha;
            c.globalAlpha = ta > 1 ? 1 : ta;
            c.imageSmoothingEnabled = true;
            c.drawImage(khCanvas.tinted(e2, nums[n + 2], nums[n + 3], nums[n + 4]), nums[n] - 1,
                        nums[n + 1] - 1);
            c.globalAlpha = ga2;
            break;
          }
          case 26: { // BeginGroup
            var fold = khCanvas.oneImageGroup(R, i, j, end, numEnd);
            if (fold) {
              // One picture alone in the group: drawn straight through the group's rectangle
              // with the group's alpha and blend, which gives the same pixels without a layer.
              c.beginPath();
              c.save();
              c.setTransform(1, 0, 0, 1, 0, 0);
              c.rect(nums[n] - R.ox, nums[n + 1] - R.oy, nums[n + 2], nums[n + 3]);
              c.clip();
              c.beginPath();
              R.bb = null;
              if (!R.degenerate) {
                var fm = R.m;
                c.setTransform(fm[0], fm[1], fm[2], fm[3], fm[4] - R.ox, fm[5] - R.oy);
              }
              R.stack.push({kind: 'f', mirror: khCanvas.copyMirror(R), fold: R.fold});
              R.fold = fold;
            } else {
              khCanvas.beginGroup(R, nums[n], nums[n + 1], nums[n + 2], nums[n + 3]);
            }
            break;
          }
          case 27: { // EndGroup
            while (khCanvas.topKind(R) === 'c') khCanvas.endClipLayer(R);
            c = R.ctx;
            if (khCanvas.topKind(R) === 'f') {
              var lvf = R.stack.pop();
              c.restore();
              khCanvas.putMirror(R, lvf.mirror);
              R.fold = lvf.fold;
              break;
            }
            if (khCanvas.topKind(R) !== 'g') break;
            var layer = khCanvas.popLayer(R);
            khCanvas.composite(R, layer, nums[n], ops[a]);
            break;
          }
          case 28: { // EndGroupMasked
            while (khCanvas.topKind(R) === 'c') khCanvas.endClipLayer(R);
            var st = R.stack;
            if (st.length < 2 || st[st.length - 1].kind !== 'g' || st[st.length - 2].kind !== 'g') break;
            var mask = khCanvas.popLayer(R);
            var content = khCanvas.popLayer(R);
            if (!mask.empty && !content.empty) {
              var cc2 = content.ctx;
              cc2.save();
              cc2.setTransform(1, 0, 0, 1, 0, 0);
              cc2.globalCompositeOperation = 'destination-in';
              cc2.imageSmoothingEnabled = false;
              cc2.drawImage(mask.canvas, 0, 0, mask.w, mask.h, mask.ox - content.ox,
                            mask.oy - content.oy, mask.w, mask.h);
              cc2.restore();
              khCanvas.composite(R, content, 1, ops[a]);
            }
            break;
          }
        }
      }
    },
    // The list layout this replay reads (draw_list.h: kDrawListFormat), and the integer
    // arguments and numbers of each op (kDrawOpInts, kDrawOpNums).
    FORMAT: 1,
    INTS: [0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 1, 3, 0, 1, 1, 1, 1, 1, 0, 0, 2, 1, 1, 0, 1, 1],
    NUMS: [0, 0, 0, 6, 0, 2, 2, 6, 5, 0, 4, 4, 4, 6, 6, 1, 0, 0, 1, 0, 0, 0, 0, 6, 3, 6, 4, 1, 0],

    viewOf: function (format, ops, opWords, nums, numCount, text, textBytes, stringStarts,
                      stringCount, images, imageCount) {
      return {format: format, ops: ops, opWords: opWords, nums: nums, numCount: numCount,
              text: text, textBytes: textBytes, stringStarts: stringStarts,
              stringCount: stringCount, images: images, imageCount: imageCount};
    },

    // ------------------------------------------------------------------ the worker
    // Pictures made ahead of their screen are drawn by a worker, on a canvas of its own, so
    // that the page's frames are not held up by them however large they are. The worker runs
    // this same replay (its code is this object's, written out into the worker's script) over
    // a copy of the list, and hands the picture back as an ImageBitmap. A worker's canvas clips
    // without antialiasing: there, clips are layers masked by their paths (softClips).
    worker: null, // the Worker, once begun
    warmer: null, // a canvas of one pixel that pictures from the worker are first drawn on
    workerState: 0, // 0 not begun, 1 loading its font, 2 ready, -1 none

    startWorker: function () {
      if (khCanvas.workerState !== 0) return;
      khCanvas.workerState = -1;
      if (typeof Worker === 'undefined' || typeof OffscreenCanvas === 'undefined' ||
          typeof Blob === 'undefined' || typeof URL === 'undefined' || khCanvas.fontState !== 1 ||
          typeof document === 'undefined')
        return;
      var parts = ['var HEAPU32, HEAPF64, HEAPU8;',
                   'function UTF8ToString(p, n) { return khCanvas.decoder.decode(HEAPU8.subarray(p, p + n)); }',
                   'var khCanvas = {};'];
      Object.keys(khCanvas).forEach(function (k) {
        var v = khCanvas[k];
        if (typeof v === 'function') parts.push('khCanvas.' + k + ' = ' + v.toString() + ';');
        else if (typeof v === 'number' || typeof v === 'string' || typeof v === 'boolean' ||
                 Array.isArray(v))
          parts.push('khCanvas.' + k + ' = ' + JSON.stringify(v) + ';');
      });
      var urls = (Module['keyholeFontUrls'] || ['DejaVuSans.ttf', 'DejaVuSans-Bold.ttf'])
                     .map(function (u) { return new URL(u, document.baseURI).href; });
      parts.push('khCanvas.workerMain(' + JSON.stringify(urls) + ');');
      try {
        var url = URL.createObjectURL(new Blob([parts.join('\n')], {type: 'text/javascript'}));
        var w = new Worker(url);
        khCanvas.worker = w;
        khCanvas.workerState = 1;
        w.onmessage = function (ev) { khCanvas.fromWorker(ev.data); };
        w.onerror = function (err) {
          console.error('keyhole: the picture worker stopped: ' + (err.message || err));
          khCanvas.workerState = -1;
          khCanvas.images.forEach(function (e) { if (e.pending) e.pending = false, e.lost = true; });
        };
      } catch (err) {
        khCanvas.workerState = -1;
      }
    },

    // The worker's own start (run in the worker): its font, then each list it is sent.
    workerMain: function (urls) {
      khCanvas.softClips = true;
      khCanvas.images = new Map();
      khCanvas.layers = new Map();
      khCanvas.drawn = new Map();
      khCanvas.freeCanvases = new Map();
      khCanvas.decoder = new TextDecoder('utf-8');
      var faces = [
        new FontFace(khCanvas.family, 'url(' + JSON.stringify(urls[0]) + ')', {weight: 'normal'}),
        new FontFace(khCanvas.family, 'url(' + JSON.stringify(urls[1]) + ')', {weight: 'bold'}),
      ];
      var loaded = Promise.all(faces.map(function (f) { return f.load(); })).then(function () {
        faces.forEach(function (f) { self.fonts.add(f); });
        postMessage({ready: true});
      }, function (err) {
        postMessage({ready: false, error: String(err)});
        throw err;
      });
      onmessage = function (ev) {
        loaded.then(function () {
          var d = ev.data;
          HEAPU32 = new Uint32Array(d.buf);
          HEAPF64 = new Float64Array(d.buf);
          HEAPU8 = new Uint8Array(d.buf);
          try {
            var c = new OffscreenCanvas(d.w, d.h);
            khCanvas.replay(d.view, c.getContext('2d'), d.w, d.h);
            var bmp = c.transferToImageBitmap();
            postMessage({id: d.id, bitmap: bmp}, [bmp]);
          } catch (err) {
            postMessage({id: d.id, error: String(err)});
          }
          // Pictures the lists drew (pattern images) are kept for the next lists, a few.
          if (khCanvas.images.size > 64) khCanvas.images.clear();
          khCanvas.forgetLayers();
        });
      };
    },

    fromWorker: function (d) {
      if (d.ready !== undefined) {
        khCanvas.workerState = d.ready ? 2 : -1;
        if (!d.ready) console.error('keyhole: the picture worker has no font: ' + d.error);
        return;
      }
      var e = khCanvas.images.get(d.id);
      if (!e || !e.pending) {
        if (d.bitmap) d.bitmap.close(); // let go while it was being made
        return;
      }
      e.pending = false;
      if (d.bitmap) {
        e.source = d.bitmap;
        // Drawn once where nothing shows it, now, between frames: the first frame that shows it
        // then only copies it (the browser readies a picture for drawing the first time).
        if (!khCanvas.warmer) khCanvas.warmer = khCanvas.newCanvas(1, 1, false, false, true);
        khCanvas.warmer.ctx.drawImage(d.bitmap, 0, 0, 1, 1, 0, 0, 1, 1);
      } else {
        e.lost = true;
        if (!khCanvas.warned) console.error('keyhole: a picture could not be made: ' + d.error);
        khCanvas.warned = true;
      }
    },

    // The list copied into one buffer laid out as the worker reads it (a heap of its own), or
    // null if the worker cannot draw it (it draws a picture not in memory).
    packList: function (view) {
      var INTS = khCanvas.INTS, NUMS = khCanvas.NUMS, ops = HEAPU32;
      for (var i = view.ops >> 2, end = i + view.opWords; i < end;) {
        var code = ops[i];
        if (code === 0 || code > 28) return null;
        i += 1 + INTS[code];
      }
      var imageWords = view.imageCount * 5, pixelBytes = 0, k;
      for (k = 0; k < view.imageCount; ++k) {
        var b = (view.images >> 2) + k * 5;
        if (!HEAPU32[b + 4]) return null;
        pixelBytes += HEAPU32[b + 1] * HEAPU32[b + 2] * 4;
      }
      var at = 0;
      var numsAt = 0; at += view.numCount * 8;
      var opsAt = at; at += view.opWords * 4;
      var startsAt = at; at += (view.stringCount + 1) * 4;
      var imagesAt = at; at += imageWords * 4;
      var pixelsAt = at; at += pixelBytes;
      var textAt = at; at += view.textBytes;
      var buf = new ArrayBuffer((at + 7) & ~7);
      new Float64Array(buf, numsAt, view.numCount).set(HEAPF64.subarray(view.nums >> 3, (view.nums >> 3) + view.numCount));
      var u32 = new Uint32Array(buf);
      u32.set(HEAPU32.subarray(view.ops >> 2, (view.ops >> 2) + view.opWords), opsAt >> 2);
      u32.set(HEAPU32.subarray(view.stringStarts >> 2, (view.stringStarts >> 2) + view.stringCount + 1), startsAt >> 2);
      u32.set(HEAPU32.subarray(view.images >> 2, (view.images >> 2) + imageWords), imagesAt >> 2);
      var u8 = new Uint8Array(buf);
      for (k = 0, at = pixelsAt; k < view.imageCount; ++k) {
        var t = (imagesAt >> 2) + k * 5, n = u32[t + 1] * u32[t + 2] * 4;
        u8.set(HEAPU8.subarray(u32[t + 4], u32[t + 4] + n), at);
        u32[t + 4] = at;
        at += n;
      }
      u8.set(HEAPU8.subarray(view.text, view.text + view.textBytes), textAt);
      return {buf: buf, view: {format: view.format, ops: opsAt, opWords: view.opWords,
                               nums: numsAt, numCount: view.numCount, text: textAt,
                               textBytes: view.textBytes, stringStarts: startsAt,
                               stringCount: view.stringCount, images: imagesAt,
                               imageCount: view.imageCount}};
    },
  },

  // Whether pictures made ahead go to the worker (it is begun, if the browser has one, the
  // first time this is asked once the font is loaded).
  kh_canvas_worker_ready__deps: ['$khCanvas'],
  kh_canvas_worker_ready: function () {
    if (khCanvas.workerState === 0 && khCanvas.fontState === 1) khCanvas.startWorker();
    return khCanvas.workerState === 2 ? 1 : 0;
  },

  // A kept picture made ahead, sent to the worker to be drawn (1), as kh_canvas_make_picture
  // would draw it here; 0 if the worker cannot draw it (the caller draws it here then).
  kh_canvas_post_picture__deps: ['$khCanvas'],
  kh_canvas_post_picture: function (format, ops, opWords, nums, numCount, text, textBytes,
                                    stringStarts, stringCount, images, imageCount, id, version,
                                    w, h) {
    if (khCanvas.workerState !== 2) return 0;
    var packed = khCanvas.packList(khCanvas.viewOf(format, ops, opWords, nums, numCount, text,
                                                   textBytes, stringStarts, stringCount, images,
                                                   imageCount));
    if (!packed) return 0;
    khCanvas.holdPicture(id, version, w, h, null).pending = true;
    khCanvas.worker.postMessage({id: id, w: w, h: h, buf: packed.buf, view: packed.view},
                                [packed.buf]);
    return 1;
  },

  // 0 while a kept picture is being made aside, 1 once it is done, -1 if it holds nothing.
  kh_canvas_picture_state__deps: ['$khCanvas'],
  kh_canvas_picture_state: function (id) {
    var e = khCanvas.images.get(id);
    if (!e) return -1;
    return e.pending ? 0 : e.lost ? -1 : 1;
  },

  // 1 once the game's font is loaded, -1 if it could not be (0 while loading).
  kh_canvas_font_state__deps: ['$khCanvas'],
  kh_canvas_font_state: function () {
    return khCanvas.fontState;
  },

  // The page's canvas that frames go onto; `opaque`: frames cover it with opaque colours.
  // 0 if the page has no such canvas.
  kh_canvas_attach__deps: ['$khCanvas'],
  kh_canvas_attach: function (selectorPtr, opaque) {
    var canvas = document.querySelector(UTF8ToString(selectorPtr));
    if (!canvas || !canvas.getContext) {
      console.error('keyhole: the page has no canvas ' + UTF8ToString(selectorPtr));
      return 0;
    }
    // The frames' colours are opaque unless the game says otherwise (kh_canvas_draw_frame's
    // `clear`), so the page's canvas needs no alpha of its own.
    var ctx = canvas.getContext('2d', {alpha: opaque === 0});
    if (!ctx) {
      console.error('keyhole: the canvas ' + UTF8ToString(selectorPtr) + ' gives no 2D context');
      return 0;
    }
    khCanvas.page = {canvas: canvas, ctx: ctx};
    return 1;
  },

  // A frame's list onto the page's canvas; `clear`: what it showed is cleared first (the
  // frame's colours let it show through). 0 with no canvas attached.
  kh_canvas_draw_frame__deps: ['$khCanvas'],
  kh_canvas_draw_frame: function (format, ops, opWords, nums, numCount, text, textBytes,
                                  stringStarts, stringCount, images, imageCount, clear) {
    var p = khCanvas.page;
    if (!p) return 0;
    var view = khCanvas.viewOf(format, ops, opWords, nums, numCount, text, textBytes, stringStarts,
                               stringCount, images, imageCount);
    var w = p.canvas.width, h = p.canvas.height;
    if (clear) {
      p.ctx.save();
      p.ctx.setTransform(1, 0, 0, 1, 0, 0);
      p.ctx.clearRect(0, 0, w, h);
      p.ctx.restore();
    }
    khCanvas.replay(view, p.ctx, w, h);
    khCanvas.forgetDrawn();
    if (khCanvas.replays % 60 === 0) khCanvas.forgetOld();
    return 1;
  },

  // A list over the pixels at `pixels` (premultiplied ARGB, `stride` bytes a row); `blank`:
  // they are all transparent, so they need not be uploaded first.
  kh_canvas_draw_pixels__deps: ['$khCanvas'],
  kh_canvas_draw_pixels: function (format, ops, opWords, nums, numCount, text, textBytes,
                                   stringStarts, stringCount, images, imageCount, pixels, w, h,
                                   stride, blank) {
    var view = khCanvas.viewOf(format, ops, opWords, nums, numCount, text, textBytes, stringStarts,
                               stringCount, images, imageCount);
    var s = khCanvas.scratch = khCanvas.pooled(khCanvas.scratch, w, h, true);
    var c = s.ctx;
    c.save();
    c.setTransform(1, 0, 0, 1, 0, 0);
    c.globalCompositeOperation = 'copy';
    if (blank) c.clearRect(0, 0, w, h);
    else c.putImageData(khCanvas.toImageData(pixels, w, h, stride), 0, 0);
    c.restore();
    khCanvas.replay(view, c, w, h);
    var data = c.getImageData(0, 0, w, h);
    var read = khCanvas.fromImageData(data, pixels, w, h, stride);
    if (stride === w * 4) khCanvas.keepDrawn(pixels, w, h, data, read);
    if (khCanvas.replays % 60 === 0) khCanvas.forgetOld();
  },

  // A kept picture: the list drawn from clear on a canvas of its own, w x h, kept as picture
  // `id` at `version` until kh_canvas_release_picture; lists then draw it from here, and its
  // pixels are never read back unless the game fetches them (kh_canvas_fetch_picture).
  kh_canvas_make_picture__deps: ['$khCanvas'],
  kh_canvas_make_picture: function (format, ops, opWords, nums, numCount, text, textBytes,
                                    stringStarts, stringCount, images, imageCount, id, version,
                                    w, h) {
    var view = khCanvas.viewOf(format, ops, opWords, nums, numCount, text, textBytes, stringStarts,
                               stringCount, images, imageCount);
    var e = khCanvas.holdPicture(id, version, w, h, khCanvas.pictureCanvas(w, h));
    khCanvas.drawPicture(view, e);
    if (khCanvas.replays % 60 === 0) khCanvas.forgetOld();
  },

  // More of a kept picture: the list over what it holds (before anything has shown it).
  kh_canvas_draw_on_picture__deps: ['$khCanvas'],
  kh_canvas_draw_on_picture: function (format, ops, opWords, nums, numCount, text, textBytes,
                                       stringStarts, stringCount, images, imageCount, id) {
    var e = khCanvas.images.get(id);
    if (!e || !e.held) return;
    khCanvas.drawPicture(khCanvas.viewOf(format, ops, opWords, nums, numCount, text, textBytes,
                                         stringStarts, stringCount, images, imageCount), e);
    e.framedOk = false;
    e.tintKey = e.padKey = null;
  },

  // The pixels of a kept picture, as premultiplied ARGB words at `pixels` (w * h of them).
  kh_canvas_fetch_picture__deps: ['$khCanvas'],
  kh_canvas_fetch_picture: function (id, pixels, w, h) {
    var e = khCanvas.images.get(id);
    if (!e || !e.source) return; // not held here (or not made yet): the pixels stay clear
    var s = khCanvas.scratch = khCanvas.pooled(khCanvas.scratch, w, h, true);
    var c = s.ctx;
    c.save();
    c.setTransform(1, 0, 0, 1, 0, 0);
    c.globalCompositeOperation = 'copy';
    c.drawImage(e.source, 0, 0);
    c.restore();
    khCanvas.fromImageData(c.getImageData(0, 0, w, h), pixels, w, h, w * 4);
  },

  // The game let a kept picture go.
  kh_canvas_release_picture__deps: ['$khCanvas'],
  kh_canvas_release_picture: function (id) {
    khCanvas.forget(id);
  },

  // How far the pen moves over the text, per unit of font size; and the font's ascent and
  // descent per unit (`which` 1 and 2).
  kh_canvas_measure__deps: ['$khCanvas'],
  kh_canvas_measure: function (textPtr, bytes, bold, which) {
    if (!khCanvas.measureCtx) {
      khCanvas.measureCtx = khCanvas.newCanvas(1, 1, false).ctx;
      khCanvas.measureCtx.fontKerning = 'none';
      khCanvas.measureCtx.textRendering = 'optimizeSpeed';
    }
    var c = khCanvas.measureCtx;
    // Measured large, where the browser's measures are exact to the font's own units.
    var size = 2048;
    c.font = khCanvas.fontString(size, bold !== 0);
    if (which === 0) {
      var s = khCanvas.decoder ? khCanvas.decoder.decode(HEAPU8.subarray(textPtr, textPtr + bytes))
                               : UTF8ToString(textPtr, bytes);
      return c.measureText(s).width / size;
    }
    var m = c.measureText('H');
    return (which === 1 ? m.fontBoundingBoxAscent : m.fontBoundingBoxDescent) / size;
  },
});
