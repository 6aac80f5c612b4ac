// What a screenshot shows, read from its PNG (8-bit RGB or RGBA, as the browser writes them):
// the brightest channel of any pixel, so that a test can say a screen is black, and how far two
// screenshots differ.
import zlib from 'node:zlib';

/** The pixels of a PNG: { width, height, channels, data } with the filters undone. */
export function decodePng(png) {
  let at = 8, width = 0, height = 0, channels = 0;
  const idat = [];
  while (at < png.length) {
    const length = png.readUInt32BE(at);
    const type = png.toString('latin1', at + 4, at + 8);
    const body = png.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      const depth = body[8], colour = body[9], interlace = body[12];
      if (depth !== 8 || interlace !== 0 || (colour !== 2 && colour !== 6)) throw new Error(`unsupported PNG (${depth}, ${colour}, ${interlace})`);
      channels = colour === 6 ? 4 : 3;
    } else if (type === 'IDAT') {
      idat.push(body);
    }
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const stride = width * channels;
  const data = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const out = data.subarray(y * stride, (y + 1) * stride);
    const up = y > 0 ? data.subarray((y - 1) * stride, y * stride) : null;
    for (let i = 0; i < stride; i++) {
      const a = i >= channels ? out[i - channels] : 0;
      const b = up ? up[i] : 0;
      const c = up && i >= channels ? up[i - channels] : 0;
      let v = line[i];
      if (filter === 1) v += a;
      else if (filter === 2) v += b;
      else if (filter === 3) v += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      out[i] = v & 0xff;
    }
  }
  return { width, height, channels, data };
}

/** The brightest colour channel of any pixel (0 for a black screen). */
export function brightest(png) {
  const { data, channels } = decodePng(png);
  let max = 0;
  for (let i = 0; i < data.length; i += channels) {
    max = Math.max(max, data[i], data[i + 1], data[i + 2]);
    if (max === 255) break;
  }
  return max;
}

/** The largest difference of any colour channel between two screenshots of the same size, and
 * the pixel where it is: { most, x, y }. */
export function largestDifference(a, b) {
  const x = decodePng(a), y = decodePng(b);
  if (x.width !== y.width || x.height !== y.height) {
    throw new Error(`the screenshots differ in size: ${x.width} × ${x.height} and ${y.width} × ${y.height}`);
  }
  let most = 0, at = 0;
  for (let i = 0; i < x.data.length; i += x.channels) {
    for (let c = 0; c < 3; c++) {
      const d = Math.abs(x.data[i + c] - y.data[i + c]);
      if (d > most) { most = d; at = i / x.channels; }
    }
  }
  return { most, x: at % x.width, y: Math.floor(at / x.width) };
}
