// Draws the game's own full-colour sprites as SVG files under Assets/2D: currencies and resources, keys,
// shards, chests, item-slot frames and fusion pips, stars, hearts and markers, language flags and the
// tutorial hands. The SVGs are committed; the asset build rasterises them like any hand-made picture.
//   node tools/assets/draw-sprites.mjs [ASSETS_2D_DIR]

import path from 'node:path';
import { fileURLToPath } from 'node:url';
import {
  INK, RARITY, lighter, darker, mix, linear, radial, body, outlined, polygon, circle, ellipse, rect, pathOf,
  starPoints, sparkle, svg, write,
} from './svg-kit.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = process.argv[2] || path.resolve(here, '../../Assets/2D');
const put = (folder, name, text) => write(path.join(root, folder, `${name}.svg`), text);

// Common would read as plain grey in a list; a cool steel blue keeps it common but alive.
const GEM = { ...RARITY, common: '#9FB3CF' };
const RARITIES = ['common', 'rare', 'epic', 'legend', 'ancient'];

// Currencies --------------------------------------------------------------------------------------------

function coin(comment, face, emblem) {
  const [hi, mid, lo] = face;
  const defs =
    linear('edge', [[0, mid], [1, darker(lo, 0.2)]]) +
    radial('face', [[0, lighter(hi, 0.35)], [0.55, hi], [1, mid]], [0.38, 0.3, 0.75]) +
    linear('rim', [[0, lighter(hi, 0.5)], [0.5, mid], [1, lo]]);
  const parts = [
    outlined(ellipse(64, 70, 52, 50), 'url(#edge)'),
    outlined(ellipse(64, 62, 52, 50), 'url(#rim)', { drop: 0 }),
    circle(64, 62, 40).replace('/>', ` fill="${darker(lo, 0.15)}"/>`),
    circle(64, 63, 38).replace('/>', ` fill="url(#face)"/>`),
    `<g transform="translate(0 2)" fill="${lighter(hi, 0.6)}" opacity="0.8">${emblem}</g>`,
    `<g fill="${darker(lo, 0.1)}">${emblem}</g>`,
    `<path d="M28 44 A40 40 0 0 1 58 20" fill="none" stroke="#FFFFFF" stroke-width="7" stroke-linecap="round" opacity="0.75"/>`,
    sparkle(96, 28, 14),
  ];
  return svg(128, 128, comment, defs, parts.join('\n'));
}

const castle =
  '<path d="M46 84 V56 h7 v-8 h7 v8 h8 v-8 h7 v8 h7 V84 h-10 v-10 a8 8 0 0 0 -16 0 v10 Z"/>' +
  '<rect x="42" y="84" width="44" height="6" rx="2"/>';
const swords =
  '<g transform="rotate(45 64 63)"><rect x="58" y="30" width="12" height="42" rx="4"/><rect x="50" y="68" width="28" height="9" rx="4"/><rect x="60" y="76" width="8" height="13" rx="3"/></g>' +
  '<g transform="rotate(-45 64 63)"><rect x="58" y="30" width="12" height="42" rx="4"/><rect x="50" y="68" width="28" height="9" rx="4"/><rect x="60" y="76" width="8" height="13" rx="3"/></g>';

function goldCoin() {
  return coin('Gold coin: the castle currency.', ['#FFE27A', '#FFB02E', '#C8651A'], castle);
}
function silverCoin() {
  return coin('Silver coin: the coins of a combat run.', ['#F4F8FF', '#B8C8E6', '#5E6E98'], swords);
}

function crystal(comment, colour) {
  const f = (t) => (t > 0 ? lighter(colour, t) : darker(colour, -t));
  const facets = [
    [[[44, 24], [84, 24], [74, 48], [54, 48]], f(0.55)],
    [[[24, 48], [44, 24], [54, 48]], f(0.3)],
    [[[84, 24], [104, 48], [74, 48]], f(0.1)],
    [[[24, 48], [54, 48], [64, 108]], f(0.05)],
    [[[54, 48], [74, 48], [64, 108]], f(0.35)],
    [[[74, 48], [104, 48], [64, 108]], f(-0.3)],
  ];
  const defs = radial('glow', [[0, lighter(colour, 0.4), 0.7], [1, colour, 0]]);
  const parts = [
    circle(64, 62, 60).replace('/>', ' fill="url(#glow)"/>'),
    outlined(polygon([[24, 48], [44, 24], [84, 24], [104, 48], [64, 108]]), colour, { width: 9 }),
    ...facets.map(([p, c]) => polygon(p).replace('/>', ` fill="${c}" stroke="${darker(colour, 0.35)}" stroke-width="1.5" stroke-linejoin="round"/>`)),
    polygon([[48, 28], [70, 28], [64, 40], [54, 40]]).replace('/>', ' fill="#FFFFFF" opacity="0.6"/>'),
    sparkle(34, 30, 12),
    sparkle(96, 88, 9, '#FFFFFF', 0.9),
  ];
  return svg(128, 128, comment, defs, parts.join('\n'));
}

