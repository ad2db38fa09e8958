// kavmap's HTML page in a real browser: Debian's chromium, headless, driven
// by playwright-core (which never downloads a browser of its own here).
//
//   node page_test.mjs KAV KAVMAP BENCH_GENERATE EXAMPLES_DIR OUT_DIR
//
// Runs the airfield, night and transfer jobs on a copy of the examples,
// writes their before/after pages, the pages of AREA.SC1 and FIELD.SC1 alone
// and the page of the bench's 60 KB scenery, and checks: each loads from disk
// without a console error or a request outside the file; on each example's
// page every mark lies inside the map clear of the others and the legend's
// class and change counts are what shows;
// the wheel, the keys and a drag change the view and the reset restores it;
// clicking a mark shows its listing line and the lines that address it;
// hiding a class hides its marks; a screenshot of the airfield page is not
// blank (kept in OUT_DIR); kavmap writes the bench's SVG and page within a
// second each, the page under 2 MB, and a zoom or pan step redraws within
// 100 ms.
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {pathToFileURL} from 'node:url';
import zlib from 'node:zlib';
import {chromium} from 'playwright-core';

const [kav, kavmap, benchGenerate, examples, outDir] =
    process.argv.slice(2).map((a) => path.resolve(a));
let failures = 0, passes = 0;
function check(ok, what, detail) {
  if (ok) {
    ++passes;
    console.log(`ok: ${what}`);
  } else {
    ++failures;
    console.log(`FAILED: ${what}${detail === undefined ? '' : ': ' + detail}`);
  }
}

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'kavmap-page-'));
const run = (program, args, cwd, input = '') =>
    execFileSync(program, args, {cwd, input, stdio: ['pipe', 'pipe', 'pipe']});

// Seconds that `kavmap args` takes in `cwd`.
function timed(args, cwd) {
  const start = process.hrtime.bigint();
  run(kavmap, args, cwd);
  return Number(process.hrtime.bigint() - start) / 1e9;
}

// The pages.
const field = path.join(work, 'examples');
fs.cpSync(examples, field, {recursive: true});
run(kav, ['airfield'], field);
run(kav, ['night'], field);
run(kav, ['transfer'], field, 'y\n');  // the save asks before it drops the deleted building
run(kavmap, ['FIELD.SC1', 'AIRFIELD.sc1', '--html', '-o', '../airfield.html'], field);
run(kavmap, ['AREA.SC1', 'NIGHT.sc1', '--html', '-o', '../night.html'], field);
run(kavmap, ['FIELD.SC1', 'TRANSFER.sc1', '--html', '-o', '../transfer.html'], field);
run(kavmap, ['FIELD.SC1', '--html', '-o', '../field.html'], field);
run(kavmap, ['AREA.SC1', '--html', '-o', '../area.html'], field);
run(benchGenerate, [path.join(work, 'bench')]);
const bench = path.join(work, 'bench', 'listing-60k');
const svgSeconds = timed(['AREA.SC1', '-o', 'bench.svg'], bench);
const pageSeconds = timed(['AREA.SC1', '--html', '-o', 'bench.html'], bench);
check(svgSeconds < 1, 'the bench SVG within 1 s', svgSeconds);
check(pageSeconds < 1, 'the bench page within 1 s', pageSeconds);
const pageBytes = fs.statSync(path.join(bench, 'bench.html')).size;
check(pageBytes < 2 * 1024 * 1024, 'the bench page under 2 MB', pageBytes);

// Chromium as the test's own: a fresh profile, nothing in the background
// that reaches out, and no sandbox only where it cannot run (as root).
const asRoot = typeof process.getuid === 'function' && process.getuid() === 0;
const context = await chromium.launchPersistentContext(path.join(work, 'profile'), {
  executablePath: '/usr/bin/chromium',
  headless: true,
  chromiumSandbox: !asRoot,
  viewport: {width: 1500, height: 900},
  args: [
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--no-first-run', '--disable-quic', '--disable-gpu'
  ],
});
const outside = [];
await context.route('**/*', (route) => {
  const url = route.request().url();
  if (url.startsWith('file:') || url.startsWith('data:')) return route.continue();
  outside.push(url);
  return route.abort();
});

