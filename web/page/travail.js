// The page's worker: the long work on a copy of the game (a défi drawn or proved, hints of level
// 3, the next move, a deduction, a search), each answer sent back with the generation it was
// asked under. It never sees the live game.
//
// A stop is this worker's end: single-threaded WebAssembly runs a call to its end without
// reading a message, so the page stops a run by terminating the worker (at once, whatever the
// engine is doing) and starts a fresh one. What the run was doing is lost, the live game is
// untouched, and the answer of the run can never arrive.
import { chargeMoteur } from './moteur.js';

const pret = chargeMoteur();

self.onmessage = async ({ data }) => {
  const m = await pret;
  const { generation, genre, args } = data;
  const debut = performance.now();
  let resultat;
  switch (genre) {
    case 'genere': resultat = m.defi_genere(...args); break;
    case 'jour': resultat = m.defi_jour(...args); break;
    case 'code': resultat = m.defi_code(...args); break;
    case 'indices': resultat = m.indices(...args); break;
    case 'suivant': resultat = m.suivant(...args); break;
    case 'deduction': resultat = m.deduction(...args); break;
    case 'recherche': resultat = m.recherche(...args); break;
    default: resultat = '';
  }
  self.postMessage({ generation, genre, resultat, ms: performance.now() - debut });
};
self.postMessage({ genre: 'pret' });