function energy() {
  const bolt = pathOf('M78 8 L28 70 H58 L46 120 L100 52 H70 L86 8 Z');
  const defs =
    radial('glow', [[0, '#8FE3FF', 0.75], [1, '#3FA7F5', 0]]) +
    linear('bolt', [[0, '#E6FBFF'], [0.35, '#7FD8FF'], [0.7, '#3FA7F5'], [1, '#2160C4']]);
  const parts = [
    circle(64, 64, 60).replace('/>', ' fill="url(#glow)"/>'),
    outlined(bolt, 'url(#bolt)', { width: 9 }),
    `<path d="M76 18 L40 64 H60" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" stroke-linejoin="round" opacity="0.8"/>`,
    sparkle(100, 22, 12),
    sparkle(24, 100, 8, '#E6FBFF'),
  ];
  return svg(128, 128, 'Energy: spent to enter a fight.', defs, parts.join('\n'));
}

// One ingot seen from the front and above, its top face and front face shaded apart.
function ingot(x, y, s, id) {
  const p = (pts) => pts.map(([a, b]) => [x + a * s, y + b * s]);
  const top = p([[14, 0], [62, 0], [70, 14], [6, 14]]);
  const front = p([[6, 14], [70, 14], [76, 38], [0, 38]]);
  return [
    outlined(polygon([...top.slice(0, 2), front[2], front[3]]), INK, { width: 8 }),
    polygon(top).replace('/>', ` fill="url(#${id}t)"/>`),
    polygon(front).replace('/>', ` fill="url(#${id}f)"/>`),
    polygon(p([[10, 18], [66, 18], [67, 22], [9, 22]])).replace('/>', ' fill="#FFFFFF" opacity="0.55"/>'),
    polygon(p([[18, 3], [40, 3], [38, 7], [16, 7]])).replace('/>', ' fill="#FFFFFF" opacity="0.7"/>'),
  ].join('\n');
}

function metal(comment, colour, glow) {
  const defs =
    linear('it', [[0, lighter(colour, 0.75)], [1, lighter(colour, 0.3)]]) +
    linear('if', [[0, lighter(colour, 0.15)], [0.6, colour], [1, darker(colour, 0.4)]]) +
    (glow ? radial('glow', [[0, glow, 0.8], [1, glow, 0]]) : '');
  const parts = [
    glow ? circle(64, 70, 62).replace('/>', ' fill="url(#glow)"/>') : '',
    ingot(26, 30, 1, 'i'),
    ingot(6, 72, 0.98, 'i'),
    ingot(48, 72, 0.98, 'i'),
    glow === '#FF5D5D'
      ? `<g fill="none" stroke="${lighter(glow, 0.5)}" stroke-width="3" stroke-linecap="round" opacity="0.9">` +
        `<path d="M18 96 l8 -6 l8 6 l8 -6"/><path d="M60 96 l8 -6 l8 6 l8 -6"/><path d="M40 54 l8 -6 l8 6 l8 -6"/></g>`
      : '',
    sparkle(104, 26, 12),
  ];
  return svg(128, 128, comment, defs, parts.filter(Boolean).join('\n'));
}

// Shards: a cluster of crystal spikes in the rarity's colour.
function shard(rarity) {
  const c = GEM[rarity];
  const spike = (cx, h, w, turn, id) => {
    const base = 112;
    const pts = [[cx, base - h], [cx + w, base - h * 0.62], [cx + w * 0.6, base], [cx - w * 0.6, base], [cx - w, base - h * 0.62]];
    const g = `rotate(${turn} ${cx} ${base})`;
    return (
      `<g transform="${g}">` +
      outlined(polygon(pts), `url(#${id})`, { width: 8 }) +
      polygon([[cx, base - h], [cx + w, base - h * 0.62], [cx + w * 0.6, base], [cx, base]]).replace('/>', ` fill="${darker(c, 0.3)}" opacity="0.55"/>`) +
      polygon([[cx - 2, base - h + 10], [cx - w + 5, base - h * 0.6], [cx - w * 0.45, base - 8]]).replace('/>', ' fill="#FFFFFF" opacity="0.45"/>') +
      `</g>`
    );
  };
  const defs = body('s', c, 0.6, 0.3) + radial('glow', [[0, lighter(c, 0.3), 0.7], [1, c, 0]]);
  const parts = [
    circle(64, 64, 60).replace('/>', ' fill="url(#glow)"/>'),
    spike(38, 62, 16, -24, 's'),
    spike(90, 56, 15, 22, 's'),
    spike(64, 96, 20, 0, 's'),
    outlined(ellipse(64, 112, 40, 8), darker(c, 0.55), { width: 6, drop: 0 }),
    sparkle(98, 28, 12),
    sparkle(28, 40, 8),
  ];
  return svg(128, 128, `Shard (${rarity}): hero upgrade material.`, defs, parts.join('\n'));
}

