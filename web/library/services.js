// The page's side of the web backend, services: the app's storage (localStorage under its
// prefix), brightness, the screen's wake lock, vibration, links and mail, and the biometric lock
// over WebAuthn; and the texts of a language other than English, from its file.

var Library_services = {
  $VKServices: {
    storeOk: false,
    memory: null,  // made in init(), as a Map
    prefix: 'velkor.',
    wakeWanted: false,
    wakeAsked: false,
    wakeComing: false,
    wake: null,
    init: function () {
      VKServices.memory = new Map();
      // Usable when it can be read: private modes throw on any access. A full store is still
      // read (the settings kept there count); the writes it refuses are the backend's to handle.
      try {
        localStorage.getItem(VKServices.prefix + 'launchCount');
        VKServices.storeOk = typeof localStorage.length === 'number';
      } catch (e) {
        VKServices.storeOk = false;
      }
      VKServices.fetchLikelyLanguage();
    },
    // Asked once the current task is done (the first tree is on the page first, at launch); the
    // wish is read again then.
    askWake: function () {
      if (VKServices.wakeAsked) return;
      VKServices.wakeAsked = true;
      queueMicrotask(function () {
        VKServices.wakeAsked = false;
        VKServices.requestWake();
      });
    },
    requestWake: function () {
      if (!VKServices.wakeWanted || VKServices.wake || VKServices.wakeComing || document.visibilityState === 'hidden') return;
      if (!navigator.wakeLock || !navigator.wakeLock.request) return;
      VKServices.wakeComing = true;  // one request at a time: a second lock would be left held
      navigator.wakeLock.request('screen').then(function (lock) {
        VKServices.wakeComing = false;
        VKServices.wake = lock;
        lock.addEventListener('release', function () { if (VKServices.wake === lock) VKServices.wake = null; });
        if (!VKServices.wakeWanted) { VKServices.wake = null; lock.release(); }
      }, function () { VKServices.wakeComing = false; });
    },

    // The texts of the language `tag` (every one but English: the program carries only the
    // English), from the file the build wrote for it: a promise of the file's text. The file's
    // name carries a digest of the build's texts (web/tools/package.mjs writes it in here), so
    // that a page always reads the texts of its own build; the service worker has them all.
    textsDigest: 'velkor.texts.digest',
    languageFile: function (tag) {
      var early = VKServices.early;
      VKServices.early = null;
      if (early && early.tag === tag) return early.texts;
      var file = 'lang/' + encodeURIComponent(tag) + '-' + VKServices.textsDigest + '.txt';
      return fetch(file, { credentials: 'same-origin' }).then(function (r) {
        if (!r.ok) throw new Error(file + ': ' + r.status);
        return r.text();
      });
    },
    // A head start, as the page starts (init, before main): the file of the language the app is
    // likely to show, fetched while the program is made ready, for the app's own ask at launch to
    // find it there. The app decides (prefs/language_choice.hpp: the choice stored under
    // optionLanguage, 1 to 6 in the order of strings/language.hpp, else the browser's language
    // where it has the texts); a guess that differs costs one fetch, never the texts shown.
    languageTags: ['en', 'es', 'fr', 'de', 'it', 'pt-BR'],
    early: null,  // { tag, texts: the promise of its text, text: the text once it has come }
    likelyLanguage: function () {
      var tags = VKServices.languageTags, stored = null;
      try { stored = /^i:([1-9])$/.exec(localStorage.getItem(VKServices.prefix + 'optionLanguage') || ''); } catch (e) {}
      if (stored && Number(stored[1]) <= tags.length) return tags[Number(stored[1]) - 1];
      var primary = String(navigator.language || '').split(/[-_]/)[0].toLowerCase();
      for (var i = 0; i < tags.length; i++) if (tags[i].split('-')[0] === primary) return tags[i];
      return 'en';
    },
    fetchLikelyLanguage: function () {
      var tag = VKServices.likelyLanguage();
      if (tag === 'en') return;
      var early = { tag: tag, texts: VKServices.languageFile(tag), text: null };
      // Kept as it comes too, so that the app's ask is answered at once; the program's main waits
      // for it (as for the typeface), a few seconds at most, so that it launches at once too.
      var waiting = true;
      var go = function () {
        if (!waiting) return;
        waiting = false;
        removeRunDependency('vk-texts');
      };
      addRunDependency('vk-texts');
      early.texts.then(function (t) { early.text = t; go(); }, go);
      setTimeout(go, 3000);
      VKServices.early = early;
    },
    // The answer kept for vk_language_file_text: the text, or the reason there is none.
    languageHeld: '',

    b64: function (buf) {
      var s = '', a = new Uint8Array(buf);
      for (var i = 0; i < a.length; i++) s += String.fromCharCode(a[i]);
      return btoa(s).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
    },
    unb64: function (t) {
      var s = atob(t.replace(/-/g, '+').replace(/_/g, '/'));
      var a = new Uint8Array(s.length);
      for (var i = 0; i < s.length; i++) a[i] = s.charCodeAt(i);
      return a;
    },
    // Whether authenticator data says the user was verified (flag UV, bit 2 of byte 32).
    verified: function (data) {
      if (!data) return false;
      var a = new Uint8Array(data);
      return a.length > 32 && (a[32] & 4) !== 0;
    },
    credentialKey: 'velkor.webauthn.credential',
    // A credential made while the storage refused it is kept in memory for the visit, first.
    getCredential: function () {
      var kept = VKServices.memory.get(VKServices.credentialKey);
      if (kept) return kept;
      try { return localStorage.getItem(VKServices.credentialKey); } catch (e) { return null; }
    },
    putCredential: function (id) {
      try { localStorage.setItem(VKServices.credentialKey, id); } catch (e) { VKServices.memory.set(VKServices.credentialKey, id); }
    },
    // The reply comes once, later, whatever the browser does: an answer, a refusal, or a throw
    // (which must not escape into the app's turn).
    authenticate: function (token) {
      var fail = function (e) { console.log('Authentication failed: ' + (e && e.name)); _vk_auth_reply(token, 0); };
      try {
        VKServices.ask().then(function (ok) { _vk_auth_reply(token, ok ? 1 : 0); }, fail);
      } catch (e) {
        setTimeout(function () { fail(e); }, 0);
      }
    },
    ask: function () {
      var pk = navigator.credentials;
      var challenge = crypto.getRandomValues(new Uint8Array(32));
      var known = VKServices.getCredential(), id = null;
      if (known) {
        try { id = VKServices.unb64(known); } catch (e) { id = null; }
        if (!id || !id.length) {
          // A damaged id names no credential: a new one is made, with the same verification.
          console.log('Stored credential unreadable: a new one is made');
          known = null;
        }
      }
      var ask;
      if (!known) {
        ask = pk.create({ publicKey: {
          challenge: challenge,
          rp: { name: 'Velkor' },
          user: { id: crypto.getRandomValues(new Uint8Array(16)), name: 'velkor', displayName: 'Velkor' },
          pubKeyCredParams: [{ type: 'public-key', alg: -7 }, { type: 'public-key', alg: -257 }],
          authenticatorSelection: { authenticatorAttachment: 'platform', userVerification: 'required',
            residentKey: 'discouraged', requireResidentKey: false },
          timeout: 60000, attestation: 'none' } }).then(function (c) {
          var r = c && c.response;
          // Browsers without getAuthenticatorData still enforced "required" verification.
          var ok = !!r && (typeof r.getAuthenticatorData !== 'function' || VKServices.verified(r.getAuthenticatorData()));
          if (ok) VKServices.putCredential(VKServices.b64(c.rawId));
          return ok;
        });
      } else {
        ask = pk.get({ publicKey: {
          challenge: challenge,
          allowCredentials: [{ type: 'public-key', id: id }],
          userVerification: 'required', timeout: 60000 } }).then(function (a) {
          return !!a && VKServices.verified(a.response.authenticatorData);
        });
      }
      return Promise.resolve(ask);
    },

  },
  vk_language_file__deps: ['$VKServices'],
  vk_language_file: function (tag) {
    var t = UTF8ToString(tag), early = VKServices.early;
    // Come already: answered within this call, so that the launch does not wait for a later task.
    if (early && early.tag === t && early.text !== null) {
      VKServices.early = null;
      VKServices.languageHeld = early.text;
      _vk_language_file_arrived(lengthBytesUTF8(early.text));
      return;
    }
    VKServices.languageFile(t).then(function (text) {
      VKServices.languageHeld = text;
      _vk_language_file_arrived(lengthBytesUTF8(text));
    }, function (e) {
      VKServices.languageHeld = String((e && e.message) || e);
      _vk_language_file_arrived(-1);
    });
  },
  vk_language_file_text__deps: ['$VKServices'],
  vk_language_file_text: function (buf, len) {
    var n = stringToUTF8(VKServices.languageHeld, buf, len);
    VKServices.languageHeld = '';
    return n;
  },
  vk_store_available__deps: ['$VKServices'],
  vk_store_available: function () { return VKServices.storeOk ? 1 : 0; },
  vk_store_get__deps: ['$VKServices'],
  vk_store_get: function (key, buf, len) {
    var v;
    try { v = localStorage.getItem(VKServices.prefix + UTF8ToString(key)); } catch (e) { return -1; }
    if (v === null) return -1;
    var n = lengthBytesUTF8(v);
    if (n + 1 <= len) stringToUTF8(v, buf, len);
    return n;
  },
  vk_store_set__deps: ['$VKServices'],
  vk_store_set: function (key, value) {
    try { localStorage.setItem(VKServices.prefix + UTF8ToString(key), UTF8ToString(value)); return 1; } catch (e) { return 0; }
  },
  vk_store_remove__deps: ['$VKServices'],
  vk_store_remove: function (key) {
    try { localStorage.removeItem(VKServices.prefix + UTF8ToString(key)); } catch (e) {}
  },
  vk_store_keys__deps: ['$VKServices'],
  vk_store_keys: function (buf, len) {
    var keys = [];
    try {
      for (var i = 0; i < localStorage.length; i++) {
        var k = localStorage.key(i);
        if (k && k.indexOf(VKServices.prefix) === 0 && k !== VKServices.credentialKey) keys.push(k.substring(VKServices.prefix.length));
      }
    } catch (e) { return -1; }
    var text = keys.join('\n');
    var n = lengthBytesUTF8(text);
    if (n + 1 <= len) stringToUTF8(text, buf, len);
    return n;
  },

  vk_brightness__deps: ['$VK'],
  vk_brightness: function (b) {
    VK.dim.style.opacity = String(Math.max(0, Math.min(1, 1 - b)));
  },
  vk_wake_lock__deps: ['$VKServices'],
  vk_wake_lock: function (on) {
    VKServices.wakeWanted = !!on;
    if (on) VKServices.askWake();
    else if (VKServices.wake) { VKServices.wake.release(); VKServices.wake = null; }
  },
  vk_vibrate__deps: ['$VKW'],
  vk_vibrate: function (id) {
    if (!navigator.vibrate) return;
    // The near-border warning is two ticks; the card withheld for want of readings one long buzz,
    // unlike any other.
    var pattern = id === VKW.sound.LightTick ? [12] : id === VKW.sound.ThreeTicks ? [12, 60, 12, 60, 12]
      : id === VKW.sound.TwoTicks ? [30, 90, 30] : id === VKW.sound.LongBuzz ? [450] : [25];
    try { navigator.vibrate(pattern); } catch (e) {}
  },
  vk_open_url: function (url) {
    var u = UTF8ToString(url);
    if (!/^https?:\/\//i.test(u)) return;  // the app only ever opens web addresses
    window.open(u, '_blank', 'noopener');
  },
  vk_open_mail: function (url) {
    var u = UTF8ToString(url);
    if (u.indexOf('mailto:') !== 0) return;
    var a = document.getElementById('vk-mail');
    if (!a) { a = document.createElement('a'); a.id = 'vk-mail'; a.hidden = true; document.body.appendChild(a); }
    a.href = u;
    a.click();
  },
  vk_auth_start__deps: ['$VKServices'],
  vk_auth_start: function (token, reason) {
    var r = UTF8ToString(reason);
    if (!r || !navigator.credentials || !window.PublicKeyCredential) {
      setTimeout(function () { _vk_auth_reply(token, 0); }, 0);
      return;
    }
    VKServices.authenticate(token);
  },
};

mergeInto(LibraryManager.library, Library_services);
