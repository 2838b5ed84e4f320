// The page as a player meets it, in Debian's Chromium: a day's défi solved by keyboard out of
// order, a shared link, a reload, a bad code, no error in the console, no accessibility
// violation, and the screenshots of a phone's width and a desktop's, light and dark.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { mkdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { chromium } from 'playwright-core';
import { chargeMoteur } from '../../build-web/site/moteur.js';

const racine = new URL('../../', import.meta.url).pathname;
const site = join(racine, 'build-web/site');
const captures = join(racine, 'build-web/captures');
const axe = readFileSync(join(racine, 'web/node_modules/axe-core/axe.min.js'), 'utf8');
const moteur = await chargeMoteur({ wasmBinary: readFileSync(join(site, 'tessorine.wasm')) });

let serveur, navigateur, adresse;
const erreurs = [];

before(async () => {
  const port = 20000 + Math.floor(Math.random() * 20000);
  serveur = spawn('python3', ['-m', 'http.server', '--bind', '127.0.0.1', '--directory', site, String(port)], { stdio: 'ignore' });
  adresse = `http://127.0.0.1:${port}/index.html`;
  for (let i = 0; i < 50; ++i) {
    try { await fetch(adresse); break; } catch { await new Promise((r) => setTimeout(r, 100)); }
  }
  navigateur = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });
});
after(async () => {
  await navigateur?.close();
  serveur?.kill();
});

async function ouvre(contexte, suffixe = '') {
  const page = await contexte.newPage();
  page.on('console', (m) => { if (m.type() === 'error') erreurs.push(m.text()); });
  page.on('pageerror', (e) => erreurs.push(e.message));
  await page.goto(adresse + suffixe);
  await page.waitForSelector('body[data-pret="oui"]');
  return page;
}

async function sansViolation(page, quoi) {
  await page.addScriptTag({ content: axe });
  const r = await page.evaluate(() => window.axe.run(document));
  assert.deepEqual(r.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`), [], quoi);
}

// The solution of a défi, cell by cell, from the engine itself.
function solution(code) {
  moteur.lance_defi(code, 2, 0, 0);
  const r = moteur.recherche(moteur.texte());
  moteur.fin_recherche(r.slice(r.indexOf('\n') + 1), 0);
  return JSON.parse(moteur.etat(0, 0));
}

// The accessible name of a cell, as the desktop words it ("Ligne 2, colonne 3 : 7, donné").
const nomCase = (L, C, reste) => new RegExp(`^Ligne ${L + 1}, colonne ${C + 1}\\s?: ${reste}`);

test('le défi d\'un jour passé, résolu au clavier dans le désordre, puis retrouvé au rechargement', async () => {
  const contexte = await navigateur.newContext({ locale: 'fr-FR' });
  const page = await ouvre(contexte);
  await page.locator('#jour').fill('2026-03-14');
  await page.locator('#ligne').filter({ hasText: 'Défi du jour' }).waitFor();
  const code = moteur.defi_jour(2026, 3, 14, 3).split('\n')[0];
  const fin = solution(code);
  const e = JSON.parse(await page.evaluate(() => JSON.stringify(window.tessorineEtat())));
  assert.equal(e.defi.code, code);
  // Every number not given, from the highest down: never the board's own order.
  const aPoser = fin.cases.map((c, i) => ({ n: c[0], L: Math.floor(i / fin.cote), C: i % fin.cote }))
    .filter((x) => e.cases[x.L * fin.cote + x.C][0] === 0).sort((a, b) => b.n - a.n);
  const premiere = page.locator('#plateau button[tabindex="0"]');
  await premiere.focus();
  let L = Number(await premiere.getAttribute('data-l')), C = Number(await premiere.getAttribute('data-c'));
  for (const x of aPoser) {
    for (; L < x.L; ++L) await page.keyboard.press('ArrowDown');
    for (; L > x.L; --L) await page.keyboard.press('ArrowUp');
    for (; C < x.C; ++C) await page.keyboard.press('ArrowRight');
    for (; C > x.C; --C) await page.keyboard.press('ArrowLeft');
    await page.keyboard.type(String(x.n));
    await page.keyboard.press('Enter');
  }
  const lecteur = page.locator('#ligne-lecteur');
  await lecteur.filter({ hasText: 'Gagné' }).waitFor();
  assert.match(await lecteur.textContent(), /^Défi du jour · Gagné\s?! 36 \/ 36/);
  await sansViolation(page, 'le plateau gagné');

  await page.reload();
  await page.waitForSelector('body[data-pret="oui"]');
  assert.match(await page.locator('#ligne').textContent(), /Gagné\s?! 36 \/ 36/);
  const records = await page.evaluate(() => localStorage.getItem('tessorine.records'));
  // Cavalier 6 x 6: one "Moyen" défi won, and one day.
  const cavalier6 = records.split('\n')[3].split(' ').map(Number);
  assert.equal(cavalier6[7], 1);
  assert.equal(cavalier6[11], 1);
  await contexte.close();
});

test('un lien partagé ouvre son défi avec ses nombres donnés', async () => {
  const [code, ...donnes] = moteur.defi_genere(1, 2, '5').trim().split('\n');
  const contexte = await navigateur.newContext({ locale: 'fr-FR' });
  const page = await ouvre(contexte, `#${code}`);
  await page.locator('#ligne').filter({ hasText: 'Défi Moyen' }).waitFor();
  for (const d of donnes) {
    const [lc, n] = d.split(' ');
    const [L, C] = lc.split(',').map(Number);
    await page.getByRole('gridcell', { name: nomCase(L, C, `${n}, donné`) }).waitFor();
  }
  await sansViolation(page, 'un défi ouvert');
  await contexte.close();
});

test('un code faux reçoit les phrases du jeu', async () => {
  const contexte = await navigateur.newContext({ locale: 'fr-FR' });
  const page = await ouvre(contexte, '#1W40183GG2GBGKCWJ3GX');
  const boite = page.getByRole('dialog');
  await boite.waitFor();
  assert.match(await boite.textContent(), /Ce code de défi ne s'ouvre pas\./);
  assert.match(await boite.textContent(), /faute de frappe/);
  await sansViolation(page, 'le message d\'un code faux');
  await page.keyboard.press('Enter');
  await page.locator('#ouvrecode').click();
  await sansViolation(page, 'la boîte du code');
  await contexte.close();
});

test('les captures d\'un téléphone et d\'un bureau, en clair et en sombre', async () => {
  mkdirSync(captures, { recursive: true });
  const [code] = moteur.defi_genere(0, 2, '3').split('\n');
  for (const [nom, largeur, hauteur] of [['telephone', 390, 844], ['bureau', 1280, 860]]) {
    for (const schema of ['light', 'dark']) {
      const contexte = await navigateur.newContext({ locale: 'fr-FR', viewport: { width: largeur, height: hauteur }, colorScheme: schema, hasTouch: nom === 'telephone' });
      const page = await ouvre(contexte, `#${code}`);
      await page.locator('#ligne').filter({ hasText: 'Défi' }).waitFor();
      // A few numbers played, touch or click.
      for (let k = 0; k < 3; ++k) {
        const cand = page.locator('#plateau button.bleu').first();
        if (nom === 'telephone') await cand.tap(); else await cand.click();
      }
      await page.waitForTimeout(300); // the colours' fade
      await page.screenshot({ path: join(captures, `${nom}-${schema === 'light' ? 'clair' : 'sombre'}.png`), fullPage: true });
      await contexte.close();
    }
  }
});

test('aucune erreur dans la console', () => {
  assert.deepEqual(erreurs, []);
});