// Keys: chest keys have a round bow set with a gem; book keys a little book for a bow.
function key(rarity, kind) {
  const c = GEM[rarity];
  const metalDefs =
    kind === 'chest'
      ? linear('m', [[0, '#FFF0B0'], [0.45, '#FFC94D'], [1, '#B8661A']])
      : linear('m', [[0, '#FFFFFF'], [0.45, '#C9D6F0'], [1, '#6E7BA8']]);
  const defs = metalDefs + body('g', c, 0.6, 0.3) + radial('glow', [[0, lighter(c, 0.2), 0.6], [1, c, 0]]);
  const shaft = pathOf('M52 58 H112 a4 4 0 0 1 4 4 v4 a4 4 0 0 1 -4 4 H110 v16 h-10 v-16 h-4 v10 h-10 v-10 H52 Z');
  const bow =
    kind === 'chest'
      ? [outlined(circle(34, 64, 26), 'url(#m)'), outlined(circle(34, 64, 14), 'url(#g)', { drop: 0, width: 5 }), sparkle(29, 58, 6)]
      : [
          outlined(rect(8, 36, 52, 56, 8), 'url(#g)'),
          rect(12, 40, 20, 48, 4).replace('/>', ` fill="${lighter(c, 0.35)}"/>`),
          rect(32, 40, 24, 48, 4).replace('/>', ` fill="${lighter(c, 0.15)}"/>`),
          `<path d="M32 38 V90" stroke="${INK}" stroke-width="5"/>`,
          `<path d="M16 52 h10 M16 62 h10 M38 52 h12 M38 62 h12 M38 72 h8" stroke="${darker(c, 0.3)}" stroke-width="3" stroke-linecap="round"/>`,
          sparkle(48, 80, 7),
        ];
  const parts = [
    circle(64, 64, 60).replace('/>', ' fill="url(#glow)"/>'),
    kind === 'chest' ? `<g transform="translate(60 68) scale(1.04) rotate(-40) translate(-64 -64)">` : `<g transform="translate(68 60) scale(0.96) rotate(-40) translate(-64 -64)">`,
    outlined(shaft, 'url(#m)'),
    `<path d="M56 62 H110" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" opacity="0.7"/>`,
    ...bow,
    `</g>`,
    sparkle(104, 100, 10),
  ];
  return svg(128, 128, `Key to a ${rarity} ${kind}.`, defs, parts.join('\n'));
}

// A random piece of equipment; of one rarity, the shield wears that rarity's colour.
function randomEquipment(rarity) {
  const c = rarity ? GEM[rarity] : null;
  const shield = c ? [[0, lighter(c, 0.35)], [0.5, c], [1, darker(c, 0.3)]] : [[0, '#4FB3FF'], [0.5, '#C77DFF'], [1, '#FFB02E']];
  const defs =
    linear('sh', shield, [0, 0, 1, 1]) +
    linear('bl', [[0, '#FFFFFF'], [1, '#9FB3CF']]) +
    linear('gd', [[0, '#FFE27A'], [1, '#C8651A']]) +
    radial('glow', [[0, '#FFE27A', 0.7], [1, '#FFB02E', 0]]);
  const parts = [
    circle(64, 64, 60).replace('/>', ' fill="url(#glow)"/>'),
    `<g transform="translate(12 -4) rotate(40 64 64)">`,
    outlined(pathOf('M57 -6 L64 -14 L71 -6 V74 H57 Z'), 'url(#bl)'),
    outlined(rect(42, 74, 44, 10, 4), 'url(#gd)'),
    outlined(rect(59, 82, 10, 22, 3), 'url(#gd)'),
    `</g>`,
    outlined(pathOf('M22 44 Q46 40 56 30 Q66 40 90 44 Q92 88 56 112 Q20 88 22 44 Z'), 'url(#sh)'),
    `<path d="M56 38 Q64 46 82 49 Q82 82 56 102 Z" fill="#FFFFFF" opacity="0.18"/>`,
    `<path d="M30 50 Q44 48 54 40" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" opacity="0.7"/>`,
    polygon(starPoints(56, 72, 16, 7)).replace('/>', ` fill="url(#gd)" stroke="${INK}" stroke-width="4" stroke-linejoin="round"/>`),
    sparkle(104, 22, 12),
    sparkle(20, 100, 9),
  ];
  return svg(128, 128, rarity ? `A random piece of ${rarity} equipment.` : 'A random piece of equipment.', defs, parts.join('\n'));
}

function randomHeroCard() {
  const defs =
    linear('card', [[0, '#8E5CE6'], [1, '#3B2580']]) +
    linear('frame', [[0, '#FFF0B0'], [0.5, '#FFC94D'], [1, '#B8661A']]) +
    linear('fl', [[0, '#FFE27A'], [0.6, '#FF8A2E'], [1, '#E8484C']]) +
    radial('glow', [[0, '#C77DFF', 0.7], [1, '#C77DFF', 0]]);
  const card = (turn, dx) =>
    `<g transform="translate(${dx} 0) rotate(${turn} 64 112)">` +
    outlined(rect(30, 14, 68, 96, 10), 'url(#frame)') +
    rect(37, 21, 54, 82, 6).replace('/>', ' fill="url(#card)"/>') +
    `<path d="M40 26 h48" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" opacity="0.35"/>` +
    `</g>`;
  const flame = pathOf('M64 36 C76 50 84 58 80 74 C78 84 70 90 64 90 C56 90 48 84 47 74 C46 64 54 60 56 50 C60 56 62 58 64 60 C66 52 66 44 64 36 Z');
  const parts = [
    circle(64, 64, 60).replace('/>', ' fill="url(#glow)"/>'),
    card(-16, -8),
    card(12, 8),
    `<g transform="translate(8 0) rotate(12 64 112)">`,
    outlined(flame, 'url(#fl)', { width: 6, drop: 2 }),
    `<path d="M64 62 C70 68 72 74 68 82 C64 86 58 82 60 76 C60 70 62 66 64 62 Z" fill="#FFF4DC" opacity="0.85"/>`,
    `</g>`,
    sparkle(104, 20, 12),
    sparkle(20, 30, 8),
  ];
  return svg(128, 128, 'A random hero card.', defs, parts.join('\n'));
}