async function open(file) {
  const page = await context.newPage();
  const errors = [];
  page.on('console', (m) => {
    if (m.type() === 'error') errors.push(m.text());
  });
  page.on('pageerror', (e) => errors.push(String(e)));
  const requests = [];
  page.on('request', (r) => requests.push(r.url()));
  await page.goto(pathToFileURL(file).href);
  await page.waitForLoadState('load');
  const name = path.basename(file);
  check(errors.length === 0, `${name} loads without a console error`, errors.join('; '));
  const foreign = requests.filter((u) => u !== pathToFileURL(file).href && !u.startsWith('data:'));
  check(foreign.length === 0, `${name} asks for nothing outside the file`, foreign.join(' '));
  return page;
}

const viewBox = (page) => page.$eval('#view', (v) => v.getAttribute('viewBox'));

// The boxes of the visible marks' shapes (not their labels), in page pixels.
const markBoxes = (page) => page.$$eval('#view [data-object]', (marks) => marks.flatMap((g) => {
  // An element that is not displayed has an empty box.
  if (g.getBoundingClientRect().width === 0) return [];
  let box = null;
  for (const shape of g.querySelectorAll('circle, rect, polygon, line')) {
    const r = shape.getBoundingClientRect();
    box = box ? {
      left: Math.min(box.left, r.left),
      top: Math.min(box.top, r.top),
      right: Math.max(box.right, r.right),
      bottom: Math.max(box.bottom, r.bottom)
    } :
                {left: r.left, top: r.top, right: r.right, bottom: r.bottom};
  }
  return box ? [{object: g.dataset.object, mark: g.dataset.mark || '', ...box}] : [];
}));

function overlaps(boxes) {
  const found = [];
  for (let i = 0; i < boxes.length; ++i) {
    for (let j = 0; j < i; ++j) {
      const a = boxes[i], b = boxes[j];
      const w = Math.min(a.right, b.right) - Math.max(a.left, b.left);
      const h = Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top);
      if (w > 0.5 && h > 0.5) found.push(`${a.object}${a.mark} ${b.object}${b.mark}`);
    }
  }
  return found;
}

// PNG pixels: 8-bit RGB or RGBA, as chromium writes a screenshot.
function decodePng(png) {
  let width = 0, height = 0, channels = 0;
  const data = [];
  for (let p = 8; p + 8 <= png.length;) {
    const length = png.readUInt32BE(p);
    const type = png.toString('latin1', p + 4, p + 8);
    if (type === 'IHDR') {
      width = png.readUInt32BE(p + 8);
      height = png.readUInt32BE(p + 12);
      channels = png[p + 17] === 6 ? 4 : 3;
    } else if (type === 'IDAT') {
      data.push(png.subarray(p + 8, p + 8 + length));
    }
    p += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const pixels = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    for (let x = 0; x < stride; ++x) {
      const v = raw[y * (stride + 1) + 1 + x];
      const a = x >= channels ? pixels[y * stride + x - channels] : 0;
      const b = y > 0 ? pixels[(y - 1) * stride + x] : 0;
      const c = x >= channels && y > 0 ? pixels[(y - 1) * stride + x - channels] : 0;
      const paeth = () => {
        const q = a + b - c, pa = Math.abs(q - a), pb = Math.abs(q - b), pc = Math.abs(q - c);
        return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      };
      const predicted = [0, a, b, (a + b) >> 1, filter === 4 ? paeth() : 0][filter] ?? 0;
      pixels[y * stride + x] = (v + predicted) & 0xff;
    }
  }
  return {width, height, channels, pixels};
}

// Every mark of a before/after page visible, inside the map area and clear
// of the others, and the legend's counts what the map shows.
async function everyMarkVisible(page, job, changeMap = true) {
  const boxes = await markBoxes(page);
  const drawn = await page.$$eval('#view [data-object]', (m) => m.length);
  check(
      boxes.length === drawn && drawn > 5, `every mark of the ${job} map is visible`,
      `${boxes.length} of ${drawn}`);
  const cover = overlaps(boxes);
  check(cover.length === 0, `no two marks of the ${job} map cover each other`, cover.join(', '));
  const map = await page.$eval('#area', (v) => v.getBoundingClientRect().toJSON());
  const off = boxes.filter(
      (b) => b.left < map.left || b.right > map.right || b.top < map.top || b.bottom > map.bottom);
  check(
      off.length === 0, `every mark of the ${job} map lies inside the map area`,
      off.map((b) => b.object).join(' '));
  const legend = (name) => page.$eval('.legend', (g, name) => {
    const texts = [...g.querySelectorAll('text')];
    const at = texts.findIndex((t) => t.textContent === name);
    return at < 0 ? -1 : Number(texts[at + 1].textContent);
  }, name);
  // The legend counts a class's objects of the later file, and the
  // objects without a position, which no mark shows.
  const unplaced = await page.$$eval('.unplaced', (m) => m.map((g) => g.dataset.object));
  const names = await page.$$eval(
      'input[data-hide^=k]', (boxes) => boxes.map((b) => b.parentElement.textContent.trim()));
  for (let k = 1; k <= 9; ++k) {
    const seen = boxes.filter((b) => b.object.startsWith(`${k}.`) && b.mark !== 'deleted').length +
        unplaced.filter((o) => o.startsWith(`${k}.`)).length;
    const count = await legend(names[k - 1]);
    check(
        count === seen, `the ${job} legend's ${names[k - 1]} count is what the map shows`,
        `${count} against ${seen}`);
  }
  if (!changeMap) return;
  for (const mark of ['unchanged', 'changed', 'added', 'deleted']) {
    const count = await legend(mark);
    const seen = boxes.filter((b) => b.mark === mark).length;
    check(
        count === seen, `the ${job} legend's ${mark} count is what the map shows`,
        `${count} against ${seen}`);
  }
}

