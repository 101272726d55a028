// The page's side of the browser backend (web_backend.cpp, web_store.cpp): what emscripten's
// html5 API does not give. Pointer events keep fractions of a pixel (its touch events do not),
// the history gives the Back key, local storage keeps the saved store, and the wake lock, new
// tabs and the first tap's requests (device motion, full screen in landscape) need the page.
mergeInto(LibraryManager.library, {
  $khWeb: {
    wakeWanted: false,
    wakeSentinel: null,
    text: function (s) {
      var n = lengthBytesUTF8(s) + 1;
      var p = _malloc(n);
      stringToUTF8(s, p, n);
      return p;
    },
    requestWakeLock: function () {
      if (!navigator.wakeLock || khWeb.wakeSentinel || document.hidden) return;
      khWeb.wakeSentinel = 'asking';
      navigator.wakeLock.request('screen').then(function (sentinel) {
        if (!khWeb.wakeWanted) {
          sentinel.release();
          khWeb.wakeSentinel = null;
          return;
        }
        khWeb.wakeSentinel = sentinel;
        // The browser lets the lock go when the page is hidden; it is asked for again when
        // the page is shown, if the game still wants it.
        sentinel.addEventListener('release', function () {
          if (khWeb.wakeSentinel === sentinel) khWeb.wakeSentinel = null;
        });
      }, function (err) {
        khWeb.wakeSentinel = null;
        console.warn('keyhole: the screen cannot be kept awake: ' + err);
      });
    },
  },

  kh_web_page_init__deps: ['$khWeb'],
  kh_web_page_init: function (selectorPtr) {
    var canvas = document.querySelector(UTF8ToString(selectorPtr));
    if (!canvas) {
      console.error('keyhole: the page has no canvas ' + UTF8ToString(selectorPtr));
      return;
    }
    // kinds: 0 down, 1 move, 2 up, 3 cancel, 4 a mouse moving without a button, 5 mouse leaves
    function send(kind, e) {
      var r = canvas.getBoundingClientRect();
      _kh_web_pointer(kind, e.pointerId, e.clientX - r.left, e.clientY - r.top);
    }
    var down = {};
    canvas.addEventListener('pointerdown', function (e) {
      if (e.pointerType === 'mouse' && e.button !== 0) return;
      e.preventDefault();
      down[e.pointerId] = true;
      try { canvas.setPointerCapture(e.pointerId); } catch (err) {}
      send(0, e);
    });
    canvas.addEventListener('pointermove', function (e) {
      if (down[e.pointerId]) send(1, e);
      else if (e.pointerType === 'mouse') send(4, e);
    });
    function lift(kind) {
      return function (e) {
        if (!down[e.pointerId]) return;
        delete down[e.pointerId];
        send(kind, e);
      };
    }
    canvas.addEventListener('pointerup', lift(2));
    canvas.addEventListener('pointercancel', lift(3));
    canvas.addEventListener('pointerleave', function (e) {
      if (e.pointerType === 'mouse' && !down[e.pointerId]) send(5, e);
    });
    canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });
    // No scrolling, zooming or text selection from the game's gestures.
    ['touchstart', 'touchmove', 'touchend', 'gesturestart'].forEach(function (type) {
      canvas.addEventListener(type, function (e) { if (e.cancelable) e.preventDefault(); },
                              {passive: false});
    });

    // The first taps: what the browser gives only in answer to one.
    var askedMotion = false, askedScreen = false;
    function firstTaps(e) {
      if (!askedMotion && typeof DeviceMotionEvent !== 'undefined' &&
          typeof DeviceMotionEvent.requestPermission === 'function') {
        askedMotion = true;
        DeviceMotionEvent.requestPermission().then(function (answer) {
          if (answer !== 'granted') console.warn('keyhole: no device motion: ' + answer);
        }, function (err) { askedMotion = false; });
      }
      // On a phone, the game plays full screen in landscape (an installed page already is).
      if (!askedScreen && e.pointerType === 'touch') {
        askedScreen = true;
        var standalone = window.matchMedia &&
            window.matchMedia('(display-mode: fullscreen), (display-mode: standalone)').matches;
        var root = document.documentElement;
        if (!standalone && !document.fullscreenElement && root.requestFullscreen) {
          root.requestFullscreen({navigationUI: 'hide'}).then(function () {
            if (screen.orientation && screen.orientation.lock)
              return screen.orientation.lock('landscape');
          }).catch(function () {});
        }
      }
    }
    // Some browsers count only a touch's end as the tap that may ask for device motion.
    window.addEventListener('pointerup', firstTaps, true);
    window.addEventListener('touchend', function (e) { firstTaps({pointerType: 'touch'}); }, true);

    // The Back key: an entry of our own on the history catches the browser's Back.
    history.pushState({keyhole: true}, '');
    window.addEventListener('popstate', function () {
      if (_kh_web_back()) {
        history.pushState({keyhole: true}, '');
      } else {
        history.back();  // Back's own action: leave the game, as on a phone
      }
    });

    document.addEventListener('visibilitychange', function () {
      if (!document.hidden && khWeb.wakeWanted) khWeb.requestWakeLock();
    });
  },

  kh_web_open_link: function (urlPtr) {
    var url = UTF8ToString(urlPtr);
    if (!/^https?:\/\//i.test(url)) return 0;
    try {
      // With noopener the browser gives no handle back, so a blocked pop-up cannot be told.
      window.open(url, '_blank', 'noopener,noreferrer');
      return 1;
    } catch (err) {
      console.error('keyhole: the link ' + url + ' cannot be opened: ' + err);
      return 0;
    }
  },

  kh_web_wake_lock__deps: ['$khWeb'],
  kh_web_wake_lock: function (on) {
    khWeb.wakeWanted = !!on;
    if (on) {
      khWeb.requestWakeLock();
    } else if (khWeb.wakeSentinel && khWeb.wakeSentinel !== 'asking') {
      khWeb.wakeSentinel.release();
      khWeb.wakeSentinel = null;
    }
  },

  kh_web_orientation_angle: function () {
    var a = screen.orientation ? screen.orientation.angle : (window.orientation || 0);
    return ((a % 360) + 360) % 360;
  },

  kh_web_expose__deps: ['$khWeb', 'free'],
  kh_web_expose: function (namePtr, slot) {
    window[UTF8ToString(namePtr)] = function (text) {
      var p = khWeb.text(String(text === undefined ? '' : text));
      try {
        return UTF8ToString(_kh_web_call(slot, p));
      } finally {
        _free(p);
      }
    };
  },

  kh_web_storage_get__deps: ['$khWeb'],
  kh_web_storage_get: function (keyPtr, statePtr) {
    var value;
    try {
      value = window.localStorage.getItem(UTF8ToString(keyPtr));
    } catch (err) {
      console.error('keyhole: local storage cannot be read: ' + err);
      HEAP32[statePtr >> 2] = 2;
      return 0;
    }
    if (value === null) {
      HEAP32[statePtr >> 2] = 1;
      return 0;
    }
    HEAP32[statePtr >> 2] = 0;
    return khWeb.text(value);
  },

  kh_web_storage_set: function (keyPtr, textPtr) {
    try {
      // One setItem of the whole text: the browser keeps the old text or the new, never part.
      window.localStorage.setItem(UTF8ToString(keyPtr), UTF8ToString(textPtr));
      return 0;
    } catch (err) {
      console.error('keyhole: local storage refused the saved game: ' + err);
      return 1;
    }
  },
});