function clock() {
  const defs = body('face', '#FFF4DC', 0.5, 0.15) + linear('rim', [[0, '#8FE3FF'], [1, '#2160C4']]);
  const parts = [
    outlined(circle(64, 64, 50), 'url(#rim)'),
    circle(64, 64, 38).replace('/>', ' fill="url(#face)"/>'),
    `<g stroke="${INK}" stroke-linecap="round"><path d="M64 64 V38" stroke-width="9"/><path d="M64 64 L82 74" stroke-width="9"/></g>`,
    circle(64, 64, 7).replace('/>', ` fill="${INK}"/>`),
    `<g fill="${darker('#3FA7F5', 0.2)}">${circle(64, 32, 3)}${circle(96, 64, 3)}${circle(64, 96, 3)}${circle(32, 64, 3)}</g>`,
    `<path d="M30 42 A40 40 0 0 1 50 22" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" opacity="0.7"/>`,
  ];
  return svg(128, 128, 'Time: a countdown marker.', defs, parts.join('\n'));
}

// Chests -----------------------------------------------------------------------------------------------

const CHEST = {
  common: { wood: '#B06E3C', band: '#B9C8E2', gem: GEM.common },
  rare: { wood: '#3C7FD6', band: '#E8F0FF', gem: '#4FB3FF' },
  epic: { wood: '#8A4CD6', band: '#FFC94D', gem: '#E9A8FF' },
  legend: { wood: '#E89A2A', band: '#FFF0B0', gem: '#FF8A2E' },
  ancient: { wood: '#B02838', band: '#FFC94D', gem: '#FF5D5D' },
};

