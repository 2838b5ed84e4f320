// Défi codes written by hand, for givens the game's writer never produces (a later version,
// givens against the rules, no solution): the layout the reader reads, a 6 x 6 board only.
// The check character is the one the reader accepts, found by trying the alphabet.
const Alphabet = '0123456789ABCDEFGHJKMNPQRSTVWXYZ';

// donnes: [number, cell (L * 6 + C)] pairs, by increasing number.
export function codeFait(moteur, version, mode, donnes) {
  const donne = new Map(donnes);
  let bits = mode.toString(2).padStart(2, '0');
  for (let n = 1; n <= 36; ++n) bits += donne.has(n) ? '1' : '0';
  for (const [, x] of donnes) bits += x.toString(2).padStart(6, '0');
  bits = bits.padEnd(Math.ceil(bits.length / 5) * 5, '0');
  let sansCle = Alphabet[version];
  for (let i = 0; i < bits.length; i += 5) sansCle += Alphabet[parseInt(bits.slice(i, i + 5), 2)];
  for (const c of Alphabet) {
    if (!moteur.defi_code(sansCle + c, 'fr').startsWith('refus cle')) return sansCle + c;
  }
  return null;
}

// A code of each kind of refusal, with the kind the C face names it by and the desktop's text.
export const CodesRefuses = (moteur) => [
  ['1W40183GG2GBGKCWJ3GX', 'cle', 'Txt_DefiCle'], // the last character mistyped
  ['1W4018!GG2GBGKCWJ3GC', 'illisible', 'Txt_DefiIllisible'],
  [codeFait(moteur, 2, 3, [[1, 0], [10, 14]]), 'version', 'Txt_DefiVersion'],
  // 1 and 2 on cells side by side: not a knight's move.
  [codeFait(moteur, 1, 3, [[1, 0], [2, 1]]), 'regles', 'Txt_DefiRegles'],
  // A knight's two moves come back to the colour they left: 3 cannot stand beside 1.
  [codeFait(moteur, 1, 3, [[1, 0], [3, 1]]), 'aucune', 'Txt_DefiAucune'],
];
