// Prints the length in seconds of a standard MIDI file: the time of its last event, through the
// tempo changes, rounded to the nearest whole beat (the converter leaves a few ticks after the last
// bar line, and a loop must be a whole number of beats). The sound build cuts a music loop there.
//   node midi-length.mjs FILE.mid

import fs from 'node:fs';

function fail(message) {
  console.error(`midi-length: ${message}`);
  process.exit(1);
}

const file = process.argv[2];
if (!file) fail('usage: node midi-length.mjs FILE.mid');
const data = fs.readFileSync(file);
let pos = 0;
const need = (n) => {
  if (pos + n > data.length) fail(`${file} ends early`);
};
const u8 = () => (need(1), data[pos++]);
const u16 = () => (need(2), (pos += 2), data.readUInt16BE(pos - 2));
const u32 = () => (need(4), (pos += 4), data.readUInt32BE(pos - 4));
const vlq = () => {
  let v = 0;
  for (let i = 0; i < 4; ++i) {
    const b = u8();
    v = v * 128 + (b & 127);
    if (!(b & 128)) return v;
  }
  fail(`${file}: a variable-length number is too long`);
};

if (data.toString('latin1', 0, 4) !== 'MThd') fail(`${file} is not a MIDI file`);
pos = 4;
const headerLength = u32();
u16();
const trackCount = u16();
const division = u16();
if (division & 0x8000) fail(`${file}: time-code timing is not supported`);
pos = 8 + headerLength;

// Collect tempo changes and the last tick over all tracks, then convert ticks to seconds.
const tempos = [];
let lastTick = 0;
for (let t = 0; t < trackCount; ++t) {
  need(8);
  if (data.toString('latin1', pos, pos + 4) !== 'MTrk') fail(`${file}: track ${t} is malformed`);
  pos += 4;
  const end = pos + 4 + u32();
  if (end > data.length) fail(`${file}: track ${t} runs past the end`);
  let tick = 0;
  let status = 0;
  while (pos < end) {
    tick += vlq();
    let byte = u8();
    if (byte < 0x80) {
      if (!status) fail(`${file}: running status without a status`);
      pos -= 1;
      byte = status;
    }
    if (byte === 0xff) {
      const type = u8();
      const length = vlq();
      need(length);
      if (type === 0x51 && length === 3) tempos.push({ tick, usPerBeat: data.readUIntBE(pos, 3) });
      pos += length;
    } else if (byte === 0xf0 || byte === 0xf7) {
      const length = vlq();
      need(length);
      pos += length;
    } else {
      status = byte;
      const kind = byte & 0xf0;
      pos += kind === 0xc0 || kind === 0xd0 ? 1 : 2;
    }
  }
  pos = end;
  lastTick = Math.max(lastTick, tick);
}

lastTick = Math.round(lastTick / division) * division;
tempos.sort((a, b) => a.tick - b.tick);
let seconds = 0;
let tick = 0;
let usPerBeat = 500000;
for (const change of tempos) {
  if (change.tick >= lastTick) break;
  seconds += ((change.tick - tick) * usPerBeat) / 1e6 / division;
  tick = change.tick;
  usPerBeat = change.usPerBeat;
}
seconds += ((lastTick - tick) * usPerBeat) / 1e6 / division;
console.log(seconds.toFixed(6));