function chest(rarity, open) {
  const { wood, band, gem } = CHEST[rarity];
  const glowColour = rarity === 'common' ? '#FFE27A' : lighter(gem, 0.2);
  const defs =
    body('wood', wood, 0.3, 0.3) +
    linear('lid', [[0, lighter(wood, 0.45)], [1, wood]]) +
    linear('inside', [[0, darker(wood, 0.7)], [1, darker(wood, 0.4)]]) +
    linear('band', [[0, lighter(band, 0.6)], [0.5, band], [1, darker(band, 0.35)]]) +
    body('gem', gem, 0.6, 0.3) +
    radial('glow', [[0, '#FFFFFF', 0.95], [0.25, glowColour, 0.85], [1, glowColour, 0]]) +
    radial('aura', [[0, glowColour, 0.55], [1, glowColour, 0]]) +
    linear('ray', [[0, '#FFFFFF', 0.9], [1, glowColour, 0]], [0, 1, 0, 0]) +
    linear('heap', [[0, '#FFF4C4'], [0.5, '#FFC23D'], [1, '#D8741A']]);
  const parts = [];
  parts.push(ellipse(128, 226, 96, 16).replace('/>', ` fill="${INK}" opacity="0.35"/>`));
  if (rarity === 'legend' || rarity === 'ancient' || open) parts.push(circle(128, 140, 124).replace('/>', ' fill="url(#aura)"/>'));
  if (open) {
    // The lid swings back; light pours out of the box.
    parts.push(outlined(pathOf('M40 104 L48 40 Q128 22 208 40 L216 104 Z'), 'url(#lid)'));
    parts.push(pathOf('M54 100 L60 50 Q128 36 196 50 L202 100 Z').replace('/>', ' fill="url(#inside)"/>'));
    parts.push(outlined(pathOf('M64 100 L68 44 H90 L88 100 Z'), 'url(#band)', { drop: 0, width: 6 }));
    parts.push(outlined(pathOf('M168 100 L166 44 H188 L192 100 Z'), 'url(#band)', { drop: 0, width: 6 }));
    const rays = [-60, -35, -12, 12, 35, 60]
      .map((a) => `<g transform="rotate(${a} 128 112)"><path d="M116 112 L104 -20 H152 L140 112 Z" fill="url(#ray)"/></g>`)
      .join('');
    parts.push(`<g opacity="0.85">${rays}</g>`);
    // Treasure heaped above the rim: coins and a gem catching the light.
    parts.push(outlined(pathOf('M48 112 Q64 78 96 84 Q128 66 160 84 Q192 78 208 112 Z'), 'url(#heap)', { drop: 0, width: 6 }));
    parts.push(`<g fill="#FFF0B0" stroke="${INK}" stroke-width="3">${ellipse(84, 96, 10, 6)}${ellipse(150, 90, 10, 6)}${ellipse(120, 80, 10, 6)}${ellipse(180, 102, 9, 5)}</g>`);
    parts.push(outlined(polygon([[104, 92], [114, 80], [124, 92], [114, 104]]), 'url(#gem)', { drop: 0, width: 4 }));
  } else {
    parts.push(outlined(pathOf('M36 112 V84 Q36 40 128 40 Q220 40 220 84 V112 Z'), 'url(#lid)'));
    parts.push(`<path d="M50 84 Q54 54 128 52" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" opacity="0.45"/>`);
    parts.push(outlined(pathOf('M68 112 V52 Q72 46 90 44 V112 Z'), 'url(#band)', { drop: 0, width: 6 }));
    parts.push(outlined(pathOf('M166 44 Q184 46 188 52 V112 H166 Z'), 'url(#band)', { drop: 0, width: 6 }));
  }
  // The box itself.
  parts.push(outlined(rect(32, 108, 192, 108, 12), 'url(#wood)'));
  parts.push(`<g stroke="${darker(wood, 0.45)}" stroke-width="4" stroke-linecap="round" opacity="0.7"><path d="M44 146 H212"/><path d="M44 180 H212"/></g>`);
  if (open) parts.push(ellipse(128, 112, 86, 14).replace('/>', ' fill="url(#glow)"/>'));
  parts.push(outlined(rect(28, 104, 200, 18, 6), 'url(#band)', { drop: 0, width: 7 }));
  parts.push(outlined(rect(66, 110, 26, 106, 4), 'url(#band)', { drop: 0, width: 6 }));
  parts.push(outlined(rect(164, 110, 26, 106, 4), 'url(#band)', { drop: 0, width: 6 }));
  parts.push(`<g fill="${darker(band, 0.4)}">${circle(79, 140, 4)}${circle(79, 190, 4)}${circle(177, 140, 4)}${circle(177, 190, 4)}</g>`);
  // Lock plate with the rarity's gem.
  parts.push(outlined(pathOf('M104 112 H152 V156 Q152 172 128 180 Q104 172 104 156 Z'), 'url(#band)', { drop: 0, width: 7 }));
  parts.push(outlined(polygon([[128, 122], [142, 138], [128, 160], [114, 138]]), 'url(#gem)', { drop: 0, width: 5 }));
  parts.push(polygon([[128, 126], [136, 136], [128, 140], [120, 136]]).replace('/>', ' fill="#FFFFFF" opacity="0.6"/>'));
  if (rarity === 'ancient') {
    parts.push(`<g fill="none" stroke="#FFE27A" stroke-width="3" stroke-linecap="round" opacity="0.9"><path d="M42 162 l8 -8 l8 8 l8 -8"/><path d="M194 162 l8 -8 l8 8 l8 -8"/></g>`);
  }
  if (open) {
    parts.push(sparkle(60, 40, 16), sparkle(200, 56, 12), sparkle(128, 20, 18), sparkle(96, 70, 9));
  } else {
    parts.push(sparkle(206, 60, 14));
    if (rarity !== 'common') parts.push(sparkle(50, 196, 10));
  }
  const what = open ? 'bursting open' : 'closed';
  return svg(256, 256, `A ${rarity} chest, ${what}.`, defs, parts.join('\n'));
}

// Item slots and fusion pips -----------------------------------------------------------------------------

// Darkening a colour towards the outline ink turns gold olive; each slot frame darkens towards its own deep hue.
const DEEP = { common: '#34405E', rare: '#1A4690', epic: '#55248E', legend: '#A4501A', ancient: '#8A1C2E' };

function slot(rarity, active) {
  const c = RARITY[rarity];
  const face = rarity === 'common' ? '#93A4C2' : c;
  const deep = DEEP[rarity];
  const defs =
    linear('face', [[0, lighter(face, 0.35)], [0.5, face], [1, mix(face, deep, 0.6)]]) +
    radial('well', [[0, lighter(face, 0.15)], [0.65, mix(face, deep, 0.55)], [1, deep]], [0.5, 0.4, 0.72]) +
    linear('rim', [[0, '#FFFFFF', 0.75], [0.35, '#FFFFFF', 0]]) +
    linear('gold', [[0, '#FFF4C4'], [0.5, '#FFC23D'], [1, '#D8741A']]);
  const parts = [
    rect(0, 0, 128, 128, 24).replace('/>', ` fill="${INK}"/>`),
    rect(5, 5, 118, 118, 19).replace('/>', ` fill="${deep}"/>`),
    rect(5, 5, 118, 112, 19).replace('/>', ' fill="url(#face)"/>'),
    rect(15, 15, 98, 92, 12).replace('/>', ' fill="url(#well)"/>'),
    rect(15, 15, 98, 92, 12).replace('/>', ` fill="none" stroke="${mix(deep, INK, 0.4)}" stroke-width="3"/>`),
    rect(7, 7, 114, 108, 17).replace('/>', ' fill="none" stroke="url(#rim)" stroke-width="4"/>'),
    `<g fill="${lighter(face, 0.6)}" opacity="0.9">${circle(15, 15, 3)}${circle(113, 15, 3)}${circle(15, 107, 3)}${circle(113, 107, 3)}</g>`,
  ];
  if (active) {
    // Worn: an ember-gold frame inside the rim, so the slot reads as in use at a glance.
    parts.push(rect(17, 17, 94, 88, 10).replace('/>', ' fill="none" stroke="#FFD36B" stroke-width="4" opacity="0.8"/>'));
    parts.push(rect(4, 4, 120, 120, 21).replace('/>', ' fill="none" stroke="url(#gold)" stroke-width="8"/>'));
    parts.push(rect(1, 1, 126, 126, 24).replace('/>', ` fill="none" stroke="${INK}" stroke-width="2"/>`));
    parts.push(sparkle(112, 14, 11));
    parts.push(sparkle(16, 112, 7));
  }
  return svg(128, 128, `Item slot frame, ${rarity}${active ? ', worn' : ''}.`, defs, parts.join('\n'));
}

