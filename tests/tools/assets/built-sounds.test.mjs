// The sounds that the asset build rendered: even loudness with headroom, and music loops whose last
// sample runs into the first without a jump.

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import test from 'node:test';

const root = path.join(process.env.EV_BUILT_ASSETS, 'Audio');

function sounds(kind) {
  const dir = path.join(root, kind);
  return fs.existsSync(dir) ? fs.readdirSync(dir).filter((f) => f.endsWith('.ogg')).map((f) => path.join(dir, f)) : [];
}

// sox prints its statistics on standard error; the first number of a line is over both channels.
function levels(file) {
  const run = spawnSync('sox', ['-V1', file, '-n', 'stats'], { encoding: 'utf8' });
  assert.equal(run.status, 0, run.stderr);
  const value = (key) => Number(new RegExp(`^${key}\\s+(-?[0-9.]+)`, 'm').exec(run.stderr)[1]);
  return { rms: value('RMS lev dB'), peak: value('Pk lev dB') };
}

function samples(file) {
  const run = spawnSync('sox', ['-V1', file, '-t', 'f32', '-c', '1', '-'], { maxBuffer: 1 << 28 });
  assert.equal(run.status, 0, String(run.stderr));
  return new Float32Array(run.stdout.buffer, run.stdout.byteOffset, run.stdout.length / 4);
}

test('every sound sits at the same loudness without clipping', () => {
  const all = [...sounds('Music'), ...sounds('Sounds')];
  assert.ok(all.length >= 3, 'the build made the sample sounds');
  for (const file of all) {
    const { rms, peak } = levels(file);
    assert.ok(peak <= -0.5, `${path.basename(file)} peaks at ${peak} dB`);
    assert.ok(Math.abs(rms + 20) <= 1.5, `${path.basename(file)} has an RMS level of ${rms} dB`);
  }
});

test('a music loop joins its end to its start without a click', () => {
  const loops = sounds('Music');
  assert.ok(loops.length >= 1);
  for (const file of loops) {
    const s = samples(file);
    const steps = [];
    for (let i = 1; i < s.length; ++i) steps.push(Math.abs(s[i] - s[i - 1]));
    steps.sort((a, b) => a - b);
    const typical = steps[Math.floor(steps.length * 0.99)];
    const seam = Math.abs(s[0] - s[s.length - 1]);
    assert.ok(seam <= typical, `${path.basename(file)} jumps by ${seam} at the loop, more than ${typical}`);
  }
});

test('the master bank names every rendered sound, and each of its files was rendered', () => {
  const bank = JSON.parse(fs.readFileSync(path.join(root, 'Master.bank.json'), 'utf8'));
  assert.ok(bank.buses.music && bank.buses.sounds && bank.buses.music !== bank.buses.sounds);
  const named = new Set();
  for (const event of bank.events) {
    const file = path.join(root, event.file);
    assert.ok(fs.existsSync(file), `${event.name} plays ${event.file}, which the build did not make`);
    named.add(path.resolve(file));
  }
  for (const file of [...sounds('Music'), ...sounds('Sounds')])
    assert.ok(named.has(path.resolve(file)), `${path.basename(file)} is played by no event`);
});

test('each piece of music is a loop of at least a minute', () => {
  const bank = JSON.parse(fs.readFileSync(path.join(root, 'Master.bank.json'), 'utf8'));
  const music = bank.events.filter((event) => event.kind === 'music');
  assert.ok(music.length >= 2);
  for (const event of music) {
    const run = spawnSync('soxi', ['-D', path.join(root, event.file)], { encoding: 'utf8' });
    assert.equal(run.status, 0, run.stderr);
    assert.ok(Number(run.stdout) >= 60, `${event.name} lasts ${run.stdout.trim()} s`);
  }
});
