// A client of the W3C WebDriver protocol (the classic one, over HTTP), as much of it as the
// cross-engine tests use: a session, navigation, scripts, the window's size, pointer actions and
// a screenshot. WebKit's driver (WebKitWebDriver) speaks only this.
export class WebDriverSession {
  /** Opens a session on the driver whose address is `base` (its scheme, host and port) with `capabilities`. */
  static async open(base, capabilities) {
    const value = await command(base, 'POST', '/session', { capabilities: { alwaysMatch: capabilities } });
    return new WebDriverSession(base, value.sessionId);
  }

  constructor(base, id) {
    this.base = base;
    this.id = id;
  }

  send(method, path, body) { return command(this.base, method, `/session/${this.id}${path}`, body); }

  goto(url) { return this.send('POST', '/url', { url }); }
  reload() { return this.send('POST', '/refresh', {}); }
  back() { return this.send('POST', '/back', {}); }
  setWindowRect(width, height) { return this.send('POST', '/window/rect', { width, height }); }

  /** Runs `fn(arg)` in the page (it may be async) and gives its value; a throw in the page is
   * thrown here with the page's message. */
  async evaluate(fn, arg) {
    const script = `const done = arguments[arguments.length - 1];
      Promise.resolve().then(() => (${fn})(arguments[0]))
        .then((value) => done({ value: value === undefined ? null : value }), (e) => done({ error: String(e && e.stack || e) }));`;
    const answer = await this.send('POST', '/execute/async', { script, args: [arg === undefined ? null : arg] });
    if (answer && answer.error) throw new Error(`in the page: ${answer.error}`);
    return answer ? answer.value : null;
  }

  /** A mouse press and release at a point of the viewport (the only pointer the driver has). */
  tap(x, y) {
    return this.send('POST', '/actions', { actions: [{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' },
      actions: [{ type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport', duration: 0 },
        { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }] }] });
  }

  /** The mouse pressed at `from`, moved in `steps` to `to`, released. */
  drag(from, to, steps = 10) {
    const moves = [];
    for (let i = 1; i <= steps; i++) {
      moves.push({ type: 'pointerMove', origin: 'viewport', duration: 16,
        x: Math.round(from[0] + (to[0] - from[0]) * i / steps), y: Math.round(from[1] + (to[1] - from[1]) * i / steps) });
    }
    return this.send('POST', '/actions', { actions: [{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' },
      actions: [{ type: 'pointerMove', x: Math.round(from[0]), y: Math.round(from[1]), origin: 'viewport', duration: 0 },
        { type: 'pointerDown', button: 0 }, ...moves, { type: 'pointerUp', button: 0 }] }] });
  }

  async screenshot() { return Buffer.from(await this.send('GET', '/screenshot'), 'base64'); }

  close() { return command(this.base, 'DELETE', `/session/${this.id}`).catch(() => {}); }
}

async function command(base, method, path, body) {
  const r = await fetch(base + path, {
    method, headers: { 'content-type': 'application/json; charset=utf-8' },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const answer = await r.json();
  if (!r.ok || (answer.value && answer.value.error)) {
    const v = answer.value ?? {};
    throw new Error(`WebDriver ${method} ${path}: ${v.error ?? r.status} ${v.message ?? ''}`.trim());
  }
  return answer.value;
}