function fusionPip(tier) {
  const c = ['#4FB3FF', '#C77DFF', '#FFC94D'][tier - 1];
  const defs = body('g', c, 0.6, 0.3);
  const parts = [
    outlined(polygon([[24, 4], [42, 24], [24, 44], [6, 24]]), 'url(#g)', { width: 6, drop: 2 }),
    polygon([[24, 10], [34, 22], [24, 26], [14, 22]]).replace('/>', ' fill="#FFFFFF" opacity="0.55"/>'),
  ];
  return svg(48, 48, `Fusion pip, tier ${tier}.`, defs, parts.join('\n'));
}

// Stars, hearts and markers ------------------------------------------------------------------------------

function star(colour, size, comment, empty = false) {
  const s = size / 96;
  const pts = starPoints(48, 52, 42, 20).map(([x, y]) => [x * s, y * s]);
  const hi = starPoints(48, 52, 30, 14).map(([x, y]) => [x * s, (y - 4) * s]);
  const defs = empty ? '' : body('st', colour, 0.55, 0.3);
  const parts = empty
    ? [outlined(polygon(pts), '#2E2750', { width: 8 * s }), polygon(hi).replace('/>', ` fill="#211C3B" stroke="#43396F" stroke-width="${3 * s}" stroke-linejoin="round"/>`)]
    : [
        outlined(polygon(pts), 'url(#st)', { width: 8 * s, drop: 3 * s }),
        polygon(hi.slice(9).concat(hi.slice(0, 2))).replace('/>', ' fill="#FFFFFF" opacity="0.4"/>'),
        sparkle(30 * s, 34 * s, 8 * s),
      ];
  return svg(size, size, comment, defs, parts.join('\n'));
}

function heart(full) {
  const d = 'M48 86 C20 66 8 50 8 34 C8 20 19 10 31 10 C39 10 45 14 48 20 C51 14 57 10 65 10 C77 10 88 20 88 34 C88 50 76 66 48 86 Z';
  const defs = body('h', '#F0524F', 0.45, 0.3);
  const parts = full
    ? [outlined(pathOf(d), 'url(#h)', { width: 8, drop: 3 }), `<path d="M20 30 C20 22 26 18 32 18" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" opacity="0.8"/>`]
    : [outlined(pathOf(d), '#2E2750', { width: 8, drop: 3 }), `<path d="${d}" transform="translate(48 48) scale(0.7) translate(-48 -46)" fill="#211C3B" stroke="#43396F" stroke-width="4"/>`];
  return svg(96, 96, full ? 'Heart, full.' : 'Heart, lost.', defs, parts.join('\n'));
}