try {
  // The before/after page of the airfield job.
  const airfield = await open(path.join(work, 'airfield.html'));
  const home = await viewBox(airfield);
  const view = await airfield.$eval('#area', (v) => {
    const r = v.getBoundingClientRect();
    return {x: r.left + r.width / 2, y: r.top + r.height / 2};
  });
  await airfield.mouse.move(view.x, view.y);
  await airfield.mouse.wheel(0, -300);
  await airfield.waitForFunction(
      (h) => document.getElementById('view').getAttribute('viewBox') !== h, home);
  const zoomed = await viewBox(airfield);
  check(Number(zoomed.split(' ')[2]) < Number(home.split(' ')[2]), 'the wheel zooms in', zoomed);
  await airfield.mouse.move(view.x, view.y);
  await airfield.mouse.down();
  await airfield.mouse.move(view.x + 80, view.y + 40, {steps: 5});
  await airfield.mouse.up();
  const panned = await viewBox(airfield);
  // Dragged 80 pixels right and 40 down, the view follows the pointer.
  const [x0, y0, w0] = zoomed.split(' ').map(Number);
  const [x1, y1, w1] = panned.split(' ').map(Number);
  const areaWidth = await airfield.$eval('#area', (a) => a.getBoundingClientRect().width);
  check(
      w1 === w0 && Math.abs(x0 - x1 - 80 / areaWidth * w0) < 0.5 &&
          Math.abs(y0 - y1 - 40 / areaWidth * w0) < 0.5,
      'a drag pans the view with the pointer', `${zoomed} to ${panned}`);
  // A drag that starts on a mark selects nothing.
  const start = await airfield.$eval('#view [data-mark=changed]', (g) => {
    const r = g.getBoundingClientRect();
    return {x: r.left + r.width / 2, y: r.top + r.height / 2};
  });
  await airfield.mouse.move(start.x, start.y);
  await airfield.mouse.down();
  await airfield.mouse.move(start.x - 60, start.y - 30, {steps: 5});
  await airfield.mouse.up();
  check(await airfield.$('.selected') === null, 'a drag from a mark selects nothing');
  await airfield.keyboard.press('-');
  check(
      Number((await viewBox(airfield)).split(' ')[2]) > Number(panned.split(' ')[2]),
      'the - key zooms out');
  await airfield.keyboard.press('ArrowRight');
  await airfield.click('#reset');
  check(
      await viewBox(airfield) === home, 'the reset button restores the view',
      `${await viewBox(airfield)} against ${home}`);

  await everyMarkVisible(airfield, 'airfield');
  for (const job of ['night', 'transfer']) {
    await everyMarkVisible(await open(path.join(work, `${job}.html`)), job);
  }
  for (const scenery of ['area', 'field']) {
    await everyMarkVisible(await open(path.join(work, `${scenery}.html`)), scenery, false);
  }

  // A mark the job addresses by its earlier number: the lines use it.
  const moved = await airfield.$eval(
      '#view [data-earlier][data-mark=unchanged], #view [data-earlier][data-mark=changed]',
      (g) => ({object: g.dataset.object, earlier: g.dataset.earlier}));
  await airfield.click(`#view [data-object="${moved.object}"][data-earlier="${moved.earlier}"]`);
  const [k, n] = moved.earlier.split('.');
  const lines = await airfield.textContent('#lines');
  check(
      lines.includes(`delete,${k},${n}\n`) && lines.includes(`export,object.obj,${k},${n}`),
      'a mark of the later file gives the lines of the earlier file\'s number', lines);
  check(
      (await airfield.textContent('#info-title')).includes(`${moved.earlier} in the earlier`),
      'the panel shows both numbers');

  // Hiding a class and a change mark.
  await airfield.uncheck('input[data-hide=k8]');
  const gates = await airfield.$$eval(
      '#view .k8[data-object]', (m) => m.filter((g) => g.getBoundingClientRect().width > 0).length);
  const others = await airfield.$$eval(
      '#view [data-object]:not(.k8)',
      (m) => m.filter((g) => g.getBoundingClientRect().width > 0).length);
  check(gates === 0 && others > 0, 'hiding the gates hides their marks only', `${gates} ${others}`);
  await airfield.check('input[data-hide=k8]');
  // With the check box focused, the keys still zoom, and 0 resets.
  await airfield.keyboard.press('+');
  const keyed = await viewBox(airfield);
  await airfield.keyboard.press('0');
  check(
      Number(keyed.split(' ')[2]) < Number(home.split(' ')[2]) && await viewBox(airfield) === home,
      'the + and 0 keys work with a check box focused', keyed);
  await airfield.check('input[name=file][value=later]');
  const deleted = await airfield.$$eval(
      '#view [data-mark=deleted]',
      (m) => m.filter((g) => g.getBoundingClientRect().width > 0).length);
  check(deleted === 0, 'the later file alone shows no deleted object', deleted);
  await airfield.check('input[name=file][value=both]');

  const shot = path.join(outDir, 'airfield-page.png');
  await airfield.screenshot({path: shot});
  const picture = decodePng(fs.readFileSync(shot));
  let dark = 0, colours = new Set();
  for (let i = 0; i < picture.pixels.length; i += picture.channels) {
    const [r, g, b] = picture.pixels.subarray(i, i + 3);
    if (r < 160 || g < 160 || b < 160) ++dark;
    colours.add((r << 16) | (g << 8) | b);
  }
  const share = dark / (picture.width * picture.height);
  check(
      share > 0.01 && colours.size > 50, 'the screenshot of the airfield page is not blank',
      `${share.toFixed(4)} drawn, ${colours.size} colours, ${shot}`);

  // The page of one file: a building's lines are its own number's.
  const single = await open(path.join(work, 'field.html'));
  await single.click('#view [data-object="9.1"]');
  const listing = await single.textContent('#listing');
  const title = await single.$eval('#view [data-object="9.1"] title', (t) => t.textContent);
  check(
      listing === title.split('\n')[1] && listing.includes('N:'),
      'clicking a mark shows its listing line', listing);
  check(
      (await single.textContent('#lines')).startsWith('#,1\nbuilding\ndelete,9,1\n'),
      'and the lines that address it', await single.textContent('#lines'));

  // The bench's 2,000 objects: each zoom or pan step drawn within 100 ms.
  const big = await open(path.join(bench, 'bench.html'));
  // A round of eight steps, timed to the second frame after each (the one
  // that shows it); a busy machine gets three rounds to show it.
  const round = () => big.evaluate(async () => {
    const frame = () => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
    const view = document.getElementById('view');
    const r = document.getElementById('area').getBoundingClientRect();
    const times = [];
    await frame();
    for (let i = 0; i < 8; ++i) {
      const start = performance.now();
      if (i % 2 === 0) {
        view.dispatchEvent(new WheelEvent('wheel', {
          deltaY: i < 4 ? -100 : 100,
          clientX: r.left + r.width / 3,
          clientY: r.top + r.height / 3,
          bubbles: true,
          cancelable: true
        }));
      } else {
        document.dispatchEvent(new KeyboardEvent('keydown', {key: 'ArrowLeft', bubbles: true}));
      }
      await frame();
      times.push(performance.now() - start);
    }
    return times;
  });
  let steps = [];
  for (let i = 0; i < 3 && (steps.length === 0 || Math.max(...steps) >= 100); ++i) {
    steps = await round();
    console.log(
        `zoom and pan steps on the bench page, ms: ${steps.map((t) => t.toFixed(1)).join(' ')}`);
  }
  check(Math.max(...steps) < 100, 'a zoom or pan step on the bench page within 100 ms');
  check(outside.length === 0, 'no page asked for anything outside its file', outside.join(' '));
} finally {
  await context.close();
  fs.rmSync(work, {recursive: true, force: true});
}
console.log(`${passes} passed, ${failures} failed`);
process.exit(failures === 0 ? 0 : 1);
