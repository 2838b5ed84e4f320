// The page's speed figures (benchmarks, not tests): a défi drawn and proved in WebAssembly,
// median of several seeds, in Node; then in Chromium the first board drawn after opening the
// page, and the longest task of the main thread while a 10 x 10 défi is drawn and while a
// search runs (on a 6 x 6 défi: a 10 x 10 one from its givens alone can take minutes).
import { readFileSync } from 'node:fs';
import { spawn } from 'node:child_process';
import { join } from 'node:path';
import { chromium } from 'playwright-core';
import { chargeMoteur } from '../build-web/site/moteur.js';

const site = new URL('../build-web/site/', import.meta.url).pathname;
const m = await chargeMoteur({ wasmBinary: readFileSync(join(site, 'tessorine.wasm')) });
const mediane = (t) => t.sort((a, b) => a - b)[Math.floor(t.length / 2)];
for (const [nom, modes, n] of [['6 x 6', [1, 3], 40], ['10 x 10', [0, 2], 10]]) {
  const t = [];
  for (const mode of modes) for (let niveau = 1; niveau <= 3; ++niveau) for (let g = 1; g <= n; ++g) {
    const d = performance.now();
    m.defi_genere(mode, niveau, String(1000 + g));
    t.push(performance.now() - d);
  }
  console.log(`défi ${nom} tiré et prouvé : médiane ${mediane(t).toFixed(1)} ms (${t.length} défis)`);
}

const port = 41000 + Math.floor(Math.random() * 1000);
const serveur = spawn('python3', ['-m', 'http.server', '--bind', '127.0.0.1', '--directory', site, String(port)], { stdio: 'ignore' });
await new Promise((r) => setTimeout(r, 800));
const nav = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });
const page = await (await nav.newContext({ locale: 'fr-FR' })).newPage();
await page.addInitScript(() => {
  window.longues = [];
  new PerformanceObserver((l) => { for (const e of l.getEntries()) window.longues.push(e.duration); })
    .observe({ type: 'longtask', buffered: true });
});
await page.goto(`http://127.0.0.1:${port}/index.html`);
await page.waitForSelector('body[data-pret="oui"]');
const premier = await page.evaluate(() => performance.getEntriesByName('tessorine-premier-plateau')[0].startTime);
console.log(`premier plateau dessiné : ${premier.toFixed(0)} ms après l'ouverture`);
const longuesDe = async (quoi, action, fin) => {
  await page.evaluate(() => { window.longues = []; });
  await action();
  await fin();
  const l = await page.evaluate(() => window.longues);
  console.log(`${quoi} : tâche la plus longue du fil principal ${l.length ? Math.max(...l).toFixed(0) : '< 50'} ms`);
};
await page.selectOption('#jeu', '0');
await longuesDe('tirage d\'un défi 10 x 10 difficile', () => page.click('#defi3'),
  () => page.locator('#ligne').filter({ hasText: 'Défi' }).waitFor({ timeout: 30000 }));
await page.selectOption('#jeu', '1');
await page.click('#defi2');
await page.locator('#ligne').filter({ hasText: 'Défi Moyen' }).waitFor();
await longuesDe('recherche sur un défi 6 x 6', () => page.click('#recherche'),
  () => page.locator('#ligne').filter({ hasText: /Résolue|Aucune solution/ }).waitFor({ timeout: 60000 }));
await nav.close();
serveur.kill();