function marker(name) {
  const defs =
    body('red', '#F0524F', 0.45, 0.3) + body('green', '#5FCB5A', 0.45, 0.3) + body('gold', '#FFB02E', 0.5, 0.3) +
    body('blue', '#3FA7F5', 0.45, 0.3) + linear('cream', [[0, '#FFFFFF'], [1, '#FFE7B8']]);
  const gloss = (y = 18) => `<path d="M28 ${y + 8} Q32 ${y} 48 ${y - 4}" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" opacity="0.6"/>`;
  const shapes = {
    alert: [outlined(circle(48, 48, 40), 'url(#red)'), gloss(), outlined(rect(41, 22, 14, 34, 7), 'url(#cream)', { drop: 0, width: 5 }), outlined(circle(48, 70, 8), 'url(#cream)', { drop: 0, width: 5 })],
    check: [outlined(circle(48, 48, 40), 'url(#green)'), gloss(), outlined(pathOf('M26 50 L40 64 L70 32 L78 40 L40 78 L18 58 Z'), 'url(#cream)', { drop: 0, width: 5 })],
    plus: [outlined(circle(48, 48, 40), 'url(#green)'), gloss(), outlined(pathOf('M41 22 H55 V41 H74 V55 H55 V74 H41 V55 H22 V41 H41 Z'), 'url(#cream)', { drop: 0, width: 5 })],
    upgrade: [outlined(pathOf('M48 6 L86 46 H64 V88 H32 V46 H10 Z'), 'url(#green)'), `<path d="M48 18 L72 42 H58" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" stroke-linejoin="round" opacity="0.7"/>`],
    lock: [
      `<path d="M28 44 V32 a20 20 0 0 1 40 0 V44" fill="none" stroke="${INK}" stroke-width="20"/>`,
      `<path d="M28 44 V32 a20 20 0 0 1 40 0 V44" fill="none" stroke="#C9D6F0" stroke-width="9"/>`,
      outlined(rect(14, 40, 68, 50, 12), 'url(#gold)'),
      outlined(pathOf('M48 54 a7 7 0 0 1 4 13 l3 12 h-14 l3 -12 a7 7 0 0 1 4 -13 Z'), INK, { drop: 0, width: 2 }),
      `<path d="M22 50 H74" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" opacity="0.6"/>`,
    ],
    info: [outlined(circle(48, 48, 40), 'url(#blue)'), gloss(), outlined(circle(48, 28, 8), 'url(#cream)', { drop: 0, width: 5 }), outlined(rect(41, 42, 14, 34, 6), 'url(#cream)', { drop: 0, width: 5 })],
  };
  return svg(96, 96, `Marker: ${name}.`, defs, shapes[name].join('\n'));
}

// Language flags ------------------------------------------------------------------------------------------

function flag(locale, stripes) {
  const wave = 'M10 18 Q38 6 64 18 T118 18 V86 Q90 98 64 86 T10 86 Z';
  const defs =
    `<clipPath id="cloth"><path d="${wave}"/></clipPath>` +
    linear('fold', [[0, '#FFFFFF', 0.35], [0.25, '#FFFFFF', 0], [0.5, INK, 0.25], [0.75, '#FFFFFF', 0.15], [1, INK, 0.3]], [0, 0, 1, 0]) +
    linear('pole', [[0, '#FFE27A'], [1, '#B8661A']], [0, 0, 1, 0]);
  const parts = [
    outlined(pathOf(wave), INK, { width: 9 }),
    `<g clip-path="url(#cloth)">${stripes}<rect x="0" y="0" width="128" height="104" fill="url(#fold)"/></g>`,
    `<path d="${wave}" fill="none" stroke="${INK}" stroke-width="5" stroke-linejoin="round"/>`,
  ];
  return svg(128, 104, `Flag of the ${locale} language.`, defs, parts.join('\n'));
}

const FLAGS = {
  ru: '<rect x="0" y="0" width="128" height="40" fill="#FFFFFF"/><rect x="0" y="40" width="128" height="24" fill="#2F5FD0"/><rect x="0" y="64" width="128" height="40" fill="#E8484C"/>',
  en:
    '<rect x="0" y="0" width="128" height="104" fill="#2A4DA8"/>' +
    '<path d="M0 0 L128 104 M128 0 L0 104" stroke="#FFFFFF" stroke-width="22"/>' +
    '<path d="M0 0 L128 104 M128 0 L0 104" stroke="#E8484C" stroke-width="8"/>' +
    '<path d="M64 0 V104 M0 52 H128" stroke="#FFFFFF" stroke-width="28"/>' +
    '<path d="M64 0 V104 M0 52 H128" stroke="#E8484C" stroke-width="16"/>',
};

// Tutorial hands --------------------------------------------------------------------------------------------

function hand(pose) {
  const defs =
    linear('skin', [[0, '#FFFFFF'], [0.6, '#FFF4DC'], [1, '#E6CFA8']]) +
    linear('cuff', [[0, '#FFE27A'], [1, '#E8871E']]) +
    radial('ring', [[0.55, '#FFB02E', 0], [0.75, '#FFD36B', 0.9], [1, '#FFB02E', 0]]);
  const press = pose === 'hold' ? 10 : 0;
  const parts = [];
  if (pose === 'tap') {
    parts.push(`<g fill="none" stroke-linecap="round"><circle cx="70" cy="42" r="24" stroke="${INK}" stroke-width="12" opacity="0.5"/><circle cx="70" cy="42" r="24" stroke="#FFD36B" stroke-width="6"/>` +
      `<path d="M36 22 l-12 -6 M48 8 l-6 -10 M104 22 l12 -6 M92 8 l6 -10" stroke="#FFD36B" stroke-width="6"/></g>`);
  } else {
    parts.push(circle(71, 52, 34).replace('/>', ' fill="url(#ring)"/>'));
    parts.push(`<circle cx="71" cy="52" r="30" fill="none" stroke="${INK}" stroke-width="12" opacity="0.5"/><circle cx="71" cy="52" r="30" fill="none" stroke="#FFD36B" stroke-width="6" stroke-dasharray="140 60" stroke-linecap="round"/>`);
  }
  const g = [];
  // The index finger points up at the target; the other fingers curl into the palm.
  g.push(outlined(rect(48, 36 + press, 30, 96 - press, 15), 'url(#skin)'));
  g.push(outlined(pathOf('M48 100 Q48 84 64 84 H128 Q150 84 150 110 V140 Q150 172 116 176 H84 Q52 176 50 140 Z'), 'url(#skin)'));
  g.push(`<g fill="none" stroke="${INK}" stroke-width="5" stroke-linecap="round"><path d="M78 92 Q92 84 100 96"/><path d="M100 94 Q114 84 124 96"/><path d="M124 96 Q140 88 146 104"/></g>`);
  g.push(outlined(pathOf('M52 118 Q30 112 24 128 Q22 144 46 150 Q62 152 72 142'), 'url(#skin)', { drop: 0, width: 7 }));
  g.push(outlined(pathOf('M74 166 H148 L152 196 H72 Z'), 'url(#cuff)'));
  g.push(`<path d="M80 172 H142" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" opacity="0.6"/>`);
  g.push(`<path d="M56 ${48 + press} V${100}" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" opacity="0.8"/>`);
  g.push(`<path d="M62 ${40 + press} h6" stroke="${lighter('#E6CFA8', 0.2)}" stroke-width="4" stroke-linecap="round"/>`);
  parts.push(`<g transform="translate(6 ${press ? 4 : 6}) rotate(-12 62 34)">${g.join('\n')}</g>`);
  const what = pose === 'tap' ? 'tapping' : 'pressing and holding';
  return svg(192, 208, `Tutorial hand, ${what}.`, defs, parts.join('\n'));
}

