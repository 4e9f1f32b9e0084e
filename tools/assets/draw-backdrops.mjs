// Draws the illustrated full-screen backdrops (1080 x 1920, portrait) and the window icon as SVG files
// under Assets/2D: the loading screen with the game's title, the region map's winding road, the
// barracks' armoury, the forge, the blessing shrine and the market. Every scene is the valley at dusk:
// layered shapes with gradient fills, dark outlines, warm rim light and glows. The output is committed.
//   node tools/assets/draw-backdrops.mjs [ASSETS_2D_DIR]

import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { INK, lighter, darker, mix, linear, radial, sparkle, svg, write } from './svg-kit.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = process.argv[2] || path.resolve(here, '../../Assets/2D');
const W = 1080;
const H = 1920;

// A small seeded generator, so that a scene is drawn the same on every build.
function random(seed) {
  let s = seed >>> 0;
  return () => {
    s = (s + 0x6d2b79f5) >>> 0;
    let t = s;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const f = (v) => v.toFixed(1);

// A smooth ridge line across the picture: control heights every `step` pixels, joined by quadratic curves.
function ridge(y, amp, seed, step = 180, x0 = -40, x1 = W + 40) {
  const rnd = random(seed);
  const pts = [];
  for (let x = x0; x <= x1 + step; x += step) pts.push([x, y + (rnd() - 0.5) * 2 * amp]);
  let d = `M${f(pts[0][0])} ${f(pts[0][1])}`;
  for (let i = 1; i < pts.length - 1; i++) {
    const mx = (pts[i][0] + pts[i + 1][0]) / 2;
    const my = (pts[i][1] + pts[i + 1][1]) / 2;
    d += ` Q${f(pts[i][0])} ${f(pts[i][1])} ${f(mx)} ${f(my)}`;
  }
  const last = pts[pts.length - 1];
  return `${d} L${f(last[0])} ${f(last[1])}`;
}

// One band of land: a filled ridge with an outline and a line of warm light along its top.
function hill(id, y, amp, seed, top, bottom, { step = 180, rim = '#FFB56B', rimOpacity = 0.8, outline = 6 } = {}) {
  const line = ridge(y, amp, seed, step);
  const fill = `${line} L${W + 40} ${H + 40} L-40 ${H + 40} Z`;
  return {
    defs: linear(id, [[0, top], [1, bottom]], [0, y - amp, 0, Math.min(H, y + 700)], 'userSpaceOnUse'),
    body:
      `<path d="${fill}" fill="url(#${id})"/>` +
      `<path d="${line}" fill="none" stroke="${INK}" stroke-width="${outline}" stroke-linejoin="round"/>` +
      `<path d="${line}" transform="translate(0 ${outline})" fill="none" stroke="${rim}" stroke-width="4" opacity="${rimOpacity}"/>`,
  };
}

function pine(x, y, h, colour, light = '#FFB56B') {
  const w = h * 0.42;
  const tiers = [0, 1, 2].map((i) => {
    const top = y - h + i * h * 0.26;
    const base = top + h * 0.46;
    const half = w * (0.55 + i * 0.25);
    return `M${f(x)} ${f(top)} L${f(x + half)} ${f(base)} Q${f(x)} ${f(base + h * 0.06)} ${f(x - half)} ${f(base)} Z`;
  });
  const d = tiers.join(' ');
  return (
    `<rect x="${f(x - h * 0.05)}" y="${f(y - h * 0.12)}" width="${f(h * 0.1)}" height="${f(h * 0.16)}" fill="#5A3A2A" stroke="${INK}" stroke-width="4"/>` +
    `<path d="${d}" fill="${INK}" stroke="${INK}" stroke-width="8" stroke-linejoin="round"/>` +
    `<path d="${d}" fill="${colour}"/>` +
    `<path d="M${f(x + 2)} ${f(y - h + 10)} L${f(x + w * 0.45)} ${f(y - h * 0.56)}" stroke="${light}" stroke-width="4" stroke-linecap="round" opacity="0.8"/>`
  );
}

function roundTree(x, y, r, colour, light = '#FFB56B') {
  const blobs = [[0, -r * 1.5, r], [-r * 0.75, -r * 1.0, r * 0.75], [r * 0.75, -r * 1.05, r * 0.78]];
  const circles = blobs.map(([dx, dy, rr]) => `<circle cx="${f(x + dx)}" cy="${f(y + dy)}" r="${f(rr)}"/>`).join('');
  return (
    `<path d="M${f(x - r * 0.14)} ${f(y)} L${f(x - r * 0.1)} ${f(y - r * 0.9)} H${f(x + r * 0.1)} L${f(x + r * 0.14)} ${f(y)} Z" fill="#6A4030" stroke="${INK}" stroke-width="5"/>` +
    `<g fill="${INK}" stroke="${INK}" stroke-width="10">${circles}</g>` +
    `<g fill="${colour}">${circles}</g>` +
    `<circle cx="${f(x - r * 0.25)}" cy="${f(y - r * 1.85)}" r="${f(r * 0.35)}" fill="${lighter(colour, 0.3)}" opacity="0.7"/>` +
    `<path d="M${f(x - r * 0.55)} ${f(y - r * 2.2)} A${f(r)} ${f(r)} 0 0 1 ${f(x + r * 0.6)} ${f(y - r * 2.1)}" fill="none" stroke="${light}" stroke-width="4" stroke-linecap="round" opacity="0.8"/>`
  );
}

function glow(id, cx, cy, r, colour, opacity = 0.8) {
  return {
    defs: radial(id, [[0, colour, opacity], [0.4, colour, opacity * 0.45], [1, colour, 0]]),
    body: `<circle cx="${f(cx)}" cy="${f(cy)}" r="${f(r)}" fill="url(#${id})"/>`,
  };
}

function embers(seed, count, x0, y0, x1, y1, colour = '#FFB02E') {
  const rnd = random(seed);
  let out = '';
  for (let i = 0; i < count; i++) {
    const x = x0 + rnd() * (x1 - x0);
    const y = y0 + rnd() * (y1 - y0);
    const r = 2 + rnd() * 5;
    out += `<circle cx="${f(x)}" cy="${f(y)}" r="${f(r * 2.4)}" fill="${colour}" opacity="0.18"/><circle cx="${f(x)}" cy="${f(y)}" r="${f(r)}" fill="${lighter(colour, 0.4)}" opacity="0.9"/>`;
  }
  return out;
}

function skyStars(seed, count, yMax) {
  const rnd = random(seed);
  let out = '';
  for (let i = 0; i < count; i++) {
    const x = rnd() * W;
    const y = rnd() * yMax;
    out += rnd() < 0.15 ? sparkle(x, y, 8 + rnd() * 6, '#FFF4DC', 0.9) : `<circle cx="${f(x)}" cy="${f(y)}" r="${f(1.5 + rnd() * 2)}" fill="#FFF4DC" opacity="${f(0.4 + rnd() * 0.5)}"/>`;
  }
  return out;
}

function cloud(x, y, s, colour = '#F2A0A8') {
  const c = [[0, 0, 60], [70, -20, 70], [140, 0, 55], [60, 20, 60]]
    .map(([dx, dy, r]) => `<circle cx="${f(x + dx * s)}" cy="${f(y + dy * s)}" r="${f(r * s)}"/>`)
    .join('');
  return (
    `<g fill="${INK}" stroke="${INK}" stroke-width="8" opacity="0.55">${c}</g>` +
    `<g fill="${colour}">${c}</g>` +
    `<g fill="${lighter(colour, 0.45)}" transform="translate(0 ${f(-10 * s)})" opacity="0.8">${c.replaceAll(/r="([\d.]+)"/g, (m, r) => `r="${f(r * 0.7)}"`)}</g>`
  );
}

// A warm window glowing in a wall.
function window_(x, y, w, h) {
  return (
    `<circle cx="${f(x + w / 2)}" cy="${f(y + h / 2)}" r="${f(h * 1.3)}" fill="#FFB02E" opacity="0.12"/>` +
    `<circle cx="${f(x + w / 2)}" cy="${f(y + h / 2)}" r="${f(h * 0.85)}" fill="#FFB02E" opacity="0.16"/>` +
    `<path d="M${f(x)} ${f(y + h)} V${f(y + w / 2)} A${f(w / 2)} ${f(w / 2)} 0 0 1 ${f(x + w)} ${f(y + w / 2)} V${f(y + h)} Z" fill="#FFD36B" stroke="${INK}" stroke-width="4"/>` +
    `<path d="M${f(x + w / 2)} ${f(y + 2)} V${f(y + h)}" stroke="${INK}" stroke-width="3"/>`
  );
}

function house(x, y, w, h, wall, roof) {
  const roofD = `M${f(x - 14)} ${f(y - h)} L${f(x + w / 2)} ${f(y - h - w * 0.55)} L${f(x + w + 14)} ${f(y - h)} Z`;
  return (
    `<rect x="${f(x)}" y="${f(y - h)}" width="${f(w)}" height="${f(h)}" fill="${wall}" stroke="${INK}" stroke-width="6"/>` +
    `<rect x="${f(x)}" y="${f(y - h)}" width="${f(w * 0.25)}" height="${f(h)}" fill="${lighter(wall, 0.2)}" opacity="0.6"/>` +
    `<path d="${roofD}" fill="${roof}" stroke="${INK}" stroke-width="6" stroke-linejoin="round"/>` +
    `<path d="M${f(x - 4)} ${f(y - h - 6)} L${f(x + w / 2)} ${f(y - h - w * 0.5)}" stroke="${lighter(roof, 0.45)}" stroke-width="5" stroke-linecap="round"/>` +
    window_(x + w * 0.3, y - h * 0.7, w * 0.18, h * 0.32) +
    `<rect x="${f(x + w * 0.6)}" y="${f(y - h * 0.5)}" width="${f(w * 0.24)}" height="${f(h * 0.5)}" rx="${f(w * 0.1)}" fill="#6A4030" stroke="${INK}" stroke-width="4"/>`
  );
}

function castle(cx, baseY, s) {
  const stone = '#7B6AA8';
  const tower = (x, w, h, roofH) =>
    `<rect x="${f(x)}" y="${f(baseY - h)}" width="${f(w)}" height="${f(h)}" fill="${stone}" stroke="${INK}" stroke-width="6"/>` +
    `<rect x="${f(x)}" y="${f(baseY - h)}" width="${f(w * 0.3)}" height="${f(h)}" fill="${lighter(stone, 0.25)}" opacity="0.7"/>` +
    `<path d="M${f(x - 10)} ${f(baseY - h)} L${f(x + w / 2)} ${f(baseY - h - roofH)} L${f(x + w + 10)} ${f(baseY - h)} Z" fill="#E8484C" stroke="${INK}" stroke-width="6" stroke-linejoin="round"/>` +
    `<path d="M${f(x + w / 2)} ${f(baseY - h - roofH)} v-40 l34 12 l-34 12" fill="#FFB02E" stroke="${INK}" stroke-width="4"/>` +
    window_(x + w * 0.35, baseY - h * 0.75, w * 0.3, w * 0.45);
  const wall =
    `<rect x="${f(cx - 150 * s)}" y="${f(baseY - 110 * s)}" width="${f(300 * s)}" height="${f(110 * s)}" fill="${darker(stone, 0.1)}" stroke="${INK}" stroke-width="6"/>` +
    Array.from({ length: 7 }, (_, i) => `<rect x="${f(cx - 150 * s + i * 46 * s)}" y="${f(baseY - 130 * s)}" width="${f(26 * s)}" height="${f(22 * s)}" fill="${darker(stone, 0.1)}" stroke="${INK}" stroke-width="5"/>`).join('') +
    `<path d="M${f(cx - 34 * s)} ${f(baseY)} V${f(baseY - 50 * s)} A${f(34 * s)} ${f(34 * s)} 0 0 1 ${f(cx + 34 * s)} ${f(baseY - 50 * s)} V${f(baseY)} Z" fill="#FFB02E" stroke="${INK}" stroke-width="5"/>`;
  return (
    tower(cx - 200 * s, 80 * s, 230 * s, 110 * s) +
    tower(cx + 120 * s, 80 * s, 250 * s, 120 * s) +
    tower(cx - 55 * s, 110 * s, 340 * s, 150 * s) +
    wall
  );
}

function vignette(id, strength = 0.6) {
  return {
    defs: radial(id, [[0.55, INK, 0], [1, INK, strength]], [0.5, 0.45, 0.75]),
    body: `<rect x="0" y="0" width="${W}" height="${H}" fill="url(#${id})"/>`,
  };
}

function duskSky(id, stops = [[0, '#241A52'], [0.35, '#5B2E7A'], [0.62, '#C2528A'], [0.85, '#FF9E6B'], [1, '#FFD38A']], horizon = 1100) {
  return {
    defs: linear(id, stops, [0, 0, 0, horizon], 'userSpaceOnUse'),
    body: `<rect x="0" y="0" width="${W}" height="${H}" fill="url(#${id})"/>`,
  };
}

function scene(parts) {
  return { defs: parts.map((p) => (typeof p === 'string' ? '' : p.defs)).join(''), body: parts.map((p) => (typeof p === 'string' ? p : p.body)).join('\n') };
}

function put(name, comment, parts) {
  const s = scene(parts);
  write(path.join(root, 'Backdrops', `${name}.svg`), svg(W, H, comment, s.defs, s.body));
}

function forest(seed, count, y0, y1, size, colours, x0 = -20, x1 = W + 20) {
  const rnd = random(seed);
  const trees = [];
  for (let i = 0; i < count; i++) trees.push([x0 + rnd() * (x1 - x0), y0 + rnd() * (y1 - y0), rnd()]);
  trees.sort((a, b) => a[1] - b[1]);
  return trees
    .map(([x, y, r]) => {
      const c = colours[Math.floor(r * colours.length)];
      const k = size * (0.75 + r * 0.5) * (0.7 + (0.3 * (y - y0)) / Math.max(1, y1 - y0));
      return r < 0.55 ? pine(x, y, k * 2.2, c) : roundTree(x, y, k * 0.6, c);
    })
    .join('\n');
}

// Scenes -------------------------------------------------------------------------------------------------

function loading() {
  const ribbonY = 380;
  const title =
    `<text x="540" y="${ribbonY + 58}" text-anchor="middle" font-family="Vollkorn" font-weight="900" font-size="150"` +
    ` fill="${INK}" stroke="${INK}" stroke-width="26" stroke-linejoin="round" transform="translate(0 10)">Ember Vale</text>` +
    `<text x="540" y="${ribbonY + 58}" text-anchor="middle" font-family="Vollkorn" font-weight="900" font-size="150"` +
    ` fill="url(#titleFill)" stroke="${INK}" stroke-width="14" stroke-linejoin="round" paint-order="stroke">Ember Vale</text>`;
  const ribbon =
    `<path d="M140 ${ribbonY - 40} H20 L80 ${ribbonY + 40} L20 ${ribbonY + 120} H140 Z" fill="url(#tail)" stroke="${INK}" stroke-width="12" stroke-linejoin="round"/>` +
    `<path d="M940 ${ribbonY - 40} H1060 L1000 ${ribbonY + 40} L1060 ${ribbonY + 120} H940 Z" fill="url(#tail)" stroke="${INK}" stroke-width="12" stroke-linejoin="round"/>` +
    `<path d="M90 ${ribbonY + 60} L150 ${ribbonY + 60} L150 ${ribbonY + 120} Z" fill="#5A1226" stroke="${INK}" stroke-width="8" stroke-linejoin="round"/>` +
    `<path d="M990 ${ribbonY + 60} L930 ${ribbonY + 60} L930 ${ribbonY + 120} Z" fill="#5A1226" stroke="${INK}" stroke-width="8" stroke-linejoin="round"/>` +
    `<path d="M90 ${ribbonY - 90} Q540 ${ribbonY - 150} 990 ${ribbonY - 90} V${ribbonY + 70} Q540 ${ribbonY + 10} 90 ${ribbonY + 70} Z" fill="url(#band)" stroke="${INK}" stroke-width="14" stroke-linejoin="round"/>` +
    `<path d="M110 ${ribbonY - 72} Q540 ${ribbonY - 130} 970 ${ribbonY - 72}" fill="none" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round" opacity="0.45"/>` +
    `<path d="M90 ${ribbonY + 70} Q540 ${ribbonY + 10} 990 ${ribbonY + 70}" fill="none" stroke="#8A1E34" stroke-width="10" transform="translate(0 -12)"/>`;
  return [
    duskSky('sky'),
    glow('sun', 540, 1000, 620, '#FFD38A', 0.9),
    skyStars(7, 70, 600),
    cloud(90, 760, 1.1),
    cloud(760, 640, 0.9, '#E88AA8'),
    hill('m1', 930, 90, 11, '#8A5AA8', '#5B3F8A', { step: 220, rimOpacity: 0.9 }),
    hill('m2', 1010, 70, 12, '#6F5AA0', '#45326E', { step: 160 }),
    `<g>${castle(540, 1060, 1.05)}</g>`,
    hill('h1', 1090, 40, 13, '#5E8F6A', '#2F5A4A', { step: 200 }),
    forest(21, 16, 1100, 1180, 40, ['#3E7A5A', '#4F8E5E', '#2F6A58']),
    hill('h2', 1240, 60, 14, '#4F8A4E', '#2A5240', { step: 240 }),
    `<path d="M540 1240 Q420 1380 600 1500 Q800 1640 520 1940 H700 Q960 1640 700 1480 Q560 1380 580 1240 Z" fill="url(#river)" stroke="${INK}" stroke-width="6"/>`,
    forest(22, 12, 1300, 1420, 70, ['#3E7A5A', '#2F6A58', '#4F8E5E'], -40, 420),
    forest(23, 12, 1300, 1420, 70, ['#3E7A5A', '#2F6A58', '#4F8E5E'], 760, 1120),
    hill('h3', 1560, 80, 15, '#3C6E44', '#1F3A34', { step: 300 }),
    forest(24, 6, 1640, 1760, 120, ['#2F6A58', '#24584A'], -60, 300),
    forest(25, 6, 1640, 1760, 120, ['#2F6A58', '#24584A'], 800, 1140),
    { defs: linear('river', [[0, '#FFD38A'], [0.4, '#7FC8F0'], [1, '#2F6FB0']]), body: '' },
    embers(31, 40, 0, 700, W, 1900),
    vignette('vig', 0.55),
    {
      defs:
        linear('band', [[0, '#FF7D6C'], [0.5, '#E8484C'], [1, '#B82A3E']]) +
        linear('tail', [[0, '#C23443'], [1, '#82203A']]) +
        linear('titleFill', [[0, '#FFFFFF'], [0.45, '#FFF4DC'], [0.55, '#FFD36B'], [1, '#FFB02E']], [0, ribbonY - 60, 0, ribbonY + 60], 'userSpaceOnUse'),
      body: ribbon + title + sparkle(960, 350, 34, '#FFF4DC') + sparkle(130, 600, 24, '#FFD36B'),
    },
  ];
}

// Lighter patches of meadow, one a row, from y0 down by step.
function meadowPatches(seed, count, y0, step) {
  return `<g opacity="0.35" fill="#8CC86A">${Array.from({ length: count }, (_, i) => `<ellipse cx="${f(random(seed + i)() * W)}" cy="${f(y0 + i * step)}" rx="${f(120 + (i % 3) * 50)}" ry="${f(40 + (i % 2) * 20)}"/>`).join('')}</g>`;
}

// A brook along a path: an outline and the water inside it.
function brook(d, water, width) {
  return [
    `<path d="${d}" fill="none" stroke="${INK}" stroke-width="${width + 14}" stroke-linecap="round"/>`,
    `<path d="${d}" fill="none" stroke="url(#${water})" stroke-width="${width}" stroke-linecap="round"/>`,
  ].join('\n');
}

// A sandy road along a path: an outline, a sandy bed, a light centre and dashes.
function sandRoad(d) {
  return [
    `<path d="${d}" fill="none" stroke="${INK}" stroke-width="104" stroke-linecap="round"/>`,
    `<path d="${d}" fill="none" stroke="#C98A4B" stroke-width="88" stroke-linecap="round"/>`,
    `<path d="${d}" fill="none" stroke="#F2C98A" stroke-width="64" stroke-linecap="round"/>`,
    `<path d="${d}" fill="none" stroke="#FFE7B8" stroke-width="8" stroke-dasharray="26 30" stroke-linecap="round" opacity="0.9"/>`,
  ].join('\n');
}

// A row of snow-capped peaks seen from above, each given as its left foot, its base line and its width.
function peaks(list, colour) {
  return `<g>${list
    .map(([x, y, w]) =>
      `<path d="M${x} ${y} L${x + w / 2} ${y - w * 0.75} L${x + w} ${y} Z" fill="${colour}" stroke="${INK}" stroke-width="8" stroke-linejoin="round"/>` +
      `<path d="M${x + w / 2} ${y - w * 0.75} L${x + w * 0.66} ${y - w * 0.5} L${x + w * 0.56} ${y - w * 0.52} L${x + w * 0.5} ${y - w * 0.44} L${x + w * 0.42} ${y - w * 0.52} L${x + w * 0.34} ${y - w * 0.5} Z" fill="#FFF4DC" stroke="${INK}" stroke-width="4" stroke-linejoin="round"/>` +
      `<path d="M${x + w / 2} ${y - w * 0.75} L${x + w} ${y} H${x + w * 0.62} Z" fill="${INK}" opacity="0.25"/>`)
    .join('')}</g>`;
}

function regionMap() {
  // Seen from high above: the road climbs from the castle gate at the bottom to the peaks at the top.
  const road = 'M560 1980 C300 1800 260 1640 520 1520 C820 1390 860 1200 560 1080 C260 960 220 780 500 660 C760 550 800 380 560 260 C440 200 520 80 540 -40';
  const rnd = random(41);
  let stones = '';
  for (let i = 0; i < 16; i++) {
    const t = i / 15;
    const y = 1880 - t * 1800;
    stones += `<circle cx="${f(120 + rnd() * 840)}" cy="${f(y)}" r="${f(10 + rnd() * 14)}" fill="#9A8FB8" stroke="${INK}" stroke-width="4"/>`;
  }
  const flowers = (() => {
    let out = '';
    for (let i = 0; i < 90; i++) {
      const c = ['#FFD36B', '#FF8AA8', '#FFF4DC', '#C77DFF'][i % 4];
      out += `<circle cx="${f(rnd() * W)}" cy="${f(300 + rnd() * 1600)}" r="${f(3 + rnd() * 3)}" fill="${c}" opacity="0.85"/>`;
    }
    return out;
  })();
  return [
    { defs: linear('grass', [[0, '#3A6E6A'], [0.3, '#4F8E5E'], [0.7, '#6FA85A'], [1, '#4F8A4E']]), body: `<rect x="0" y="0" width="${W}" height="${H}" fill="url(#grass)"/>` },
    glow('light', 780, 300, 900, '#FFD38A', 0.45),
    meadowPatches(50, 14, 200, 125),
    flowers,
    // A lake and a stream beside the road.
    `<path d="M820 1640 C920 1600 1060 1640 1090 1720 V1860 C980 1900 860 1860 820 1780 C790 1720 780 1660 820 1640 Z" fill="url(#water)" stroke="${INK}" stroke-width="8"/>`,
    brook('M-20 860 C140 900 220 980 200 1100 C180 1200 80 1240 -20 1260', 'water', 30),
    { defs: linear('water', [[0, '#9FE0FF'], [1, '#3A8AD0']]), body: '' },
    // The road: an outline, a sandy bed, a light centre and dashes.
    sandRoad(road),
    // Mountains along the top edge.
    peaks([[-20, 230, 260], [200, 210, 220], [420, 250, 180], [700, 200, 260], [940, 240, 230]], '#7B6AB0'),
    `<rect x="0" y="0" width="${W}" height="120" fill="url(#mist)"/>`,
    { defs: linear('mist', [[0, '#FFD38A', 0.6], [1, '#FFD38A', 0]]), body: '' },
    forest(44, 26, 320, 640, 48, ['#2F6A58', '#3E7A5A', '#4F8E5E'], 640, 1100),
    forest(45, 22, 700, 1000, 52, ['#2F6A58', '#3E7A5A', '#5E9A5A'], -40, 300),
    forest(46, 18, 1200, 1460, 56, ['#2F6A58', '#3E7A5A', '#4F8E5E'], 760, 1120),
    forest(47, 16, 1380, 1640, 56, ['#2F6A58', '#3E7A5A', '#4F8E5E'], -40, 260),
    house(360, 1300, 90, 70, '#E8C9A0', '#E8484C'),
    house(250, 1360, 80, 60, '#D8B890', '#3FA7F5'),
    house(660, 880, 80, 60, '#E8C9A0', '#C77DFF'),
    house(330, 520, 80, 60, '#E8C9A0', '#FF8A2E'),
    castle(560, 1950, 0.8),
    vignette('vig', 0.5),
  ];
}

// The same valley further up, above the picture with the castle: the road goes on from the pass through
// high meadows, past a watchtower and a tarn, to the ember beacon under the highest peaks. Its bottom edge
// meets the top edge of the first picture: the same grass, the same evening haze and the road where it left.
function regionMapHigh() {
  const road = 'M512 2000 L532 1920 C552 1840 600 1810 640 1770 C800 1610 800 1450 560 1360 C300 1260 220 1080 440 940 C680 790 800 640 620 520 C520 450 520 400 540 330';
  const rnd = random(61);
  const flowers = (() => {
    let out = '';
    for (let i = 0; i < 80; i++) {
      const c = ['#FFD36B', '#FF8AA8', '#FFF4DC', '#9FE0FF'][i % 4];
      out += `<circle cx="${f(rnd() * W)}" cy="${f(420 + rnd() * 1460)}" r="${f(3 + rnd() * 3)}" fill="${c}" opacity="0.85"/>`;
    }
    return out;
  })();
  const stones = [[250, 1560], [300, 1610], [210, 1640]]
    .map(([x, y], i) =>
      `<path d="M${x - 20} ${y} V${y - 60 - i * 10} Q${x} ${y - 80 - i * 10} ${x + 20} ${y - 60 - i * 10} V${y} Z" fill="#9A8FB8" stroke="${INK}" stroke-width="6" stroke-linejoin="round"/>` +
      `<path d="M${x - 12} ${y - 8} V${y - 56 - i * 10}" stroke="${lighter('#9A8FB8', 0.35)}" stroke-width="5" stroke-linecap="round"/>`)
    .join('');
  const tower = (x, y) =>
    `<rect x="${x - 44}" y="${y - 170}" width="88" height="170" fill="#8D7FB8" stroke="${INK}" stroke-width="6"/>` +
    `<rect x="${x - 44}" y="${y - 170}" width="26" height="170" fill="${lighter('#8D7FB8', 0.25)}" opacity="0.7"/>` +
    Array.from({ length: 4 }, (_, i) => `<rect x="${x - 50 + i * 28}" y="${y - 196}" width="18" height="28" fill="#8D7FB8" stroke="${INK}" stroke-width="5"/>`).join('') +
    `<path d="M${x - 18} ${y - 120} V${y - 140} A18 18 0 0 1 ${x + 18} ${y - 140} V${y - 120} Z" fill="#FFD36B" stroke="${INK}" stroke-width="4"/>` +
    `<path d="M${x + 10} ${y - 196} v-56 l46 16 l-46 16" fill="#3FA7F5" stroke="${INK}" stroke-width="4"/>`;
  const beacon = (x, y) =>
    `<path d="M${x - 70} ${y} L${x - 50} ${y - 60} H${x + 50} L${x + 70} ${y} Z" fill="#7B6AA8" stroke="${INK}" stroke-width="6" stroke-linejoin="round"/>` +
    `<path d="M${x - 40} ${y - 60} Q${x - 30} ${y - 150} ${x} ${y - 190} Q${x + 30} ${y - 150} ${x + 40} ${y - 60} Z" fill="#FF8A3D" stroke="${INK}" stroke-width="6" stroke-linejoin="round"/>` +
    `<path d="M${x - 20} ${y - 60} Q${x - 12} ${y - 120} ${x} ${y - 140} Q${x + 12} ${y - 120} ${x + 20} ${y - 60} Z" fill="#FFD36B"/>`;
  return [
    // Grass from the first picture's top colour upwards, turning cooler and greener towards the peaks.
    { defs: linear('grassHigh', [[0, '#6A9A8A'], [0.25, '#5E9A6E'], [0.7, '#4F8E5E'], [1, '#3A6E6A']]), body: `<rect x="0" y="0" width="${W}" height="${H}" fill="url(#grassHigh)"/>` },
    // The first picture's warm light, whose upper part falls on this one.
    glow('lightHigh', 780, H + 300, 900, '#FFD38A', 0.45),
    meadowPatches(80, 12, 480, 120),
    flowers,
    // A mountain tarn and the brook that leaves it.
    `<path d="M40 700 C120 640 300 660 320 740 C340 820 220 880 110 860 C20 845 -10 760 40 700 Z" fill="url(#waterHigh)" stroke="${INK}" stroke-width="8"/>`,
    brook('M180 860 C200 980 120 1060 -20 1120', 'waterHigh', 26),
    { defs: linear('waterHigh', [[0, '#BFEAFF'], [1, '#4A9AD8']]), body: '' },
    sandRoad(road),
    // The highest peaks along the top, snow-capped, with the beacon burning at the road's end below them.
    peaks([[-60, 300, 360], [220, 260, 300], [470, 230, 260], [660, 280, 320], [900, 300, 280]], '#6F5FA8'),
    glow('beaconGlow', 540, 250, 260, '#FFB02E', 0.75),
    beacon(540, 340),
    forest(64, 24, 480, 760, 46, ['#2F6A58', '#3E7A5A', '#4F8E5E'], 700, 1120),
    forest(65, 18, 1000, 1300, 50, ['#2F6A58', '#3E7A5A', '#5E9A5A'], -40, 260),
    forest(66, 20, 1500, 1840, 54, ['#2F6A58', '#3E7A5A', '#4F8E5E'], 800, 1120),
    forest(67, 10, 1700, 1880, 50, ['#2F6A58', '#3E7A5A'], -40, 200),
    stones,
    tower(880, 1200),
    house(300, 1240, 80, 60, '#E8C9A0', '#5FCB5A'),
    // The same evening haze where this picture meets the one below.
    `<rect x="0" y="${H - 120}" width="${W}" height="120" fill="url(#mistHigh)"/>`,
    { defs: linear('mistHigh', [[0, '#FFD38A', 0], [1, '#FFD38A', 0.6]]), body: '' },
    embers(68, 24, 380, 80, 700, 420),
    // The first picture's vignette turned upside down, so that both are as dark where they meet.
    { defs: radial('vigHigh', [[0.55, INK, 0], [1, INK, 0.5]], [0.5, 0.55, 0.75]), body: `<rect x="0" y="0" width="${W}" height="${H}" fill="url(#vigHigh)"/>` },
  ];
}

// Interiors share a stone back wall, a timber floor and torches.
function stoneWall(id, top, bottom, seed) {
  const rnd = random(seed);
  let blocks = '';
  for (let row = 0; row < 18; row++) {
    const y = row * 70;
    for (let x = (row % 2) * -60; x < W; x += 120) {
      const shade = mix(top, bottom, row / 18);
      const c = rnd() < 0.5 ? lighter(shade, 0.06) : darker(shade, 0.06);
      blocks += `<rect x="${x + 3}" y="${y + 3}" width="114" height="64" rx="10" fill="${c}" stroke="${INK}" stroke-width="4"/>`;
    }
  }
  return { defs: '', body: `<rect x="0" y="0" width="${W}" height="${H}" fill="${INK}"/>${blocks}` };
}

function floor(id, y, colour) {
  let planks = '';
  for (let i = -8; i <= 8; i++) {
    planks += `<path d="M${540 + i * 40} ${y} L${540 + i * 190} ${H + 20}" stroke="${INK}" stroke-width="5" opacity="0.8"/>`;
  }
  for (let j = 1; j < 6; j++) {
    const yy = y + (H - y) * (j * j) / 36;
    planks += `<path d="M0 ${f(yy)} H${W}" stroke="${darker(colour, 0.4)}" stroke-width="3" opacity="0.5"/>`;
  }
  return {
    defs: linear(id, [[0, darker(colour, 0.3)], [1, lighter(colour, 0.1)]], [0, y, 0, H], 'userSpaceOnUse'),
    body: `<rect x="0" y="${y}" width="${W}" height="${H - y}" fill="url(#${id})"/>${planks}<path d="M0 ${y} H${W}" stroke="${INK}" stroke-width="10"/>`,
  };
}

function torch(x, y, id) {
  const g = glow(id, x, y - 40, 260, '#FFB02E', 0.75);
  return {
    defs: g.defs + linear(`${id}f`, [[0, '#FFF4C4'], [0.5, '#FFB02E'], [1, '#E8484C']]),
    body:
      g.body +
      `<path d="M${x - 16} ${y} H${x + 16} L${x + 8} ${y + 60} H${x - 8} Z" fill="#6A4030" stroke="${INK}" stroke-width="5"/>` +
      `<rect x="${x - 24}" y="${y - 8}" width="48" height="16" rx="6" fill="#8D99AE" stroke="${INK}" stroke-width="5"/>` +
      `<path d="M${x} ${y - 80} C${x + 24} ${y - 50} ${x + 26} ${y - 24} ${x + 16} ${y - 8} H${x - 16} C${x - 26} ${y - 24} ${x - 18} ${y - 46} ${x} ${y - 80} Z" fill="url(#${id}f)" stroke="${INK}" stroke-width="5"/>` +
      `<path d="M${x} ${y - 44} C${x + 10} ${y - 30} ${x + 8} ${y - 18} ${x} ${y - 12} C${x - 8} ${y - 18} ${x - 8} ${y - 30} ${x} ${y - 44} Z" fill="#FFF4DC"/>`,
  };
}

function beam(y) {
  return `<rect x="-20" y="${y}" width="${W + 40}" height="70" fill="#7A4A2E" stroke="${INK}" stroke-width="8"/><rect x="-20" y="${y + 6}" width="${W + 40}" height="14" fill="#A8683A" opacity="0.8"/>` +
    [80, 540, 1000].map((x) => `<circle cx="${x}" cy="${y + 35}" r="9" fill="#C9D6F0" stroke="${INK}" stroke-width="4"/>`).join('');
}

function banner(x, y, w, h, colour, emblem) {
  return (
    `<path d="M${x} ${y} H${x + w} V${y + h} L${x + w / 2} ${y + h - w * 0.35} L${x} ${y + h} Z" fill="${colour}" stroke="${INK}" stroke-width="7" stroke-linejoin="round"/>` +
    `<path d="M${x + w * 0.18} ${y} V${y + h - w * 0.2}" stroke="${lighter(colour, 0.35)}" stroke-width="8" opacity="0.7"/>` +
    `<rect x="${x - 14}" y="${y - 14}" width="${w + 28}" height="20" rx="8" fill="#C98A4B" stroke="${INK}" stroke-width="5"/>` +
    emblem(x + w / 2, y + h * 0.42)
  );
}

const starEmblem = (cx, cy) =>
  `<polygon points="${Array.from({ length: 10 }, (_, i) => {
    const r = i % 2 ? 16 : 36;
    const a = -Math.PI / 2 + (i * Math.PI) / 5;
    return `${f(cx + r * Math.cos(a))},${f(cy + r * Math.sin(a))}`;
  }).join(' ')}" fill="#FFC94D" stroke="${INK}" stroke-width="5" stroke-linejoin="round"/>`;

function sword(x, y, s, turn) {
  return (
    `<g transform="translate(${x} ${y}) rotate(${turn}) scale(${s})">` +
    `<path d="M-10 -150 L0 -176 L10 -150 V40 H-10 Z" fill="#E4E9F2" stroke="${INK}" stroke-width="6" stroke-linejoin="round"/>` +
    `<path d="M-3 -150 V30" stroke="#FFFFFF" stroke-width="4"/>` +
    `<rect x="-44" y="40" width="88" height="18" rx="8" fill="#FFC94D" stroke="${INK}" stroke-width="6"/>` +
    `<rect x="-9" y="58" width="18" height="50" rx="6" fill="#7A4A2E" stroke="${INK}" stroke-width="6"/>` +
    `<circle cx="0" cy="114" r="13" fill="#E8484C" stroke="${INK}" stroke-width="6"/></g>`
  );
}

function shield(x, y, s, colour) {
  return (
    `<g transform="translate(${x} ${y}) scale(${s})">` +
    `<path d="M-80 -90 Q0 -110 80 -90 Q84 30 0 100 Q-84 30 -80 -90 Z" fill="${colour}" stroke="${INK}" stroke-width="8" stroke-linejoin="round"/>` +
    `<path d="M0 -100 V96 M-80 -20 H80" stroke="#FFC94D" stroke-width="14"/>` +
    `<path d="M-80 -90 Q0 -110 80 -90 Q84 30 0 100 Q-84 30 -80 -90 Z" fill="none" stroke="${INK}" stroke-width="8"/>` +
    `<path d="M-62 -76 Q-20 -88 20 -86" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" opacity="0.6" fill="none"/>` +
    `<circle cx="0" cy="-20" r="16" fill="#FFE27A" stroke="${INK}" stroke-width="5"/></g>`
  );
}

function barracks() {
  const rack = (x, y) =>
    `<rect x="${x}" y="${y}" width="300" height="24" rx="8" fill="#A8683A" stroke="${INK}" stroke-width="6"/>` +
    sword(x + 60, y - 10, 0.8, 0) + sword(x + 150, y - 10, 0.85, 0) + sword(x + 240, y - 10, 0.8, 0);
  return [
    stoneWall('wall', '#5A4A8A', '#3A2E62', 61),
    glow('win', 540, 520, 520, '#FFD38A', 0.5),
    // An arched window onto the dusk valley.
    `<path d="M380 900 V520 A160 160 0 0 1 700 520 V900 Z" fill="url(#view)" stroke="${INK}" stroke-width="14"/>`,
    { defs: linear('view', [[0, '#5B2E7A'], [0.5, '#E87A8A'], [1, '#FFD38A']]), body: '' },
    `<path d="M380 820 Q460 760 540 800 Q620 740 700 790 V900 H380 Z" fill="#3E6B5A" stroke="${INK}" stroke-width="6"/>`,
    `<path d="M540 360 V900 M380 640 H700" stroke="${INK}" stroke-width="14"/>`,
    `<path d="M360 910 H720" stroke="#8D99AE" stroke-width="26" stroke-linecap="round"/><path d="M360 910 H720" stroke="${INK}" stroke-width="4" transform="translate(0 13)"/>`,
    banner(110, 300, 160, 420, '#E8484C', starEmblem),
    banner(810, 300, 160, 420, '#3FA7F5', starEmblem),
    beam(150),
    rack(60, 1060),
    rack(720, 1060),
    shield(190, 880, 0.9, '#3FA7F5'),
    shield(890, 880, 0.9, '#C77DFF'),
    torch(320, 760, 't1'),
    torch(760, 760, 't2'),
    floor('floor', 1220, '#B0703C'),
    // An armour stand and barrels on the floor.
    `<ellipse cx="540" cy="1560" rx="240" ry="40" fill="${INK}" opacity="0.35"/>`,
    barrel(150, 1520), barrel(930, 1500), barrel(840, 1600),
    embers(62, 18, 200, 500, 900, 1000, '#FFD36B'),
    vignette('vig', 0.6),
  ];
}

function barrel(x, y) {
  return (
    `<ellipse cx="${x}" cy="${y + 8}" rx="90" ry="20" fill="${INK}" opacity="0.35"/>` +
    `<path d="M${x - 70} ${y} Q${x - 90} ${y - 100} ${x - 70} ${y - 200} H${x + 70} Q${x + 90} ${y - 100} ${x + 70} ${y} Z" fill="#A8683A" stroke="${INK}" stroke-width="8"/>` +
    `<path d="M${x - 50} ${y - 10} Q${x - 64} ${y - 100} ${x - 50} ${y - 190}" stroke="#D9985A" stroke-width="10" fill="none" opacity="0.8"/>` +
    `<path d="M${x - 82} ${y - 60} H${x + 82} M${x - 82} ${y - 140} H${x + 82}" stroke="#8D99AE" stroke-width="14"/>` +
    `<path d="M${x - 82} ${y - 60} H${x + 82} M${x - 82} ${y - 140} H${x + 82}" stroke="${INK}" stroke-width="3" transform="translate(0 8)"/>` +
    `<ellipse cx="${x}" cy="${y - 200}" rx="70" ry="16" fill="#7A4A2E" stroke="${INK}" stroke-width="6"/>`
  );
}

function forge() {
  return [
    stoneWall('wall', '#4A3A6E', '#2A2248', 71),
    glow('heat', 540, 900, 900, '#FF8A2E', 0.7),
    // The furnace: a stone hood over a roaring mouth.
    `<path d="M300 -20 L380 520 H700 L780 -20 Z" fill="url(#hood)" stroke="${INK}" stroke-width="12" stroke-linejoin="round"/>`,
    { defs: linear('hood', [[0, '#3A2E5E'], [0.6, '#6A4A7A'], [1, '#B0605A']]) + linear('lip', [[0, '#FFB56B'], [0.4, '#A0607A'], [1, '#5A3A6A']]) + linear('arch', [[0, '#5A4080'], [1, '#8A4A5A']]), body: '' },
    `<path d="M330 -20 L400 500" stroke="#8A7AB0" stroke-width="14" opacity="0.7"/>`,
    `<rect x="220" y="500" width="640" height="90" rx="20" fill="url(#lip)" stroke="${INK}" stroke-width="12"/>`,
    `<rect x="240" y="510" width="600" height="24" rx="10" fill="#9A88C0" opacity="0.8"/>`,
    `<path d="M260 1180 V720 Q260 590 540 590 Q820 590 820 720 V1180 Z" fill="url(#arch)" stroke="${INK}" stroke-width="12"/>`,
    `<path d="M350 1140 V760 Q350 680 540 680 Q730 680 730 760 V1140 Z" fill="url(#mouth)" stroke="${INK}" stroke-width="12"/>`,
    { defs: radial('mouth', [[0, '#FFF4C4'], [0.35, '#FFB02E'], [0.75, '#E8484C'], [1, '#7A1E30']], [0.5, 0.75, 0.7]), body: '' },
    `<g fill="#FFD36B" stroke="${INK}" stroke-width="6">` +
      `<path d="M400 1140 C380 1040 440 1000 450 920 C490 990 500 1040 470 1140 Z"/>` +
      `<path d="M490 1140 C470 1000 540 940 540 820 C600 920 620 1020 590 1140 Z" fill="#FFF0B0"/>` +
      `<path d="M600 1140 C590 1060 640 1020 650 960 C690 1020 690 1080 670 1140 Z"/></g>`,
    Array.from({ length: 5 }, (_, i) => `<rect x="${300 + i * 100}" y="1150" width="86" height="60" rx="10" fill="#3A2E62" stroke="${INK}" stroke-width="6"/>`).join(''),
    beam(120),
    // Tools hanging from the beam: tongs, hammers.
    [[120, 190], [220, 190], [860, 190], [960, 190]]
      .map(([x, y], i) =>
        `<path d="M${x} ${y} V${y + 240}" stroke="${INK}" stroke-width="14"/><path d="M${x} ${y} V${y + 240}" stroke="#A8683A" stroke-width="8"/>` +
        (i % 2
          ? `<rect x="${x - 40}" y="${y + 230}" width="80" height="44" rx="10" fill="#8D99AE" stroke="${INK}" stroke-width="6"/><rect x="${x - 36}" y="${y + 234}" width="72" height="12" rx="6" fill="#E4E9F2"/>`
          : `<path d="M${x} ${y + 240} l-24 70 M${x} ${y + 240} l24 70" stroke="${INK}" stroke-width="16" stroke-linecap="round"/><path d="M${x} ${y + 240} l-24 70 M${x} ${y + 240} l24 70" stroke="#B9C6DD" stroke-width="8" stroke-linecap="round"/>`))
      .join(''),
    floor('floor', 1260, '#8A5040'),
    glow('floorheat', 540, 1300, 500, '#FF8A2E', 0.55),
    // The anvil in front of the fire.
    `<ellipse cx="540" cy="1640" rx="260" ry="44" fill="${INK}" opacity="0.45"/>`,
    `<path d="M300 1380 H760 Q820 1380 860 1330 Q860 1420 760 1440 H700 L660 1520 H740 L760 1640 H320 L340 1520 H420 L380 1440 Z" fill="url(#anvil)" stroke="${INK}" stroke-width="12" stroke-linejoin="round"/>`,
    { defs: linear('anvil', [[0, '#9AA8D0'], [0.3, '#5E6E98'], [1, '#2E3458']]), body: '' },
    `<path d="M320 1392 H760 Q810 1392 840 1360" stroke="#FFD38A" stroke-width="8" fill="none" stroke-linecap="round" opacity="0.9"/>`,
    `<g transform="translate(560 1300) rotate(-30)"><rect x="-16" y="0" width="32" height="180" rx="10" fill="#A8683A" stroke="${INK}" stroke-width="8"/><rect x="-70" y="-50" width="140" height="64" rx="14" fill="#7B8AB0" stroke="${INK}" stroke-width="8"/><rect x="-62" y="-44" width="124" height="16" rx="6" fill="#C9D6F0"/></g>`,
    `<rect x="80" y="1440" width="180" height="140" rx="16" fill="#3E7AA8" stroke="${INK}" stroke-width="8"/><ellipse cx="170" cy="1450" rx="80" ry="16" fill="#8FE3FF" stroke="${INK}" stroke-width="6"/>`,
    barrel(930, 1560),
    embers(72, 60, 150, 500, 930, 1500, '#FFB02E'),
    vignette('vig', 0.6),
  ];
}

function blessing() {
  const pillar = (x, h) =>
    `<rect x="${x}" y="${1300 - h}" width="110" height="${h}" fill="#E8DCC8" stroke="${INK}" stroke-width="10"/>` +
    `<rect x="${x + 12}" y="${1300 - h}" width="24" height="${h}" fill="#FFFFFF" opacity="0.6"/>` +
    `<rect x="${x + 70}" y="${1300 - h}" width="28" height="${h}" fill="#B8A8C8" opacity="0.6"/>` +
    `<rect x="${x - 20}" y="${1300 - h - 40}" width="150" height="50" rx="8" fill="#F2E8D8" stroke="${INK}" stroke-width="10"/>` +
    `<rect x="${x - 20}" y="1290" width="150" height="50" rx="8" fill="#D8C8B8" stroke="${INK}" stroke-width="10"/>`;
  return [
    duskSky('sky', [[0, '#1E1848'], [0.4, '#4A2E7A'], [0.75, '#A8508A'], [1, '#FF9E6B']], 1300),
    skyStars(81, 110, 900),
    glow('halo', 540, 760, 700, '#FFE7A0', 0.75),
    // Rays from the shrine's light.
    `<g opacity="0.35">${[-50, -30, -12, 12, 30, 50].map((a) => `<path d="M540 820 L${f(540 + Math.tan((a * Math.PI) / 180) * 900 - 60)} -40 H${f(540 + Math.tan((a * Math.PI) / 180) * 900 + 60)} Z" fill="#FFF4C4"/>`).join('')}</g>`,
    hill('far', 1080, 80, 82, '#6A4E9A', '#3E2E6E', { step: 200, rim: '#FFD38A' }),
    forest(83, 14, 1120, 1200, 54, ['#2F5A58', '#3A6A60', '#2A4A50']),
    // Steps, pillars and the arch.
    { defs: linear('step1', [[0, '#FFF0D8'], [1, '#C8A8C0']]) + linear('step2', [[0, '#E8D0C8'], [1, '#9A7AA8']]), body: '' },
    `<path d="M160 1300 H920 L1000 1420 H80 Z" fill="url(#step1)" stroke="${INK}" stroke-width="10" stroke-linejoin="round"/>`,
    `<path d="M80 1420 H1000 L1080 1560 H0 Z" fill="url(#step2)" stroke="${INK}" stroke-width="10" stroke-linejoin="round"/>`,
    pillar(200, 560),
    pillar(770, 560),
    `<path d="M170 700 Q540 420 910 700 V760 Q540 500 170 760 Z" fill="#F2E8D8" stroke="${INK}" stroke-width="10" stroke-linejoin="round"/>`,
    `<path d="M190 714 Q540 460 890 714" fill="none" stroke="#FFFFFF" stroke-width="8" opacity="0.7"/>`,
    // The blessing stone: a floating crystal over an altar.
    `<path d="M420 1300 L440 1140 H640 L660 1300 Z" fill="#B8A8D8" stroke="${INK}" stroke-width="10" stroke-linejoin="round"/>`,
    `<rect x="400" y="1110" width="280" height="46" rx="12" fill="#D8CCF0" stroke="${INK}" stroke-width="10"/>`,
    glow('crystal', 540, 900, 300, '#C77DFF', 0.9),
    `<polygon points="540,740 610,880 540,1060 470,880" fill="url(#gem)" stroke="${INK}" stroke-width="10" stroke-linejoin="round"/>`,
    `<polygon points="540,760 580,880 540,1020" fill="#FFFFFF" opacity="0.35"/>`,
    { defs: linear('gem', [[0, '#F4E0FF'], [0.5, '#C77DFF'], [1, '#6A2EB0']]), body: '' },
    sparkle(600, 780, 30, '#FFFFFF'),
    sparkle(470, 1000, 18, '#FFE7A0'),
    hill('near', 1620, 60, 84, '#3E6E54', '#1F3A34', { step: 260 }),
    forest(85, 5, 1700, 1800, 130, ['#2F6A58', '#24584A'], -80, 260),
    forest(86, 5, 1700, 1800, 130, ['#2F6A58', '#24584A'], 820, 1160),
    embers(87, 50, 100, 500, 980, 1500, '#FFE7A0'),
    embers(88, 24, 300, 600, 780, 1200, '#E0B0FF'),
    vignette('vig', 0.55),
  ];
}

function shop() {
  const awning = (x, y, w, a, b) => {
    const n = 6;
    const sw = w / n;
    let stripes = '';
    for (let i = 0; i < n; i++) stripes += `<path d="M${x + i * sw} ${y} H${x + (i + 1) * sw} L${x + (i + 1) * sw + 8} ${y + 120} Q${x + (i + 0.5) * sw + 4} ${y + 160} ${x + i * sw + 8} ${y + 120} Z" fill="${i % 2 ? b : a}" stroke="${INK}" stroke-width="6" stroke-linejoin="round"/>`;
    return stripes + `<rect x="${x - 16}" y="${y - 20}" width="${w + 40}" height="28" rx="10" fill="#A8683A" stroke="${INK}" stroke-width="7"/>`;
  };
  const stall = (x, y, w, a, b, goods) =>
    `<rect x="${x + 10}" y="${y}" width="18" height="420" fill="#7A4A2E" stroke="${INK}" stroke-width="6"/>` +
    `<rect x="${x + w - 20}" y="${y}" width="18" height="420" fill="#7A4A2E" stroke="${INK}" stroke-width="6"/>` +
    awning(x, y, w, a, b) +
    `<rect x="${x - 10}" y="${y + 300}" width="${w + 20}" height="130" rx="10" fill="#B0703C" stroke="${INK}" stroke-width="8"/>` +
    `<rect x="${x - 10}" y="${y + 300}" width="${w + 20}" height="22" rx="8" fill="#D9985A"/>` +
    goods(x, y + 300, w);
  const fruit = (x, y, w) =>
    Array.from({ length: 9 }, (_, i) => `<circle cx="${x + 30 + (i % 5) * (w - 60) / 4}" cy="${y - 18 - Math.floor(i / 5) * 30}" r="22" fill="${['#F0524F', '#FFB02E', '#5FCB5A'][i % 3]}" stroke="${INK}" stroke-width="5"/>`).join('');
  const gems = (x, y, w) =>
    Array.from({ length: 6 }, (_, i) => `<polygon points="${x + 40 + i * (w - 80) / 5},${y - 60} ${x + 62 + i * (w - 80) / 5},${y - 30} ${x + 40 + i * (w - 80) / 5},${y - 4} ${x + 18 + i * (w - 80) / 5},${y - 30}" fill="${['#4FB3FF', '#C77DFF', '#FFC94D'][i % 3]}" stroke="${INK}" stroke-width="5" stroke-linejoin="round"/>`).join('');
  const lanterns = Array.from({ length: 7 }, (_, i) => {
    const x = 80 + i * 155;
    const y = 560 + Math.sin(i * 1.3) * 30 + (i % 2) * 40;
    return `<circle cx="${x}" cy="${y}" r="60" fill="#FFB02E" opacity="0.25"/><rect x="${x - 18}" y="${y - 26}" width="36" height="52" rx="14" fill="#FFD36B" stroke="${INK}" stroke-width="5"/><rect x="${x - 10}" y="${y - 20}" width="8" height="40" rx="4" fill="#FFF4C4"/>`;
  }).join('');
  return [
    duskSky('sky', [[0, '#2A1E5C'], [0.4, '#7A3A8A'], [0.7, '#E87A8A'], [1, '#FFC98A']], 900),
    glow('sun', 540, 820, 600, '#FFD38A', 0.7),
    cloud(120, 320, 1.0),
    cloud(760, 220, 0.8, '#E88AA8'),
    // A back row of roofs and a clock tower, then the houses of the market street.
    house(120, 860, 150, 240, '#B894B0', '#7A3A6A'),
    house(700, 850, 160, 250, '#B894B0', '#3A5A9A'),
    `<rect x="470" y="380" width="140" height="480" fill="#A888B8" stroke="${INK}" stroke-width="8"/>` +
      `<rect x="470" y="380" width="36" height="480" fill="#C8B0D0" opacity="0.7"/>` +
      `<path d="M450 380 L540 250 L630 380 Z" fill="#5A3A8A" stroke="${INK}" stroke-width="8" stroke-linejoin="round"/>` +
      `<circle cx="540" cy="470" r="44" fill="#FFF4DC" stroke="${INK}" stroke-width="8"/>` +
      `<path d="M540 470 V440 M540 470 L562 482" stroke="${INK}" stroke-width="7" stroke-linecap="round"/>`,
    house(-30, 1000, 260, 300, '#E0B48A', '#E8484C'),
    house(260, 1000, 220, 240, '#D8A880', '#3FA7F5'),
    house(560, 1000, 240, 280, '#E4BC90', '#C77DFF'),
    house(830, 1000, 260, 320, '#DCAE84', '#5FCB5A'),
    `<path d="M-20 540 Q250 640 540 560 Q830 640 1100 540" fill="none" stroke="${INK}" stroke-width="5"/>`,
    lanterns,
    { defs: linear('street', [[0, '#D8A890'], [0.5, '#A87A98'], [1, '#5E4478']]), body: `<rect x="0" y="1000" width="${W}" height="${H - 1000}" fill="url(#street)"/><path d="M0 1000 H${W}" stroke="${INK}" stroke-width="10"/>` },
    Array.from({ length: 40 }, (_, i) => `<rect x="${(i % 8) * 140 + (Math.floor(i / 8) % 2) * 70 - 30}" y="${1030 + Math.floor(i / 8) * 170 * (1 + Math.floor(i / 8) * 0.15)}" width="120" height="${60 + Math.floor(i / 8) * 18}" rx="18" fill="#8A74A8" stroke="${INK}" stroke-width="4" opacity="0.8"/>`).join(''),
    stall(40, 1040, 440, '#F0524F', '#FFF4DC', fruit),
    stall(600, 1040, 440, '#3FA7F5', '#FFF4DC', gems),
    glow('counter', 540, 1500, 520, '#FFB02E', 0.35),
    barrel(120, 1780),
    `<g transform="translate(820 1640)"><rect x="0" y="0" width="200" height="150" rx="12" fill="#B0703C" stroke="${INK}" stroke-width="8"/><path d="M0 50 H200 M0 100 H200" stroke="${INK}" stroke-width="5"/><rect x="40" y="-90" width="140" height="100" rx="12" fill="#C98A4B" stroke="${INK}" stroke-width="8"/></g>`,
    embers(91, 24, 0, 500, W, 1200, '#FFD36B'),
    vignette('vig', 0.55),
  ];
}

function windowIcon() {
  const defs =
    linear('tile', [[0, '#5B2E7A'], [0.55, '#C2528A'], [1, '#FF9E6B']]) +
    linear('flame', [[0, '#FFF4C4'], [0.4, '#FFB02E'], [1, '#E8484C']]) +
    linear('hill', [[0, '#5E9A5A'], [1, '#2F5A4A']]) +
    radial('glow', [[0, '#FFE7A0', 0.9], [1, '#FFB02E', 0]]);
  const flame = 'M128 28 C168 70 196 100 186 150 C178 188 152 204 128 204 C100 204 74 188 70 150 C66 116 92 100 98 70 C110 88 116 96 124 104 C132 80 134 56 128 28 Z';
  const body = [
    `<rect x="4" y="4" width="248" height="248" rx="56" fill="${INK}"/>`,
    `<rect x="14" y="14" width="228" height="228" rx="46" fill="url(#tile)"/>`,
    `<circle cx="128" cy="140" r="110" fill="url(#glow)"/>`,
    `<path d="M14 190 Q70 160 128 178 Q190 158 242 186 V196 Q242 242 196 242 H60 Q14 242 14 196 Z" fill="url(#hill)" stroke="${INK}" stroke-width="8"/>`,
    `<path d="${flame}" transform="translate(0 8)" fill="${INK}" stroke="${INK}" stroke-width="14" stroke-linejoin="round"/>`,
    `<path d="${flame}" fill="url(#flame)" stroke="${INK}" stroke-width="12" stroke-linejoin="round"/>`,
    `<path d="M128 110 C146 132 152 150 144 170 C138 184 118 184 112 170 C106 154 118 140 128 110 Z" fill="#FFF4DC"/>`,
    `<path d="M24 30 Q60 18 96 22" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round" fill="none" opacity="0.45"/>`,
    sparkle(200, 60, 20, '#FFF4DC'),
    sparkle(54, 96, 12, '#FFE7A0'),
  ].join('\n');
  write(path.join(root, 'App', 'icon.svg'), svg(256, 256, 'The window icon: an ember over the valley.', defs, body));
}

put('loading', 'Loading screen: the valley at dusk under the game title.', loading());
put('region_map', 'Region map: the winding road up the valley.', regionMap());
put('region_map_high', 'Region map, further up: the road from the pass to the ember beacon.', regionMapHigh());
put('barracks', 'Barracks: the armoury with racks, banners and torches.', barracks());
put('forge', 'Forge: the furnace, the anvil and flying sparks.', forge());
put('blessing', 'Blessing shrine: a glowing crystal between old pillars.', blessing());
put('shop', 'Shop: the market street at dusk.', shop());
windowIcon();