// Where each picture goes ------------------------------------------------------------------------------------

const METALS = {
  steel: ['Steel: common upgrade metal.', '#7890B8', null],
  silver: ['Silver: rare upgrade metal.', '#BFD9F2', '#4FB3FF'],
  mithril: ['Mithril: epic upgrade metal.', '#B48CF0', '#C77DFF'],
  duranium: ['Duranium: legendary upgrade metal.', '#FFBE3D', '#FFC94D'],
  vibranium: ['Vibranium: ancient upgrade metal.', '#E8485C', '#FF5D5D'],
};

const resources = {
  coin_castle: goldCoin(),
  coin_combat: silverCoin(),
  diamond_blue: crystal('Crystal: the premium currency.', '#3FA7F5'),
  energy_blue: energy(),
  equip_random: randomEquipment(),
  hero_card_random: randomHeroCard(),
};
for (const [name, [comment, colour, glow]] of Object.entries(METALS)) resources[name] = metal(comment, colour, glow);
for (const r of ['common', 'rare', 'epic', 'legend']) resources[`shard_${r}`] = shard(r);
// Rewards name a random item of one rarity by kinds such as "equip_random_epic".
for (const r of RARITIES) resources[`equip_random_${r}`] = randomEquipment(r);
RARITIES.forEach((r, i) => (resources[`key_lb_chest_${i}`] = key(r, 'chest')));
['rare', 'epic', 'legend'].forEach((r, i) => (resources[`key_lb_book_${i + 1}`] = key(r, 'book')));
for (const [name, text] of Object.entries(resources)) put('Rares', name, text);

// Inline text icons reuse the resource pictures under the names the texts' markers give.
const textIcons = {
  icon_time: clock(),
  icon_gold_coin: resources.coin_castle,
  icon_silver_coin: resources.coin_combat,
  icon_crystal: resources.diamond_blue,
  icon_energy: resources.energy_blue,
  icon_steel: resources.steel,
  icon_hero_card_random: resources.hero_card_random,
};
// A spell card's bit in the loot-box texts, on the colour of its rarity.
for (const r of ['common', 'rare', 'epic', 'legend']) textIcons[`icon_card_bit_${r}`] = shard(r);
for (const [name, text] of Object.entries(textIcons)) put('TextIcons', name, text);

for (const r of RARITIES) {
  put('EquipmentSlot', `slot_${r}`, slot(r, false));
  put('EquipmentSlot', `slot_${r}_active`, slot(r, true));
}
for (const t of [1, 2, 3]) put('EquipmentSlot', `merge_item_${t}`, fusionPip(t));

for (const r of RARITIES) put('Combat/SpecDialog', `level_star_${r}`, star(r === 'common' ? GEM.common : RARITY[r], 96, `Level star, ${r}.`));

for (const r of RARITIES) {
  put('Shop/ShopItemChest', `chest_${r}`, chest(r, false));
  put('Shop/ShopItemChest', `chest_${r}_openeffect`, chest(r, true));
}

put('UI/Markers', 'star_filled', star('#FFC94D', 96, 'Star, earned.'));
put('UI/Markers', 'star_empty', star('#FFC94D', 96, 'Star, not yet earned.', true));
put('UI/Markers', 'heart_full', heart(true));
put('UI/Markers', 'heart_empty', heart(false));
for (const m of ['alert', 'check', 'plus', 'upgrade', 'lock', 'info']) put('UI/Markers', m, marker(m));

for (const [locale, stripes] of Object.entries(FLAGS)) put('Settings/CountryFlags', `lang_${locale}`, flag(locale, stripes));

put('UI/Tutorial', 'hand_tap', hand('tap'));
put('UI/Tutorial', 'hand_hold', hand('hold'));
